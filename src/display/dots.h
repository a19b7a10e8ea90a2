// The eight one-pixel dots (four satellites, four shadows) and their trails.
#pragma once

#include "sky/frame_sky.h"
#include "state/program_state.h"
#include "state/view_options.h"

namespace galilean {

// Each frame: the eight dots to the pixels of the sky's drawn offsets, then
// drawn, a moon hidden while it is occulted or eclipsed and a shadow shown
// only while it falls on the disc. With the view mirrored the moons and
// shadows stand at -X about Jupiter's centre.
void plotSatellites(ProgramState& state, const FrameSky& sky, const ViewOptions& view = {});
void plotMoonDot(ProgramState& state, const FrameSky& sky, int moon);    // moon 0 to 3
void plotShadowDot(ProgramState& state, const FrameSky& sky, int moon);  // moon 0 to 3
void resetDots(ProgramState& state);
void advanceDots(ProgramState& state);

}  // namespace galilean
