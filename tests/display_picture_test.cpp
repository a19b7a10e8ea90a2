// Jupiter's disc, the field frame and the pixel mapping, checked on the
// headless framebuffer.
//
// Longer than most test files: the disc is checked row by row at several
// scales and both orientations, with the mapping it rests on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/start_up_values.h"
#include "display_test_support.h"
#include "display/picture.h"

namespace galilean {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr DiscOutline kDesignDisc{};  // 98.47 by 91.91 disc units

// The start scale is passed as double(0.3f), which is the stored value 0.30000001192092896; a
// plain 0.3 would move results that lie near a rounding or belt limit.
ProgramState viewState(double scale, int southUp) {
  ProgramState state = test::dialogueView();
  state.scale = scale;
  state.southUp = static_cast<std::int16_t>(southUp);
  return state;
}

// What one screen row shows: its leftmost and rightmost painted pixel and the
// colour at Jupiter's centre column (the colour of the last stroke on it).
struct RowLook {
  // The -1 marks a row without any painted pixel; 0 cannot serve because it is a real column.
  int left = -1;
  int right = -1;
  int centre = 0;
  bool painted() const { return left >= 0; }
};

RowLook lookAt(int row) {
  RowLook look;
  for (int x = 0; x < kScreenWidth; ++x)
    if (getPixel(x, row) != 0) {
      // Set at the first painted pixel only, while right moves on with each later one. A gap
      // inside the span therefore does not show in the two ends.
      if (look.left < 0) look.left = x;
      look.right = x;
    }
  // Column 416 lies inside each stroke of a centred disc, so it shows the stroke drawn last, even
  // where an earlier, wider one sticks out at the sides.
  look.centre = getPixel(416, row);
  return look;
}

std::vector<RowLook> lookAtScreen() {
  std::vector<RowLook> rows;
  // Pushed from the top row down, so the index into the result is the screen row.
  for (int y = 0; y < kScreenHeight; ++y) rows.push_back(lookAt(y));
  return rows;
}

int paintedPixels() {
  int count = 0;
  for (const std::uint8_t p : surface().pixels) count += p != 0;
  return count;
}

TEST(ToScreen, NearestWithHalvesToEvenAndSaturation) {
  struct Case {
    double scale, x, y;
    int wantX, wantY;
    const char* label;
  };
  // The mapping is 416 + scale * x and 240 - scale * y, rounded and then limited to 16 bits. For
  // example 416 + 32350.5 = 32766.5 goes to the even 32766, and 416 - 33184 = -32768 just fits.
  // NaN has no nearest pixel, so it gets a value of its own.
  const Case cases[] = {
      {1, 0.5, 0.5, 416, 240, "416.5 and 239.5 go to the even neighbours"},
      {1, 1.5, 1.5, 418, 238, "417.5 and 238.5 go to the even neighbours"},
      {1, -0.5, -0.5, 416, 240, "415.5 and 240.5"},
      {1, -1.5, -1.5, 414, 242, "414.5 and 241.5"},
      {1, 0.49, -0.51, 416, 241, "nearest below and above a half"},
      {double(0.3f), 98.47, 0, 446, 240, "equatorial limb at the start scale, 445.541001"},
      {double(0.3f), 0, 91.91, 416, 212, "north pole at the start scale, 212.4270..."},
      {1, 32350.5, 0, 32766, 240, "32766.5 is still in range"},
      {1, 32351, -32527, 32767, 32767, "the top of the 16-bit range"},
      {1, 32352, -32528, 32767, 32767, "saturates above it"},
      {1, -33184, 33008, -32768, -32768, "the bottom of the 16-bit range"},
      {1, -1e300, 1e300, -32768, -32768, "saturates below it"},
      {1, kInf, -kInf, 32767, 32767, "infinities saturate"},
      {1, kNaN, kNaN, kOffScreenPixel, kOffScreenPixel, "NaN lies off the screen"},
      {kInf, 0, 0, kOffScreenPixel, kOffScreenPixel, "0 times an infinite scale"},
      {double(0.3f) * std::ldexp(1.0, 200), 1, -1, 32767, 32767, "a huge scale"},
  };
  for (const Case& c : cases) {
    const ProgramState state = viewState(c.scale, 0);
    const ScreenPoint p = toScreen(state, c.x, c.y);
    EXPECT_EQ(p.x, c.wantX) << c.label;
    EXPECT_EQ(p.y, c.wantY) << c.label;
  }
}

TEST(JupiterDisc, HalfHeightIsPolarRadiusOverSinglePrecisionFactor) {
  EXPECT_NEAR(discHalfHeight(kDesignDisc), 91.0000009, 5e-8);
}

// The disc is the ellipse of the sky's outline: a rounder or flatter disc
// (the modern spheroid's outline, tilted towards the Earth) spans other rows
// and columns.
TEST(JupiterDisc, FollowsTheOutlineItIsGiven) {
  struct Case {
    DiscOutline disc;
    int topRow, bottomRow, leftColumn, rightColumn;
  };
  const Case cases[] = {
      {kDesignDisc, 149, 331, 318, 514},    // L = 91.0000009: rows 240 -/+ 91; 416 -/+ 98.47
      {{98.57, 92.18}, 149, 331, 317, 515},  // L = 91.27; 416 -/+ 98.57
      {{120, 60}, 181, 299, 296, 536},       // L = 59.41; 416 -/+ 120
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.disc.equatorialRadius << " by " << c.disc.polarRadius);
    resetConsole();
    drawJupiterDisc(viewState(1, 0), c.disc);
    const std::vector<RowLook> rows = lookAtScreen();
    int top = -1, bottom = -1, left = kScreenWidth, right = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
      if (!rows[y].painted()) continue;
      if (top < 0) top = y;
      bottom = y;
      left = std::min(left, rows[y].left);
      right = std::max(right, rows[y].right);
    }
    EXPECT_EQ(top, c.topRow);
    EXPECT_EQ(bottom, c.bottomRow);
    EXPECT_EQ(left, c.leftColumn);
    EXPECT_EQ(right, c.rightColumn);
  }
}

