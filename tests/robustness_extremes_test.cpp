// Sessions at the extremes: two hundred zooms each way, zooms until the
// scale is infinite or zero, the step doubled until it overflows and halved
// until it vanishes, and dates six thousand years from the present. The
// program keeps running, the text stays on the 80 by 30 grid with its rows
// in their places, the picture keeps its frame and disc, every dot is either
// inside the field or parked, and (in the sanitizer build) nothing
// undefined happens.
//
// Values that are not finite show as the number texts give them: the free
// form " NaN", " Inf", "-Inf", and the fixed patterns right-aligned "NaN",
// "Inf", "-Inf" in the pattern's width. A step that has overflowed makes the
// instant infinite and then not a number, so every row of figures reads NaN
// until a new date is entered.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "control_test_support.h"

namespace galilean {
namespace {

using test::Session;

// The colour of a pixel, 0 to 15 by construction of the framebuffer's users.
int colourAt(int x, int y) { return test::pixelAt(x, y); }

// Everything that holds for any screen the animation leaves.
void expectSaneScreen(const ProgramState& state, const std::string& label) {
  const Surface& screen = surface();
  for (std::uint8_t colour : screen.pixels) {
    ASSERT_LE(colour, 15) << label;
  }
  EXPECT_GE(screen.cursorRow, 1) << label;
  EXPECT_LE(screen.cursorRow, kTextRows) << label;
  EXPECT_GE(screen.cursorColumn, 1) << label;
  EXPECT_LE(screen.cursorColumn, kTextColumns) << label;
  for (int row = 1; row <= kTextRows; ++row) EXPECT_LE(textRow(row).size(), 80u) << label << " row " << row;

  // The rows written after each redraw stand where they belong.
  EXPECT_EQ(textRow(3).rfind("Io    ( ) MAG= ", 0), 0u) << label << ": " << textRow(3);
  EXPECT_EQ(textRow(4).rfind("Callisto( ) MAG= ", 0), 0u) << label << ": " << textRow(4);
  EXPECT_NE(textRow(4).find("Grid Size: "), std::string::npos) << label;
  EXPECT_EQ(textRow(7), "<ESC> New Date") << label;
  EXPECT_EQ(textRow(17), "Any other key stops") << label;
  EXPECT_EQ(textRow(28), "<T> Moon trails <R> Resets Scale--Any other key stops") << label;
  EXPECT_NE(textRow(2).find("   UT: "), std::string::npos) << label << ": " << textRow(2);
  EXPECT_NE(textRow(2).find("  GRS Delta: "), std::string::npos) << label;

  // The field frame: its four edges in dark grey (a dot may sit on a few of
  // their pixels).
  int edge = 0;
  for (int x = 191; x <= 639; ++x) edge += (colourAt(x, 80) == 8) + (colourAt(x, 400) == 8);
  for (int y = 81; y < 400; ++y) edge += (colourAt(191, y) == 8) + (colourAt(639, y) == 8);
  EXPECT_GE(edge, 2 * 449 + 2 * 319 - 16) << label << ": frame pixels";

  // Every dot inside the field, or parked at (0, 0).
  for (int m = 0; m < 4; ++m) {
    for (const DotTrack* dot : {&state.moonDots[m], &state.shadowDots[m]}) {
      const bool parked = dot->currentX == 0 && dot->currentY == 0;
      const bool inside = dot->currentX >= 191 && dot->currentX <= 639 && dot->currentY >= 80 && dot->currentY <= 400;
      EXPECT_TRUE(parked || inside) << label << ": dot of moon " << m << " at " << dot->currentX << ", "
                                    << dot->currentY;
    }
  }
}

bool discColour(int colour) { return colour == colours::kLightGrey || colour == colours::kDarkGrey; }

struct Extremes : ::testing::Test {
  void TearDown() override { resetConsole(); }
};

// Zooming far, and until the scale's range of a double is left: the grid
// size row shows the figure as the pattern "###.#" gives it, and the disc
// fills the screen or shrinks to Jupiter's centre.
TEST_F(Extremes, ZoomFarBothWays) {
  struct Case {
    char key;
    int times;
    const char* gridSize;  // row 4 from "Grid Size: " on
    bool discFillsScreen;
    const char* label;
  };
  const Case cases[] = {
      // 50 / (scale x distance) at 0.3 x 2^200 is about 1e-59.
      {'Z', 200, "Grid Size:   0.0 Arcsec", true, "Z x200"},
      // At 0.3 x 2^-200 it is about 5e61: the "%" form with the free form's
      // exponent; " Arcsec" still ends within column 80.
      {'M', 200, "Grid Size: %", false, "M x200"},
      {'Z', 1100, "Grid Size:   0.0 Arcsec", true, "Z to infinity"},
      {'M', 1100, "Grid Size:   Inf Arcsec", false, "M to zero"},
  };
  for (const Case& c : cases) {
    Program program;
    ProgramState& state = program.state;
    test::prepareState(program);
    Session session;
    session.startDate("12,16,1992", "0", "3600").frames(2);
    for (int i = 0; i < c.times; ++i) session.press(std::string(1, c.key));
    session.frames(20);
    test::runSession(program, session);
    EXPECT_EQ(session.framePolls().size(), static_cast<std::size_t>(c.times) + 23) << c.label;
    if (c.key == 'Z' && c.times > 1000) {
      EXPECT_TRUE(std::isinf(state.scale)) << c.label;
    } else if (c.key == 'M' && c.times > 1000) {
      EXPECT_EQ(state.scale, 0) << c.label;
    } else {
      EXPECT_EQ(state.scale, std::ldexp(constants::kStartScale, c.key == 'Z' ? c.times : -c.times)) << c.label;
    }
    expectSaneScreen(state, c.label);
    const std::string row4 = textRow(4);
    const std::size_t at = row4.find("Grid Size: ");
    ASSERT_NE(at, std::string::npos) << c.label;
    EXPECT_EQ(row4.substr(at, std::string(c.gridSize).size()), c.gridSize) << c.label << ": " << row4;
    if (c.gridSize[11] == '%') {
      // Figures are digits, point and exponent; the row ends in " Arcsec".
      EXPECT_EQ(row4.substr(row4.size() - 7), " Arcsec") << row4;
      EXPECT_GT(std::strtod(row4.c_str() + at + 12, nullptr), 1e61) << row4;
    }
    if (c.discFillsScreen) {
      // Disc wherever no text or frame has painted over it: Jupiter's
      // centre (no dot falls there, they are all far off the screen) and the
      // empty rows far out.
      EXPECT_TRUE(discColour(colourAt(416, 240))) << c.label;
      EXPECT_TRUE(discColour(colourAt(300, 470))) << c.label;
      EXPECT_TRUE(discColour(colourAt(5, 88))) << c.label;  // row 6, never written
    } else {
      // Inside the frame nothing but Jupiter's centre pixel and its
      // neighbours, where the disc and all eight dots meet.
      int away = 0;
      for (int y = 82; y <= 398; ++y)
        for (int x = 193; x <= 637; ++x)
          if (colourAt(x, y) != 0 && (std::abs(x - 416) > 1 || std::abs(y - 240) > 1)) ++away;
      EXPECT_EQ(away, 0) << c.label << ": pixels set away from the centre";
    }
    resetConsole();
  }
}

// The step doubled a thousand times and more becomes infinite; the instant
// then becomes infinite and not a number, and so does every figure shown.
// B, the eyepiece menu (which refuses a view it cannot scale) and a zoom
// still work; a new date brings the figures back.
TEST_F(Extremes, StepOverflowsThenANewDate) {
  Program program;
  ProgramState& state = program.state;
  test::prepareState(program);
  Session session;
  session.startDate("12,16,1992", "0", "3600").frames(2);
  for (int i = 0; i < 1100; ++i) session.press("F");
  session.frames(5);
  session.press("B").frames(3).press("E").press("A").key("\x1b").frames(2).press("Z").frames(3);
  const std::size_t beforeNewDate = session.keys.size();
  std::vector<std::string> nanRows;
  double scaleAfterMenu = 0;
  double stepAfterBackUp = 0;
  session.observe = [&](Session& self, bool waiting) {
    if (waiting) return;
    if (self.next == beforeNewDate - 1) {  // the frames after the zoom
      nanRows = {textRow(2), textRow(3), textRow(4)};
      scaleAfterMenu = state.scale;
      stepAfterBackUp = state.stepCenturies;
      expectSaneScreen(state, "infinite step");
    }
  };
  session.key("\x1b").startDate("12,16,1992", "0", "3600").frames(3);
  test::runSession(program, session);

  ASSERT_EQ(nanRows.size(), 3u);
  EXPECT_EQ(nanRows[0], " NaN / NaN / NaN   UT:   NaN  GRS Delta:  NaN");
  EXPECT_EQ(nanRows[1], "Io    ( ) MAG=   NaN  Europa( ) MAG=   NaN  Ganymede ( ) MAG=   NaN");
  EXPECT_EQ(nanRows[2], "Callisto( ) MAG=   NaN    NORTH IS UP   Grid Size:   NaN Arcsec");
  EXPECT_TRUE(std::isinf(stepAfterBackUp) && stepAfterBackUp < 0);
  EXPECT_EQ(scaleAfterMenu, 2 * constants::kStartScale) << "the refused eyepiece left the scale; Z doubled it";
  // After the new date.
  EXPECT_EQ(textRow(2).rfind(" 12 / 16 / 1992   UT:  3.00", 0), 0u) << textRow(2);  // three frames on
  EXPECT_EQ(textRow(2).find("NaN"), std::string::npos);
  EXPECT_EQ(textRow(4).find("NaN"), std::string::npos) << textRow(4);
  expectSaneScreen(state, "new date after the overflow");
}

// Halved until it is zero, the step holds the instant still; doubling zero
// keeps it zero.
TEST_F(Extremes, StepUnderflowsToZero) {
  Program program;
  ProgramState& state = program.state;
  test::prepareState(program);
  Session session;
  session.startDate("12,16,1992", "0", "3600").frames(2);
  for (int i = 0; i < 1100; ++i) session.press("S");
  session.frames(3);
  double stillAt = 0;
  const std::size_t mark = session.keys.size();
  session.observe = [&](Session& self, bool waiting) {
    if (!waiting && self.next == mark) stillAt = state.centuries;
  };
  session.press("F").frames(10);
  test::runSession(program, session);
  EXPECT_EQ(state.stepCenturies, 0);
  EXPECT_EQ(state.centuries, stillAt);
  expectSaneScreen(state, "zero step");
}

// Six thousand years back and forth: the calendar rows count the days (ten
// days of one-hour frames, no full redraw to repeat an instant on the way;
// the start at 0 h 30 min 30 s keeps the sum of the steps clear of a minute's
// edge, since the clock cuts its minutes),
// across the leap days of the Julian calendar before 1582 and the Gregorian
// one after it; the figures stay finite and Jupiter within its distances
// from the Earth.
TEST_F(Extremes, DatesFarFromThePresent) {
  struct Case {
    const char* date;
    const char* firstRow;  // row 2 at the first frame, 0 h 30 min UT
    const char* laterRow;  // row 2 at the frame ten days (240 frames) later
  };
  const Case cases[] = {
      {"1,1,-4000", " 1 / 1 /-4000   UT:  0.30", " 1 / 11 /-4000   UT:  0.30"},
      {"2,25,-4000", " 2 / 25 /-4000   UT:  0.30", " 3 / 6 /-4000   UT:  0.30"},  // -4000 is a leap year
      {"12,31,8000", " 12 / 31 / 8000   UT:  0.30", " 1 / 10 / 8001   UT:  0.30"},
      {"2,25,8000", " 2 / 25 / 8000   UT:  0.30", " 3 / 6 / 8000   UT:  0.30"},   // divisible by 400
      {"2,25,7900", " 2 / 25 / 7900   UT:  0.30", " 3 / 7 / 7900   UT:  0.30"},   // by 100, not 400
  };
  for (const Case& c : cases) {
    Program program;
    ProgramState& state = program.state;
    test::prepareState(program);
    Session session;
    session.startDate(c.date, "0.3030", "3600").frames(245);
    std::vector<std::string> rows;
    session.observe = [&](Session& self, bool waiting) {
      if (waiting) return;
      const std::size_t polls = self.framePolls().size();
      if (polls == 1 || polls == 241) rows.push_back(textRow(2));
    };
    test::runSession(program, session);
    ASSERT_EQ(rows.size(), 2u) << c.date;
    EXPECT_EQ(rows[0].rfind(c.firstRow, 0), 0u) << c.date << ": " << rows[0];
    EXPECT_EQ(rows[1].rfind(c.laterRow, 0), 0u) << c.date << ": " << rows[1];
    for (int row : {2, 3, 4}) {
      const std::string text = textRow(row);
      for (const char* word : {"NaN", "Inf", "%"})
        EXPECT_EQ(text.find(word), std::string::npos) << c.date << " row " << row << ": " << text;
    }
    const std::string row2 = textRow(2);
    const double grsDelta = std::strtod(row2.c_str() + row2.find("GRS Delta: ") + 11, nullptr);
    EXPECT_LE(std::fabs(grsDelta), 360) << row2;
    EXPECT_GT(program.sky.jupiterDistance, 3.9) << c.date;
    EXPECT_LT(program.sky.jupiterDistance, 6.5) << c.date;
    expectSaneScreen(state, c.date);
    resetConsole();
  }
}

}  // namespace
}  // namespace galilean
