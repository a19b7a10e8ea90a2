// Jupiter's distance, light time, the jovicentric directions of the Earth and
// the Sun, and the distance term of the satellites' magnitudes.
#pragma once

#include "state/program_state.h"

namespace galilean {

void updateEphemeris(ProgramState& state);

}  // namespace galilean