TEST(JupiterDisc, StrokeCountGrowsWithScale) {
  struct Case {
    double scale;
    int strokes, topRow, bottomRow;
    const char* label;
  };
  const Case cases[] = {
      {double(0.3f), 92, 213, 267, "start scale"},
      {double(0.18f), 55, 224, 256, "scale reset"},
      {double(0.3f) * 2, 183, 185, 295, "one zoom in from the start"},
  };
  for (const Case& c : cases) {
    for (int southUp = 0; southUp <= 1; ++southUp) {
      resetConsole();
      ProgramState state = viewState(c.scale, southUp);
      EXPECT_EQ(drawJupiterDisc(state, kDesignDisc), c.strokes) << c.label << " southUp " << southUp;
      const std::vector<RowLook> rows = lookAtScreen();
      for (int y = 0; y < kScreenHeight; ++y)
        EXPECT_EQ(rows[y].painted(), y >= c.topRow && y <= c.bottomRow)
            << c.label << " southUp " << southUp << " row " << y;
    }
  }
}

// Rows whose last stroke is dark, at the start scale.
std::set<int> rowsFromRanges(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> rows;
  // Both ends belong to the range, so {256, 256} stands for one row.
  for (const auto& [from, to] : ranges)
    for (int r = from; r <= to; ++r) rows.insert(r);
  return rows;
}

TEST(JupiterDisc, StartScaleRowsAndBelts) {
  struct Case {
    int southUp;
    std::set<int> darkRows;
  };
  const Case cases[] = {
      {0, rowsFromRanges({{213, 218}, {224, 225}, {230, 233}, {245, 251}})},
      {1, rowsFromRanges({{230, 236}, {247, 251}, {256, 256}, {262, 267}})},
  };
  for (const Case& c : cases) {
    resetConsole();
    ProgramState state = viewState(double(0.3f), c.southUp);
    drawJupiterDisc(state, kDesignDisc);
    for (int row = 213; row <= 267; ++row) {
      const int want = c.darkRows.count(row) ? 8 : 7;
      EXPECT_EQ(lookAt(row).centre, want) << "southUp " << c.southUp << " row " << row;
    }
  }
}

