// The animation cycle driven through whole headless sessions: the choice of
// full-redraw and plain frames, the first frame's instant, the phenomena from
// the fourth frame, and the keys of the animation.
//
// Longer than most test files: one case table or session per key of the
// animation, with the frame choice they all go through.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/animation_cycle.h"
#include "control_test_support.h"

namespace galilean {
namespace {

using test::PollRecord;
using test::Session;

constexpr double kDay = 1.0 / 36525;  // centuries
constexpr std::int16_t kSentinel = 7;  // a phenomenon value no update can leave

// Close to within a few units in the last place: a full-redraw frame takes
// the step off and adds it back, which may round.
void expectSameInstant(double got, double want, const std::string& label) {
  const double tolerance = 4 * DBL_EPSILON * std::fabs(want);
  EXPECT_NEAR(got, want, tolerance) << label << ": want " << want << ", got " << got << ", tolerance " << tolerance;
}

// Grid pixels on lines x = 216 and y = 140 away from the disc and the ticks.
bool gridOnScreen() {
  return test::pixelAt(216, 100) == colours::kDarkGrey && test::pixelAt(216, 300) == colours::kDarkGrey &&
         test::pixelAt(600, 140) == colours::kDarkGrey;
}

// A fresh session on 1992 December 16, one hour a frame: one frame, the
// keys, one more frame.
void runKeysAfterOneFrame(Program& program, Session& session, const char* keys) {
  test::prepareState(program);
  session.startDate("12,16,1992", "0", "3600").frames(1).press(keys).frames(1);
  test::runSession(program, session);
}

struct Fixture : ::testing::Test {
  Program program;
  ProgramState& state = program.state;
  Session session;
  void SetUp() override { test::prepareState(program); }
  void TearDown() override { resetConsole(); }
  void run() { test::runSession(program, session); }
};

using AnimationCycle = Fixture;

TEST_F(AnimationCycle, ZeroStepStaysAtTheStartAndNeverRedraws) {
  for (MoonSky& moon : program.sky.moons) moon.states[0] = kSentinel;
  std::vector<bool> grid;
  session.observe = [&](Session&, bool waiting) {
    if (!waiting) grid.push_back(gridOnScreen());
  };
  session.startDate("12,16,1992", "0", "0").frames(1).press("G").frames(8);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 11u);
  const double start = state.startCenturies;
  for (std::size_t k = 0; k < polls.size(); ++k) {
    SCOPED_TRACE("frame " + std::to_string(k + 1));
    EXPECT_EQ(polls[k].centuries, start);
    EXPECT_EQ(polls[k].lastRedrawCenturies, start);
    EXPECT_EQ(polls[k].frameCount, static_cast<double>(k));
    // Frames 1 to 3 run their satellite loop with frameCount -1, 0, 1 and
    // leave the flags alone; from the fourth on all are recomputed.
    for (int m = 0; m < 4; ++m) {
      if (k < 3) {
        EXPECT_EQ(polls[k].phenomenonFlags[0][m], kSentinel);
      } else {
        EXPECT_TRUE(polls[k].phenomenonFlags[0][m] == 0 || polls[k].phenomenonFlags[0][m] == 1);
      }
    }
    // The grid drawn by G in frame 2 stays: no full redraw follows.
    if (k >= 2) {
      EXPECT_TRUE(grid[k]);
    }
  }
  EXPECT_FALSE(grid[0]);
}

TEST_F(AnimationCycle, OneDayStepRedrawsAfter19PlainFrames) {
  std::vector<bool> grid;
  std::string firstRow;
  session.observe = [&](Session&, bool waiting) {
    if (waiting) return;
    grid.push_back(gridOnScreen());
    if (firstRow.empty()) firstRow = textRow(2);
  };
  session.startDate("12,16,1992", "0", "86400").frames(2).press("G").frames(20);
  session.press("G").frames(1).press("G").frames(2);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 29u);
  EXPECT_EQ(firstRow.rfind(" 12 / 16 / 1992   UT:  0.00  GRS Delta: ", 0), 0u) << firstRow;
  const double start = state.startCenturies;
  expectSameInstant(polls[0].centuries, start, "the first frame shows the entered instant");
  // Frames 2 to 20 are plain, each one day on; frame 21 is the full redraw
  // that shows the instant of frame 20 again (19 days > 18.2625 days).
  for (int k = 1; k <= 19; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k + 1));
    EXPECT_NEAR(polls[k].centuries, start + k * kDay, 1e-14);
    EXPECT_EQ(polls[k].lastRedrawCenturies, start);
  }
  EXPECT_EQ(polls[20].lastRedrawCenturies, polls[19].centuries);
  expectSameInstant(polls[20].centuries, polls[19].centuries, "the redraw frame repeats the instant");
  EXPECT_NEAR(polls[21].centuries, start + 20 * kDay, 1e-14);
  // The grid, drawn in frame 3, is gone after the full redraw while the
  // flag still says it is shown.
  for (int k = 3; k <= 19; ++k) EXPECT_TRUE(grid[k]) << "frame " << k + 1;
  for (int k = 20; k <= 23; ++k) {
    EXPECT_FALSE(grid[k]) << "frame " << k + 1;
    EXPECT_EQ(polls[k].gridOn, 1) << "frame " << k + 1;
  }
  // The next G only redraws and clears the flag; a second G draws the grid.
  EXPECT_FALSE(grid[24]);
  EXPECT_EQ(polls[24].gridOn, 0);
  EXPECT_TRUE(grid[26]);
  EXPECT_EQ(polls[26].gridOn, 1);
}

