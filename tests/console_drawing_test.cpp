// Pixels, lines and circles: clipping at any coordinates, both line ends,
// and circles of the right radius on square pixels.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"

namespace galilean {
namespace {

using Pixel = std::pair<int, int>;

class DrawingTest : public ::testing::Test {
 protected:
  // The drawing calls share one surface, so pixels left by an earlier drawing would be counted as
  // part of the next.
  void SetUp() override { resetConsole(); }
};

// Scans the row-major surface for one exact colour. The set forgets drawing order and repeats, so
// two shapes are equal when they cover the same pixels.
std::set<Pixel> pixelsOf(int colour) {
  std::set<Pixel> lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (surface().pixels[y * kScreenWidth + x] == colour) {
        lit.insert({x, y});
      }
    }
  }
  return lit;
}

// A textbook Bresenham walk over the whole line in 64-bit steps, keeping
// the pixels that fall on the screen: the reference for the clipped line.
std::set<Pixel> referenceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  std::set<Pixel> lit;
  const std::int64_t dx = std::llabs(x2 - x1);
  const std::int64_t dy = std::llabs(y2 - y1);
  const std::int64_t sx = x2 < x1 ? -1 : 1;
  const std::int64_t sy = y2 < y1 ? -1 : 1;
  const bool steep = dy > dx;
  const std::int64_t n = steep ? dy : dx;
  const std::int64_t m = steep ? dx : dy;
  std::int64_t x = x1;
  std::int64_t y = y1;
  // A tie (decision 0) steps the minor axis, so the result depends on the direction. From (1,1) to
  // (9,5), n is 8, m is 4 and decision starts at 0: the walk goes (1,1), (2,2), (3,2), (4,3).
  // Walked from the other end it would pass (8,4) instead of (8,5).
  std::int64_t decision = 2 * m - n;
  for (std::int64_t i = 0; i <= n; ++i) {
    // Only the storing is conditional. The decision term advances off the screen too, so the
    // visible pixels are those of the unclipped line.
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
      lit.insert({static_cast<int>(x), static_cast<int>(y)});
    }
    if (decision >= 0) {
      (steep ? x : y) += steep ? sx : sy;
      decision -= 2 * n;
    }
    decision += 2 * m;
    (steep ? y : x) += steep ? sy : sx;
  }
  return lit;
}