TEST(JupiterDisc, StartScaleSpans) {
  struct Case {
    int row, left, right, colourAtEnds;
    const char* label;
  };
  // North up. Above the centre the strokes narrow as Y grows, so a row shows
  // the ends of its first, wider stroke: near Y = 3 on row 239, near Y = 89 on
  // row 213.
  const Case cases[] = {
      {267, 409, 423, 7, "bottom row: the second stroke covers the first"},
      {213, 409, 423, 8, "top row: two dark strokes, the last (x 412 to 420) inside the first"},
      {239, 386, 446, 7, "two light strokes, the wider one first"},
      {240, 386, 446, 7, "centre row"},
      {241, 386, 446, 7, "below the centre"},
  };
  resetConsole();
  ProgramState north = viewState(double(0.3f), 0);
  drawJupiterDisc(north, kDesignDisc);
  const std::vector<RowLook> northRows = lookAtScreen();
  for (const Case& c : cases) {
    EXPECT_EQ(northRows[c.row].left, c.left) << c.label;
    EXPECT_EQ(northRows[c.row].right, c.right) << c.label;
    EXPECT_EQ(getPixel(c.left, c.row), c.colourAtEnds) << c.label;
    EXPECT_EQ(getPixel(c.right, c.row), c.colourAtEnds) << c.label;
  }
  // South up: the same strokes on the same rows, only the belts move.
  resetConsole();
  ProgramState south = viewState(double(0.3f), 1);
  drawJupiterDisc(south, kDesignDisc);
  const std::vector<RowLook> southRows = lookAtScreen();
  for (int y = 0; y < kScreenHeight; ++y) {
    EXPECT_EQ(southRows[y].left, northRows[y].left) << "row " << y;
    EXPECT_EQ(southRows[y].right, northRows[y].right) << "row " << y;
  }
  EXPECT_EQ(southRows[267].centre, 8) << "second stroke of the south polar region";
  EXPECT_EQ(southRows[213].centre, 7) << "last stroke, the north cap is light";
}

TEST(JupiterDisc, BeltBoundsAreExcludedAndSinglePrecision) {
  const ProgramState probe = viewState(double(0.3f), 0);
  const double L = discHalfHeight(kDesignDisc);
  auto inward = [](double bound, double towards) { return std::nextafter(bound, towards); };
  struct Case {
    int southUp;
    double y;
    int want;
    const char* label;
  };
  const Case cases[] = {
      {0, -double(0.40f) * L, 7, "lower bound of the south equatorial belt"},
      {0, inward(-double(0.40f) * L, 0), 8, "just inside it"},
      {0, -double(0.15f) * L, 7, "its upper bound"},
      {0, inward(-double(0.15f) * L, -L), 8, "just inside"},
      {0, 0.25 * L, 7, "north equatorial belt, exact bound"},
      {0, inward(0.25 * L, L), 8, "just inside"},
      {0, double(0.40f) * L, 7, "its single-precision upper bound"},
      {0, 0.4 * L, 8, "the decimal 0.4 lies inside the single-precision bound"},
      {0, double(0.55f) * L, 7, "north temperate belt"},
      {0, 0.575 * L, 8, "inside it"},
      {0, double(0.60f) * L, 7, "its upper bound"},
      {0, 0.8 * L, 7, "the decimal 0.8 lies below the single-precision bound"},
      {0, double(0.80f) * L, 7, "north polar region, lower bound"},
      {0, 0.9 * L, 8, "inside it"},
      {0, L, 7, "the last possible stroke lies on the bound 1.00"},
      {0, -L, 7, "the southern cap has no belt"},
      {0, 0, 7, "equatorial zone"},
      {1, -L, 7, "south up: the first stroke lies on the bound -1.00"},
      {1, inward(-L, 0), 8, "just inside the south polar region"},
      {1, -0.8 * L, 7, "the decimal -0.8 lies above the region"},
      {1, -double(0.40f) * L, 7, "mirrored north equatorial belt"},
      {1, -0.4 * L, 8, "inside it"},
      {1, -0.25 * L, 7, "its exact bound"},
      {1, 0.3 * L, 8, "mirrored south equatorial belt"},
      {1, double(0.15f) * L, 7, "its bound"},
      {1, L, 7, "north cap"},
  };
  for (const Case& c : cases) {
    const ProgramState state = viewState(double(0.3f), c.southUp);
    EXPECT_EQ(discStrokeColour(state, kDesignDisc, c.y), c.want) << c.label << " (Y " << c.y << ")";
  }
}

