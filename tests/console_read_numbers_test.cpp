// readNumbers: the prompt, the echo, Backspace, "Redo from start", and the
// end of the program while a line is being typed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"

namespace galilean {
namespace {

// Feeds scripted keystrokes to readNumbers and readNumbersOrEmpty, then compares the values
// stored, the rows on the text grid and the cursor. typed and concat build the scripts, and
// headless::feedKeys hands them over one key at a time as the reader waits. A line that does not
// fit the variables is refused and asked again, so one script may hold several lines. When the
// script runs out before a line is accepted, the program ends and the read returns false.
class ReadNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { resetConsole(); }
};

const std::string kBack(1, keys::kBackspace);
const std::string kEnter(1, keys::kEnter);

// Splits the text into one keystroke per character, so "\r" in a script acts as Enter.
// Two-character keys such as F1 cannot be written this way and are added through concat.
std::vector<std::string> typed(const std::string& text) {
  std::vector<std::string> keystrokes;
  for (char c : text) {
    keystrokes.emplace_back(1, c);
  }
  return keystrokes;
}

// Joins the parts in order, which lets a script mix typed text with special keys.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST_F(ReadNumbersTest, TypedLinesAreEchoedEditedAndRead) {
  const std::string f1 = std::string(1, '\0') + char(keys::kF1);
  struct Case {
    std::vector<std::string> keys;
    std::vector<double> want;
    std::vector<std::string> rows;  // text rows 1.. after the read
    const char* label;
  };
  const Case cases[] = {
      {typed("12,16,1992\r"), {12, 16, 1992}, {"Date? 12,16,1992"}, "three fields"},
      {concat({typed("12"), {kBack}, typed("3,1,2\r")}), {13, 1, 2}, {"Date? 13,1,2"}, "Backspace"},
      {concat({{kBack, kBack}, typed("7,8,9\r")}), {7, 8, 9}, {"Date? 7,8,9"}, "Backspace at the start"},
      {concat({{f1, "\x1b", "\t"}, typed("1,2,3\r")}), {1, 2, 3}, {"Date? 1,2,3"}, "control keys ignored"},
      {concat({typed("1,2\r"), typed("4,5,6\r")}),
       {4, 5, 6},
       {"Date? 1,2", "Redo from start", "Date? 4,5,6"},
       "too few fields"},
      {concat({typed("1,x,3\r"), typed("\r"), typed(" -1.5e2 , .5 , 3\r")}),
       {-150, 0.5, 3},
       {"Date? 1,x,3", "Redo from start", "Date?", "Redo from start", "Date?  -1.5e2 , .5 , 3"},
       "not a number, then an empty line"},
  };
  for (const Case& c : cases) {
    resetConsole();
    headless::feedKeys(c.keys);
    // No row expects -1, so a variable that was never stored shows up.
    double month = -1, day = -1, year = -1;
    ASSERT_TRUE(readNumbers("Date", {&month, &day, &year})) << c.label;
    EXPECT_EQ(month, c.want[0]) << c.label;
    EXPECT_EQ(day, c.want[1]) << c.label;
    EXPECT_EQ(year, c.want[2]) << c.label;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      // textRow drops trailing blanks, so a prompt answered with an empty line reads "Date?"
      // without the blank that follows it on screen.
      EXPECT_EQ(textRow(static_cast<int>(i) + 1), c.rows[i]) << c.label << ", row " << i + 1;
    }
    // The row below the last expected one must be blank, which catches an extra prompt or message.
    EXPECT_EQ(textRow(static_cast<int>(c.rows.size()) + 1), "") << c.label;
    EXPECT_EQ(surface().cursorRow, static_cast<int>(c.rows.size()) + 1) << c.label << ": the line is ended";
    EXPECT_EQ(surface().cursorColumn, 1) << c.label;
    EXPECT_FALSE(programEnding()) << c.label;
  }
}

