// Presenting and scaling: the rows of the framebuffer that changed since the
// last frame go through the 16-colour VGA palette onto the window, drawn at
// the largest whole multiple of 640x480 that fits the window (a smaller 4:3
// fit only when the window is smaller than 640x480), centred on black, with
// nearest-neighbour sampling so pixels stay crisp. With a graphics processor
// the rows go into a streaming texture that SDL's renderer scales and
// presents with vsync; without one (no /dev/dri, or OpenGL running on the
// processor, as under Xvfb) we widen the changed rows ourselves straight into
// the window's surface and send only those, which costs far less than a
// software renderer scaling every frame.
#include "console/window_present.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/changed_rows.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "console/window_log.h"
#include "console/window_state.h"

namespace galilean::backend {
namespace {

// The palette as the picture's pixels: 0xAARRGGBB, opaque.
constexpr std::array<std::uint32_t, 16> kOpaquePalette = [] {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) colours[c] = 0xFF000000u | kVgaPalette[c];
  return colours;
}();

// Rows of the framebuffer that differ from what was last shown, as bands of
// adjacent rows (past kMaxBands, merged into the last band); with
// `everything`, one band of the whole screen. The shown picture and
// rgbPicture are brought up to date for them.
int changedBands(bool everything) {
  int count = 0;
  updateChangedRows(surface().pixels, w.shown, w.rgbPicture, kOpaquePalette, everything, [&count](int first, int end) {
    if (count == kMaxBands) {
      w.bands[kMaxBands - 1].last = end;  // the rows between are unchanged, and shown as they are
    } else {
      w.bands[static_cast<std::size_t>(count++)] = Band{first, end};
    }
  });
  return count;
}

// The renderer path: changed rows into the texture; the texture drawn at its
// place, on black.
void presentWithRenderer(int bands) {
  for (int b = 0; b < bands; ++b) {
    const Band band = w.bands[static_cast<std::size_t>(b)];
    const SDL_Rect rows{0, band.first, kScreenWidth, band.last - band.first};
    SDL_UpdateTexture(w.texture, &rows, w.rgbPicture.data() + static_cast<std::size_t>(band.first) * kScreenWidth,
                      kScreenWidth * 4);
  }
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(w.renderer, &width, &height) != 0) return;
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  const SDL_Rect target = pictureRect(width, height);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
  SDL_RenderPresent(w.renderer);
}

// The surface path, where no graphics processor draws for us: the changed
// rows are widened to the whole-number scale straight into the window's own
// pixels, and only those rows are sent to the display. A window smaller than
// 640x480, or one whose pixels are not 32 bits, gets the whole picture
// through SDL's scaler instead.
void presentOnSurface(int bands, bool everything) {
  SDL_Surface* target = SDL_GetWindowSurface(w.window);
  if (target == nullptr) return;
  if (target->w != w.surfaceWidth || target->h != w.surfaceHeight) {
    // A new size (also one that came without a window event): all again.
    w.surfaceWidth = target->w;
    w.surfaceHeight = target->h;
    if (!everything) bands = changedBands(true);
    everything = true;
  }
  const SDL_Rect place = pictureRect(target->w, target->h);
  const int scale = place.w / kScreenWidth;
  if (everything) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (scale < 1 || target->format->BytesPerPixel != 4) {
    SDL_Rect to = place;
    SDL_BlitScaled(w.rgbSurface, nullptr, target, &to);
    SDL_UpdateWindowSurface(w.window);
    return;
  }
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) {
    const std::uint32_t rgb = kVgaPalette[c];
    colours[c] = SDL_MapRGB(target->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  std::array<SDL_Rect, kMaxBands> rects{};
  const std::uint8_t* source = w.shown.data();
  for (int b = 0; b < bands; ++b) {
    const Band band = w.bands[static_cast<std::size_t>(b)];
    for (int y = band.first; y < band.last; ++y) {
      auto* first = static_cast<unsigned char*>(target->pixels) +
                    static_cast<std::ptrdiff_t>(place.y + y * scale) * target->pitch + place.x * 4;
      auto* out = reinterpret_cast<std::uint32_t*>(first);
      const std::uint8_t* in = source + static_cast<std::size_t>(y) * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) {
        const std::uint32_t colour = colours[in[x] & 15];
        for (int k = 0; k < scale; ++k) *out++ = colour;
      }
      for (int k = 1; k < scale; ++k) std::memcpy(first + k * target->pitch, first, static_cast<std::size_t>(place.w) * 4);
    }
    rects[static_cast<std::size_t>(b)] = SDL_Rect{place.x, place.y + band.first * scale, place.w,
                                                 (band.last - band.first) * scale};
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (everything) {
    SDL_UpdateWindowSurface(w.window);
  } else if (bands > 0) {
    SDL_UpdateWindowSurfaceRects(w.window, rects.data(), bands);
  }
}

}  // namespace

int windowScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int scale = SDL_min(usable.w / kScreenWidth, usable.h / kScreenHeight);
  return scale < 1 ? 1 : scale;
}

SDL_Rect pictureRect(int width, int height) {
  SDL_Rect r{};
  const int scale = SDL_min(width / kScreenWidth, height / kScreenHeight);
  if (scale >= 1) {
    r.w = kScreenWidth * scale;
    r.h = kScreenHeight * scale;
  } else if (width * kScreenHeight <= height * kScreenWidth) {
    r.w = width;
    r.h = width * kScreenHeight / kScreenWidth;
  } else {
    r.h = height;
    r.w = height * kScreenWidth / kScreenHeight;
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

bool windowReady() { return w.window != nullptr && (w.renderer != nullptr || w.rgbSurface != nullptr); }

void present(bool everything) {
  if (!windowReady()) return;
  everything = everything || !w.painted;
  w.painted = true;
  const int bands = changedBands(everything);
  if (w.renderer != nullptr) {
    presentWithRenderer(bands);
  } else {
    presentOnSurface(bands, everything);
  }
  windowlog::presented();
}

}  // namespace galilean::backend
