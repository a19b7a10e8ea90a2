// The still picture: Jupiter's belted disc and the field frame with ticks,
// and the one mapping from disc units to pixels.
#pragma once

#include <cstdint>

#include "control/program_state.h"

namespace galilean {

struct ScreenPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// Nearest pixel, halves to even; saturates to the 16-bit range, NaN off the screen.
ScreenPoint toScreen(const ProgramState& state, double x, double y);
void redrawPicture(ProgramState& state);  // clearScreen, drawJupiterDisc, drawFieldFrame
void drawJupiterDisc(ProgramState& state);
void drawFieldFrame(ProgramState& state);

}  // namespace galilean
