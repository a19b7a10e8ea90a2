// Long and hostile key sessions: hundreds of zooms, speeds doubled until they
// overflow or halved until they vanish, Escape and new dates again and again,
// the eyepiece menu with every key, and a long run of random keys. The
// program must stay alive, keep to its stated arithmetic and, in the
// sanitizer build, do nothing undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "control_test_support.h"

namespace galilean {
namespace {

using test::Session;

struct Robustness : ::testing::Test {
  Program program;
  ProgramState& state = program.state;
  Session session;
  void SetUp() override { test::prepareState(program); }
  void TearDown() override { resetConsole(); }
  void run() { test::runSession(program, session); }
};

TEST_F(Robustness, TwoHundredZoomsEachWay) {
  struct Case {
    char key;
    int times;
    double want;
  };
  const double start = constants::kStartScale;
  const Case cases[] = {
      {'Z', 200, std::ldexp(start, 200)},
      {'M', 200, std::ldexp(start, -200)},
      {'z', 40, std::ldexp(start, 40)},
  };
  for (const Case& c : cases) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    test::prepareState(sProgram);
    Session one;
    one.startDate("12,16,1992", "0", "3600").frames(1);
    for (int i = 0; i < c.times; ++i) one.key(std::string(1, c.key));
    one.press("G").frames(3);
    test::runSession(sProgram, one);
    EXPECT_EQ(s.scale, c.want) << c.key << " x" << c.times;
    EXPECT_EQ(s.gridOn, 1);
    EXPECT_EQ(one.framePolls().size(), static_cast<std::size_t>(c.times) + 6) << c.key;
    resetConsole();
  }
}

// Zooming until the scale overflows to infinity or underflows to 0, then
// the reset key brings the picture back.
TEST_F(Robustness, ZoomPastTheRangeOfADouble) {
  for (char key : {'Z', 'M'}) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    test::prepareState(sProgram);
    Session one;
    one.startDate("12,16,1992", "0", "86400").frames(1);
    for (int i = 0; i < 1100; ++i) one.key(std::string(1, key));
    one.frames(25).press("R").frames(2);
    double extreme = 0;
    one.observe = [&](Session& self, bool waiting) {
      if (!waiting && self.next == self.keys.size() - 28) extreme = s.scale;
    };
    test::runSession(sProgram, one);
    if (key == 'Z') {
      EXPECT_TRUE(std::isinf(extreme)) << extreme;
    } else {
      EXPECT_EQ(extreme, 0);
    }
    EXPECT_EQ(s.scale, constants::kResetScale) << key;
    EXPECT_EQ(textRow(7), "<ESC> New Date") << key;
    resetConsole();
  }
}

TEST_F(Robustness, StepDoubledUntilItOverflowsAndHalvedUntilItVanishes) {
  struct Case {
    char key;
    bool infinite;
  };
  for (const Case& c : {Case{'F', true}, Case{'S', false}, Case{'f', true}, Case{'s', false}}) {
    Program sProgram;
    ProgramState& s = sProgram.state;
    test::prepareState(sProgram);
    Session one;
    one.startDate("12,16,1992", "0", "86400").frames(1);
    for (int i = 0; i < 1100; ++i) one.key(std::string(1, c.key));
    one.frames(30).press("B").frames(30);
    test::runSession(sProgram, one);
    if (c.infinite) {
      EXPECT_TRUE(std::isinf(s.stepCenturies)) << c.key;
      EXPECT_LT(s.stepCenturies, 0) << "B turns even an infinite step";
    } else {
      EXPECT_EQ(s.stepCenturies, 0) << c.key;
    }
    EXPECT_EQ(one.framePolls().size(), 1100u + 63u) << c.key;
    resetConsole();
  }
}

TEST_F(Robustness, EscapeAndNewDatesAgainAndAgain) {
  const char* dates[] = {"12,16,1992", "1,1,2000", "7,4,1776", "3,15,2100", "10,15,1582", "2,29,1600"};
  const char* increments[] = {"3600", "-86400", "0", "2592000", "60", "1E9"};
  session.startDate("12,16,1992", "0", "3600").frames(3);
  for (int i = 0; i < 60; ++i)
    session.key("\x1b").startDate(dates[i % 6], "12.3045", increments[i % 6], i % 2 ? 'y' : 'n').frames(3);
  run();
  EXPECT_EQ(session.framePolls().size(), 61u * 4u);
  EXPECT_EQ(state.frameCount, 3);
  EXPECT_EQ(state.southUp, 1);
}

// The menu with every single-character key and every function and cursor key
// (letters that choose an eyepiece left out; they are tried last).
TEST_F(Robustness, EyepieceMenuWithEveryKey) {
  session.startDate("12,16,1992", "0", "0").frames(1);
  int tried = 0;
  for (int code = 0; code < 256; ++code) {
    if (code == 27 || (code >= 'A' && code <= 'C') || (code >= 'a' && code <= 'c')) continue;
    session.press("E").key(std::string(1, static_cast<char>(code))).key("\x1b").frames(1);
    ++tried;
  }
  for (int scan = 0; scan < 256; ++scan) {
    session.press("E").key(std::string{'\0', static_cast<char>(scan)}).key("\x1b").frames(1);
    ++tried;
  }
  session.press("E").press("c").frames(2);
  run();
  EXPECT_EQ(tried, 249 + 256);
  EXPECT_EQ(textRow(18), "Test 15 mm");
  EXPECT_NEAR(state.scale, 300 / (68 * 3600 / (2032.0 / 15) * program.sky.jupiterDistance), 1e-12);
  // No refused key was carried out as an animation command.
  EXPECT_EQ(state.stepCenturies, 0);
  EXPECT_EQ(state.trailsOn, 0);
}

// A long run of random keys: commands, pauses, eyepiece choices, function
// keys, now and then Escape with a new date. Whatever state the animation
// reaches, the session must run to its end.
TEST_F(Robustness, RandomKeys) {
  std::mt19937 random(20261222);
  const std::string alphabet = "BFSZMTRGEXbfszmtrgex0123456789,.-\rDd ABCT";
  const char* increments[] = {"3600", "-86400", "0", "2592000", "1E12", "-1E-9"};
  session.startDate("12,16,1992", "0", "86400").frames(1);
  for (int i = 0; i < 4000; ++i) {
    const unsigned pick = random() % (alphabet.size() + 4);
    if (pick < alphabet.size())
      session.key(std::string(1, alphabet[pick]));
    else if (pick == alphabet.size())
      session.key(std::string{'\0', static_cast<char>(59 + random() % 10)});
    else if (pick == alphabet.size() + 1 && random() % 8 == 0)
      session.key("\x1b").startDate("12,16,1992", "6", increments[random() % 6], random() % 2 ? 'y' : 'n');
    else
      session.frames(1);
  }
  run();
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(session.next, session.keys.size());
}

}  // namespace
}  // namespace galilean
