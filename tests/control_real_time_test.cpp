// Real time: a run that opens in the animation without the dialogue, on an
// instant, and follows the clock from there; F, S and B change the pace from
// the instant shown; late frames show the clock's instant; Escape gives the
// dialogue, whose increment is a step a frame again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calendar/utc_clock.h"
#include "console/console_harness.h"
#include "control_test_support.h"

namespace galilean {
namespace {

using test::Session;

constexpr double kSecond = 1 / constants::kSecondsPerCentury;
// 2027 January 3, 21 h 27 min UTC, in centuries from J2000.0.
const double kClock = ((2461408.5 - constants::kJ2000) + 0.89375) / constants::kDaysPerCentury;

struct RealTimeRun : ::testing::Test {
  Program program;
  Session session;
  std::vector<double> shown;       // the instant of each frame, at its poll
  std::vector<double> advanceBy;   // seconds the clock moves on at each poll, the last repeated
  void SetUp() override {
    test::prepareState(program);
    fixUtc({1, 3, 2027, 21, 27, 0, 0});
    session.observe = [this](Session&, bool waiting) {
      if (waiting) return;
      shown.push_back(program.state.centuries);
      const std::size_t k = shown.size() - 1;
      advanceFixedClock(advanceBy.empty() ? 1 : advanceBy[std::min(k, advanceBy.size() - 1)]);
    };
  }
  void TearDown() override {
    releaseUtc();
    resetConsole();
  }
  void startAt(double centuries, bool realTime = true, double stepSeconds = 0, bool southUp = false) {
    program.start = {true, centuries, stepSeconds * kSecond, realTime, southUp};
  }
  void run() { test::runSession(program, session); }
  // Seconds of the sky between two frames.
  double secondsBetween(std::size_t a, std::size_t b) const { return (shown[b] - shown[a]) / kSecond; }
};

// An hour before the clock, in real time: each frame shows the start plus
// the clock's time since, a second a poll here. The record is as the dialogue
// leaves it, with the date of the instant on row 2 and no dialogue drawn.
TEST_F(RealTimeRun, OpensOnTheInstantAndFollowsTheClock) {
  startAt(kClock - 3600 * kSecond);
  session.frames(5);
  run();
  ASSERT_EQ(shown.size(), 6u);
  for (std::size_t k = 0; k < shown.size(); ++k)
    EXPECT_NEAR((shown[k] - (kClock - 3600 * kSecond)) / kSecond, double(k), 1e-4) << "frame " << k;
  const ProgramState& state = program.state;
  EXPECT_EQ(state.stepCenturies, kRealTimeStepCenturies);
  EXPECT_EQ(state.centreX, 416);
  EXPECT_EQ(state.startCenturies, kClock - 3600 * kSecond);
  EXPECT_EQ(state.calendarYear, 2027);
  EXPECT_EQ(state.southUp, false);
  EXPECT_EQ(textRow(2).substr(0, 27), " 1 / 3 / 2027   UT: 20.27  ");
  EXPECT_EQ(textRow(1), "") << "no dialogue";
  EXPECT_EQ(textRow(7), "<ESC> New Date");
}

// F, S and B change the pace from the frame after the key: twice real time
// after F, half after S S, backwards after B; the sky runs at the old pace up
// to that frame, so the picture never jumps.
TEST_F(RealTimeRun, FasterSlowerAndBackFromTheInstantShown) {
  startAt(kClock);
  session.frames(2).press("F").frames(2).press("SS").frames(2).press("B").frames(2);
  run();
  // One poll a frame, a key taken at a poll, a second of the clock a poll:
  // the sky's seconds from each frame to the next.
  const double want[] = {1, 1, 1, 2, 2, 2, 1, 0.5, 0.5, 0.5, -0.5, -0.5};
  ASSERT_EQ(shown.size(), std::size(want) + 1);
  for (std::size_t k = 0; k < std::size(want); ++k)
    EXPECT_NEAR(secondsBetween(k, k + 1), want[k], 1e-4) << "frames " << k << " to " << k + 1;
  EXPECT_NEAR(program.state.stepCenturies, -0.5 * kRealTimeStepCenturies, 1e-30);
}

// A late frame shows the clock's instant: ten seconds of the clock between
// two polls move the picture ten seconds on, not a frame's step.
TEST_F(RealTimeRun, LateFramesDoNotDrift) {
  startAt(kClock);
  advanceBy = {1.0 / 60, 1.0 / 60, 10, 0.5, 1.0 / 60};
  session.frames(5);
  run();
  ASSERT_EQ(shown.size(), 6u);
  for (std::size_t k = 0; k + 1 < shown.size(); ++k)
    EXPECT_NEAR(secondsBetween(k, k + 1), advanceBy[std::min(k, advanceBy.size() - 1)], 1e-4) << k;
}

// --step gives seconds of the sky a frame, whatever the clock does; --south
// puts the south pole up.
TEST_F(RealTimeRun, AStepAFrameAndTheSouthUp) {
  startAt(kClock, false, 60, true);
  advanceBy = {5};
  session.frames(3);
  run();
  ASSERT_EQ(shown.size(), 4u);
  for (std::size_t k = 0; k + 1 < shown.size(); ++k) EXPECT_NEAR(secondsBetween(k, k + 1), 60, 1e-4) << k;
  EXPECT_TRUE(program.state.southUp);
  EXPECT_NE(textRow(4).find("SOUTH IS UP"), std::string::npos) << textRow(4);
  EXPECT_FALSE(program.realTime.following);
}

// Escape leaves real time: the dialogue's increment is a step a frame.
TEST_F(RealTimeRun, EscapeGivesTheDialogueAndItsStep) {
  startAt(kClock);
  session.frames(1).key(std::string(1, keys::kEscape)).startDate("12,16,1992", "0", "3600").frames(2);
  run();
  EXPECT_FALSE(program.realTime.following);
  const std::size_t n = shown.size();
  ASSERT_GE(n, 3u);
  EXPECT_NEAR(secondsBetween(n - 2, n - 1), 3600, 1e-4);
  EXPECT_EQ(textRow(2).substr(0, 17), " 12 / 16 / 1992  ");
}

// The polls say what they are for: frames that follow the clock, the pause
// and the eyepiece menu, which wait for a key with nothing changing, and
// after a new start date frames that step the sky.
TEST_F(RealTimeRun, ThePollsSayWhatTheyAreFor) {
  startAt(kClock);
  std::vector<PollPurpose> purposes;
  session.observe = [&](Session&, bool waiting) {
    if (!waiting) purposes.push_back(pollPurpose());
  };
  session.frames(1).press("X").frames(2).press("Z").frames(1).press("E").frames(1).key(std::string(1, keys::kEscape));
  session.frames(1).key(std::string(1, keys::kEscape)).startDate("12,16,1992", "0", "60").frames(1);
  run();
  using P = PollPurpose;
  // A frame; X pauses (three polls find "", "" and the Z that resumes, which
  // is dropped); a frame, E opens the menu (two polls: "" and Escape); two
  // frames, Escape; the dialogue's frames.
  const std::vector<P> want = {P::ClockFrames, P::ClockFrames,   P::Pause,        P::Pause,      P::Pause,
                               P::ClockFrames, P::ClockFrames,   P::Pause,        P::Pause,      P::ClockFrames,
                               P::ClockFrames, P::SteppedFrames, P::SteppedFrames};
  EXPECT_EQ(purposes, want);
}

// The marks over the picture go with it: the dialogue that Escape gives has
// no picture, so a window that names the moons (--labels) names nothing there.
TEST_F(RealTimeRun, TheDialogueLeavesNoMarksToName) {
  startAt(kClock);
  std::vector<PictureMarks> atPolls;
  std::vector<PictureMarks> atWaits;
  session.observe = [&](Session&, bool waiting) { (waiting ? atWaits : atPolls).push_back(pictureMarks()); };
  session.frames(2).key(std::string(1, keys::kEscape));
  session.program = &program;
  headless::setDriver(test::driveSession, &session);
  runProgram(program, Step::DirectStart, ViewOptions{false, true});
  headless::setDriver(nullptr, nullptr);
  ASSERT_FALSE(atPolls.empty());
  ASSERT_FALSE(atWaits.empty());
  EXPECT_TRUE(atPolls.back().named);
  int shown = 0;
  for (const auto& moon : atPolls.back().moons) shown += moon.shown;
  EXPECT_GT(shown, 0);
  EXPECT_FALSE(atWaits.front().named);
  for (const auto& moon : atWaits.front().moons) EXPECT_FALSE(moon.shown);
}

}  // namespace
}  // namespace galilean
