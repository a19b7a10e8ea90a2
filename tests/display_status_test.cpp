// The text rows around the picture: row 2 every frame, rows 3 and 4 with the
// colour dots and the grid size, the key help and the legend.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/start_up_values.h"
#include "display_test_support.h"
#include "display/status_lines.h"

namespace galilean {
namespace {

// Checks what the status writers leave on the console: text in the rows, pixels of the colour dots
// and the final cursor place. The tests share the one console behind surface(), so each run first
// calls resetConsole, or leftovers of the previous case would be read back. A record from
// statusState is then adjusted and handed to a writer, and the result is read with textRow, cells
// or getPixel. textRow drops closing blanks while cells keeps them, so tests on exact columns use
// cells.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What the rows read: the record and the instant's sky.
struct StatusRows {
  ProgramState state;
  FrameSky sky;
};

// Each moon's magnitude as the program's own theory gives it: the table's
// magnitude at unit distances plus the distance term.
void setDistanceMagnitude(FrameSky& sky, double distanceMagnitude) {
  for (int m = 0; m < 4; ++m) sky.moons[m].magnitude = kMoonFacts[m].unitMagnitude + distanceMagnitude;
}

StatusRows statusRows() {
  StatusRows rows{test::dialogueView(), FrameSky{}};
  rows.state.calendarMonth = 3;
  rows.state.calendarDay = 15;
  rows.state.calendarYear = 1990;
  rows.state.utClock = 12.3;
  rows.state.grsLongitude = 77 * rows.state.kDegToRad;
  rows.sky.meridianII = (77 - 23.4) * rows.state.kDegToRad;
  rows.sky.jupiterDistance = 4.2;
  setDistanceMagnitude(rows.sky, 1);
  return rows;
}

// The text written to columns from..to of a row, blanks included.
std::string cells(int row, int from, int to) {
  std::string text;
  for (int c = from; c <= to; ++c) {
    // Rows and columns count from 1 but the array from 0: row 2, column 40 is index kTextColumns +
    // 39.
    const char ch = surface().cells[(row - 1) * kTextColumns + (c - 1)];
    // An unwritten cell holds '\0'. Reading it as a blank keeps the result to - from + 1
    // characters long.
    text += ch == '\0' ? ' ' : ch;
  }
  return text;
}

TEST(InstantLine, ExampleRowAndItsThreeClosingBlanks) {
  resetConsole();
  moveCursor(2, 1);
  writeText(std::string(50, 'X'));
  StatusRows view = statusRows();
  ProgramState& state = view.state;
  FrameSky& sky = view.sky;
  writeInstantLine(state, sky);
  const std::string example = " 3 / 15 / 1990   UT: 12.30  GRS Delta:  -23   ";
  EXPECT_EQ(cells(2, 1, 46), example);
  EXPECT_EQ(textRow(2), example + "XXXX") << "the three blanks cover three columns, no more";
  EXPECT_EQ(surface().cursorRow, 2);
  EXPECT_EQ(surface().cursorColumn, 47);
}

TEST(InstantLine, GrsDeltaIsRoundedNotReduced) {
  struct Case {
    double degrees;
    const char* want;
  };
  const Case cases[] = {
      {-359.6, "-360"}, {0.4, "   0"}, {-0.4, "  -0"}, {359.6, " 360"}, {-23.4, " -23"}, {180.4, " 180"}, {-99.5001, "-100"},
  };
  for (const Case& c : cases) {
    resetConsole();
    StatusRows view = statusRows();
    ProgramState& state = view.state;
    FrameSky& sky = view.sky;
    state.grsLongitude = 0;
    sky.meridianII = c.degrees * state.kDegToRad;
    writeInstantLine(state, sky);
    EXPECT_EQ(cells(2, 40, 43), c.want) << "GRS Delta " << c.degrees;
  }
}

TEST(InstantLine, ShorterDateLeavesNothingBehind) {
  resetConsole();
  StatusRows view = statusRows();
  ProgramState& state = view.state;
  FrameSky& sky = view.sky;
  state.calendarMonth = 12;
  state.calendarDay = 31;
  state.calendarYear = 1990;
  state.utClock = 23.59;
  writeInstantLine(state, sky);
  EXPECT_EQ(textRow(2), " 12 / 31 / 1990   UT: 23.59  GRS Delta:  -23");
  state.calendarMonth = 1;
  state.calendarDay = 1;
  state.calendarYear = 1991;
  state.utClock = 0;
  writeInstantLine(state, sky);
  EXPECT_EQ(textRow(2), " 1 / 1 / 1991   UT:  0.00  GRS Delta:  -23");
}

// A runaway speed makes every figure of the row not a number, or infinite:
// each is written in the free form or its pattern's width, so the row keeps
// its layout and the next frame can paint over it.
TEST(InstantLine, NonFiniteValuesStayOnTheRow) {
  struct Case {
    double month, day, year, clock, meridian;
    const char* row;
    const char* label;
  };
  const Case cases[] = {
      {kNaN, kNaN, kNaN, kNaN, kNaN, " NaN / NaN / NaN   UT:   NaN  GRS Delta:  NaN", "NaN everywhere after a runaway speed"},
      {kInf, -kInf, kInf, kInf, -kInf, " Inf /-Inf / Inf   UT:   Inf  GRS Delta: -Inf", "infinities"},
  };
  for (const Case& c : cases) {
    resetConsole();
    StatusRows view = statusRows();
    ProgramState& state = view.state;
    FrameSky& sky = view.sky;
    state.calendarMonth = c.month;
    state.calendarDay = c.day;
    state.calendarYear = c.year;
    state.utClock = c.clock;
    sky.meridianII = c.meridian;
    moveCursor(2, 1);
    writeText(std::string(60, 'X'));  // an earlier, longer row
    writeInstantLine(state, sky);
    EXPECT_EQ(surface().cursorRow, 2) << c.label;
    const std::string row = c.row;
    EXPECT_EQ(textRow(2), row + "   " + std::string(60 - row.size() - 3, 'X')) << c.label;
    EXPECT_EQ(textRow(3), "") << c.label;
  }
}

TEST(SatelliteLines, RowsThreeAndFour) {
  struct Case {
    double scale, distance;
    int southUp;
    const char* gridSize;
    const char* label;
  };
  const Case cases[] = {
      {double(0.3f), 4.2, 0, " 39.7", "start scale"},
      {double(0.18f), 6.0, 1, " 46.3", "scale reset, south up"},
      {0.01, 4.2, 0, "%1190.5", "too wide for its pattern"},
  };
  for (const Case& c : cases) {
    resetConsole();
    StatusRows view = statusRows();
    ProgramState& state = view.state;
    FrameSky& sky = view.sky;
    state.scale = c.scale;
    sky.jupiterDistance = c.distance;
    state.southUp = static_cast<std::int16_t>(c.southUp);
    writeSatelliteLines(state, sky);
    EXPECT_EQ(textRow(3), "Io    ( ) MAG= -0.68  Europa( ) MAG= -0.41  Ganymede ( ) MAG= -1.09") << c.label;
    const std::string label = c.southUp ? "SOUTH IS UP" : "NORTH IS UP";
    EXPECT_EQ(textRow(4), "Callisto( ) MAG= -0.05    " + label + "   Grid Size: " + c.gridSize + " Arcsec")
        << c.label;
    EXPECT_EQ(cells(4, 27, 37), label) << c.label;
    EXPECT_EQ(cells(4, 52, 51 + static_cast<int>(std::string(c.gridSize).size())), c.gridSize) << c.label;
    EXPECT_EQ(textRow(27), "<ESC> New Date <B> Backs up <F> Faster <S> Slower <Z> Zoom in <M> Zoom out");
    EXPECT_EQ(textRow(28), "<T> Moon trails <R> Resets Scale--Any other key stops");
    EXPECT_EQ(surface().cursorRow, 29);
    EXPECT_EQ(textRow(5), "");
  }
}

TEST(SatelliteLines, ColourDotsSitInTheBlankAfterTheBracket) {
  resetConsole();
  StatusRows view = statusRows();
  ProgramState& state = view.state;
  FrameSky& sky = view.sky;
  state.scale = double(0.3f);
  writeSatelliteLines(state, sky);
  struct Case {
    int x, y, colour;
    const char* name;
  };
  const Case cases[] = {{58, 39, 4, "Io"}, {235, 39, 9, "Europa"}, {435, 39, 10, "Ganymede"}, {73, 55, 15, "Callisto"}};
  for (const Case& c : cases) {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, -1}, {1, -1}})
      EXPECT_EQ(getPixel(c.x + dx, c.y + dy), c.colour) << c.name << " +" << dx << "," << dy;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {2, 0}, {0, 1}, {0, -2}})
      EXPECT_EQ(getPixel(c.x + dx, c.y + dy), 0) << c.name << " beside the dot " << dx << "," << dy;
    // The dot lies in the blank that follows "(".
    const int column = c.x / kCellWidth + 1;
    const int row = c.y / kCellHeight + 1;
    EXPECT_EQ(cells(row, column - 1, column + 1), "( )") << c.name;
  }
}

