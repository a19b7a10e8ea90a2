// Pixels, straight lines and circles on the framebuffer, clipped to the
// screen. Coordinates may be any int: the arithmetic runs in 64 bits (128
// where a product of two spans needs it), and only the part of a line or
// circle that can fall on the screen is walked, so a figure with huge
// coordinates costs no more than one that fits.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/surface.h"

namespace galilean {
namespace {

constexpr std::uint8_t kColourMask = 15;

bool onScreen(std::int64_t x, std::int64_t y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

void plot(Surface& surface, std::int64_t x, std::int64_t y, std::uint8_t colour) {
  if (onScreen(x, y)) {
    surface.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
    surface.drawnRows[static_cast<std::size_t>(y)] = true;
  }
}

// Largest s with s * s <= n.
std::uint64_t integerSquareRoot(std::uint64_t n) {
  auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (static_cast<unsigned __int128>(s) * s > n) {
    --s;
  }
  while (static_cast<unsigned __int128>(s + 1) * (s + 1) <= n) {
    ++s;
  }
  return s;
}

// The steps i from 0 to lastStep for which start + sign * i lies in
// [0, limit): the part of a line or a circle's octant on the screen. Empty
// (first > last) when none does.
struct StepRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
};
StepRange stepsOnScreen(std::int64_t start, std::int64_t sign, std::int64_t limit, std::int64_t lastStep) {
  if (sign > 0) return {std::max<std::int64_t>(0, -start), std::min(lastStep, limit - 1 - start)};
  return {std::max<std::int64_t>(0, start - (limit - 1)), std::min(lastStep, start)};
}

}  // namespace

void setPixel(int x, int y, int colour) {
  plot(screen(), x, y, static_cast<std::uint8_t>(colour & kColourMask));
}

std::int16_t getPixel(int x, int y) {
  if (!onScreen(x, y)) {
    return 0;
  }
  return screen().pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
}

// A straight line from (x1, y1) to (x2, y2), both end pixels included.
//
// The line steps one pixel at a time along its major axis (the one with the
// larger span n); at step i the minor coordinate has moved by
//   q(i) = floor((2 i m + n) / (2 n)),   m the minor span,
// i.e. i m / n rounded to the nearest pixel, halves away from the start.
// This is Bresenham's line: q and the remainder r = (2 i m + n) mod 2n are
// carried from step to step with additions only. The walk starts at the
// first step whose major coordinate is on the screen and stops at the last,
// so at most 640 steps are taken whatever the coordinates.
void drawLine(int x1, int y1, int x2, int y2, int colour) {
  const auto pixelColour = static_cast<std::uint8_t>(colour & kColourMask);
  const std::int64_t dx = std::int64_t{x2} - x1;
  const std::int64_t dy = std::int64_t{y2} - y1;
  const bool steep = std::abs(dy) > std::abs(dx);
  const std::int64_t majorStart = steep ? y1 : x1;
  const std::int64_t minorStart = steep ? x1 : y1;
  const std::int64_t majorDelta = steep ? dy : dx;
  const std::int64_t minorDelta = steep ? dx : dy;
  const std::int64_t majorLimit = steep ? kScreenHeight : kScreenWidth;
  const std::int64_t n = std::abs(majorDelta);
  const std::int64_t m = std::abs(minorDelta);
  const std::int64_t majorSign = majorDelta < 0 ? -1 : 1;
  const std::int64_t minorSign = minorDelta < 0 ? -1 : 1;
  Surface& target = screen();
  if (n == 0) {
    plot(target, x1, y1, pixelColour);
    return;
  }
  // Steps whose major coordinate majorStart + majorSign * i lies on the screen.
  const StepRange onScreen = stepsOnScreen(majorStart, majorSign, majorLimit, n);
  const std::int64_t first = onScreen.first;
  const std::int64_t last = onScreen.last;
  if (first > last) {
    return;
  }
  // A horizontal line (the disc's strokes, the frame, the grid) is one run
  // of a pixel row.
  if (!steep && m == 0) {
    if (minorStart < 0 || minorStart >= kScreenHeight) return;
    const std::int64_t a = majorStart + majorSign * first;
    const std::int64_t b = majorStart + majorSign * last;
    auto* row = target.pixels.data() + minorStart * kScreenWidth;
    std::fill(row + std::min(a, b), row + std::max(a, b) + 1, pixelColour);
    target.drawnRows[static_cast<std::size_t>(minorStart)] = true;
    return;
  }
  const __int128 start = static_cast<__int128>(2) * first * m + n;
  auto q = static_cast<std::int64_t>(start / (2 * n));
  auto r = static_cast<std::int64_t>(start % (2 * n));
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t major = majorStart + majorSign * i;
    const std::int64_t minor = minorStart + minorSign * q;
    if (steep) {
      plot(target, minor, major, pixelColour);
    } else {
      plot(target, major, minor, pixelColour);
    }
    r += 2 * m;
    if (r >= 2 * n) {
      r -= 2 * n;
      ++q;
    }
  }
}

// The outline of a circle of radius r pixels around (x, y), square pixels.
//
// Midpoint circle: in the octant from the top of the circle towards the
// right (0 <= u <= v), column u gets the row offset
//   v(u) = largest v with u^2 + (v - 1/2)^2 < r^2 = floor((isqrt(4 (r^2 - u^2)) + 1) / 2),
// the pixel whose upper neighbour's midpoint lies outside the circle; the
// other seven octants are its mirror images. It is the same pixel set the
// incremental midpoint algorithm gives, computed per column, so only the
// columns (or rows) that fall on the screen are visited.
void drawCircle(int x, int y, int radius, int colour) {
  if (radius < 0) {
    return;
  }
  const auto pixelColour = static_cast<std::uint8_t>(colour & kColourMask);
  const std::int64_t r = radius;
  const auto rowOffset = [r](std::int64_t u) {
    const std::uint64_t n = 4 * static_cast<std::uint64_t>(r * r - u * u);
    return static_cast<std::int64_t>((integerSquareRoot(n) + 1) / 2);
  };
  // The octant ends at the last u with u <= v(u), near r / sqrt(2).
  auto end = static_cast<std::int64_t>(static_cast<double>(r) / std::sqrt(2.0));
  end = std::clamp<std::int64_t>(end, 0, r);
  while (end > 0 && end > rowOffset(end)) {
    --end;
  }
  while (end < r && end + 1 <= rowOffset(end + 1)) {
    ++end;
  }
  const std::int64_t cx = x;
  const std::int64_t cy = y;
  Surface& target = screen();
  for (const std::int64_t sx : {-1, 1}) {
    for (const std::int64_t sy : {-1, 1}) {
      // u along x, v along y.
      const StepRange columns = stepsOnScreen(cx, sx, kScreenWidth, end);
      for (std::int64_t u = columns.first; u <= columns.last; ++u) {
        plot(target, cx + sx * u, cy + sy * rowOffset(u), pixelColour);
      }
      // u along y, v along x.
      const StepRange rows = stepsOnScreen(cy, sy, kScreenHeight, end);
      for (std::int64_t u = rows.first; u <= rows.last; ++u) {
        plot(target, cx + sx * rowOffset(u), cy + sy * u, pixelColour);
      }
    }
  }
}

}  // namespace galilean
