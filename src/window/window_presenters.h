// The three presenters of the window and the pieces they share
// (window_present.cpp): what changed, the palette, and the widening of
// colour numbers into whole blocks of pixels.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/changed_rows.h"
#include "window/picture_labels.h"
#include "window/window_state.h"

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

// In `shown`: no colour number, so the pixel is sent again.
inline constexpr std::uint8_t kNotShown = 0xFF;

// The names over the picture standing at `place` (picture_labels.h), for a
// presenter that keeps what the window shows in `shown` (the X11 and the
// window surface ones). Where they are not those drawn last, the picture
// under the old ones is marked not shown, so that the present sends it
// again and wipes them off; call it before changedBands.
PictureLabels labelsFor(const SDL_Rect& place);

// After a present has sent `bands` changed runs: the labels are drawn again
// with draw(colour, x, y, width, height) for each run of their glyphs when
// anything was sent (it may have covered them) or they are not those drawn
// last, and kept as drawn. Gives whether it drew.
template <typename Draw>
bool drawLabels(const PictureLabels& labels, const SDL_Rect& place, int bands, Draw&& draw) {
  const PictureArea area{place.x, place.y, place.w, place.h};
  const bool again = bands > 0 || !(labels == windowState.labels) ||
                     !(area.x == windowState.labelsArea.x && area.y == windowState.labelsArea.y &&
                       area.width == windowState.labelsArea.width);
  windowState.labels = labels;
  windowState.labelsArea = area;
  if (!again || labels.count == 0) return false;
  forEachLabelRun(labels, area, draw);
  return true;
}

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