// Drawn one stroke per row, each row shows the last stroke the loop leaves on
// it: the same rows and centre colours, and the same ends where the last
// stroke is the widest (below the centre, where the strokes grow); above it
// the loop's earlier, wider strokes can stick out.
TEST(JupiterDisc, ByRowsShowsTheLastStrokeOfEachRow) {
  const double scales[] = {double(0.3f), double(0.18f), double(0.6f), 1.7, 5, 40};
  for (const double scale : scales) {
    for (int southUp = 0; southUp <= 1; ++southUp) {
      resetConsole();
      ProgramState state = viewState(scale, southUp);
      drawJupiterDisc(state, kDesignDisc);
      const std::vector<RowLook> loop = lookAtScreen();
      resetConsole();
      drawJupiterDiscByRows(state, kDesignDisc);
      const std::vector<RowLook> byRows = lookAtScreen();
      for (int y = 0; y < kScreenHeight; ++y) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << " southUp " << southUp << " row " << y);
        ASSERT_EQ(byRows[y].painted(), loop[y].painted());
        if (!loop[y].painted()) continue;
        EXPECT_EQ(byRows[y].centre, loop[y].centre);
        if (y >= 240) {
          EXPECT_EQ(byRows[y].left, loop[y].left);
          EXPECT_EQ(byRows[y].right, loop[y].right);
        } else {
          EXPECT_GE(byRows[y].left, loop[y].left);
          EXPECT_LE(byRows[y].right, loop[y].right);
        }
      }
    }
  }
}

// Repeated zooming makes the scale huge, infinite, tiny or zero; the disc is
// then drawn one stroke per screen row, quickly, and never outside the screen.
TEST(JupiterDisc, AnyScaleFinishesQuickly) {
  enum class Look { kWholeScreen, kCentrePixel, kStartRows, kNothing };
  struct Case {
    double scale;
    Look look;
    const char* label;
  };
  const Case cases[] = {
      {200, Look::kWholeScreen, "60600 strokes, the loop's last ordinary scale"},
      {250, Look::kWholeScreen, "just beyond it"},
      {double(0.3f) * std::ldexp(1.0, 10), Look::kWholeScreen, "ten zooms in"},
      {double(0.3f) * std::ldexp(1.0, 40), Look::kWholeScreen, "forty zooms in"},
      {std::ldexp(1.0, 200), Look::kWholeScreen, "the step no longer advances Y"},
      {std::numeric_limits<double>::max(), Look::kWholeScreen, "the largest double"},
      {kInf, Look::kWholeScreen, "an infinite scale"},
      {-double(0.3f) * std::ldexp(1.0, 40), Look::kWholeScreen, "a huge negative scale"},
      {-kInf, Look::kWholeScreen, "minus infinity"},
      {-double(0.3f), Look::kStartRows, "a negative scale turns the disc over"},
      {1e-300, Look::kCentrePixel, "a tiny scale"},
      {std::numeric_limits<double>::denorm_min(), Look::kCentrePixel, "the step is infinite"},
      {0, Look::kCentrePixel, "a zero scale"},
      {kNaN, Look::kNothing, "not a number"},
  };
  for (const Case& c : cases) {
    for (int southUp = 0; southUp <= 1; ++southUp) {
      SCOPED_TRACE(testing::Message() << c.label << " southUp " << southUp);
      resetConsole();
      ProgramState state = viewState(c.scale, southUp);
      const auto start = std::chrono::steady_clock::now();
      const int strokes = drawJupiterDisc(state, kDesignDisc);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      EXPECT_LT(seconds, 2.0);
      EXPECT_LE(strokes, 65536);
      const std::vector<RowLook> rows = lookAtScreen();
      switch (c.look) {
        case Look::kWholeScreen:
          for (int y = 0; y < kScreenHeight; ++y) {
            ASSERT_EQ(rows[y].left, 0) << "row " << y;
            ASSERT_EQ(rows[y].right, kScreenWidth - 1) << "row " << y;
          }
          break;
        case Look::kCentrePixel:
          EXPECT_EQ(paintedPixels(), 1);
          EXPECT_NE(getPixel(416, 240), 0);
          break;
        case Look::kStartRows:
          for (int y = 0; y < kScreenHeight; ++y)
            EXPECT_EQ(rows[y].painted(), y >= 213 && y <= 267) << "row " << y;
          break;
        case Look::kNothing:
          EXPECT_EQ(strokes, 0);
          EXPECT_EQ(paintedPixels(), 0);
          break;
      }
    }
  }
}

