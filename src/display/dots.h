// The eight one-pixel dots (four satellites, four shadows) and their trails.
#pragma once

#include "state/program_state.h"

namespace galilean {

void plotSatellites(ProgramState& state);
void plotMoonDot(ProgramState& state, int moon);    // moon 0 to 3
void plotShadowDot(ProgramState& state, int moon);  // moon 0 to 3
void resetDots(ProgramState& state);
void advanceDots(ProgramState& state);

}  // namespace galilean
