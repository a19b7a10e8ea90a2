// The first values of the program record: constants, view settings and the
// built-in tables (start-up's first two steps).
#pragma once

#include "state/program_state.h"
#include "state/view_options.h"

namespace galilean {

void setStartUpValues(ProgramState& state);

// What the view's options change of those values: with the view mirrored,
// the orientation labels of row 4 say so ("NORTH IS UP, MIRRORED"). The
// view without options changes nothing.
void setViewOptionValues(ProgramState& state, const ViewOptions& view);

}  // namespace galilean
