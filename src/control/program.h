// Everything the running program keeps: the animation's record, the theory
// its sky comes from with that theory's memory, the sky of the instant
// shown, which the picture, the rows and the state dump read, and how the
// animation's time runs: from its start, by a step a frame or with the clock.
#pragma once

#include "control/picture_hold.h"
#include "control/real_time.h"
#include "sky/frame_sky.h"
#include "sky/sky_source.h"
#include "state/program_state.h"

namespace galilean {

struct Program {
  ProgramState state;
  SkySource source;  // source.theory: the program's own theory unless the run asks for another
  FrameSky sky;
  RunStart start;     // the dialogue, unless the run chose to open in the animation
  RealTime realTime;  // the animation following the clock
  PictureHold hold;   // how long the picture of a frame that follows the clock holds
};

}  // namespace galilean
