// The three presenters of the window and the pieces they share
// (window_present.cpp): what changed, the palette, and the widening of
// colour numbers into whole blocks of pixels.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/changed_rows.h"

namespace galilean::backend {

using PixelColours = std::array<std::uint32_t, 16>;  // colour number to a pixel of the output

// The runs of rows that changed since the last present (with `everything`,
// one of the whole screen) into w.bands, past kMaxBands merged into the last;
// `shown` is brought up to date. Returns their count; presentChanged says
// whether there were any.
int changedBands(bool everything);

// The window shows its black background only: `shown` becomes all 0 and
// every row is compared at the next present.
void startFromBlack();

// The palette in an SDL pixel format.
PixelColours mapPalette(const SDL_PixelFormat* format);

// The runs' rows and columns of `shown` through the opaque palette into rgbPicture.
void convertToPicture(int bands);

// Writes `rows` of `shown` (their changed columns only), each pixel as a
// scale x scale block of colours[number], into 32-bit pixels at `out` whose
// rows are `pitch` bytes apart; `out` is the block of the run's first row and
// first column.
void widenRows(const ChangedRows& rows, int scale, const PixelColours& colours, unsigned char* out, std::ptrdiff_t pitch);

// The renderer presenter (window_present.cpp): the runs into the texture, the
// texture drawn scaled on black, presented with vsync.
void presentWithRenderer(int bands);

// The window surface presenter (window_present_surface.cpp).
void presentOnSurface(bool everything);

// The X11 presenter (window_present_x11.cpp). openX11Presenter sets it up
// for w.window and says whether it can draw there (an X11 window of a
// true- or direct-colour visual with 32-bit pixels in our byte order).
bool openX11Presenter();
void presentOnX11(bool everything);
void closeX11Presenter();

// An event of the window system, which the X11 presenter asks SDL for: an
// exposure marks the parts of the picture it uncovered as not shown. Returns
// whether the window needs to be presented again.
bool noteX11Event(const SDL_SysWMmsg* message);

}  // namespace galilean::backend