TEST_F(AnimationCycle, ThirtyDayStepAlternatesPlainAndFullFrames) {
  session.startDate("12,16,1992", "0", "2592000").frames(8);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 9u);
  const double start = state.startCenturies;
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k + 1));
    // Frames 1, 3, 5, ... are full redraws at the instant of the frame before.
    const int steps = (k + 1) / 2;
    EXPECT_NEAR(polls[k].centuries, start + steps * 30 * kDay, 1e-14);
    if (k % 2 == 0) expectSameInstant(polls[k].lastRedrawCenturies, polls[k].centuries, "redraw instant");
  }
}

// The instant of the first frame is the one typed, also south up and with a
// negative increment.
TEST_F(AnimationCycle, FirstFrameShowsTheEnteredInstant) {
  session.startDate("3,15,1990", "12.3", "-86400", 'y').frames(1);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 2u);
  expectSameInstant(polls[0].centuries, state.startCenturies, "first frame");
  EXPECT_NEAR(polls[1].centuries, state.startCenturies - kDay, 1e-14);
  EXPECT_EQ(state.southUp, 1);
  EXPECT_NE(textRow(2).find("1990"), std::string::npos) << textRow(2);
}

// A Red Spot a fraction of a degree past the central meridian: with the spot
// at System II longitude 54.5741 degrees, the meridian at 2026 March 1,
// 22 h 30 min UT lies 0.4 degrees short of it, and row 2 says so with "-0".
TEST_F(AnimationCycle, GrsDeltaJustBelowZeroKeepsItsSign) {
  state.grsLongitude = 54.5741 * state.kDegToRad;
  session.startDate("3,1,2026", "22.3", "1").frames(1);
  run();
  const double delta = (program.sky.meridianII - state.grsLongitude) * state.kRadToDeg;
  EXPECT_LT(delta, 0);
  EXPECT_GT(delta, -0.5);
  EXPECT_EQ(textRow(2), " 3 / 1 / 2026   UT: 22.30  GRS Delta:   -0");
}

// Fifty zooms out: the grid size no longer fits "###.#" and is written in full
// behind "%", since its 20 characters fit between column 52 and the row's end.
TEST_F(AnimationCycle, TooWideGridSizeInFullWhileItFitsItsRow) {
  session.startDate("3,1,2026", "22.3", "1").frames(1);
  for (int i = 0; i < 50; ++i) session.press("M");
  session.frames(1);
  run();
  EXPECT_EQ(textRow(4), "Callisto( ) MAG=  5.86    NORTH IS UP   Grid Size: %40661950085721072.0 Arcsec");
  EXPECT_EQ(textRow(5), "");
}

