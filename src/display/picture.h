// The still picture: Jupiter's belted disc and the field frame with ticks,
// and the one mapping from disc units to pixels.
#pragma once

#include <cstdint>

#include "sky/frame_sky.h"
#include "state/program_state.h"

namespace galilean {

struct ScreenPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The pixel value every position, span end and row goes through: nearest
// integer, halves to the even neighbour; values beyond the 16-bit range
// saturate to its ends and NaN gives kOffScreenPixel, so nothing is undefined
// at any scale and the result always lies off the screen when the value does.
inline constexpr std::int16_t kOffScreenPixel = -32768;
std::int16_t nearestPixel(double value);

// Nearest pixel of a position in disc units (X right, Y up, from Jupiter's
// centre): x = nearest(X scale + centreX), y = nearest(centreY - Y scale aspect).
ScreenPoint toScreen(const ProgramState& state, double x, double y);

// clearScreen, drawJupiterDisc of the sky's disc, drawFieldFrame.
void redrawPicture(const ProgramState& state, const FrameSky& sky);

// Draws the disc, the ellipse of the outline's semi-axes, as horizontal
// strokes and gives the number drawn.
int drawJupiterDisc(const ProgramState& state, const DiscOutline& disc);
void drawFieldFrame(const ProgramState& state);

// Pieces of the disc, for drawJupiterDisc and its tests:
// L, the half-height of the drawn disc in disc units (about 91.0000009 for
// the program's own radii);
double discHalfHeight(const DiscOutline& disc);
// the colour of the stroke at height Y: 8 strictly inside a belt, else 7;
std::int16_t discStrokeColour(const ProgramState& state, const DiscOutline& disc, double y);
// the disc as one stroke per screen row, for scales at which the stroke loop
// cannot run (see drawJupiterDisc); gives the number of strokes drawn.
int drawJupiterDiscByRows(const ProgramState& state, const DiscOutline& disc);

}  // namespace galilean
