// A record as the display finds it after the start dialogue: the start-up
// values, and the view centred on pixel (416, 240) with square pixels.
#pragma once

#include "control/start_up_values.h"
#include "state/program_state.h"

namespace galilean::test {

inline ProgramState dialogueView() {
  ProgramState state;
  setStartUpValues(state);
  state.centreX = 416;
  state.centreY = 240;
  state.aspect = 1;
  return state;
}

}  // namespace galilean::test