TEST_F(AnimationCycle, SpeedAndDirectionKeys) {
  struct Case {
    const char* keys;
    double factor;
  };
  const Case cases[] = {
      {"B", -1}, {"b", -1}, {"BB", 1}, {"F", 2}, {"f", 2}, {"S", 0.5}, {"s", 0.5},
      {"FS", 1}, {"SF", 1}, {"FFFB", -8}, {"fSsB", -0.5},
  };
  for (const Case& c : cases) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    Session one;
    runKeysAfterOneFrame(sProgram, one, c.keys);
    const double step = 3600 / constants::kSecondsPerCentury;
    EXPECT_EQ(s.stepCenturies, c.factor * step) << c.keys;
    resetConsole();
  }
}

TEST_F(AnimationCycle, BackUpRunsTheInstantBackwards) {
  session.startDate("12,16,1992", "0", "3600").frames(2).press("B").frames(3);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 7u);
  const double step = 3600 / constants::kSecondsPerCentury;
  EXPECT_NEAR(polls[2].centuries - polls[1].centuries, step, 1e-16);
  EXPECT_NEAR(polls[4].centuries - polls[3].centuries, -step, 1e-16);
  EXPECT_NEAR(polls[6].centuries, polls[2].centuries - 4 * step, 1e-15);
}

TEST_F(AnimationCycle, ZoomAndResetKeys) {
  const double start = constants::kStartScale;
  struct Case {
    const char* keys;
    double scale;
  };
  const Case cases[] = {
      {"Z", 2 * start}, {"z", 2 * start}, {"M", start / 2}, {"m", start / 2},
      {"R", 0.18000000715255737}, {"r", 0.18000000715255737}, {"ZZM", 2 * start}, {"RZ", 2 * 0.18000000715255737},
  };
  for (const Case& c : cases) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    Session one;
    runKeysAfterOneFrame(sProgram, one, c.keys);
    EXPECT_EQ(s.scale, c.scale) << c.keys;
    // A zoom changes neither the instant nor the step.
    const std::vector<PollRecord> polls = one.framePolls();
    EXPECT_NEAR(polls.back().centuries, s.startCenturies + (polls.size() - 1) * 3600 / constants::kSecondsPerCentury,
                1e-15)
        << c.keys;
    resetConsole();
  }
}

TEST_F(AnimationCycle, TrailsKeyToggles) {
  session.startDate("12,16,1992", "0", "3600").frames(1).press("T").frames(1).press("t").frames(1).press("T");
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 7u);
  const double want[] = {0, 0, 1, 1, 0, 0, 1};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(polls[k].trailsOn, want[k]) << "frame " << k + 1;
}

// G draws the grid; a zoom keeps it drawn; G again removes it with a redraw;
// after a full-redraw frame the flag may say 1 with no grid on the screen,
// and then the next G only redraws and clears the flag.
TEST_F(AnimationCycle, GridToggleAndTheFlagWithoutAGrid) {
  std::vector<bool> grid;
  session.observe = [&](Session&, bool waiting) {
    if (!waiting) grid.push_back(gridOnScreen());
  };
  session.startDate("12,16,1992", "0", "0").frames(1).press("G").frames(1).press("Z").frames(1).press("g").frames(1);
  run();
  std::vector<PollRecord> polls = session.framePolls();
  // Each record shows the state before its poll's key is carried out.
  ASSERT_EQ(polls.size(), 8u);
  const bool wantGrid[] = {false, false, true, true, true, true, false, false};
  const std::int16_t wantFlag[] = {0, 0, 1, 1, 1, 1, 0, 0};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(grid[k], wantGrid[k]) << "frame " << k + 1;
    EXPECT_EQ(polls[k].gridOn, wantFlag[k]) << "frame " << k + 1;
  }

  // The grid lines run between the frame's edges in dark grey.
  Program sProgram;
  test::prepareState(sProgram);
  Session lines;
  bool checked = false;
  lines.observe = [&](Session& self, bool waiting) {
    if (waiting || self.next != self.keys.size()) return;
    checked = true;
    for (int y = 80; y <= 400; y += 40) EXPECT_EQ(test::pixelAt(616, y), colours::kDarkGrey) << "y " << y;
    for (int x = 191; x <= 639; x += 56) EXPECT_EQ(test::pixelAt(x, 390), colours::kDarkGrey) << "x " << x;
    EXPECT_NE(test::pixelAt(616, 79), colours::kDarkGrey);
    EXPECT_NE(test::pixelAt(616, 401), colours::kDarkGrey);
    EXPECT_NE(test::pixelAt(190, 390), colours::kDarkGrey);
  };
  lines.startDate("12,16,1992", "0", "0").frames(1).press("G").frames(1);
  test::runSession(sProgram, lines);
  EXPECT_TRUE(checked);
}

