// Frame pacing: a poll presents and then waits for the next display refresh.
// With a display that blocks in present (vsync) the present itself is the
// wait. Where present returns at once (Xvfb, the window surface, a minimised
// window, a driver without vsync) the frame comes much sooner than one
// refresh period after the last one, and we sleep to a steady clock at the
// display's rate (kDefaultRefreshHz when it reports none). Measured on every
// frame, so it also follows a window that is minimised and restored.
#include "window/window_pacing.h"

#include <thread>

#include "window/window_log.h"

namespace galilean::backend {
namespace {

// A frame that comes at least this part of a period after the last was paced
// by the display (or by slow work) and needs no sleep.
constexpr int kPacedNumerator = 3;
constexpr int kPacedDenominator = 4;

}  // namespace

Clock::duration refreshPeriod() {
  SDL_DisplayMode mode{};
  int hz = kDefaultRefreshHz;
  const int display = windowState.window ? SDL_GetWindowDisplayIndex(windowState.window) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate >= kMinRefreshHz &&
      mode.refresh_rate <= kMaxRefreshHz) {
    hz = mode.refresh_rate;
  }
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

void pace() {
  const Clock::time_point now = Clock::now();
  if (windowState.havePacedFrame && now < windowState.lastFrame + windowState.period * kPacedNumerator / kPacedDenominator) {
    std::this_thread::sleep_until(windowState.lastFrame + windowState.period);
    windowState.lastFrame += windowState.period;
  } else {
    windowState.lastFrame = now;
    windowState.havePacedFrame = true;
  }
  windowlog::pacedFrame(windowState.lastFrame);
}

void restartPacing() { windowState.havePacedFrame = false; }

}  // namespace galilean::backend
