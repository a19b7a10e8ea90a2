#include "control/animation_cycle.h"

#include <cmath>

#include "console/console.h"
#include "control/eyepiece_view.h"
#include "control/picture_hold.h"
#include "control/record_steps.h"
#include "sky/sky_source.h"
#include "state/animation_commands.h"
#include "display/dots.h"
#include "display/picture.h"
#include "display/status_lines.h"

namespace galilean {

// A full-redraw frame: Jupiter's ephemeris at the current instant, the whole
// picture, fresh dot memory and the satellite and legend rows. The step is
// taken off here and added back by the plain frame that follows, so the frame
// shows the instant it was entered with and computes the satellites there.
// The grid is not drawn again; gridOn keeps its value.
Step fullFrame(Program& program) {
  ProgramState& state = program.state;
  skyForRedraw(program.source, program.sky, state.centuries, state.southUp);
  redrawPicture(state, program.sky);
  state.centuries = state.centuries - state.stepCenturies;
  resetDots(state);
  writeSatelliteLines(state, program.sky);
  writeKeyLegend();
  return Step::PlainFrame;
}

// A plain frame: one step on (in real time, the clock's instant at the pace
// of the step), the date of the frame, then the sky of the instant, the dots
// and row 2; in real time, how long the picture holds. In the program's own
// theory the sky is the moons on the ephemeris of the last full-redraw frame,
// and their states only from the fourth frame after a start date on, when
// frameCount has reached 2; rows 3 and 4 keep the magnitudes of the last
// redraw. In the modern theory
// the whole sky is the instant's, and rows 3 and 4 are written again whenever
// what they show changes (a mutual event dims a moon as it is watched).
Step plainFrame(Program& program, const ViewOptions& view) {
  ProgramState& state = program.state;
  state.centuries = program.realTime.following ? realTimeInstant(program.realTime, state.stepCenturies)
                                               : state.centuries + state.stepCenturies;
  state.julianDay = state.centuries * constants::kDaysPerCentury + constants::kJ2000;
  julianToCalendar(state);
  if (program.source.theory == Theory::Modern) {
    const FrameSky shown = program.sky;
    skyForFrame(program.source, program.sky, state.centuries, state.southUp, true);
    if (magnitudeRowsChange(state, shown, program.sky)) writeMagnitudeRows(state, program.sky);
  } else {
    skyForFrame(program.source, program.sky, state.centuries, state.southUp, state.frameCount >= 2);
  }
  state.frameCount = state.frameCount + 1;
  plotSatellites(state, program.sky, view);
  writeInstantLine(state, program.sky);
  if (program.realTime.following) {
    holdPicture(pictureHoldSeconds(program, view));
  } else {
    program.hold.haveLook = false;
  }
  return Step::PollCommands;
}

namespace {

// Any key without a command pauses the animation until the next keystroke,
// which is dropped, not carried out.
// What the animation's polls are for when it runs: frames that follow the
// clock in real time, else frames that step the sky.
PollPurpose framePurpose(const Program& program) {
  return program.realTime.following ? PollPurpose::ClockFrames : PollPurpose::SteppedFrames;
}

Step pause(Program& program) {
  ProgramState& state = program.state;
  setPollPurpose(PollPurpose::Pause);
  do {
    if (programEnding()) return Step::End;
    state.keyText = pollKey();
  } while (state.keyText.empty());
  setPollPurpose(framePurpose(program));
  return Step::ChooseFrame;
}

// The eyepiece menu stands the animation still while it waits for a key.
void eyepieceKey(Program& program) {
  setPollPurpose(PollPurpose::Pause);
  eyepieceCommand(program.state, program.sky);
  setPollPurpose(framePurpose(program));
}

void zoomTo(Program& program, double scale) {
  program.state.scale = scale;
  resetDots(program.state);
  refreshView(program);
}

}  // namespace

// One keystroke per frame; keys typed faster wait in the keyboard buffer.
// The key's command comes from the table of commands (either case); function
// and cursor keys arrive as two characters, the first 0, and pause like any
// other key without a command.
Step pollCommands(Program& program) {
  ProgramState& state = program.state;
  advanceDots(state);
  state.keyText = pollKey();
  if (state.keyText.empty()) return programEnding() ? Step::End : Step::ChooseFrame;
  forgetLookAhead(program.hold);
  switch (commandOfKey(state.keyText.code())) {
    case Command::ZoomOut: zoomTo(program, state.scale / 2); break;
    case Command::ZoomIn: zoomTo(program, state.scale * 2); break;
    case Command::Eyepiece: eyepieceKey(program); break;
    case Command::Grid: toggleGrid(program); break;
    case Command::NewDate: return Step::StartDialogue;
    case Command::ResetScale: zoomTo(program, constants::kResetScale); break;
    case Command::BackUp: state.stepCenturies = -state.stepCenturies; break;
    case Command::Trails: state.trailsOn = !state.trailsOn; break;
    case Command::Faster: state.stepCenturies = 2 * state.stepCenturies; break;
    case Command::Slower: state.stepCenturies = state.stepCenturies / 2; break;
    case Command::Pause: return pause(program);
  }
  return Step::ChooseFrame;
}

// A full redraw once the instant has drifted more than kRedrawSpan (0.0005
// centuries, 18.2625 days, held in single precision) from the last one.
Step chooseFrame(ProgramState& state) {
  if (std::fabs(state.centuries - state.lastRedrawCenturies) > constants::kRedrawSpan) {
    state.lastRedrawCenturies = state.centuries;
    return Step::FullFrame;
  }
  return Step::PlainFrame;
}

void refreshView(Program& program) {
  ProgramState& state = program.state;
  redrawPicture(state, program.sky);
  if (state.gridOn) {
    state.gridOn = false;
    toggleGrid(program);
    state.gridOn = true;
  }
  writeRowsAfterRedraw(state, program.sky);
}

void toggleGrid(Program& program) {
  ProgramState& state = program.state;
  if (state.gridOn) {
    state.gridOn = false;
    redrawPicture(state, program.sky);
    writeRowsAfterRedraw(state, program.sky);
    return;
  }
  state.gridOn = true;
  const auto& frame = state.fieldFrame;  // x min, x max, y min, y max
  for (std::int16_t x : state.tickX) drawLine(x, frame[2], x, frame[3], colours::kDarkGrey);
  for (std::int16_t y : state.tickY) drawLine(frame[0], y, frame[1], y, colours::kDarkGrey);
}

}  // namespace galilean
