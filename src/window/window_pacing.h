// Frame pacing of the window (window_pacing.cpp).
#pragma once

#include "window/window_state.h"

namespace galilean::backend {

// Refresh rates outside these bounds are taken as not reported.
inline constexpr int kMinRefreshHz = 24;
inline constexpr int kMaxRefreshHz = 500;
inline constexpr int kDefaultRefreshHz = 60;  // where the display reports none (Xvfb)

// One refresh period of the display the window is on.
Clock::duration refreshPeriod();

// After a poll's present: wait for the next display refresh if the present
// did not.
void pace();

// After a wait for a key: the next poll starts a new run of frames.
void restartPacing();

}  // namespace galilean::backend
