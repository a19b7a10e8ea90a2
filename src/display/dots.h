// The eight one-pixel dots (four satellites, four shadows) and their trails.
#pragma once

#include "display/picture.h"
#include "sky/frame_sky.h"
#include "state/program_state.h"
#include "state/view_options.h"

namespace galilean {

// Each frame: the eight dots to the pixels of the sky's drawn offsets, then
// drawn, a moon hidden while it is occulted or eclipsed and a shadow shown
// only while it falls on the disc. With the view mirrored the moons and
// shadows stand at -X about Jupiter's centre.
void plotSatellites(ProgramState& state, const FrameSky& sky, const ViewOptions& view = {});
// The pixels plotSatellites moves a moon's dot and its shadow's to, before a
// hidden one is parked: those of the sky's drawn offsets, at -X about
// Jupiter's centre with the view mirrored.
ScreenPoint moonDotPixel(const ProgramState& state, const MoonSky& moon, const ViewOptions& view);
ScreenPoint shadowDotPixel(const ProgramState& state, const MoonSky& moon, const ViewOptions& view);
// Where a dot at `pixel` stands as plotted: a moon's is drawn there unless
// it is occulted or eclipsed, a shadow's takes its saved colour there only
// while it falls on the disc; either is parked on (0, 0) otherwise, and
// outside the field frame. A shadow so placed is then parked, still with the
// colour it saved, when it is hidden behind its satellite's dot.
ScreenPoint moonDotPlace(const ProgramState& state, const MoonSky& moon, ScreenPoint pixel);
ScreenPoint shadowDotPlace(const ProgramState& state, const MoonSky& moon, ScreenPoint pixel);
bool shadowHidden(Theory theory, ScreenPoint shadow, ScreenPoint satellite);
void plotMoonDot(ProgramState& state, const FrameSky& sky, int moon);    // moon 0 to 3
void plotShadowDot(ProgramState& state, const FrameSky& sky, int moon);  // moon 0 to 3
void resetDots(ProgramState& state);
void advanceDots(ProgramState& state);

}  // namespace galilean