TEST(SatelliteLines, NonFiniteValuesStayOnTheirRows) {
  struct Case {
    double scale, distance, distanceMagnitude;
    const char* gridSize;
    const char* label;
  };
  const Case cases[] = {
      {0, 4.2, 1, "  Inf", "zoomed out to zero"},
      {std::numeric_limits<double>::denorm_min(), 4.2, 1, "  Inf", "the smallest scale"},
      {kInf, 4.2, 1, "  0.0", "zoomed in to infinity"},
      {kNaN, 4.2, 1, "  NaN", "a scale that is not a number"},
      {double(0.3f), 0, 1, "  Inf", "no distance"},
      {double(0.3f), kNaN, kNaN, "  NaN", "no ephemeris"},
  };
  for (const Case& c : cases) {
    resetConsole();
    StatusRows view = statusRows();
    ProgramState& state = view.state;
    FrameSky& sky = view.sky;
    state.scale = c.scale;
    sky.jupiterDistance = c.distance;
    setDistanceMagnitude(sky, c.distanceMagnitude);
    writeSatelliteLines(state, sky);
    const std::string row4 = textRow(4);
    const std::string tail = std::string("   Grid Size: ") + c.gridSize + " Arcsec";
    ASSERT_GE(row4.size(), tail.size()) << c.label;
    EXPECT_EQ(row4.substr(row4.size() - tail.size()), tail) << c.label;
    EXPECT_LE(textRow(3).size(), 80u) << c.label;
    EXPECT_EQ(textRow(5), "") << c.label;
    EXPECT_EQ(textRow(27).substr(0, 14), "<ESC> New Date") << c.label;
  }
}

