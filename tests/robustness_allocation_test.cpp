// Nothing is allocated while the program animates. Global operator new is
// replaced in this program by a counting version; a session runs the start
// dialogue, then more than ten thousand frames with every animation key on
// the way (zoom in and out, the grid on and off, trails, faster, slower, back
// up, scale reset, a pause and the key that ends it, the eyepiece menu with a
// choice and with Escape), then Escape, a new date and more frames. Counting
// runs from the first poll of each animation to its Escape; the driver itself
// hands over keystrokes from a list built beforehand and allocates nothing.
// When an allocation is seen, the first few call stacks are kept and printed.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "control_test_support.h"

namespace {

bool counting = false;
long allocations = 0;

// Call stacks of the first allocations seen while counting.
constexpr int kKeptStacks = 4;
constexpr int kStackDepth = 24;
void* stacks[kKeptStacks][kStackDepth];
int stackDepths[kKeptStacks];

void noteAllocation() {
  if (!counting) return;
  if (allocations < kKeptStacks) {
    counting = false;  // backtrace must not count itself
    stackDepths[allocations] = backtrace(stacks[allocations], kStackDepth);
    counting = true;
  }
  ++allocations;
}

void* allocate(std::size_t size) {
  noteAllocation();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  noteAllocation();
  const auto align = static_cast<std::size_t>(alignment);
  if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace

// The replacements allocate with malloc and free with free, a pairing the
// compiler's check for mismatched new and delete cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  noteAllocation();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  noteAllocation();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
    if (!counting) ++d.animations;
    counting = true;
    ++d.animationPolls;
    if (d.checkpointsSeen < d.checkpointAt.size() && d.next == d.checkpointAt[d.checkpointsSeen]) {
      d.checkpointScale[d.checkpointsSeen] = d.state->scale;
      d.checkpointStep[d.checkpointsSeen] = d.state->stepCenturies;
      d.checkpointTrails[d.checkpointsSeen] = static_cast<std::int16_t>(d.state->trailsOn);
      ++d.checkpointsSeen;
    }
  }
  if (d.next >= d.keys.size()) {
    counting = false;
    requestEnd(0);
    return;
  }
  for (std::size_t at : d.leaving)
    if (at == d.next) counting = false;
  const std::string& key = d.keys[d.next++];
  if (!key.empty()) pushKey(key);
}

void printStacks() {
  for (int i = 0; i < kKeptStacks && i < allocations; ++i) {
    std::fprintf(stderr, "allocation %d while animating:\n", i + 1);
    backtrace_symbols_fd(stacks[i], stackDepths[i], STDERR_FILENO);
  }
}

TEST(AnimationAllocation, TenThousandFramesWithEveryKeyAllocateNothing) {
  ProgramState state;
  test::prepareState(state);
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

  // Warm up backtrace, which loads its unwinder on first use.
  void* warm[2];
  backtrace(warm, 2);

  allocations = 0;
  d.next = 0;
  headless::setDriver(drive, &d);
  runProgram(state, Step::StartDialogue);
  headless::setDriver(nullptr, nullptr);
  counting = false;

  std::printf("%ld animation polls in %ld animations, %ld heap allocations\n", d.animationPolls, d.animations,
              allocations);
  EXPECT_EQ(d.next, d.keys.size()) << "the session ended early";
  EXPECT_EQ(d.animations, 2);
  EXPECT_GE(d.animationPolls, 10000);
  EXPECT_EQ(allocations, 0) << "heap allocations while animating";
  if (allocations != 0) printStacks();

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
  EXPECT_NEAR(d.checkpointScale.back(), 300 / (68 * 3600 / (2032.0 / 15) * state.jupiterDistance), 1e-12);
}

}  // namespace
}  // namespace galilean
