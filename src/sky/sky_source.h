// Where the animation's sky comes from: the theory chosen for the run and
// its memory. The animation asks at each full redraw and at each frame; the
// design theory answers as it always has (Jupiter's ephemeris only at the
// redraw, the moons' states only from the fourth frame after a start date
// on), the modern one computes the whole sky at every instant.
#pragma once

#include "sky/design_sky.h"
#include "sky/frame_sky.h"
#include "sky/modern_sky.h"

namespace galilean {

struct SkySource {
  Theory theory = Theory::Design;
  DesignSkyWork design;
  ModernSkyWork modern;
};

// A full-redraw frame at `centuries`: the design theory's ephemeris (the
// moons as the last frame left them), or the modern theory's whole sky.
void skyForRedraw(SkySource& source, FrameSky& sky, double centuries, bool southUp);

// A frame at `centuries`: the design theory's satellites on the last
// redraw's ephemeris, their states only with updateStates; or the modern
// theory's whole sky, every state at every frame.
void skyForFrame(SkySource& source, FrameSky& sky, double centuries, bool southUp, bool updateStates);

// The sky a frame at `centuries` would show after the frame of `sky`,
// leaving the source as the frames left it: the design theory works on a
// copy of its work fields (which the state dump shows), from the ephemeris
// and the states in `sky`; the modern theory's cache of slow parts, which
// only saves it work and never changes a result, may keep a new node.
FrameSky skyAhead(SkySource& source, const FrameSky& sky, double centuries, bool southUp, bool updateStates);

// The theory's name as the command line and the state dump write it:
// "design" or "modern".
const char* theoryName(Theory theory);

}  // namespace galilean
