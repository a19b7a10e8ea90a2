// The first values of the program record: constants, view settings and the
// built-in tables (start-up's first two steps).
#pragma once

#include "state/program_state.h"

namespace galilean {

void setStartUpValues(ProgramState& state);

}  // namespace galilean
