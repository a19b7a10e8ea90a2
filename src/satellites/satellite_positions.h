// Positions of the four Galilean satellites, their shadow points and the
// System II central meridian.
#pragma once

#include "state/program_state.h"

namespace galilean {

void computeArguments(ProgramState& state);
void computeSatellite(ProgramState& state);  // for state.currentMoon

// The parts of computeSatellite that the phenomenon tests read, for a search
// that needs nothing drawn: the seen offsets, then those referred to the Sun.
void computeSeenOffsets(ProgramState& state);  // for state.currentMoon
void computeSunOffsets(ProgramState& state);   // after computeSeenOffsets

}  // namespace galilean
