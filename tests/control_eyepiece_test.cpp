// The eyepiece view: the menu, the figures of the chosen eyepiece, the new
// scale and circle, Escape, and the letters that cannot be used.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/eyepiece_view.h"
#include "control_test_support.h"

namespace galilean {
namespace {

using test::Session;

// Both ends are included, so textRows(7, 9) gives three rows, and a last row below the first gives
// an empty list.
std::vector<std::string> textRows(int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(textRow(row));
  return rows;
}

// Kept in screen order from row 7 down: the eleven strings are compared as one block with rows 7
// to 17.
const std::vector<std::string> kLegend = {
    "<ESC> New Date", "<B> Backs up",     "<F> Faster",       "<S> Slower",
    "<Z> Zoom in",    "<M> Zoom out",     "<T> Moon trails",  "<R> Resets Scale",
    "<G> Grid Toggle", "<E> Eyepiece View", "Any other key stops"};

struct EyepieceView : ::testing::Test {
  Program program;
  ProgramState& state = program.state;
  Session session;
  void SetUp() override { test::prepareState(program); }
  void TearDown() override { resetConsole(); }
  // A still animation (zero step) with Jupiter 4.2 AU away from the first
  // frame on; no full redraw follows to change that distance.
  void startStill() {
    session.observe = [this](Session& self, bool waiting) {
      if (!waiting && self.framePolls().size() == 1) program.sky.jupiterDistance = 4.2;
      if (after) after(self, waiting);
    };
    session.startDate("12,16,1992", "0", "0").frames(1);
  }
  std::function<void(Session&, bool)> after;
  void run() { test::runSession(program, session); }
};

TEST_F(EyepieceView, ChoosingAnEyepieceRescalesAndDrawsTheField) {
  std::vector<std::vector<std::string>> menuRows;
  std::vector<std::string> panel;
  std::vector<std::int16_t> circle;
  std::int16_t gridFlag = -1;
  // While a poll is observed, next is the index of the entry it is about to take. The script ends
  // with A and one frame, so size - 2 is the menu waiting for A and size - 1 is the first frame
  // after the choice.
  after = [&](Session& self, bool waiting) {
    if (waiting) return;
    if (self.next == self.keys.size() - 2) menuRows.push_back(textRows(7, 18));
    if (self.next == self.keys.size() - 1) {
      panel = textRows(17, 21);
      // The right, left, top and bottom points of a circle of radius 150 about (416, 240).
      circle = {test::pixelAt(566, 240), test::pixelAt(266, 240), test::pixelAt(416, 90), test::pixelAt(416, 390)};
      // G turned the grid on before the menu opened, so 0 here means that choosing an eyepiece
      // turned it off. The initial -1 makes the test fail if this poll is never reached.
      gridFlag = state.gridOn;
    }
  };
  startStill();
  session.press("G").press("E").press("A").frames(1);
  run();

  ASSERT_EQ(menuRows.size(), 1u);
  const std::vector<std::string> wantMenu = {
      "Press key in < > to", "select eyepiece. Press", "<ESC> to skip.", "<A> Test 25 mm", "<B> Test 32 mm",
      "<C> Test 15 mm",      "",                       "",               "",               "",
      "",                    ""};
  EXPECT_EQ(menuRows[0], wantMenu);

  // 50 degrees, 25 mm on 2032 mm: power 81.28, true field 2214.57 arc seconds.
  const std::vector<std::string> wantPanel = {"Any other key stops", "Test 25 mm", "Power:   81",
                                              "FOV: 2215 Arc Sec", ""};
  EXPECT_EQ(panel, wantPanel);
  EXPECT_NEAR(state.scale, 0.03225, 0.5e-5);
  // The field's 300 pixel diameter is divided by the true field times the distance: 180000 is 50
  // degrees in arc seconds, 180000 / 81.28 = 2214.57, times 4.2 is 9301.2, and 300 / 9301.2 =
  // 0.03225.
  EXPECT_NEAR(state.scale, 300 / (180000 / (2032.0 / 25) * 4.2), 1e-15);
  const std::vector<std::int16_t> lightBlue(4, colours::kLightBlue);
  EXPECT_EQ(circle, lightBlue);
  EXPECT_EQ(gridFlag, 0);
}

// Both figures negative: the power is negative, the true field and the scale
// positive, so the picture is usable and the entry is shown as it stands.
TEST_F(EyepieceView, BothFiguresNegativeGiveAUsablePicture) {
  state.eyepieceTable[0] = {"Mirror 25 mm", -50, -25};
  std::vector<std::string> panel;
  after = [&](Session& self, bool waiting) {
    if (!waiting && self.next == self.keys.size() - 1) panel = textRows(18, 20);
  };
  startStill();
  session.press("E").press("A").frames(1);
  run();
  const std::vector<std::string> wantPanel = {"Mirror 25 mm", "Power:  -81", "FOV: 2215 Arc Sec"};
  EXPECT_EQ(panel, wantPanel);
  EXPECT_NEAR(state.scale, 300 / (180000 / (2032.0 / 25) * 4.2), 1e-15);
}

TEST_F(EyepieceView, LowerAndUpperCaseChooseTheSameEntry) {
  struct Case {
    const char* key;
    int entry;
  };
  const Case cases[] = {{"a", 0}, {"A", 0}, {"b", 1}, {"B", 1}, {"c", 2}, {"C", 2}};
  for (const Case& c : cases) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    test::prepareState(sProgram);
    Session one;
    one.observe = [&](Session& self, bool waiting) {
      if (!waiting && self.framePolls().size() == 1) sProgram.sky.jupiterDistance = 4.2;
    };
    one.startDate("12,16,1992", "0", "0").frames(1).press("E").press(c.key).frames(1);
    test::runSession(sProgram, one);
    const EyepieceEntry& e = s.eyepieceTable[c.entry];
    const double power = 2032 / e.focalLength;
    const double want = 300 / (e.apparentField * 3600 / power * 4.2);
    EXPECT_EQ(s.scale, want) << c.key;
    EXPECT_EQ(textRow(18), e.eyepieceName) << c.key;
    resetConsole();
  }
}

TEST_F(EyepieceView, EscapeLeavesThePictureUnchanged) {
  std::vector<std::uint8_t> before, afterEscape;
  std::vector<char> cellsBefore, cellsAfter;
  std::vector<std::string> menuHeader;
  // Polls 1 and 2 are plain frames, 3 takes E, 4 is the menu taking Escape and 5 is the frame
  // after it. The observer runs before the key acts, so poll 3 still shows the untouched picture.
  // Copies are kept because the screen changes afterwards.
  after = [&](Session& self, bool waiting) {
    if (waiting) return;
    const std::size_t k = self.framePolls().size();
    const Surface& screen = surface();
    if (k == 3) {  // the frame that takes E
      before.assign(screen.pixels.begin(), screen.pixels.end());
      cellsBefore.assign(screen.cells.begin(), screen.cells.end());
    }
    if (k == 4) menuHeader = textRows(7, 9);  // the menu takes Escape
    if (k == 5) {
      afterEscape.assign(screen.pixels.begin(), screen.pixels.end());
      cellsAfter.assign(screen.cells.begin(), screen.cells.end());
    }
  };
  session.observe = after;
  // The zero step keeps the moons still; with a moving animation the two pictures would differ
  // even if Escape restored everything.
  session.startDate("12,16,1992", "0", "0").frames(2).press("E").key("\x1b").frames(1);
  run();
  ASSERT_EQ(menuHeader.size(), 3u);
  EXPECT_EQ(menuHeader[0], "Press key in < > to");
  ASSERT_EQ(before.size(), afterEscape.size());
  std::size_t differing = 0, first = 0;
  // Pixels are stored row by row, so the first differing index splits into x (remainder) and y
  // (quotient) for the message.
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] != afterEscape[i] && differing++ == 0) first = i;
  EXPECT_EQ(differing, 0u) << "first differing pixel (" << first % kScreenWidth << ", " << first / kScreenWidth << ")";
  EXPECT_EQ(cellsBefore, cellsAfter);
  EXPECT_EQ(textRows(7, 17), kLegend);
  for (int row = 18; row <= 26; ++row) EXPECT_EQ(textRow(row), "") << "row " << row;
  EXPECT_EQ(textRow(28), "<T> Moon trails <R> Resets Scale--Any other key stops");
  EXPECT_EQ(state.scale, constants::kStartScale);
}