// The incremental midpoint circle, walked in full: the reference outline.
std::set<Pixel> referenceCircle(int cx, int cy, int r) {
  std::set<Pixel> lit;
  int x = 0;
  int y = r;
  // For r = 7 the decision starts at -6 and the walk visits (0,7), (1,7), (2,7), (3,6), (4,6),
  // (5,5), stopping once x passes y.
  int decision = 1 - r;
  const auto keep = [&lit](long px, long py) {
    if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight) {
      lit.insert({static_cast<int>(px), static_cast<int>(py)});
    }
  };
  while (x <= y) {
    // One eighth of the outline is walked and mirrored into the other seven. Mirrors coincide
    // where x is 0 or equals y, and the set absorbs them; radius 0 thus leaves one pixel.
    for (const int sx : {-1, 1}) {
      for (const int sy : {-1, 1}) {
        keep(cx + sx * long{x}, cy + sy * long{y});
        keep(cx + sx * long{y}, cy + sy * long{x});
      }
    }
    if (decision < 0) {
      decision += 2 * x + 3;
    } else {
      decision += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
  return lit;
}

TEST_F(DrawingTest, SetPixelClipsAndMasksColour) {
  struct Case {
    int x, y, colour, want;
    const char* label;
  };
  // The low four bits of the colour are kept: 17 is binary 10001 and becomes 1, while -1 has all
  // bits set and becomes 15.
  const Case cases[] = {
      {0, 0, 4, 4, "top left"},        {639, 479, 10, 10, "bottom right"},
      {10, 10, 17, 1, "colour masked"}, {11, 10, -1, 15, "negative colour masked"},
  };
  for (const Case& c : cases) {
    setPixel(c.x, c.y, c.colour);
    EXPECT_EQ(getPixel(c.x, c.y), c.want) << c.label;
  }
  // Without a range check on x, (640, 0) would become index 640, which is pixel (0, 1). That is
  // why the whole surface is compared afterwards, not just the pixel asked for.
  const int outside[][2] = {{-1, 0},     {640, 0},    {0, -1}, {0, 480}, {INT_MIN, INT_MIN},
                            {INT_MAX, 5}, {5, INT_MAX}, {-32768, 32767}};
  const auto before = surface().pixels;
  for (const auto& p : outside) {
    setPixel(p[0], p[1], 7);
    EXPECT_EQ(getPixel(p[0], p[1]), 0) << p[0] << "," << p[1];
  }
  EXPECT_TRUE(before == surface().pixels) << "an off-screen pixel changes nothing";
}

TEST_F(DrawingTest, LinesIncludeBothEndsAndStepOnePixelAtATime) {
  struct Case {
    int x1, y1, x2, y2;
    const char* label;
  };
  const Case cases[] = {
      {10, 10, 10, 10, "single point"}, {5, 7, 25, 7, "horizontal"},     {30, 40, 30, 4, "vertical upward"},
      {0, 0, 99, 99, "diagonal"},       {100, 50, 20, 80, "shallow left"}, {200, 10, 210, 150, "steep down"},
      {300, 300, 250, 100, "steep up"}, {1, 1, 9, 5, "slope one half"},    {639, 0, 0, 479, "corner to corner"},
  };
  for (const Case& c : cases) {
    resetConsole();
    drawLine(c.x1, c.y1, c.x2, c.y2, 12);
    const std::set<Pixel> lit = pixelsOf(12);
    const int n = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(static_cast<int>(lit.size()), n + 1) << c.label << ": one pixel per step";
    EXPECT_TRUE(lit.count({c.x1, c.y1})) << c.label << ": first end";
    EXPECT_TRUE(lit.count({c.x2, c.y2})) << c.label << ": last end";
    EXPECT_EQ(lit, referenceLine(c.x1, c.y1, c.x2, c.y2)) << c.label;
    // Every pixel lies within half a pixel of the true line along the minor axis.
    for (const auto& [x, y] : lit) {
      // A single point has no direction: t would be 0 / 0, a NaN that fails the comparison below.
      if (n == 0) {
        break;
      }
      const bool steep = std::abs(c.y2 - c.y1) > std::abs(c.x2 - c.x1);
      // t is measured along the longer axis, so its divisor is not zero here. On the line from
      // (1,1) to (9,5), pixel (2,2) has t = 1/8 and ideal 1.5, exactly half a pixel away, so the
      // limit has to be inclusive.
      const double t = steep ? double(y - c.y1) / (c.y2 - c.y1) : double(x - c.x1) / (c.x2 - c.x1);
      const double ideal = steep ? c.x1 + t * (c.x2 - c.x1) : c.y1 + t * (c.y2 - c.y1);
      EXPECT_LE(std::abs((steep ? x : y) - ideal), 0.5) << c.label << " at " << x << "," << y;
    }
  }
}

TEST_F(DrawingTest, ClippedLinesKeepTheirPixelsAtAnyCoordinates) {
  struct Case {
    int x1, y1, x2, y2;
    const char* label;
  };
  // Clipping must not restart the line from a rounded entry point, since that would shift its
  // steps on the screen. The reversed case matters because ties follow the direction of drawing.
  const Case cases[] = {
      {-1000, -500, 1500, 900, "both ends off, crossing"},
      {-32768, 240, 32767, 240, "16-bit extremes, horizontal"},
      {320, -32768, 321, 32767, "16-bit extremes, steep"},
      {-32768, -32768, 32767, 32767, "16-bit extremes, diagonal"},
      {-40000, 123, 41000, 300, "shallow, long"},
      {41000, 300, -40000, 123, "same line, reversed"},
      {700, -5, -9000, 4000, "steep-ish from the right"},
      {-100, -100, -10, -1, "wholly off the screen"},
      {320, 240, 32767, -32768, "from inside to far away"},
  };
  for (const Case& c : cases) {
    resetConsole();
    drawLine(c.x1, c.y1, c.x2, c.y2, 5);
    EXPECT_EQ(pixelsOf(5), referenceLine(c.x1, c.y1, c.x2, c.y2)) << c.label;
  }
}

TEST_F(DrawingTest, LinesWithExtremeIntCoordinatesAreSafeAndExact) {
  // The span is 2^32 - 1, too wide for a 32-bit int and too long to walk with referenceLine, so
  // the expected pixels are built directly. The slope is 1 through (k, k), and the 480 rows end
  // it.
  drawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);
  std::set<Pixel> diagonal;
  for (int k = 0; k < 480; ++k) {
    diagonal.insert({k, k});
  }
  EXPECT_EQ(pixelsOf(3), diagonal);

  resetConsole();
  drawLine(INT_MIN, 100, INT_MAX, 100, 3);
  EXPECT_EQ(pixelsOf(3).size(), 640u);

  resetConsole();
  drawLine(INT_MAX, INT_MIN, INT_MAX, INT_MAX, 3);
  drawLine(INT_MIN, INT_MIN, INT_MIN, INT_MAX, 3);
  drawLine(INT_MAX, INT_MAX, INT_MAX, INT_MAX, 3);
  EXPECT_TRUE(pixelsOf(3).empty());
}

