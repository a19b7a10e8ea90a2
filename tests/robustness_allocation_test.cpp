// Nothing is allocated while the program animates. Global operator new is
// replaced in this program by a counting version; a session runs the start
// dialogue, then more than ten thousand frames with every animation key on
// the way (zoom in and out, the grid on and off, trails, faster, slower, back
// up, scale reset, a pause and the key that ends it, the eyepiece menu with a
// choice and with Escape), then Escape, a new date and more frames. Counting
// runs from the first poll of each animation to its Escape; the driver itself
// hands over keystrokes from a list built beforehand and allocates nothing.
// When an allocation is seen, the first few call stacks are printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "allocation_counter.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"
#include "control_test_support.h"


namespace galilean {
namespace {

// Keystrokes handed over one per request; an empty entry is a poll that finds
// nothing. Counting starts at the first poll of an animation (a poll, not a
// wait of the dialogue) and stops when Escape is handed over.
struct CountingDriver {
  ProgramState* state = nullptr;
  std::vector<std::string> keys;
  std::size_t next = 0;
  long animationPolls = 0;
  long animations = 0;
  // Checkpoints: the scale and step seen at the poll after an entry index.
  std::vector<std::size_t> checkpointAt;
  std::vector<double> checkpointScale;
  std::vector<double> checkpointStep;
  std::vector<std::int16_t> checkpointTrails;
  std::size_t checkpointsSeen = 0;
  // Entries whose keystroke leaves the animation (Escape to a new date).
  std::vector<std::size_t> leaving;

  void idle(int frames) { keys.insert(keys.end(), static_cast<std::size_t>(frames), std::string()); }
  void press(std::string keystroke) { keys.push_back(std::move(keystroke)); }
  void type(std::string_view line) {
    for (char c : line) keys.emplace_back(1, c);
    keys.emplace_back(1, keys::kEnter);
  }
  void startDate(std::string_view date, std::string_view seconds) {
    press("D");
    type(date);
    type("0");
    type(seconds);
    press("n");
  }
  // Marks the poll after the entries pushed so far, to read the view there.
  void checkpoint() { checkpointAt.push_back(keys.size()); }
  void leave() {
    leaving.push_back(keys.size());
    press("\x1b");
  }
};

void drive(void* context, bool waiting) {
  CountingDriver& d = *static_cast<CountingDriver*>(context);
  if (!waiting) {
    if (!test::watchingAllocations()) ++d.animations;
    test::watchAllocations(true);
    ++d.animationPolls;
    if (d.checkpointsSeen < d.checkpointAt.size() && d.next == d.checkpointAt[d.checkpointsSeen]) {
      d.checkpointScale[d.checkpointsSeen] = d.state->scale;
      d.checkpointStep[d.checkpointsSeen] = d.state->stepCenturies;
      d.checkpointTrails[d.checkpointsSeen] = static_cast<std::int16_t>(d.state->trailsOn);
      ++d.checkpointsSeen;
    }
  }
  if (d.next >= d.keys.size()) {
    test::watchAllocations(false);
    requestEnd(0);
    return;
  }
  for (std::size_t at : d.leaving)
    if (at == d.next) test::watchAllocations(false);
  const std::string& key = d.keys[d.next++];
  if (!key.empty()) pushKey(key);
}

TEST(AnimationAllocation, TenThousandFramesWithEveryKeyAllocateNothing) {
  Program program;
  ProgramState& state = program.state;
  test::prepareState(program);
  CountingDriver d;
  d.state = &state;
  // One day a frame: a full redraw every nineteen or twenty frames.
  d.startDate("12,16,1992", "86400");
  d.idle(400);
  const double start = state.scale;
  // Every animation key, then a stretch of frames, twice over.
  const std::vector<std::vector<std::string>> presses = {
      {"Z"}, {"M"}, {"G"}, {"G"}, {"T"}, {"F"}, {"S"}, {"B"}, {"R"}, {"b"}, {"T"}, {"z"},
      {"X", "", "", "", "Z"},       // pause, three empty polls, the key that ends it
      {std::string{'\0', 59}, "", "x"},  // F1 pauses too; x ends the pause
      {"E", "A"},                    // the eyepiece menu, first eyepiece
      {"E", "?", "\x1b"},            // a refused key, then Escape
      {"g"}, {"m"}, {"f"}, {"s"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& keys : presses) {
      for (const std::string& k : keys) d.press(k);
      d.checkpoint();
      d.idle(240);
    }
  }
  d.leave();
  d.startDate("3,15,2100", "-3600");
  d.idle(200);
  d.press("Z");
  d.idle(200);
  d.press("E");
  d.press("c");
  d.checkpoint();
  d.idle(5);
  d.checkpointScale.assign(d.checkpointAt.size(), 0);
  d.checkpointStep.assign(d.checkpointAt.size(), 0);
  d.checkpointTrails.assign(d.checkpointAt.size(), 0);

  test::resetWatchedAllocations();
  d.next = 0;
  headless::setDriver(drive, &d);
  runProgram(program, Step::StartDialogue);
  headless::setDriver(nullptr, nullptr);
  test::watchAllocations(false);
  const long allocations = test::watchedAllocations();

  std::printf("%ld animation polls in %ld animations, %ld heap allocations\n", d.animationPolls, d.animations,
              allocations);
  EXPECT_EQ(d.next, d.keys.size()) << "the session ended early";
  EXPECT_EQ(d.animations, 2);
  EXPECT_GE(d.animationPolls, 10000);
  EXPECT_EQ(allocations, 0) << "heap allocations while animating";
  if (allocations != 0) test::printWatchedAllocationStacks();

  // The keys did what they do: read the view at the poll after each press.
  ASSERT_EQ(d.checkpointsSeen, d.checkpointAt.size());
  const double day = 86400 / constants::kSecondsPerCentury;
  EXPECT_EQ(d.checkpointScale[0], 2 * start);       // Z
  EXPECT_EQ(d.checkpointScale[1], start);           // M
  EXPECT_EQ(d.checkpointTrails[4], 1);              // T
  EXPECT_EQ(d.checkpointStep[5], 2 * day);          // F
  EXPECT_EQ(d.checkpointStep[6], day);              // S
  EXPECT_EQ(d.checkpointStep[7], -day);             // B
  EXPECT_EQ(d.checkpointScale[8], constants::kResetScale);  // R
  EXPECT_EQ(d.checkpointStep[9], day);              // b
  EXPECT_EQ(d.checkpointTrails[10], 0);             // T
  EXPECT_EQ(d.checkpointScale[11], 2 * constants::kResetScale);  // z
  EXPECT_EQ(d.checkpointScale[12], 2 * constants::kResetScale);  // the key after a pause does nothing
  EXPECT_NE(d.checkpointScale[14], d.checkpointScale[13]);       // E A rescales
  EXPECT_EQ(d.checkpointScale[15], d.checkpointScale[14]);       // E then Escape keeps the scale
  // The last eyepiece choice, the third entry, stands on row 18.
  EXPECT_EQ(textRow(18), "Test 15 mm");
  EXPECT_NEAR(d.checkpointScale.back(), 300 / (68 * 3600 / (2032.0 / 15) * program.sky.jupiterDistance), 1e-12);
}

}  // namespace
}  // namespace galilean
