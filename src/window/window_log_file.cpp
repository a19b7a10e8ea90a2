// The measurement log of galilean-window-log (see window/window_log.h). It
// costs a counter per frame, a clock reading per changed present, and a scan
// of the framebuffer until something is drawn.
#include "window/window_log.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/console.h"
#include "console/console_harness.h"

namespace galilean::backend::windowlog {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxLoggedKeys = 512;  // bytes of keystrokes the log keeps

constexpr int kMaxPresenterName = 32;  // bytes of the presenter's name the log keeps

constexpr int kMaxLoggedTimes = 256;  // changed presents and key answers the log keeps, each

// Wall-clock times, in Unix seconds, up to kMaxLoggedTimes of them.
struct Times {
  std::array<double, kMaxLoggedTimes> at{};
  int count = 0;
  void add(double seconds) {
    if (count < kMaxLoggedTimes) at[static_cast<std::size_t>(count++)] = seconds;
  }
};

struct Log {
  const char* path = nullptr;  // GALILEAN_WINDOW_LOG; nothing is kept without it
  std::array<char, kMaxPresenterName> presenter{};
  long presents = 0;
  long pacedFrames = 0;  // frames shown by polls, and when the first and last were
  Clock::time_point firstPacedFrame{};
  Clock::time_point lastPacedFrame{};
  Clock::time_point openedAt{};
  bool sawDrawing = false;
  double firstDrawingUnixSeconds = 0;
  std::array<unsigned char, kMaxLoggedKeys> keys{};
  int keyCount = 0;
  Times changedPresents;
  Times keyAnswers;
  bool keyUnanswered = false;  // a keystroke went into the buffer and no present has answered it
};

Log measurements;  // what this run of the window has measured so far

double unixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

void opened() {
  measurements = Log{};
  measurements.path = std::getenv("GALILEAN_WINDOW_LOG");
  if (measurements.path != nullptr && *measurements.path == '\0') measurements.path = nullptr;
  measurements.openedAt = Clock::now();
}

const char* requestedPresenter() {
  const char* name = std::getenv("GALILEAN_WINDOW_PRESENTER");
  return name != nullptr && *name != '\0' ? name : nullptr;
}

void presenterChosen(const char* name) {
  std::snprintf(measurements.presenter.data(), measurements.presenter.size(), "%s", name);
}

// A keystroke is answered by the first present once the program has taken
// it out of the buffer: the frame drawn after it.
void presented(bool changed) {
  ++measurements.presents;
  if (measurements.path == nullptr) return;
  if (changed) measurements.changedPresents.add(unixSeconds());
  if (measurements.keyUnanswered && waitingKeys() == 0) {
    measurements.keyAnswers.add(unixSeconds());
    measurements.keyUnanswered = false;
  }
  if (measurements.sawDrawing) return;
  for (const std::uint8_t p : surface().pixels) {
    if (p != 0) {
      measurements.sawDrawing = true;
      measurements.firstDrawingUnixSeconds = unixSeconds();
      return;
    }
  }
}

void pacedFrame(Clock::time_point at) {
  if (measurements.pacedFrames++ == 0) measurements.firstPacedFrame = at;
  measurements.lastPacedFrame = at;
}

void keyTaken(std::string_view keystroke) {
  if (measurements.path == nullptr) return;
  measurements.keyUnanswered = true;
  for (const char c : keystroke) {
    if (measurements.keyCount < kMaxLoggedKeys) measurements.keys[static_cast<std::size_t>(measurements.keyCount++)] = static_cast<unsigned char>(c);
  }
}

void closed() {
  if (measurements.path == nullptr) return;
  std::FILE* file = std::fopen(measurements.path, "w");
  if (file != nullptr) {
    const double seconds = std::chrono::duration<double>(Clock::now() - measurements.openedAt).count();
    std::fprintf(file, "presenter %s\n", measurements.presenter[0] != '\0' ? measurements.presenter.data() : "none");
    std::fprintf(file, "presents %ld\nseconds %.6f\n", measurements.presents, seconds);
    std::fprintf(file, "paced_frames %ld\npaced_seconds %.6f\n", measurements.pacedFrames,
                 std::chrono::duration<double>(measurements.lastPacedFrame - measurements.firstPacedFrame).count());
    std::fprintf(file, "first_drawing_unix %.6f\n", measurements.sawDrawing ? measurements.firstDrawingUnixSeconds : 0.0);
    std::fprintf(file, "keys");
    for (int i = 0; i < measurements.keyCount; ++i) std::fprintf(file, " %d", measurements.keys[static_cast<std::size_t>(i)]);
    std::fprintf(file, "\n");
    for (const auto& [name, times] : {std::pair{"changed_presents_unix", &measurements.changedPresents},
                                      std::pair{"key_answers_unix", &measurements.keyAnswers}}) {
      std::fprintf(file, "%s", name);
      for (int i = 0; i < times->count; ++i) std::fprintf(file, " %.6f", times->at[static_cast<std::size_t>(i)]);
      std::fprintf(file, "\n");
    }
    std::fclose(file);
  }
  measurements = Log{};
}

}  // namespace galilean::backend::windowlog