// A thousand zooms out give a grid size near 1e301: it is written in exponent
// form behind "%", so the row runs on into row 5 at most and never over the
// legend below.
TEST(SatelliteLines, HugeGridSizeStaysShort) {
  resetConsole();
  StatusRows view = statusRows();
  ProgramState& state = view.state;
  FrameSky& sky = view.sky;
  state.scale = 1e-300;
  sky.jupiterDistance = 4.2;
  writeSatelliteLines(state, sky);
  const std::string rows = textRow(4) + textRow(5);
  EXPECT_NE(rows.find("Grid Size: %1.190476190476191E+301 Arcsec"), std::string::npos) << rows;
  EXPECT_EQ(textRow(6), "");
}

TEST(KeyLegend, RowsSevenToSeventeen) {
  resetConsole();
  writeKeyLegend();
  const char* rows[] = {"<ESC> New Date", "<B> Backs up",    "<F> Faster",      "<S> Slower",
                        "<Z> Zoom in",    "<M> Zoom out",    "<T> Moon trails", "<R> Resets Scale",
                        "<G> Grid Toggle", "<E> Eyepiece View", "Any other key stops"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(textRow(7 + i), rows[i]) << "row " << 7 + i;
  EXPECT_EQ(textRow(6), "");
  EXPECT_EQ(textRow(18), "");
  EXPECT_EQ(surface().cursorRow, 18);
}

TEST(ColourDot, FourPixelsUpFromTheLowerLeft) {
  resetConsole();
  const ProgramState state = statusRows().state;
  drawColourDot(state, 100, 200, 1);
  int painted = 0;
  for (const std::uint8_t p : surface().pixels) painted += p != 0;
  EXPECT_EQ(painted, 4);
  EXPECT_EQ(getPixel(100, 200), 9);
  EXPECT_EQ(getPixel(101, 200), 9);
  EXPECT_EQ(getPixel(100, 199), 9);
  EXPECT_EQ(getPixel(101, 199), 9);
}

}  // namespace
}  // namespace galilean
