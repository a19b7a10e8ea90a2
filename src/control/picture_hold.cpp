#include "control/picture_hold.h"

#include <cmath>

#include "calendar/julian_day.h"
#include "calendar/utc_clock.h"
#include "console/console.h"
#include "text/number_text.h"
#include "control/program.h"
#include "display/dots.h"
#include "display/status_lines.h"
#include "sky/sky_source.h"

namespace galilean {

namespace {

constexpr double kSecond = 1 / constants::kSecondsPerCentury;  // centuries

}  // namespace

// The same pixels, states and texts as plotSatellites, writeInstantLine and
// chooseFrame take from the record and the sky.
FrameLook frameLook(const Program& program, const FrameSky& sky, double centuries, const ViewOptions& view) {
  const ProgramState& state = program.state;
  FrameLook look;
  for (int m = 0; m < 4; ++m) {
    const MoonSky& moon = sky.moons[m];
    look.moonDots[m] = moonDotPlace(state, moon, moonDotPixel(state, moon, view));
    look.shadowDots[m] = shadowDotPlace(state, moon, shadowDotPixel(state, moon, view));
  }
  const CalendarDate date = julianToCalendar(centuries * constants::kDaysPerCentury + constants::kJ2000);
  look.calendarMonth = date.calendarMonth;
  look.calendarDay = date.calendarDay;
  look.calendarYear = date.calendarYear;
  look.utText = formattedText("##.##", date.utClock, kTextColumns);
  look.grsText = formattedText("####", grsDelta(state, sky), kTextColumns);
  look.redrawDue = std::fabs(centuries - state.lastRedrawCenturies) > constants::kRedrawSpan;
  return look;
}

// The frames ahead stand a sixtieth of a second apart from the clock of the
// frame just drawn, each at the instant realTimeInstant would give it; the
// first that shows otherwise ends the hold, and a second without one ends
// the look-ahead (the next frame looks again). In the program's own theory
// the states are only kept up to date from the frame with frameCount 2 on,
// so nothing is held before: a frame with fresh states could hide a dot.
double pictureHoldSeconds(Program& program, const ViewOptions& view) {
  PictureHold& hold = program.hold;
  const ProgramState& state = program.state;
  const RealTime& realTime = program.realTime;
  const FrameLook look = frameLook(program, program.sky, state.centuries, view);
  const bool settled = hold.haveLook && look == hold.lastLook;
  hold.lastLook = look;
  hold.haveLook = true;
  const bool statesKept = program.source.theory == Theory::Modern || state.frameCount >= 2;
  if (!settled || look.redrawDue || !statesKept) {
    hold.haveAhead = false;
    return 0;
  }
  const double frameClock = realTime.frameClock;
  if (!hold.haveAhead || !(frameClock < hold.aheadUntil)) {
    hold.aheadUntil = frameClock + kLookAheadFrames * kLookAheadFrameSeconds * kSecond;
    for (int k = 1; k <= kLookAheadFrames; ++k) {
      const double clock = frameClock + k * kLookAheadFrameSeconds * kSecond;
      const double centuries = realTimeInstantAt(realTime, clock);
      const FrameSky ahead = skyAhead(program.source, program.sky, centuries, state.southUp, true);
      const bool rowsChange = program.source.theory == Theory::Modern && magnitudeRowsChange(state, program.sky, ahead);
      if (rowsChange || !(frameLook(program, ahead, centuries, view) == look)) {
        hold.aheadUntil = clock;
        break;
      }
    }
    hold.haveAhead = true;
  }
  const double seconds = (hold.aheadUntil - clockCenturies()) / kSecond + kHoldMarginSeconds;
  const double longest = kLookAheadFrames * kLookAheadFrameSeconds + kHoldMarginSeconds;
  return seconds > 0 ? std::fmin(seconds, longest) : 0;
}

void forgetLookAhead(PictureHold& hold) { hold.haveAhead = false; }

}  // namespace galilean
