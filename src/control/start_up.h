// Start-up: the constants and view settings, the built-in tables, the
// configuration files, then the program's steps until it ends.
#pragma once

#include "control/program.h"
#include "control/start_up_values.h"
#include "state/program_state.h"
#include "state/view_options.h"

namespace galilean {

// The whole program: start-up values, readConfiguration, then the start
// dialogue and the animation until the program ends (terminate, a fatal file
// error, the window closed), in the view the options ask for and with the
// sky of program.source.theory. Returns then; main exits with exitStatus().
void startUp(Program& program, const ViewOptions& view = {});

}  // namespace galilean
