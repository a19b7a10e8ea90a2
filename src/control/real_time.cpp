#include "control/real_time.h"

#include "calendar/utc_clock.h"
#include "control/program_steps.h"
#include "console/console.h"
#include "control/record_steps.h"

namespace galilean {

void followClockFrom(RealTime& realTime, double centuries, double stepCenturies) {
  realTime.following = true;
  realTime.anchorCenturies = centuries;
  realTime.anchorClock = clockCenturies();
  realTime.anchorStep = stepCenturies;
}

// The sky runs on at the pace it had until the frame that sees a new step:
// the anchor moves to the instant that pace has reached by the clock now.
double realTimeInstant(RealTime& realTime, double stepCenturies) {
  const double now = clockCenturies();
  if (!(stepCenturies == realTime.anchorStep)) {
    realTime.anchorCenturies = realTimeInstantAt(realTime, now);
    realTime.anchorClock = now;
    realTime.anchorStep = stepCenturies;
  }
  realTime.frameClock = now;
  return realTimeInstantAt(realTime, now);
}

double realTimeInstantAt(const RealTime& realTime, double clock) {
  return realTime.anchorCenturies + realTime.anchorStep / kRealTimeStepCenturies * (clock - realTime.anchorClock);
}

Step directStart(Program& program) {
  ProgramState& state = program.state;
  const RunStart& start = program.start;
  setGraphicsMode();
  state.centreX = constants::kPictureCentreX;
  state.centreY = constants::kPictureCentreY;
  state.aspect = 1;
  clearScreen();

  state.startCenturies = start.centuries;
  state.julianDay = start.centuries * constants::kDaysPerCentury + constants::kJ2000;
  julianToCalendar(state);
  state.stepCenturies = start.realTime ? kRealTimeStepCenturies : start.stepCenturies;
  state.southUp = start.southUp;
  state.trailsOn = false;
  state.frameCount = -1;
  state.centuries = state.startCenturies;
  state.lastRedrawCenturies = state.startCenturies;
  if (start.realTime) followClockFrom(program.realTime, state.startCenturies, state.stepCenturies);
  setPollPurpose(start.realTime ? PollPurpose::ClockFrames : PollPurpose::SteppedFrames);
  return Step::FullFrame;
}

}  // namespace galilean