TEST_F(DrawingTest, CirclesMatchTheMidpointOutline) {
  struct Case {
    int x, y, r;
    const char* label;
  };
  const Case cases[] = {
      {320, 240, 0, "radius 0 is one pixel"}, {320, 240, 1, "radius 1"},     {320, 240, 7, "small"},
      {416, 240, 160, "field size"},          {100, 100, 150, "clipped top left"},
      {-100, 240, 300, "centre off the left"}, {320, 240, 400, "wider than the screen"},
      {639, 479, 33, "centred on the last pixel"},
  };
  for (const Case& c : cases) {
    resetConsole();
    drawCircle(c.x, c.y, c.r, 10);
    EXPECT_EQ(pixelsOf(10), referenceCircle(c.x, c.y, c.r)) << c.label;
  }
  for (int r = 0; r <= 60; ++r) {
    resetConsole();
    drawCircle(320, 240, r, 10);
    ASSERT_EQ(pixelsOf(10), referenceCircle(320, 240, r)) << "radius " << r;
  }
}

TEST_F(DrawingTest, CirclesAreRoundOnSquarePixels) {
  // The largest radius still fits: rows 40 to 440 around centre row 240. A clipped circle would
  // fail the mirror and extent checks.
  for (const int r : {5, 24, 100, 200}) {
    resetConsole();
    const int cx = 320;
    const int cy = 240;
    drawCircle(cx, cy, r, 9);
    const std::set<Pixel> lit = pixelsOf(9);
    int left = cx, right = cx, top = cy, bottom = cy;
    for (const auto& [x, y] : lit) {
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      EXPECT_TRUE(lit.count({2 * cx - x, y}) && lit.count({x, 2 * cy - y}) &&
                  lit.count({cx + (y - cy), cy + (x - cx)}))
          << "radius " << r << ": mirror images of " << x << "," << y;
      EXPECT_LT(std::abs(std::hypot(x - cx, y - cy) - r), 0.75) << "radius " << r << " at " << x << "," << y;
    }
    EXPECT_EQ(right - left, 2 * r) << "radius " << r << ": width";
    EXPECT_EQ(bottom - top, 2 * r) << "radius " << r << ": height, same as width";
    EXPECT_TRUE(lit.count({cx, cy - r}) && lit.count({cx + r, cy})) << "radius " << r;
  }
}

TEST_F(DrawingTest, CirclesWithHugeCoordinatesAreClippedQuickly) {
  // The farthest corner is 400 pixels from this centre, so the outline lies wholly outside the
  // screen.
  drawCircle(320, 240, INT_MAX, 9);
  EXPECT_TRUE(pixelsOf(9).empty()) << "a circle enclosing the screen shows nothing";
  drawCircle(320, 240, -5, 9);
  EXPECT_TRUE(pixelsOf(9).empty()) << "a negative radius draws nothing";
  // The rightmost point is at INT_MIN + INT_MAX = -1, one column short of the screen.
  drawCircle(INT_MIN, INT_MAX, INT_MAX, 9);
  EXPECT_TRUE(pixelsOf(9).empty());

  // A huge circle whose edge crosses the screen: nearly straight there.
  drawCircle(-2147483000, 240, 2147483300, 9);
  // The edge lies at -2147483000 + 2147483300 = 300. Over the 240 rows above the centre it bends
  // by about 240 * 240 / (2 * r), near 0.00001 pixel, so each row lights column 300.
  std::set<Pixel> column;
  for (int y = 0; y < 480; ++y) {
    column.insert({300, y});
  }
  EXPECT_EQ(pixelsOf(9), column);

  resetConsole();
  // The first centre is about 46341 from the top left pixel and the second about 45549 from the
  // bottom right one. Both radii are slightly larger, so an arc cuts each corner.
  drawCircle(-32768, -32768, 46500, 9);
  drawCircle(32767, 32767, 45800, 9);
  const std::set<Pixel> lit = pixelsOf(9);
  std::set<Pixel> want = referenceCircle(-32768, -32768, 46500);
  const std::set<Pixel> second = referenceCircle(32767, 32767, 45800);
  want.insert(second.begin(), second.end());
  EXPECT_EQ(lit, want);
  // Guards against a match of two empty sets, which would prove nothing about the arcs.
  EXPECT_FALSE(lit.empty());
}

}  // namespace
}  // namespace galilean
