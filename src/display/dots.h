// The eight one-pixel dots (four satellites, four shadows) and their trails.
#pragma once

#include "state/program_state.h"
#include "state/view_options.h"

namespace galilean {

// Each frame: the eight dots to their new pixels, then drawn. With the view
// mirrored the moons and shadows stand at -X about Jupiter's centre.
void plotSatellites(ProgramState& state, const ViewOptions& view = {});
void plotMoonDot(ProgramState& state, int moon);    // moon 0 to 3
void plotShadowDot(ProgramState& state, int moon);  // moon 0 to 3
void resetDots(ProgramState& state);
void advanceDots(ProgramState& state);

}  // namespace galilean