// Zoom, reset and grid keys redraw the picture and rewrite the rows with the
// ephemeris of the last full redraw: the distance set after the first frame
// stays, and the grid size on row 4 follows the new scale at that distance.
TEST_F(AnimationCycle, ViewKeysRedrawWithoutANewEphemeris) {
  std::vector<std::string> row4;
  std::vector<double> distance;
  session.observe = [&](Session&, bool waiting) {
    if (waiting) return;
    if (distance.empty()) program.sky.jupiterDistance = 4.2;
    distance.push_back(program.sky.jupiterDistance);
    row4.push_back(textRow(4));
  };
  session.startDate("12,16,1992", "0", "0").frames(1).press("ZRMGG").frames(1);
  run();
  ASSERT_EQ(row4.size(), 8u);
  for (double d : distance) EXPECT_EQ(d, 4.2);
  // Poll k shows the screen after the key of poll k - 1.
  const char* wantGridSize[] = {"Grid Size:  19.8 Arcsec", "Grid Size:  66.1 Arcsec", "Grid Size: 132.3 Arcsec",
                                "Grid Size: 132.3 Arcsec", "Grid Size: 132.3 Arcsec"};
  for (int k = 2; k <= 6; ++k)
    EXPECT_NE(row4[k].find(wantGridSize[k - 2]), std::string::npos) << "poll " << k << ": " << row4[k];
}

// Any other key pauses until the next keystroke, which is dropped.
TEST_F(AnimationCycle, PauseDropsTheKeyThatResumes) {
  const std::vector<std::string> pauseKeys = {"X", "x", "1", " ", std::string("\0;", 2), std::string("\0H", 2), "\r"};
  const std::vector<std::string> resumeKeys = {"Z", "\x1b", "E", "B"};
  for (const std::string& pauseKey : pauseKeys) {
    for (const std::string& resumeKey : resumeKeys) {
      Program sProgram;
      ProgramState& s = sProgram.state;
      test::prepareState(sProgram);
      Session one;
      one.startDate("12,16,1992", "0", "3600").frames(1).key(pauseKey).frames(4).key(resumeKey).frames(2);
      test::runSession(sProgram, one);
      const std::vector<PollRecord> polls = one.framePolls();
      const std::string label = "pause " + std::to_string(static_cast<unsigned char>(pauseKey[0])) + " resume " +
                                std::to_string(static_cast<unsigned char>(resumeKey[0]));
      // One start dialogue only: Escape was not carried out.
      std::size_t waits = one.polls.size() - polls.size();
      Session dialogueOnly;
      dialogueOnly.startDate("12,16,1992", "0", "3600");
      EXPECT_EQ(waits, dialogueOnly.keys.size()) << label;
      EXPECT_EQ(s.scale, constants::kStartScale) << label;
      EXPECT_EQ(s.stepCenturies, 3600 / constants::kSecondsPerCentury) << label;
      // Polls 3 to 7 are the pause: the instant stands still; then the
      // frames go on.
      ASSERT_EQ(polls.size(), 10u) << label;
      for (int k = 2; k <= 6; ++k) EXPECT_EQ(polls[k].centuries, polls[1].centuries) << label << " poll " << k;
      EXPECT_GT(polls[7].centuries, polls[6].centuries) << label;
      EXPECT_GT(polls[9].centuries, polls[8].centuries) << label;
      EXPECT_EQ(textRow(7), "<ESC> New Date") << label;
      resetConsole();
    }
  }
}

