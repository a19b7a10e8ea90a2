#include "control/animation_cycle.h"

#include <cmath>

#include "console/console.h"
#include "control/eyepiece_view.h"
#include "control/record_steps.h"
#include "display/dots.h"
#include "display/picture.h"
#include "display/status_lines.h"

namespace galilean {

// A full-redraw frame: Jupiter's ephemeris at the current instant, the whole
// picture, fresh dot memory and the satellite and legend rows. The step is
// taken off here and added back by the plain frame that follows, so the frame
// shows the instant it was entered with and computes the satellites there.
// The grid is not drawn again; gridOn keeps its value.
Step fullFrame(ProgramState& state) {
  updateEphemeris(state);
  redrawPicture(state);
  state.centuries = state.centuries - state.stepCenturies;
  resetDots(state);
  writeSatelliteLines(state);
  writeKeyLegend();
  return Step::PlainFrame;
}

// A plain frame: one step on, the date of the frame, the moment the light now
// seen left Jupiter, the four satellites (and their phenomena from the fourth
// frame after a start date on, when frameCount has reached 2), the dots and
// row 2. Jupiter's distance, light time and jovicentric directions are those
// of the last full-redraw frame; the view and Sun matrices made from them are
// set up once for the four satellites.
Step plainFrame(ProgramState& state, const ViewOptions& view) {
  state.centuries = state.centuries + state.stepCenturies;
  state.julianDay = state.centuries * constants::kDaysPerCentury + constants::kJ2000;
  julianToCalendar(state);
  state.emissionDays = (state.centuries - state.lightTime) * constants::kDaysPerCentury;
  computeArguments(state);
  const SatelliteFrames frames = satelliteFrames(jovicentricAngles(state));
  for (std::int16_t moon = 0; moon < 4; ++moon) {
    state.currentMoon = moon;
    computeSatellite(state, frames);
    if (state.frameCount >= 2) updatePhenomena(state);
  }
  state.frameCount = state.frameCount + 1;
  plotSatellites(state, view);
  writeInstantLine(state);
  return Step::PollCommands;
}

namespace {

// Any key without a command pauses the animation until the next keystroke,
// which is dropped, not carried out.
Step pause(ProgramState& state) {
  do {
    if (programEnding()) return Step::End;
    state.keyText = pollKey();
  } while (state.keyText.empty());
  return Step::ChooseFrame;
}

void zoomTo(ProgramState& state, double scale) {
  state.scale = scale;
  resetDots(state);
  refreshView(state);
}

}  // namespace

// One keystroke per frame; keys typed faster wait in the keyboard buffer.
// Function and cursor keys arrive as two characters, the first 0, and pause
// like any other key without a command.
Step pollCommands(ProgramState& state) {
  advanceDots(state);
  state.keyText = pollKey();
  if (state.keyText.empty()) return programEnding() ? Step::End : Step::ChooseFrame;
  switch (state.keyText.code()) {
    case 'M': case 'm': zoomTo(state, state.scale / 2); break;
    case 'Z': case 'z': zoomTo(state, state.scale * 2); break;
    case 'E': case 'e': eyepieceCommand(state); break;
    case 'G': case 'g': toggleGrid(state); break;
    case keys::kEscape: return Step::StartDialogue;
    case 'R': case 'r': zoomTo(state, constants::kResetScale); break;
    case 'B': case 'b': state.stepCenturies = -state.stepCenturies; break;
    case 'T': case 't': state.trailsOn = !state.trailsOn; break;
    case 'F': case 'f': state.stepCenturies = 2 * state.stepCenturies; break;
    case 'S': case 's': state.stepCenturies = state.stepCenturies / 2; break;
    default: return pause(state);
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

void refreshView(ProgramState& state) {
  redrawPicture(state);
  if (state.gridOn) {
    state.gridOn = false;
    toggleGrid(state);
    state.gridOn = true;
  }
  writeRowsAfterRedraw(state);
}

void toggleGrid(ProgramState& state) {
  if (state.gridOn) {
    state.gridOn = false;
    redrawPicture(state);
    writeRowsAfterRedraw(state);
    return;
  }
  state.gridOn = true;
  const auto& frame = state.fieldFrame;  // x min, x max, y min, y max
  for (std::int16_t x : state.tickX) drawLine(x, frame[2], x, frame[3], colours::kDarkGrey);
  for (std::int16_t y : state.tickY) drawLine(frame[0], y, frame[1], y, colours::kDarkGrey);
}

}  // namespace galilean
