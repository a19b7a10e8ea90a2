// A long soak of the whole program: seeded random keystrokes for a million
// frames (fewer in the normal build) through the start dialogue (random typed
// lines, garbage among them, the date menu's keys, the Julian Day path and
// quit), every animation key, the eyepiece menu's keys, pauses, Escape and
// new dates, and now and then the window closed. Whenever the program ends
// it is started again.
//
// Held throughout:
//   - call depth: the driver's stack frame stays within a fixed band for the
//     whole run, and stands at the same address at the first frame of every
//     animation, however many frames and new dates came before;
//   - memory: the heap in use (and the resident size) at the first frame of
//     an animation stays the same after warm-up;
//   - in the sanitizer build, no report of AddressSanitizer or
//     UndefinedBehaviorSanitizer (either aborts the run).
// The seed is printed; GALILEAN_SOAK_SEED and GALILEAN_SOAK_FRAMES replay or
// lengthen a run.
//
// Longer than most test files: the key planner, the driver and the checks of
// one soak belong together.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of heap bytes in use (its header comes with
// clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"
#include "control_test_support.h"

#ifndef GALILEAN_SOAK_DEFAULT_FRAMES
#define GALILEAN_SOAK_DEFAULT_FRAMES 1000000
#endif

namespace galilean {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261222;
constexpr int kWarmUpStarts = 40;  // animations before memory is watched

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return std::strtoull(text, nullptr, 10);
}

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

std::size_t residentBytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0;
  unsigned long size = 0;
  unsigned long resident = 0;
  const int got = std::fscanf(file, "%lu %lu", &size, &resident);
  std::fclose(file);
  return got == 2 ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// One keystroke of one or two characters, or none (a poll that finds nothing).
struct Keystroke {
  char text[2] = {0, 0};
  std::uint8_t length = 0;
};

// The keystrokes planned ahead, handed over one per request.
struct KeyQueue {
  static constexpr std::size_t kCapacity = 1024;
  Keystroke keys[kCapacity];
  std::size_t first = 0;
  std::size_t count = 0;

  bool empty() const { return count == 0; }
  void clear() { first = count = 0; }
  void push(Keystroke key) {
    if (count < kCapacity) keys[(first + count++) % kCapacity] = key;
  }
  Keystroke pop() {
    const Keystroke key = keys[first];
    first = (first + 1) % kCapacity;
    --count;
    return key;
  }
};

struct Soak {
  ProgramState* state = nullptr;
  std::mt19937_64 random;
  KeyQueue queue;
  std::uint64_t targetFrames = 0;
  std::uint64_t frames = 0;
  double lastFrameCount = 0;
  bool inAnimation = false;

  // Counts of what happened.
  std::uint64_t starts = 0;
  std::uint64_t restarts = 0;
  std::uint64_t keysPressed = 0;
  std::uint64_t typedLines = 0;
  static constexpr int kKeyKinds = 14;
  std::uint64_t keyKinds[kKeyKinds] = {};  // how often each kind of animation key was planned

  // Call depth.
  std::uintptr_t lowestFrame = UINTPTR_MAX;
  std::uintptr_t highestFrame = 0;
  std::uintptr_t animationFrame = 0;  // at the first frame of the first animation
  std::uint64_t animationFrameMismatches = 0;

  // Memory at the first frame of each animation after warm-up.
  std::size_t lowestHeap = SIZE_MAX;
  std::size_t highestHeap = 0;
  std::size_t residentAfterWarmUp = 0;
  std::size_t highestResident = 0;

  double uniform() { return std::uniform_real_distribution<double>(0, 1)(random); }
  int below(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }

  void key(char c) {
    Keystroke k;
    k.text[0] = c;
    k.length = 1;
    queue.push(k);
  }
  void scanKey(unsigned char code) {
    Keystroke k;
    k.text[0] = 0;
    k.text[1] = static_cast<char>(code);
    k.length = 2;
    queue.push(k);
  }
  void idle(int n) {
    for (int i = 0; i < n; ++i) queue.push(Keystroke{});
  }
  void text(std::string_view characters) {
    for (char c : characters) key(c);
  }
  void enter() {
    key(keys::kEnter);
    ++typedLines;
  }
  void number(long value) {
    char buffer[24];
    text(std::string_view(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%ld", value))));
  }

  // A line of junk: letters, digits, signs, points, commas, blanks, tabs,
  // Backspace and now and then a function key; sometimes longer than the
  // 255 characters a line may hold.
  void garbageLine() {
    static constexpr std::string_view kJunk = "0123456789,,..--++eEabcXYZ \t\x08\x08!\"#%&'()*/:;<=>?@[]^_{|}~";
    const int length = uniform() < 0.1 ? 200 + below(200) : below(24);
    for (int i = 0; i < length; ++i) {
      if (below(40) == 0) {
        scanKey(static_cast<unsigned char>(59 + below(10)));
      } else {
        key(kJunk[static_cast<std::size_t>(below(static_cast<int>(kJunk.size())))]);
      }
    }
    enter();
  }
  void maybeGarbage() {
    while (uniform() < 0.2) garbageLine();
  }
  long year() {
    const double r = uniform();
    if (r < 0.1) return -4000 + below(3000);
    if (r < 0.2) return 3000 + below(5001);
    return 1800 + below(400);
  }

  // What the start dialogue is given the next time it waits with nothing
  // planned: mostly a calendar date, sometimes the Julian Day path, quit or
  // a key the menu does not know.
  void planDialogue() {
    const double r = uniform();
    if (r < 0.01) {
      key(below(2) ? 'Q' : 'q');
      return;
    }
    if (r < 0.03) {
      key(below(2) ? 'J' : 'j');
      maybeGarbage();
      number(1000000 + below(3000000));
      if (below(2)) {
        key('.');
        number(below(100000));
      }
      enter();
      key('x');  // the key that ends the program after the conversion
      return;
    }
    if (r < 0.08) {
      if (below(3) == 0) {
        scanKey(static_cast<unsigned char>(below(256)));
      } else {
        key(static_cast<char>(1 + below(255)));
      }
      return;
    }
    key(below(2) ? 'D' : 'd');
    maybeGarbage();
    number(1 + below(12));
    key(',');
    number(1 + below(28));
    key(',');
    number(year());
    enter();
    maybeGarbage();
    number(below(24));
    key('.');
    number(below(60));
    enter();
    maybeGarbage();
    static constexpr std::string_view kIncrements[] = {"3600", "60", "-86400", "0", "86400",
                                                       "600",  "-3600", "1E5", "2592000", "1"};
    text(kIncrements[below(10)]);
    enter();
    key(below(3) == 0 ? 'y' : 'n');
  }

  // A key of the animation, with what must follow it (the eyepiece menu's
  // choice, the key that ends a pause).
  void planAnimationKey() {
    ++keysPressed;
    const double scale = state->scale;
    const double daysPerFrame = std::fabs(state->stepCenturies) * constants::kDaysPerCentury;
    const int kind = below(kKeyKinds);
    ++keyKinds[kind];
    switch (kind) {
      case 0: key(scale > 16 ? 'M' : (below(2) ? 'Z' : 'z')); break;
      case 1: key(scale < 1e-3 ? 'Z' : (below(2) ? 'M' : 'm')); break;
      case 2: key(below(2) ? 'G' : 'g'); break;
      case 3: key(below(2) ? 'T' : 't'); break;
      case 4: key(daysPerFrame > 2 ? 'S' : (below(2) ? 'F' : 'f')); break;
      case 5: key(below(2) ? 'S' : 's'); break;
      case 6: key(below(2) ? 'B' : 'b'); break;
      case 7: key(below(2) ? 'R' : 'r'); break;
      case 8:
      case 9: {  // the eyepiece menu
        key(below(2) ? 'E' : 'e');
        idle(below(3));
        const int refused = below(3);
        for (int i = 0; i < refused; ++i) {
          if (below(4) == 0) {
            scanKey(static_cast<unsigned char>(below(256)));
          } else {
            key(static_cast<char>('D' + below(17)));  // letters with no eyepiece
          }
        }
        if (below(3) == 0) {
          key(keys::kEscape);
        } else {
          key(static_cast<char>((below(2) ? 'A' : 'a') + below(3)));
        }
        break;
      }
      case 10:
      case 11: {  // a pause and the key that ends it
        if (below(3) == 0) {
          scanKey(static_cast<unsigned char>(below(256)));
        } else {
          static constexpr std::string_view kOthers = "XxYy0123456789 ,.-/\t\r\x08";
          key(kOthers[static_cast<std::size_t>(below(static_cast<int>(kOthers.size())))]);
        }
        idle(below(4));
        key(static_cast<char>(1 + below(255)));
        break;
      }
      case 12:
        if (below(3) != 0) {
          key(keys::kEscape);  // a new date
        } else {
          idle(1);
        }
        break;
      default:
        scanKey(static_cast<unsigned char>(below(256)));  // pauses too
        idle(1);
        key('z');
        break;
    }
  }

  void noteFirstFrame(std::uintptr_t frame) {
    ++starts;
    if (animationFrame == 0) animationFrame = frame;
    if (frame != animationFrame) ++animationFrameMismatches;
    if (starts <= kWarmUpStarts) return;
    const std::size_t heap = heapInUse();
    lowestHeap = std::min(lowestHeap, heap);
    highestHeap = std::max(highestHeap, heap);
    const std::size_t resident = residentBytes();
    if (residentAfterWarmUp == 0) residentAfterWarmUp = resident;
    highestResident = std::max(highestResident, resident);
  }
};

void drive(void* context, bool waiting) {
  Soak& soak = *static_cast<Soak*>(context);
  const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  soak.lowestFrame = std::min(soak.lowestFrame, frame);
  soak.highestFrame = std::max(soak.highestFrame, frame);

  if (waiting) {
    soak.inAnimation = false;
  } else {
    if (!soak.inAnimation) {
      soak.inAnimation = true;
      soak.queue.clear();  // what the dialogue did not take
      soak.lastFrameCount = soak.state->frameCount;
      ++soak.frames;
      soak.noteFirstFrame(frame);
    } else if (soak.state->frameCount != soak.lastFrameCount) {
      soak.lastFrameCount = soak.state->frameCount;
      ++soak.frames;
    }
    if (soak.frames >= soak.targetFrames) {
      requestEnd(0);
      return;
    }
  }

  if (soak.queue.empty()) {
    if (waiting) {
      soak.planDialogue();
    } else if (soak.random() % 200000 == 0) {
      requestEnd(0);  // the window closed in the middle of the animation
      return;
    } else if (soak.random() % 40 == 0) {
      soak.planAnimationKey();
    } else {
      return;  // one more frame
    }
  }
  // A wait cannot return without a key: it passes over planned empty polls.
  while (!soak.queue.empty()) {
    const Keystroke key = soak.queue.pop();
    if (key.length > 0) {
      pushKey(std::string_view(key.text, key.length));
      return;
    }
    if (!waiting) return;
  }
  if (waiting) pushKey("D");
}

TEST(Soak, RandomKeystrokesOverTheWholeProgram) {
  const std::uint64_t seed = environmentNumber("GALILEAN_SOAK_SEED", kDefaultSeed);
  Soak soak;
  soak.targetFrames = environmentNumber("GALILEAN_SOAK_FRAMES", GALILEAN_SOAK_DEFAULT_FRAMES);
  soak.random.seed(seed);
  std::printf("soak seed %" PRIu64 " (GALILEAN_SOAK_SEED), %" PRIu64 " frames (GALILEAN_SOAK_FRAMES)\n", seed,
              soak.targetFrames);
  std::fflush(stdout);

  Program program;

  ProgramState& state = program.state;
  soak.state = &state;
  const auto began = std::chrono::steady_clock::now();
  while (soak.frames < soak.targetFrames) {
    test::prepareState(program);  // start-up's values, the console as at program start
    headless::setDriver(drive, &soak);
    soak.inAnimation = false;
    soak.queue.clear();
    runProgram(program, Step::StartDialogue);
    headless::setDriver(nullptr, nullptr);
    ++soak.restarts;
    ASSERT_LT(soak.restarts, soak.targetFrames) << "the program ends without animating";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::printf("%" PRIu64 " frames in %.1f s (seed %" PRIu64 "): %" PRIu64 " animations, %" PRIu64
              " program starts, %" PRIu64 " animation keys, %" PRIu64 " typed lines\n",
              soak.frames, seconds, seed, soak.starts, soak.restarts, soak.keysPressed, soak.typedLines);
  std::printf("driver frames within %" PRIuPTR " bytes; heap at the first frame %zu to %zu bytes; resident %zu to %zu"
              " bytes\n",
              soak.highestFrame - soak.lowestFrame, soak.lowestHeap, soak.highestHeap, soak.residentAfterWarmUp,
              soak.highestResident);

  EXPECT_GE(soak.frames, soak.targetFrames);
  for (int kind = 0; kind < Soak::kKeyKinds; ++kind) EXPECT_GT(soak.keyKinds[kind], 0u) << "key kind " << kind;
  EXPECT_GT(soak.starts, static_cast<std::uint64_t>(kWarmUpStarts)) << "too few new dates to watch memory";
  EXPECT_GT(soak.restarts, 1u) << "the program never ended by itself";
  // The same depth at the first frame of every animation, and a narrow band
  // of depths over the whole run (dialogue, frames, pauses, the menu).
  EXPECT_EQ(soak.animationFrameMismatches, 0u);
  EXPECT_LT(soak.highestFrame - soak.lowestFrame, 16u * 1024u) << "the call depth grew";
  // No growth of the heap from one animation to the next.
  EXPECT_LE(soak.highestHeap - soak.lowestHeap, 4096u) << "heap in use grew";
  EXPECT_LE(soak.highestResident - soak.residentAfterWarmUp, 16u * 1024u * 1024u) << "resident size grew";
  resetConsole();
}

}  // namespace
}  // namespace galilean
