// The measurement log of galilean-window-log (see console/window_log.h). It
// costs a counter per frame and a scan of the framebuffer until something is
// drawn.
#include "console/window_log.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "console/console_harness.h"

namespace galilean::backend::windowlog {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxLoggedKeys = 512;  // bytes of keystrokes the log keeps

constexpr int kMaxPresenterName = 32;  // bytes of the presenter's name the log keeps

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
};

Log log;

double unixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

void opened() {
  log = Log{};
  log.path = std::getenv("GALILEAN_WINDOW_LOG");
  if (log.path != nullptr && *log.path == '\0') log.path = nullptr;
  log.openedAt = Clock::now();
}

const char* requestedPresenter() {
  const char* name = std::getenv("GALILEAN_WINDOW_PRESENTER");
  return name != nullptr && *name != '\0' ? name : nullptr;
}

void presenterChosen(const char* name) {
  std::snprintf(log.presenter.data(), log.presenter.size(), "%s", name);
}

void presented() {
  ++log.presents;
  if (log.path == nullptr || log.sawDrawing) return;
  for (const std::uint8_t p : surface().pixels) {
    if (p != 0) {
      log.sawDrawing = true;
      log.firstDrawingUnixSeconds = unixSeconds();
      return;
    }
  }
}

void pacedFrame(Clock::time_point at) {
  if (log.pacedFrames++ == 0) log.firstPacedFrame = at;
  log.lastPacedFrame = at;
}

void keyTaken(std::string_view keystroke) {
  if (log.path == nullptr) return;
  for (const char c : keystroke) {
    if (log.keyCount < kMaxLoggedKeys) log.keys[static_cast<std::size_t>(log.keyCount++)] = static_cast<unsigned char>(c);
  }
}

void closed() {
  if (log.path == nullptr) return;
  std::FILE* file = std::fopen(log.path, "w");
  if (file != nullptr) {
    const double seconds = std::chrono::duration<double>(Clock::now() - log.openedAt).count();
    std::fprintf(file, "presenter %s\n", log.presenter[0] != '\0' ? log.presenter.data() : "none");
    std::fprintf(file, "presents %ld\nseconds %.6f\n", log.presents, seconds);
    std::fprintf(file, "paced_frames %ld\npaced_seconds %.6f\n", log.pacedFrames,
                 std::chrono::duration<double>(log.lastPacedFrame - log.firstPacedFrame).count());
    std::fprintf(file, "first_drawing_unix %.6f\n", log.sawDrawing ? log.firstDrawingUnixSeconds : 0.0);
    std::fprintf(file, "keys");
    for (int i = 0; i < log.keyCount; ++i) std::fprintf(file, " %d", log.keys[static_cast<std::size_t>(i)]);
    std::fprintf(file, "\n");
    std::fclose(file);
  }
  log = Log{};
}

}  // namespace galilean::backend::windowlog