// A caller may take an empty line (the start dialogue's "now"): it is told
// so and the variables stay as they were; any other line is read as usual,
// and a wrong one is still refused.
TEST_F(ReadNumbersTest, AnEmptyLineCanBeTaken) {
  struct Case {
    std::vector<std::string> keys;
    bool empty;
    double want;
    std::vector<std::string> rows;
    const char* label;
  };
  const Case cases[] = {
      {typed("\r"), true, -1, {"N?"}, "empty"},
      {concat({typed("7"), {kBack}, typed("\r")}), true, -1, {"N?"}, "typed and taken back"},
      {typed("7\r"), false, 7, {"N? 7"}, "a number"},
      {typed("x\r\r"), true, -1, {"N? x", "Redo from start", "N?"}, "refused, then empty"},
      {typed(" \r3\r"), false, 3, {"N?", "Redo from start", "N? 3"}, "a blank is not empty"},
  };
  for (const Case& c : cases) {
    resetConsole();
    headless::feedKeys(c.keys);
    double value = -1;
    // Starts as the opposite of the expected answer, so the call has to set the flag in both
    // cases, not only when the line is empty.
    bool empty = !c.empty;
    ASSERT_TRUE(readNumbersOrEmpty("N", {&value}, empty)) << c.label;
    EXPECT_EQ(c.empty, empty) << c.label;
    // For an empty line the wanted value is the initial -1, which shows that the variable was not
    // touched.
    EXPECT_EQ(c.want, value) << c.label;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(c.rows[i], textRow(static_cast<int>(i) + 1)) << c.label << ", row " << i + 1;
    }
    EXPECT_EQ(static_cast<int>(c.rows.size()) + 1, surface().cursorRow) << c.label;
  }
}

TEST_F(ReadNumbersTest, BackspaceGoesBackAcrossAWrappedRow) {
  // "Increment? " fills columns 68-78; "1" lands in column 79, "2" in 80,
  // and the cursor wraps to row 11.
  headless::feedKeys(concat({typed("12"), {kBack, kBack, kBack}, typed("9\r")}));
  moveCursor(10, 68);
  double value = 0;
  ASSERT_TRUE(readNumbers("Increment", {&value}));
  EXPECT_EQ(value, 9);
  EXPECT_EQ(textRow(10), std::string(67, ' ') + "Increment? 9");
  EXPECT_EQ(textRow(11), "");
  EXPECT_EQ(surface().cursorRow, 11);

  // Here "0" lands in column 80 and "12" on row 21; three Backspaces take
  // all three back, and the next key goes into column 80 again.
  resetConsole();
  headless::feedKeys(concat({typed("012"), {kBack, kBack, kBack}, typed("7")}));
  moveCursor(20, 69);
  double unused = 5;
  // The script has no Enter, so the keys run out and the read fails, leaving the edited line on
  // screen for the checks.
  EXPECT_FALSE(readNumbers("Increment", {&unused}));
  EXPECT_EQ(textRow(20), std::string(68, ' ') + "Increment? 7");
  EXPECT_EQ(textRow(21), "");
  // "7" filled column 80, so the cursor wrapped to the start of row 21.
  EXPECT_EQ(surface().cursorRow, 21);
  EXPECT_EQ(surface().cursorColumn, 1);
  EXPECT_EQ(unused, 5);
}

TEST_F(ReadNumbersTest, AWrongLineOnRow30ScrollsAndAsksAgain) {
  moveCursor(30, 1);
  headless::feedKeys(concat({typed("a\r"), typed("3\r")}));
  double value = 0;
  ASSERT_TRUE(readNumbers("N", {&value}));
  EXPECT_EQ(value, 3);
  // The screen scrolls three times: after the wrong line, after the message and after the good
  // line. The first prompt therefore climbs from row 30 to row 27.
  EXPECT_EQ(textRow(27), "N? a");
  EXPECT_EQ(textRow(28), "Redo from start");
  EXPECT_EQ(textRow(29), "N? 3");
  EXPECT_EQ(textRow(30), "");
}

