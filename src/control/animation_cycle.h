// The animation cycle: fullFrame, plainFrame, pollCommands and chooseFrame
// (declared with the other steps in program_steps.h) hand on to each other
// through the step loop; refreshView and toggleGrid are plain calls.
#pragma once

#include "control/program_steps.h"
#include "state/program_state.h"

namespace galilean {

// After a change of scale: the picture, the grid again if it is meant to be
// shown, and the text rows. The ephemeris and the instant are not touched.
void refreshView(Program& program);

// gridOn: switch it off by redrawing the picture and the text rows (the dot
// memory is kept). Otherwise: draw the nine vertical and seven horizontal grid
// lines through the ticks in dark grey, nothing else.
void toggleGrid(Program& program);

}  // namespace galilean
