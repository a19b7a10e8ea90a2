// The start dialogue driven through the headless console: the rows it
// writes, the menu keys, refused typed lines, the Julian Day conversion and
// the fields it hands to the animation.
//
// Longer than most test files: every path of the dialogue, each needing its
// own typed session.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "calendar/utc_clock.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"
#include "control/program_steps.h"
#include "control/start_dialogue.h"
#include "control/start_up_values.h"
#include "state/program_state.h"

namespace galilean {
namespace {

const std::string kTitleRow = "             ENTER START DATE";
const std::string kMenuRow = "MO/DAY/YR OR JD (D/J/Quit)";

// A row as textRow gives it: trailing blanks removed.
std::string trimmed(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

std::string functionKey(unsigned char scanCode) { return std::string(1, '\0') + char(scanCode); }

class StartDialogue : public testing::Test {
 protected:
  void SetUp() override {
    resetConsole();
    setStartUpValues(state);
    headless::feedKeys({});
  }
  void TearDown() override { headless::setDriver(nullptr, nullptr); }

  // Rows 1 to 30 as the text screen holds them.
  static std::vector<std::string> rows() {
    std::vector<std::string> all;
    for (int row = 1; row <= kTextRows; ++row) all.push_back(textRow(row));
    return all;
  }
  // Compares rows 1.. with `expected`; every row after them must be empty.
  static void expectRows(const std::vector<std::string>& expected, const std::string& label) {
    const std::vector<std::string> got = rows();
    for (int row = 1; row <= kTextRows; ++row) {
      const std::string want = row <= int(expected.size()) ? expected[row - 1] : "";
      EXPECT_EQ(want, got[row - 1]) << label << ": row " << row;
    }
  }

  ProgramState state;
};

// One complete calendar entry, seen when the orientation question waits (the
// script ends there, as when the window is closed).
TEST_F(StartDialogue, RowsOfOneCalendarEntry) {
  headless::addKeys("D");
  headless::addLine("1,1,2000");
  headless::addLine("12");
  headless::addLine("60");
  EXPECT_EQ(Step::End, startDialogue(state));
  expectRows({kTitleRow, "", "CHOOSE:", kMenuRow, "MO,DY,YR(4DIGIT): ? 1,1,2000", "UT (HR.MISEHU)? 12",
              "JD:  2451545", "", "TIME INCREMENT IN SECONDS: ? 60", "", "WANT SOUTH POLE UP?"},
             "calendar entry");
  EXPECT_EQ(11, surface().cursorRow);
  EXPECT_EQ(21, surface().cursorColumn) << "after \"WANT SOUTH POLE UP? \", nothing echoed";
  EXPECT_EQ(416, state.centreX);
  EXPECT_EQ(240, state.centreY);
  EXPECT_EQ(1, state.aspect);
  EXPECT_EQ("ENTER START DATE", state.startTitle);
  EXPECT_EQ(2451545.0, state.julianDay);
  EXPECT_EQ(0, state.startCenturies);
}

TEST_F(StartDialogue, CentreTitleWritesBlanksThenTheTitle) {
  struct Case {
    std::string title;
    std::string row;
  };
  const Case cases[] = {
      {"ENTER START DATE", kTitleRow},     // n = 12: 13 blanks, title in columns 14 to 29
      {"ABC", std::string(19, ' ') + "ABC"},      // n = 18.5 goes to 18
      {"ABCDE", std::string(19, ' ') + "ABCDE"},  // n = 17.5 goes to 18
      {std::string(40, 'X'), std::string(1, ' ').append(40, 'X')},  // n = 0
      {std::string(41, 'X'), std::string(1, ' ').append(41, 'X')},  // n = -0.5 goes to 0
  };
  for (const Case& c : cases) {
    clearScreen();
    state.startTitle = c.title;
    centreTitle(state);
    EXPECT_EQ(c.row, textRow(1)) << c.title;
    EXPECT_EQ(2, surface().cursorRow) << c.title << ": the line is ended";
    EXPECT_EQ(1, surface().cursorColumn) << c.title;
  }
}

TEST_F(StartDialogue, EitherCaseOfTheMenuKeys) {
  struct Case {
    const char* key;
    const char* row5;
    const char* row6;
  };
  const Case cases[] = {
      {"D", "MO,DY,YR(4DIGIT): ? 1,1,2000", "UT (HR.MISEHU)? 12"},
      {"d", "MO,DY,YR(4DIGIT): ? 1,1,2000", "UT (HR.MISEHU)? 12"},
      {"J", "JD: ? 2451545", "DATE:  1 / 1 / 2000"},
      {"j", "JD: ? 2451545", "DATE:  1 / 1 / 2000"},
  };
  for (const Case& c : cases) {
    resetConsole();
    headless::feedKeys({c.key});
    if (c.row5[0] == 'J') {
      headless::addLine("2451545");
    } else {
      headless::addLine("1,1,2000");
      headless::addLine("12");
    }
    testing::internal::CaptureStdout();
    startDialogue(state);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(kMenuRow, textRow(4)) << c.key;
    EXPECT_EQ(c.row5, textRow(5)) << c.key;
    EXPECT_EQ(c.row6, textRow(6)) << c.key;
  }
}

TEST_F(StartDialogue, AWrongKeyGivesReenterAndTheMenuBelow) {
  const std::string wrongKeys[] = {"x", "1", " ", "\x1b", "\r", "\b", functionKey(keys::kF1),
                                   functionKey(68) /* F10: 0 and 'D' */,
                                   functionKey(keys::kPageDown) /* 0 and 'Q' */, functionKey(keys::kDown),
                                   functionKey(keys::kLeft)};
  for (const std::string& key : wrongKeys) {
    resetConsole();
    headless::feedKeys({key});
    EXPECT_EQ(Step::End, startDialogue(state));
    expectRows({kTitleRow, "", "CHOOSE:", kMenuRow, "REENTER", "", "CHOOSE:", kMenuRow},
               "key code " + std::to_string(int(static_cast<unsigned char>(key.back()))));
  }
}

TEST_F(StartDialogue, SevenWrongKeysScrollTheNextMenu) {
  headless::addKeys("xxxxxxx");
  startDialogue(state);
  // Each wrong key took four rows; the eighth menu starts on row 30 and the
  // screen scrolls up twice: the title and the first empty row are gone.
  std::vector<std::string> expected;
  for (int key = 0; key < 7; ++key) {
    if (key > 0) expected.push_back("");
    expected.push_back("CHOOSE:");
    expected.push_back(kMenuRow);
    expected.push_back("REENTER");
  }
  expected.push_back("");
  expected.push_back("CHOOSE:");
  expected.push_back(kMenuRow);
  ASSERT_EQ(std::size_t(kTextRows), expected.size());
  expectRows(expected, "after seven wrong keys");
  EXPECT_EQ(30, surface().cursorRow);
}

TEST_F(StartDialogue, WrongKeysThenACompleteEntry) {
  headless::feedKeys({"x", functionKey(keys::kF1), "D"});
  headless::addLine("1,1,2000");
  headless::addLine("12");
  headless::addLine("60");
  headless::addKeys("n");
  EXPECT_EQ(Step::FullFrame, startDialogue(state));
  EXPECT_FALSE(programEnding());
  EXPECT_EQ(2451545.0, state.julianDay);
}

TEST_F(StartDialogue, QuitKeysClearTheScreenAndEnd) {
  for (const char* key : {"Q", "q"}) {
    resetConsole();
    headless::feedKeys({key, "D"});
    state.startCenturies = 7;
    EXPECT_EQ(Step::End, startDialogue(state)) << key;
    EXPECT_TRUE(programEnding()) << key;
    EXPECT_EQ(0, exitStatus()) << key;
    expectRows({}, std::string("after ") + key);
    EXPECT_EQ(1, headless::polls()) << key << ": the program ended at once, \"D\" never read";
    EXPECT_EQ(7, state.startCenturies) << key;
  }
}

struct RefusedLine {
  const char* line;
  const char* label;
};

const RefusedLine kRefusedDates[] = {
    {"1,1", "too few fields"},
    {"1,1,2000,5", "too many fields"},
    {"a,b,c", "letters"},
    {"1,1,20x0", "a letter inside a number"},
    {"1e999,1,2000", "beyond the range of a double"},
};

TEST_F(StartDialogue, RefusedDateLinesAreAskedAgain) {
  for (const RefusedLine& bad : kRefusedDates) {
    resetConsole();
    headless::feedKeys({"D"});
    headless::addLine(bad.line);
    headless::addLine("1,1,2000");
    headless::addLine("12");
    startDialogue(state);
    expectRows({kTitleRow, "", "CHOOSE:", kMenuRow, trimmed(std::string("MO,DY,YR(4DIGIT): ? ") + bad.line),
                "Redo from start", "MO,DY,YR(4DIGIT): ? 1,1,2000", "UT (HR.MISEHU)? 12", "JD:  2451545", "",
                "TIME INCREMENT IN SECONDS: ?"},
               bad.label);
    EXPECT_EQ(2451545.0, state.julianDay) << bad.label;
  }
}

// An empty line at the date prompt means today and at the time prompt the
// current Universal Time, from the clock: the same Julian Day as typing that
// date and clock number, and the prompts show nothing new. An empty
// increment is still refused.
TEST_F(StartDialogue, EmptyDateAndTimeLinesMeanNow) {
  struct Case {
    UtcInstant now;
    const char* date;   // what one would type for that instant
    const char* clock;
    double julianDay;   // 0: compare with the typed session only
  };
  const Case cases[] = {
      {{1, 1, 2000, 12, 0, 0, 0}, "1,1,2000", "12", 2451545.0},
      {{12, 16, 1992, 0, 0, 0, 0}, "12,16,1992", "0", 2448972.5},
      {{3, 20, 2026, 18, 30, 15, 7}, "3,20,2026", "18.301507", 0},
      {{2, 29, 2024, 23, 59, 59, 99}, "2,29,2024", "23.595999", 0},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.date) + " " + c.clock;
    resetConsole();
    setStartUpValues(state);
    headless::feedKeys({"D"});
    headless::addLine(c.date);
    headless::addLine(c.clock);
    startDialogue(state);
    const double typedDay = state.julianDay;

    resetConsole();
    setStartUpValues(state);
    fixUtc(c.now);
    headless::feedKeys({"D"});
    headless::addLine("");
    headless::addLine("");
    headless::addLine("");
    headless::addLine("60");
    startDialogue(state);
    releaseUtc();
    EXPECT_EQ(typedDay, state.julianDay) << label;
    if (c.julianDay != 0) {
      EXPECT_EQ(c.julianDay, state.julianDay) << label;
    }
    expectRows({kTitleRow, "", "CHOOSE:", kMenuRow, "MO,DY,YR(4DIGIT): ?", "UT (HR.MISEHU)?",
                "JD: " + numberText(typedDay), "", "TIME INCREMENT IN SECONDS: ?", "Redo from start",
                "TIME INCREMENT IN SECONDS: ? 60", "", "WANT SOUTH POLE UP?"},
               label);
  }
}

// Midnight passes while the time line is typed: with both lines empty the
// date and the time come from one reading of the clock (the new day), with
// a typed time the date stays the day the date line was read.
struct ClockTurn {
  std::vector<std::string> keys;
  std::size_t next = 0;
  std::size_t turnAt = 0;  // the clock turns to the next instant before this key
  UtcInstant after;
};

void clockTurningDriver(void* context, bool) {
  auto& turn = *static_cast<ClockTurn*>(context);
  if (waitingKeys() > 0) return;
  if (turn.next == turn.keys.size()) {
    requestEnd(0);
    return;
  }
  if (turn.next == turn.turnAt) fixUtc(turn.after);
  pushKey(turn.keys[turn.next++]);
}

TEST_F(StartDialogue, NowAcrossMidnightTakesDateAndTimeFromOneReading) {
  struct Case {
    const char* time;  // the time line, "" for now
    double julianDay;
  };
  // 1999 December 31, 23:59:59 turns into 2000 January 1, 12:00:00 (JD 2451545).
  const Case cases[] = {{"", 2451545.0}, {"6", 2451543.75}};
  for (const Case& c : cases) {
    resetConsole();
    setStartUpValues(state);
    fixUtc({12, 31, 1999, 23, 59, 59, 0});
    ClockTurn turn;
    turn.keys = {"D", "\r"};
    for (const char* p = c.time; *p != '\0'; ++p) turn.keys.emplace_back(1, *p);
    turn.keys.emplace_back("\r");
    turn.turnAt = 2;  // after the empty date line
    turn.after = {1, 1, 2000, 12, 0, 0, 0};
    headless::setDriver(clockTurningDriver, &turn);
    startDialogue(state);
    releaseUtc();
    EXPECT_EQ(c.julianDay, state.julianDay) << "time line \"" << c.time << "\"";
  }
}

TEST_F(StartDialogue, RefusedTimeAndIncrementLinesAreAskedAgain) {
  headless::addKeys("D");
  headless::addLine("1,1,2000");
  headless::addLine("12,30");
  headless::addLine("12");
  headless::addLine("sixty");
  headless::addLine("60");
  startDialogue(state);
  expectRows({kTitleRow, "", "CHOOSE:", kMenuRow, "MO,DY,YR(4DIGIT): ? 1,1,2000", "UT (HR.MISEHU)? 12,30",
              "Redo from start", "UT (HR.MISEHU)? 12", "JD:  2451545", "", "TIME INCREMENT IN SECONDS: ? sixty",
              "Redo from start", "TIME INCREMENT IN SECONDS: ? 60", "", "WANT SOUTH POLE UP?"},
             "refused time and increment");
}

// A date outside the calendar is converted by the formulas, with no message.
TEST_F(StartDialogue, DatesOutsideTheCalendarAreConvertedSilently) {
  headless::addKeys("D");
  headless::addLine("13,1,1999");
  headless::addLine("0");
  startDialogue(state);
  EXPECT_EQ("JD:  2451544.5", textRow(7));
  EXPECT_EQ("", textRow(8));
  EXPECT_EQ("TIME INCREMENT IN SECONDS: ?", textRow(9));
}

// A driver that hands over one keystroke each time the program waits, and
// notes the text rows at every wait. When the keys are used up it ends the
// program, as a closed window does.
struct KeyScript {
  std::vector<std::string> keys;
  std::size_t next = 0;
  bool endedByScript = false;
  std::vector<std::string> rowsAtLastWait;
};

void scriptDriver(void* context, bool waiting) {
  KeyScript& script = *static_cast<KeyScript*>(context);
  if (waiting) {
    script.rowsAtLastWait.clear();
    for (int row = 1; row <= kTextRows; ++row) script.rowsAtLastWait.push_back(textRow(row));
  }
  if (script.next < script.keys.size()) {
    pushKey(script.keys[script.next++]);
  } else {
    script.endedByScript = true;
    requestEnd(0);
  }
}

std::vector<std::string> julianDayKeys() {
  std::vector<std::string> keys = {"J"};
  for (char c : std::string("2451545")) keys.push_back(std::string(1, c));
  keys.push_back("\r");
  return keys;
}

TEST_F(StartDialogue, JulianDayShowsTheDateWaitsForAKeyAndEnds) {
  KeyScript script;
  script.keys = julianDayKeys();
  script.keys.push_back("x");  // read after the result, then the program ends itself
  headless::setDriver(scriptDriver, &script);
  state.startCenturies = 7;
  state.frameCount = 5;

  testing::internal::CaptureStdout();
  const Step next = startDialogue(state);
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(Step::End, next);
  EXPECT_EQ("DATE:  1 / 1 / 2000\nUT:  12\n", out);
  expectRows({kTitleRow, "", "CHOOSE:", kMenuRow, "JD: ? 2451545", "DATE:  1 / 1 / 2000", "UT:  12"},
             "Julian Day path");
  EXPECT_EQ(script.keys.size(), script.next) << "the key after the result was read";
  EXPECT_FALSE(script.endedByScript) << "the program ended itself after that key";
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(0, exitStatus());
  EXPECT_EQ(1, state.calendarMonth);
  EXPECT_EQ(1, state.calendarDay);
  EXPECT_EQ(2000, state.calendarYear);
  EXPECT_EQ(12, state.utClock);
  EXPECT_EQ(" 12", state.utText);
  EXPECT_EQ(7, state.startCenturies) << "no start instant is set";
  EXPECT_EQ(5, state.frameCount) << "no animation is prepared";
}

// The result stays on the screen while the program waits after it, until a
// key comes or the window is closed.
TEST_F(StartDialogue, JulianDayResultIsOnTheScreenWhileItWaits) {
  KeyScript script;
  script.keys = julianDayKeys();
  headless::setDriver(scriptDriver, &script);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Step::End, startDialogue(state));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(script.endedByScript);
  ASSERT_EQ(std::size_t(kTextRows), script.rowsAtLastWait.size());
  EXPECT_EQ("DATE:  1 / 1 / 2000", script.rowsAtLastWait[5]);
  EXPECT_EQ("UT:  12", script.rowsAtLastWait[6]);
}

TEST_F(StartDialogue, FieldsHandedToTheAnimation) {
  const double start = -2572.5 / 36525;  // 1992 December 16, 0 h UT
  struct Case {
    const char* seconds;
    std::string orientationKey;
    double stepCenturies;
    double printed;          // the figure as printed, with its tolerance
    double printedTolerance;
    std::int16_t southUp;
  };
  const Case cases[] = {
      {"60", "y", 60 / constants::kSecondsPerCentury, 1.90128e-8, 1e-13, 1},
      {"86400", "Y", 1.0 / 36525, 1.0 / 36525, 0, 1},
      {"3600", "n", 3600 / constants::kSecondsPerCentury, 3600 / constants::kSecondsPerCentury, 0, 0},
      {"-60", "\r", -60 / constants::kSecondsPerCentury, -60 / constants::kSecondsPerCentury, 0, 0},
      {"0", functionKey(keys::kF1), 0, 0, 0, 0},
      {"60", "\x1b", 60 / constants::kSecondsPerCentury, 60 / constants::kSecondsPerCentury, 0, 0},
  };
  for (const Case& c : cases) {
    resetConsole();
    std::vector<std::string> keys = {"D"};
    for (const char* line : {"12,16,1992", "0", c.seconds}) {
      for (const char* p = line; *p != '\0'; ++p) keys.push_back(std::string(1, *p));
      keys.push_back("\r");
    }
    keys.push_back(c.orientationKey);
    headless::feedKeys(keys);

    // Values from an earlier animation: some are replaced, some carry over.
    state.southUp = 1;
    state.trailsOn = 1;
    state.frameCount = 42;
    state.centuries = 3;
    state.lastRedrawCenturies = 3;
    state.scale = 0.75;
    state.gridOn = 1;
    state.centreX = 100;
    state.centreY = 100;
    state.aspect = 2;

    const std::string label = std::string(c.seconds) + " s, key code " +
                              std::to_string(int(static_cast<unsigned char>(c.orientationKey.back())));
    EXPECT_EQ(Step::FullFrame, startDialogue(state)) << label;
    EXPECT_FALSE(programEnding()) << label;
    EXPECT_EQ(c.stepCenturies, state.stepCenturies) << label;
    EXPECT_LE(std::fabs(state.stepCenturies - c.printed), c.printedTolerance) << label;
    EXPECT_EQ(c.southUp, state.southUp) << label;
    EXPECT_EQ(0, state.trailsOn) << label;
    EXPECT_EQ(-1, state.frameCount) << label;
    EXPECT_EQ(start, state.startCenturies) << label;
    EXPECT_EQ(start, state.centuries) << label;
    EXPECT_EQ(start, state.lastRedrawCenturies) << label;
    EXPECT_EQ(2448972.5, state.julianDay) << label;
    EXPECT_EQ(0.75, state.scale) << label << ": the zoom carries over";
    EXPECT_EQ(1, state.gridOn) << label << ": the grid switch carries over";
    EXPECT_EQ(416, state.centreX) << label;
    EXPECT_EQ(240, state.centreY) << label;
    EXPECT_EQ(1, state.aspect) << label;
    EXPECT_EQ(c.orientationKey, state.keyText) << label;
    expectRows({}, label + ": the screen is cleared for the animation");
    EXPECT_EQ(1, surface().cursorRow) << label;
  }
}

// Closing the window in the middle of a typed line ends the dialogue at once,
// leaving the fields as they were.
TEST_F(StartDialogue, EndingWhileALineIsTypedStopsTheDialogue) {
  headless::addKeys("D1,1,");
  state.startCenturies = 7;
  state.calendarMonth = 5;
  EXPECT_EQ(Step::End, startDialogue(state));
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(7, state.startCenturies);
  EXPECT_EQ(5, state.calendarMonth);
}

}  // namespace
}  // namespace galilean