TEST(JupiterDisc, HugeScaleShowsTheBeltsAroundTheCentre) {
  // At 2^20 pixels per disc unit the screen spans Y within ±0.00024 of the
  // equator, all in the light equatorial zone; moved down to Y = 30 (north
  // equatorial belt) it is all dark.
  ProgramState state = viewState(std::ldexp(1.0, 20), 0);
  resetConsole();
  drawJupiterDisc(state, kDesignDisc);
  for (const int y : {0, 240, 479}) EXPECT_EQ(getPixel(320, y), 7) << "row " << y;
  state.centreY = 240 + 30 * state.scale;
  resetConsole();
  drawJupiterDisc(state, kDesignDisc);
  for (const int y : {0, 240, 479}) EXPECT_EQ(getPixel(320, y), 8) << "row " << y;
}

TEST(FieldFrame, LinesAndTicks) {
  resetConsole();
  ProgramState state = viewState(double(0.3f), 0);
  drawFieldFrame(state);
  for (int x = 191; x <= 639; ++x) {
    EXPECT_EQ(getPixel(x, 80), 8) << "top edge x " << x;
    EXPECT_EQ(getPixel(x, 400), 8) << "bottom edge x " << x;
  }
  for (int y = 80; y <= 400; ++y) {
    EXPECT_EQ(getPixel(191, y), 8) << "left edge y " << y;
    EXPECT_EQ(getPixel(639, y), 8) << "right edge y " << y;
  }
  // A tick is one pixel long, on the line just inside the edge. The neighbour and the pixel
  // further in must be blank, which rules out longer or thicker marks.
  for (const int x : {216, 266, 316, 366, 416, 466, 516, 566, 616}) {
    EXPECT_EQ(getPixel(x, 81), 8) << "top tick " << x;
    EXPECT_EQ(getPixel(x, 399), 8) << "bottom tick " << x;
    EXPECT_EQ(getPixel(x + 1, 81), 0) << "beside top tick " << x;
    EXPECT_EQ(getPixel(x, 82), 0) << "below top tick " << x;
  }
  for (const int y : {90, 140, 190, 240, 290, 340, 390}) {
    EXPECT_EQ(getPixel(192, y), 8) << "left tick " << y;
    EXPECT_EQ(getPixel(638, y), 8) << "right tick " << y;
    EXPECT_EQ(getPixel(192, y + 1), 0) << "beside left tick " << y;
    EXPECT_EQ(getPixel(193, y), 0) << "inside left tick " << y;
  }
  // 2 × 449 + 2 × 319 frame pixels and 2 × 9 + 2 × 7 ticks, nothing else.
  EXPECT_EQ(paintedPixels(), 1536 + 32);
}

TEST(RedrawPicture, ClearsThenDrawsDiscAndFrameOverIt) {
  resetConsole();
  moveCursor(2, 1);
  writeText("an earlier frame");
  setPixel(0, 0, 5);
  setPixel(100, 450, 3);
  // A disc larger than the screen: the frame must lie over it.
  ProgramState state = viewState(double(0.3f) * std::ldexp(1.0, 12), 0);
  redrawPicture(state, FrameSky{});
  EXPECT_EQ(textRow(2), "");
  EXPECT_EQ(surface().cursorRow, 1);
  EXPECT_EQ(surface().cursorColumn, 1);
  EXPECT_EQ(getPixel(100, 450), 7) << "the disc covers the whole screen";
  EXPECT_EQ(getPixel(0, 0), 7);
  EXPECT_EQ(getPixel(191, 240), 8) << "frame over the disc";
  EXPECT_EQ(getPixel(192, 90), 8) << "tick over the disc";
  EXPECT_EQ(getPixel(193, 90), 7);

  ProgramState start = viewState(double(0.3f), 0);
  redrawPicture(start, FrameSky{});
  EXPECT_EQ(getPixel(0, 0), 0);
  EXPECT_EQ(getPixel(100, 450), 0);
  EXPECT_EQ(getPixel(416, 240), 7);
  EXPECT_EQ(getPixel(191, 80), 8);
}

}  // namespace
}  // namespace galilean
