// Presenting and scaling: the parts of the framebuffer that changed since the
// last frame go through the 16-colour VGA palette onto the window, drawn at
// the largest whole multiple of 640x480 that fits the window (a smaller 4:3
// fit only when the window is smaller than 640x480), centred on black, with
// nearest-neighbour sampling so pixels stay crisp. Three presenters do it:
// with a graphics processor, SDL's renderer scales a streaming texture and
// presents with vsync (here); without one, on X11, the X server's image
// requests take the widened changed parts from a small buffer
// (window_present_x11.cpp); elsewhere SDL's window surface, a copy of the
// whole window, takes them (window_present_surface.cpp).
#include "window/window_present.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/changed_rows.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "window/window_log.h"
#include "window/window_presenters.h"
#include "window/window_state.h"

namespace galilean::backend {
namespace {

// The palette as the renderer's pixels: 0xAARRGGBB, opaque.
constexpr PixelColours kOpaquePalette = [] {
  PixelColours colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) colours[c] = 0xFF000000u | kVgaPalette[c];
  return colours;
}();

}  // namespace

int changedBands(bool everything) {
  // Rows the program drew on, and rows the window lost (marked by a presenter).
  RowFlags candidates = surface().drawnRows;
  for (int y = 0; y < kScreenHeight; ++y) candidates[static_cast<std::size_t>(y)] |= windowState.lostRows[static_cast<std::size_t>(y)];
  windowState.lostRows.fill(false);
  forgetDrawnRows();
  int count = 0;
  findChangedRows(surface().pixels, windowState.shown, candidates, everything, [&count](const ChangedRows& rows) {
    if (count < kMaxBands) {
      windowState.bands[static_cast<std::size_t>(count++)] = rows;
      return;
    }
    // The rows between are unchanged, and shown again as they are.
    ChangedRows& last = windowState.bands[kMaxBands - 1];
    last.end = rows.end;
    last.firstColumn = SDL_min(last.firstColumn, rows.firstColumn);
    last.endColumn = SDL_max(last.endColumn, rows.endColumn);
  });
  windowState.presentChanged = count > 0;
  return count;
}

void startFromBlack() {
  windowState.shown.fill(0);
  windowState.lostRows.fill(true);
  windowState.blank = true;
  windowState.labels = PictureLabels{};  // wiped off with the rest
}

PictureLabels labelsFor(const SDL_Rect& place) {
  const PictureArea area{place.x, place.y, place.w, place.h};
  const PictureLabels labels = pictureLabels(pictureMarks(), area);
  const PictureArea& old = windowState.labelsArea;
  const bool moved = !(area.x == old.x && area.y == old.y && area.width == old.width);
  if (labels == windowState.labels && !moved) return labels;
  // The picture's pixels that each old glyph cell touches.
  const int b = windowState.labels.block;
  for (int i = 0; i < windowState.labels.count; ++i) {
    const LabelPlace& label = windowState.labels.places[static_cast<std::size_t>(i)];
    if (old.width <= 0 || old.height <= 0) break;
    const int left = SDL_max(0, (label.x - old.x) * kScreenWidth / old.width);
    const int top = SDL_max(0, (label.y - old.y) * kScreenHeight / old.height);
    const int right = SDL_min(kScreenWidth, ((label.x + 8 * b - old.x) * kScreenWidth + old.width - 1) / old.width);
    const int bottom =
        SDL_min(kScreenHeight, ((label.y + kGlyphRows * b - old.y) * kScreenHeight + old.height - 1) / old.height);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x)
        windowState.shown[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = kNotShown;
      windowState.lostRows[static_cast<std::size_t>(y)] = true;
    }
  }
  return labels;
}

PixelColours mapPalette(const SDL_PixelFormat* format) {
  PixelColours colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) {
    const std::uint32_t rgb = kVgaPalette[c];
    colours[c] = SDL_MapRGB(format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  return colours;
}

void convertToPicture(int bands) {
  for (int b = 0; b < bands; ++b) {
    const ChangedRows& rows = windowState.bands[static_cast<std::size_t>(b)];
    for (int y = rows.first; y < rows.end; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
      for (int x = rows.firstColumn; x < rows.endColumn; ++x) {
        windowState.rgbPicture[at + static_cast<std::size_t>(x)] = kOpaquePalette[windowState.shown[at + static_cast<std::size_t>(x)] & 15];
      }
    }
  }
}

void widenRows(const ChangedRows& rows, int scale, const PixelColours& colours, unsigned char* out,
               std::ptrdiff_t pitch) {
  const std::size_t width = static_cast<std::size_t>(rows.endColumn - rows.firstColumn) * static_cast<std::size_t>(scale);
  for (int y = rows.first; y < rows.end; ++y) {
    auto* line = reinterpret_cast<std::uint32_t*>(out);
    const std::uint8_t* in = windowState.shown.data() + static_cast<std::size_t>(y) * kScreenWidth;
    for (int x = rows.firstColumn; x < rows.endColumn; ++x) {
      const std::uint32_t colour = colours[in[x] & 15];
      for (int k = 0; k < scale; ++k) *line++ = colour;
    }
    for (int k = 1; k < scale; ++k) std::memcpy(out + k * pitch, out, width * 4);
    out += scale * pitch;
  }
}

void presentWithRenderer(int bands) {
  convertToPicture(bands);
  for (int b = 0; b < bands; ++b) {
    const ChangedRows& rows = windowState.bands[static_cast<std::size_t>(b)];
    const SDL_Rect place{rows.firstColumn, rows.first, rows.endColumn - rows.firstColumn, rows.end - rows.first};
    const std::size_t at = static_cast<std::size_t>(rows.first) * kScreenWidth + static_cast<std::size_t>(rows.firstColumn);
    SDL_UpdateTexture(windowState.texture, &place, windowState.rgbPicture.data() + at, kScreenWidth * 4);
  }
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(windowState.renderer, &width, &height) != 0) return;
  SDL_SetRenderDrawColor(windowState.renderer, 0, 0, 0, 255);
  SDL_RenderClear(windowState.renderer);
  const SDL_Rect target = pictureRect(width, height);
  SDL_RenderCopy(windowState.renderer, windowState.texture, nullptr, &target);
  // The whole picture is drawn every time, so the labels are too.
  windowState.labels = PictureLabels{};
  drawLabels(pictureLabels(pictureMarks(), {target.x, target.y, target.w, target.h}), target, 1,
             [](int colour, int x, int y, int w, int h) {
               const std::uint32_t rgb = kVgaPalette[static_cast<std::size_t>(colour & 15)];
               SDL_SetRenderDrawColor(windowState.renderer, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
               const SDL_Rect run{x, y, w, h};
               SDL_RenderFillRect(windowState.renderer, &run);
             });
  SDL_RenderPresent(windowState.renderer);
}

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

bool windowReady() { return windowState.window != nullptr && windowState.presenter != Presenter::none; }

void present(bool everything) {
  if (!windowReady()) return;
  everything = everything || !windowState.painted;
  windowState.painted = true;
  switch (windowState.presenter) {
    case Presenter::renderer: presentWithRenderer(changedBands(everything)); break;
    case Presenter::x11: presentOnX11(everything); break;
    case Presenter::surface: presentOnSurface(everything); break;
    case Presenter::none: return;
  }
  windowlog::presented(windowState.presentChanged);
}

}  // namespace galilean::backend
