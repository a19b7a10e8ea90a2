// Positions of the four Galilean satellites, their shadow points and the
// System II central meridian.
#pragma once

#include "control/program_state.h"

namespace galilean {

void computeArguments(ProgramState& state);
void computeSatellite(ProgramState& state);  // for state.currentMoon

}  // namespace galilean
