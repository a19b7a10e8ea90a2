// The eight one-pixel dots (four satellites, four shadows) and their trails.
#pragma once

#include "control/program_state.h"

namespace galilean {

void plotSatellites(ProgramState& state);
void plotMoonDot(ProgramState& state, int moon);
void plotShadowDot(ProgramState& state, int moon);
void resetDots(ProgramState& state);
void advanceDots(ProgramState& state);

}  // namespace galilean
