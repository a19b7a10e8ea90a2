// The window surface presenter, where neither a graphics processor nor the
// X server's image requests are there to draw with (Wayland without a
// graphics processor, say): SDL's window surface is a copy of the whole
// window in our memory (4.7 MiB for a 1280x960 window). The changed parts are
// widened to the whole-number scale straight into it, and only those parts
// are sent to the display. A window smaller than 640x480, or one whose pixels
// are not 32 bits, gets the whole picture through SDL's scaler instead.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/console.h"
#include "window/window_present.h"
#include "window/window_presenters.h"
#include "window/window_state.h"

namespace galilean::backend {
namespace {

// The whole picture through SDL's nearest-neighbour scaler into `place`.
void blitWholePicture(SDL_Surface* target, SDL_Rect place) {
  if (windowState.rgbSurface == nullptr) {
    windowState.rgbSurface = SDL_CreateRGBSurfaceWithFormatFrom(windowState.rgbPicture.data(), kScreenWidth, kScreenHeight, 32,
                                                      kScreenWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (windowState.rgbSurface == nullptr) return;
  }
  windowState.bands[0] = ChangedRows{0, kScreenHeight, 0, kScreenWidth};
  convertToPicture(1);
  SDL_BlitScaled(windowState.rgbSurface, nullptr, target, &place);
}

}  // namespace

void presentOnSurface(bool everything) {
  SDL_Surface* target = SDL_GetWindowSurface(windowState.window);
  if (target == nullptr) return;
  if (target->w != windowState.surfaceWidth || target->h != windowState.surfaceHeight) {
    // A new size (also one that came without a window event): all again.
    windowState.surfaceWidth = target->w;
    windowState.surfaceHeight = target->h;
    everything = true;
  }
  const SDL_Rect place = pictureRect(target->w, target->h);
  const PictureLabels labels = labelsFor(place);
  const int bands = changedBands(everything);
  const int scale = place.w / kScreenWidth;
  const PixelColours colours = mapPalette(target->format);
  auto fill = [target, &colours](int colour, int left, int top, int width, int height) {
    SDL_Rect run{left, top, width, height};
    SDL_FillRect(target, &run, colours[static_cast<std::size_t>(colour & 15)]);
  };
  if (everything) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (scale < 1 || target->format->BytesPerPixel != 4) {
    blitWholePicture(target, place);
    windowState.labels = PictureLabels{};  // under the whole picture
    drawLabels(labels, place, 1, fill);
    SDL_UpdateWindowSurface(windowState.window);
    return;
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  std::array<SDL_Rect, kMaxBands + 8> rects{};  // the runs, then the labels' cells
  for (int b = 0; b < bands; ++b) {
    const ChangedRows& rows = windowState.bands[static_cast<std::size_t>(b)];
    const SDL_Rect at{place.x + rows.firstColumn * scale, place.y + rows.first * scale,
                      (rows.endColumn - rows.firstColumn) * scale, (rows.end - rows.first) * scale};
    auto* first = static_cast<unsigned char*>(target->pixels) + static_cast<std::ptrdiff_t>(at.y) * target->pitch +
                  static_cast<std::ptrdiff_t>(at.x) * 4;
    widenRows(rows, scale, colours, first, target->pitch);
    rects[static_cast<std::size_t>(b)] = at;
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  int count = bands;
  if (drawLabels(labels, place, bands, fill)) {
    for (int i = 0; i < labels.count; ++i) {
      const LabelPlace& label = labels.places[static_cast<std::size_t>(i)];
      const SDL_Rect cell{label.x, label.y, 8 * labels.block, kGlyphRows * labels.block};
      SDL_Rect shownPart{};
      if (SDL_IntersectRect(&cell, &place, &shownPart)) rects[static_cast<std::size_t>(count++)] = shownPart;
    }
  }
  if (everything) {
    SDL_UpdateWindowSurface(windowState.window);
  } else if (count > 0) {
    SDL_UpdateWindowSurfaceRects(windowState.window, rects.data(), count);
  }
}

}  // namespace galilean::backend
