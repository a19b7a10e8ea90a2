// Everything the running program keeps: the animation's record, the theory
// its sky comes from with that theory's memory, and the sky of the instant
// shown, which the picture, the rows and the state dump read.
#pragma once

#include "sky/frame_sky.h"
#include "sky/sky_source.h"
#include "state/program_state.h"

namespace galilean {

struct Program {
  ProgramState state;
  SkySource source;  // source.theory: the program's own theory unless the run asks for another
  FrameSky sky;
};

}  // namespace galilean
