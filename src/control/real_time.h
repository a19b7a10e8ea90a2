// Real time: the animation following a clock instead of stepping a fixed
// increment a frame, and a run that starts in the animation without the
// start dialogue (galilean --live, --at INSTANT, --step SECONDS, --south;
// the step directStart, control/program_steps.h).
#pragma once

#include "state/constants.h"

namespace galilean {

// stepCenturies of real time: the sixtieth of a second a frame of a 60 Hz
// display shows. The pace of the sky, in seconds of the sky a second of the
// clock, is stepCenturies over this: F doubles it, S halves it, B reverses it.
inline constexpr double kRealTimeStepCenturies = 1 / (60 * constants::kSecondsPerCentury);

// How the run begins: the start dialogue, as designed, unless a start is
// chosen; then the animation opens on `centuries`, stepping `stepCenturies`
// a frame or, with realTime, following the clock from that instant (the
// step then kRealTimeStepCenturies), with the south pole up or not.
struct RunStart {
  bool direct = false;
  double centuries = 0;
  double stepCenturies = kRealTimeStepCenturies;
  bool realTime = true;
  bool southUp = false;
};

// The animation following the clock. Each frame shows the instant
//   anchorCenturies + (stepCenturies / kRealTimeStepCenturies) (clock - anchorClock),
// so the picture is the clock's own whenever a frame is drawn, however late.
// A change of stepCenturies (F, S, B) takes effect at the next frame: the
// sky runs at the old pace up to it and at the new one from it, so the
// picture goes on from where it stands.
struct RealTime {
  bool following = false;
  double anchorCenturies = 0;  // the instant of the sky when the clock read anchorClock
  double anchorClock = 0;      // clockCenturies() then
  double anchorStep = 0;       // the stepCenturies of the pace since
  double frameClock = 0;       // clockCenturies() when the last frame's instant was taken
};

// Starts following the clock from `centuries`, at the pace of `stepCenturies`.
void followClockFrom(RealTime& realTime, double centuries, double stepCenturies);

// The instant of the frame about to be drawn, at the pace of stepCenturies.
double realTimeInstant(RealTime& realTime, double stepCenturies);

// The instant a frame would show at the clock reading `clock` (centuries),
// at the pace the anchor keeps.
double realTimeInstantAt(const RealTime& realTime, double clock);

}  // namespace galilean
