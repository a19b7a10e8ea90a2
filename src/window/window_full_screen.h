// Full screen of the window (window_full_screen.cpp), toggled by Alt+Enter.
#pragma once

namespace galilean::backend {

// Full screen on or off: through the window manager where there is one that
// makes windows full screen, else by the window covering its display.
void toggleFullScreen();

// The window is closed: it no longer covers the display.
void forgetFullScreen();

}  // namespace galilean::backend