// Letters whose entry was not read or gives no finite positive scale show
// the menu again; so does any key that is not a letter A to T.
TEST_F(EyepieceView, UnusableKeysShowTheMenuAgain) {
  const std::vector<std::string> refused = {
      "D", "d", "E", "F", "G", "H", "T", "t", "U", "Z", "@", "[", "`", "{", "1", " ", "\r", "\x7f", "\xe9",
      std::string(1, '\0'), std::string("\0;", 2), std::string("\0H", 2), std::string("\0\x86", 2)};
  for (const std::string& key : refused) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    test::prepareState(sProgram);
    s.eyepieceCount = 7;
    s.eyepieceTable[3] = {"No focal length", 50, 0};
    s.eyepieceTable[4] = {"No field", 0, 10};
    s.eyepieceTable[5] = {"Negative field", -50, 10};
    s.eyepieceTable[6] = {"Not a number", std::numeric_limits<double>::quiet_NaN(), 10};
    Session one;
    std::vector<std::string> row7;
    one.observe = [&](Session&, bool waiting) {
      if (!waiting) row7.push_back(textRow(7));
    };
    one.startDate("12,16,1992", "0", "0").frames(1).press("E").key(key).key("\x1b").frames(1);
    test::runSession(sProgram, one);
    const std::string label = "key code " + std::to_string(static_cast<unsigned char>(key[0])) + " length " +
                              std::to_string(key.size());
    // Polls: frame 1, frame 2 (E), the menu (the key), the menu again (Escape), frame 3.
    const std::vector<std::string> want = {"<ESC> New Date", "<ESC> New Date", "Press key in < > to",
                                           "Press key in < > to", "<ESC> New Date", "<ESC> New Date"};
    EXPECT_EQ(row7, want) << label;
    EXPECT_EQ(s.scale, constants::kStartScale) << label;
    EXPECT_EQ(textRow(18), "") << label;
    resetConsole();
  }
}