TEST_F(ReadNumbersTest, BackspaceFollowsALineThatScrolledOffRow30) {
  // "N? " fills columns 75-77 of row 30; "123" reaches column 80, the wrap
  // scrolls the prompt up to row 29, and "4" goes to row 30. Two Backspaces
  // take back "4" and "3" on the scrolled row; Enter scrolls once more.
  headless::feedKeys(concat({typed("1234"), {kBack, kBack}, typed("9\r")}));
  moveCursor(30, 75);
  double value = 0;
  ASSERT_TRUE(readNumbers("N", {&value}));
  EXPECT_EQ(value, 129);
  // "9" takes column 80 again, where "3" had been, and the cursor wraps to the empty row 30. Enter
  // there scrolls the line from row 29 to row 28.
  EXPECT_EQ(textRow(28), std::string(74, ' ') + "N? 129");
  EXPECT_EQ(textRow(29), "");
  EXPECT_EQ(textRow(30), "");
  EXPECT_EQ(surface().cursorRow, 30);
  EXPECT_EQ(surface().cursorColumn, 1);
}

TEST_F(ReadNumbersTest, ALineHoldsAtMost255Characters) {
  // Enter comes after 45 surplus digits and must still be accepted, since the limit holds for
  // characters of the line only.
  headless::feedKeys(concat({typed(std::string(300, '1')), {kEnter}}));
  double value = 0;
  ASSERT_TRUE(readNumbers("", {&value}));
  EXPECT_EQ(value, std::strtod(std::string(255, '1').c_str(), nullptr));
  int ones = 0;
  // Counts over the whole grid, so a surplus digit echoed in any row would be found.
  for (const char cell : surface().cells) {
    ones += cell == '1' ? 1 : 0;
  }
  EXPECT_EQ(ones, 255) << "keys past the limit are neither kept nor echoed";
  EXPECT_EQ(textRow(1), "? " + std::string(78, '1'));
  // The prompt "? " leaves 78 columns on row 1, rows 2 and 3 take 80 each, and the remaining 17
  // digits land on row 4.
  EXPECT_EQ(textRow(4), std::string(255 - 78 - 160, '1'));
}

TEST_F(ReadNumbersTest, TheEndOfTheProgramLeavesTheVariablesUnchanged) {
  struct Case {
    std::vector<std::string> keys;
    const char* label;
  };
  const Case cases[] = {
      {{}, "no keys at all"},
      {typed("5,6"), "ends in the middle of a line"},
      {typed("5\r"), "ends after a wrong line"},
  };
  for (const Case& c : cases) {
    resetConsole();
    headless::feedKeys(c.keys);
    // Values that differ from the typed 5 and 6, so storing even part of an unfinished or refused
    // line would be seen.
    double a = 1, b = 2;
    EXPECT_FALSE(readNumbers("Pair", {&a, &b})) << c.label;
    EXPECT_EQ(a, 1) << c.label;
    EXPECT_EQ(b, 2) << c.label;
    EXPECT_TRUE(programEnding()) << c.label;
    EXPECT_EQ(exitStatus(), 0) << c.label;
  }
}

TEST_F(ReadNumbersTest, ManyVariablesAreReadInOrder) {
  headless::feedKeys(typed("1,2,3,4,5,6,7,8,9,10\r"));
  std::vector<double> values(10, 0);
  std::vector<double*> pointers;
  for (double& v : values) {
    pointers.push_back(&v);
  }
  // The pointers go in as a span because their number is only known at run time. They stay valid
  // because values is not resized after they are taken.
  ASSERT_TRUE(readNumbers("Ten", std::span<double* const>(pointers)));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(values[i], i + 1);
  }
}

}  // namespace
}  // namespace galilean
