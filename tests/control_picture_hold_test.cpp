// How long the picture of a frame that follows the clock holds: the
// program's look-ahead (holdPicture) against the frames of a 60 Hz display.
// Each session runs in real time on a fixed clock that moves on a sixtieth of
// a second a poll, so its frames stand exactly where the look-ahead looks;
// every frame's picture (the framebuffer and the text cells) is kept as a
// hash. A window that sleeps through each hold shows a frame only where a
// hold ends; it must show every picture the 60 Hz frames show, when they show
// it, and wake far less often.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/utc_clock.h"
#include "console/console_harness.h"
#include "control/picture_hold.h"
#include "control_test_support.h"
#include "state_json.h"

namespace galilean {
namespace {

using test::Session;

constexpr double kSecond = 1 / constants::kSecondsPerCentury;
constexpr double kFrameSeconds = 1.0 / 60;
// 2027 January 3, 21 h 27 min UTC, in centuries from J2000.0.
const double kClock = ((2461408.5 - constants::kJ2000) + 0.89375) / constants::kDaysPerCentury;

std::size_t pictureHash() {
  const Surface& s = surface();
  const std::string_view pixels(reinterpret_cast<const char*>(s.pixels.data()), s.pixels.size());
  const std::string_view cells(s.cells.data(), s.cells.size());
  return std::hash<std::string_view>{}(pixels) ^ (std::hash<std::string_view>{}(cells) << 1);
}

struct Frame {
  std::size_t picture = 0;
  double hold = 0;     // seconds
  bool keyed = false;  // a key came at this poll
};

struct HoldRun : ::testing::Test {
  Program program;
  Session session;
  ViewOptions view;
  std::vector<Frame> frames;  // one a poll of the animation, a sixtieth of a second apart
  std::function<void()> atPoll;
  void SetUp() override {
    test::prepareState(program);
    fixUtc({1, 3, 2027, 21, 27, 0, 0});
    session.observe = [this](Session&, bool waiting) {
      if (waiting) return;
      if (atPoll) atPoll();
      const bool keyed = session.next < session.keys.size() && !session.keys[session.next].empty();
      frames.push_back({pictureHash(), takePictureHold(), keyed});
      advanceFixedClock(kFrameSeconds);
    };
  }
  void TearDown() override {
    releaseUtc();
    resetConsole();
  }
  void run(bool realTime = true, double stepSeconds = 0) {
    // Seven seconds after a whole minute, so that row 2 holds still at first.
    program.start = {true, kClock + 7 * kSecond, stepSeconds * kSecond, realTime, false};
    session.program = &program;
    headless::setDriver(test::driveSession, &session);
    runProgram(program, Step::DirectStart, view);
    headless::setDriver(nullptr, nullptr);
  }
};

// The frame a window that slept through frame i's hold draws next: the
// first at or after the hold's end, or the one after a key that comes sooner
// (a key ends the sleep at once, and the program takes it at that poll).
std::size_t wakeAfter(const std::vector<Frame>& frames, std::size_t i) {
  if (frames[i].keyed || !(frames[i].hold > 0)) return i + 1;
  const double end = frames[i].hold - kHoldMarginSeconds;
  std::size_t j = i + 1;
  while ((j - i) * kFrameSeconds < end - 1e-6) {  // the clock's sums are good to a microsecond
    if (j < frames.size() && frames[j].keyed) return j + 1;
    ++j;
  }
  return j;
}

// Sessions of a minute or two, each started by the keys given (after the
// frames of the start, keys take a poll each): at the usual scale, where the
// picture changes once in many seconds; zoomed in, mirrored and faster,
// where it changes every few frames; in the modern theory; with trails,
// backwards.
TEST_F(HoldRun, AWindowThatSleepsThroughTheHoldsMissesNothing) {
  struct Case {
    const char* label;
    Theory theory;
    bool mirrored;
    const char* keys;
    int frames;
  };
  const Case cases[] = {
      {"usual scale", Theory::Design, false, "", 7200},
      {"zoomed 4 times, mirrored, 64 times real time", Theory::Design, true, "ZZFFFFFF", 3600},
      {"modern theory, zoomed 8 times, 4 times real time", Theory::Modern, false, "ZZZFF", 3600},
      {"trails, zoomed 4 times, 16 times real time backwards", Theory::Design, false, "TZZFFFFB", 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TearDown();
    frames.clear();
    session = Session{};
    SetUp();
    program.source.theory = c.theory;
    view.mirrored = c.mirrored;
    session.frames(4).press(c.keys).frames(c.frames);
    run();
    ASSERT_GE(frames.size(), std::size_t(c.frames));

    std::size_t changes = 0;
    std::size_t wakes = 0;
    std::size_t heldEnds = 0;         // holds that end before the look-ahead's end
    std::size_t heldEndsChanged = 0;  // ... on a frame that shows otherwise
    const std::size_t keysEnd = 4 + std::string_view(c.keys).size() + 1;
    for (std::size_t i = 1; i < frames.size(); ++i) changes += frames[i].picture != frames[i - 1].picture;
    // The window draws frame 0, then each frame where a hold ends.
    for (std::size_t i = 0; i < frames.size(); i = wakeAfter(frames, i)) {
      ++wakes;
      const std::size_t next = wakeAfter(frames, i);
      ASSERT_LE(frames[i].hold, kLookAheadFrames * kFrameSeconds + kHoldMarginSeconds + 1e-9) << "frame " << i;
      // Every 60 Hz frame the window sleeps through shows what it shows (up
      // to the poll that takes a key).
      for (std::size_t j = i + 1; j < next && j < frames.size(); ++j)
        ASSERT_EQ(frames[j].picture, frames[i].picture)
            << "frame " << i << " holds for " << frames[i].hold << " s, but frame " << j << " shows otherwise";
      const bool held = frames[i].hold > 0 && !frames[i].keyed;
      if (held && i >= keysEnd && next < frames.size() && next - i < std::size_t(kLookAheadFrames)) {
        ++heldEnds;
        heldEndsChanged += frames[next].picture != frames[i].picture;
        // A frame that changed what it shows holds nothing: the next frame
        // may still change what it left (two dots that met leave each
        // other's colour for a frame).
        if (frames[next].picture != frames[i].picture) {
          EXPECT_EQ(frames[next].hold, 0) << "frame " << next;
        }
      }
    }
    EXPECT_GE(changes, 1u) << "the picture never changed: nothing was tested";
    // Once a second, and about twice for each change (the frame after a
    // change may still change what it left: a dot's saved colour).
    const std::size_t seconds = frames.size() / 60;
    EXPECT_LE(wakes, seconds + 3 * changes + 10) << "of " << frames.size() << " frames, " << changes << " changes";
    // A hold ends where the picture changes, not early (a change the picture
    // does not show, such as a transit's state or a hidden shadow's pixel,
    // may end one too).
    EXPECT_GE(heldEndsChanged * 4, heldEnds * 3) << heldEndsChanged << " of " << heldEnds;
  }
}

// Frames that step the sky hold nothing: there every frame is a step of the
// sky. Nor do the first two frames that follow the clock: the first shows
// otherwise than the redraw before it, and the states are not yet kept up
// to date after the second.
TEST_F(HoldRun, SteppedFramesAndTheFirstFramesHoldNothing) {
  session.frames(300);
  run(false, 1.0 / 60);
  ASSERT_EQ(frames.size(), 301u);
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].hold, 0) << "stepped frame " << i;

  TearDown();
  frames.clear();
  session = Session{};
  SetUp();
  session.frames(10);
  run();
  ASSERT_EQ(frames.size(), 11u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(frames[i].hold, 0) << "frame " << i;
  EXPECT_GT(frames[5].hold, 0);
}

// The look-ahead computes the skies ahead on copies: the record, the design
// theory's work fields and the sky shown stay as the frame left them, so the
// state dump of galilean-headless is the same with it.
TEST_F(HoldRun, LookingAheadLeavesTheRecordAsTheFrameLeftIt) {
  for (Theory theory : {Theory::Design, Theory::Modern}) {
    TearDown();
    frames.clear();
    session = Session{};
    SetUp();
    program.source.theory = theory;
    int polls = 0;
    std::string before;
    std::string after;
    atPoll = [&] {
      if (++polls != 8) return;
      before = headless::stateJson(program.state, program.source, program.sky);
      forgetLookAhead(program.hold);
      EXPECT_GT(pictureHoldSeconds(program, view), 0);
      after = headless::stateJson(program.state, program.source, program.sky);
    };
    session.frames(10);
    run();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before, after) << theoryName(theory);
  }
}

}  // namespace
}  // namespace galilean