TEST_F(EyepieceView, MenuWaitsThroughAnyNumberOfRefusedKeys) {
  startStill();
  session.press("E");
  for (int i = 0; i < 40; ++i) session.press("5Q").key(std::string("\0P", 2));
  session.press("b").frames(1);
  run();
  EXPECT_EQ(textRow(18), "Test 32 mm");
  // Entry B has a 52 degree field and 32 mm focal length: power 63.5, true field about 2948 arc
  // seconds, scale about 0.02423.
  EXPECT_NEAR(state.scale, 300 / (52 * 3600 / (2032.0 / 32) * 4.2), 1e-15);
}

TEST_F(EyepieceView, TwentyEyepiecesRunToTheLetterT) {
  state.eyepieceCount = 20;
  // Field and focal length differ for every entry, so a choice that is off by one shows in the
  // scale. T is index 19: name E20, 59 degrees, 24 mm.
  for (int i = 0; i < 20; ++i) state.eyepieceTable[i] = {std::string("E").append(std::to_string(i + 1)), 40.0 + i, 5.0 + i};
  std::vector<std::string> list;
  after = [&](Session& self, bool waiting) {
    // The header takes rows 7 to 9, so entry i stands on row 10 + i; the twentieth is on row 29
    // and row 30 must stay blank.
    if (!waiting && self.next == self.keys.size() - 2) list = textRows(10, 30);
  };
  startStill();
  session.press("E").press("t").frames(1);
  run();
  ASSERT_EQ(list.size(), 21u);
  EXPECT_EQ(list[0], "<A> E1");
  EXPECT_EQ(list[19], "<T> E20");
  EXPECT_EQ(list[20], "");
  EXPECT_EQ(textRow(18), "E20");
  EXPECT_NEAR(state.scale, 300 / (59 * 3600 / (2032.0 / 24) * 4.2), 1e-15);
}

// The menu's wait stops when the program ends (window closed, script done).
TEST_F(EyepieceView, MenuStopsWhenTheProgramEnds) {
  startStill();
  session.press("E");
  run();
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(state.scale, constants::kStartScale);
  // The first frame, the frame that took E, and the menu's one wait.
  EXPECT_EQ(session.framePolls().size(), 3u);
}

TEST(EyepiecePanel, ClearLegendPanelBlanksColumns1To22OfRows7To30) {
  resetConsole();
  setGraphicsMode();
  // Thirty characters reach eight columns past the panel. Those remaining x's show where the
  // clearing stops on the right, and row 6 shows where it stops at the top.
  const std::string filled(30, 'x');
  for (int row = 6; row <= 30; ++row) {
    moveCursor(row, 1);
    writeText(filled);
  }
  clearLegendPanel();
  EXPECT_EQ(textRow(6), filled);
  for (int row = 7; row <= 30; ++row) EXPECT_EQ(textRow(row), std::string(22, ' ') + std::string(8, 'x')) << row;
  EXPECT_EQ(surface().cursorRow, 7);
  EXPECT_EQ(surface().cursorColumn, 1);
  resetConsole();
}

}  // namespace
}  // namespace galilean