// Escape goes back to the start dialogue; the zoom and the grid flag of the
// earlier animation remain, the phenomenon flags stand for three frames.
TEST_F(AnimationCycle, EscapeKeepsZoomAndGridFlag) {
  std::vector<bool> grid;
  bool marked = false;
  session.observe = [&](Session&, bool waiting) {
    if (waiting && state.frameCount > 0 && !marked) {
      // In the second dialogue: mark the flags the first animation left.
      for (MoonSky& moon : program.sky.moons) moon.states.fill(kSentinel);
      marked = true;
    }
    if (!waiting) grid.push_back(gridOnScreen());
  };
  session.startDate("12,16,1992", "0", "3600").frames(1).press("Z").frames(1).press("G").frames(1);
  session.key("\x1b").startDate("1,1,2000", "12", "60").frames(4);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 11u);
  ASSERT_TRUE(marked);
  // Second animation: polls 7 to 11.
  for (int k = 6; k < 11; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k + 1));
    EXPECT_EQ(polls[k].scale, 2 * constants::kStartScale);
    EXPECT_EQ(polls[k].gridOn, 1);
    EXPECT_FALSE(grid[k]);
    EXPECT_EQ(polls[k].frameCount, k - 6);
    for (int kind = 0; kind < 4; ++kind)
      for (int m = 0; m < 4; ++m) {
        if (k < 9) {
          EXPECT_EQ(polls[k].phenomenonFlags[kind][m], kSentinel);
        } else {
          EXPECT_NE(polls[k].phenomenonFlags[kind][m], kSentinel);
        }
      }
  }
  EXPECT_EQ(state.stepCenturies, 60 / constants::kSecondsPerCentury);
  expectSameInstant(polls[6].centuries, state.startCenturies, "first frame of the new date");
  EXPECT_NEAR(state.startCenturies, 0, 1e-15);  // 2000 January 1, 12 h UT is JD 2451545.0
}

// The step loop: frames and new start dates do not deepen the stack.
TEST_F(AnimationCycle, CallDepthDoesNotGrow) {
  session.startDate("12,16,1992", "0", "86400").frames(30);
  for (int i = 0; i < 25; ++i) session.key("\x1b").startDate("12,16,1992", "0", "2592000").frames(5);
  run();
  const std::vector<PollRecord> polls = session.framePolls();
  ASSERT_EQ(polls.size(), 31u + 25u * 6u);
  for (const PollRecord& record : polls) EXPECT_EQ(record.frameAddress, polls.front().frameAddress);
}

TEST(AnimationSteps, ChooseFrameComparesWithTheRedrawSpan) {
  struct Case {
    double centuries;
    double lastRedraw;
    Step want;
    const char* label;
  };
  const double span = 0.0005000000237487257;
  const Case cases[] = {
      {span, 0, Step::PlainFrame, "exactly the span is not more"},
      {std::nextafter(span, 1.0), 0, Step::FullFrame, "one ulp past the span"},
      {-std::nextafter(span, 1.0), 0, Step::FullFrame, "backwards as well"},
      {0.0005000000001, 0, Step::PlainFrame, "past 0.0005 but inside the single-precision span"},
      {1, 1, Step::PlainFrame, "no drift"},
  };
  for (const Case& c : cases) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    s.centuries = c.centuries;
    s.lastRedrawCenturies = c.lastRedraw;
    EXPECT_EQ(chooseFrame(s), c.want) << c.label;
    EXPECT_EQ(s.lastRedrawCenturies, c.want == Step::FullFrame ? c.centuries : c.lastRedraw) << c.label;
  }
}

}  // namespace
}  // namespace galilean
