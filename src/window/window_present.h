// Presenting the framebuffer in the window, scaled (window_present.cpp).
#pragma once

#include <SDL.h>

namespace galilean::backend {

// The largest whole multiple of 640x480 that fits the usable desktop, at least 1.
int windowScale();

// Where the 640x480 picture goes in an output of width x height: a whole
// multiple when it fits, else the largest 4:3 rectangle; centred.
SDL_Rect pictureRect(int width, int height);

// Whether a window with a way to present on it is there.
bool windowReady();

// Shows the framebuffer. `everything` repaints the whole window (first
// frame, exposed, resized); otherwise only the parts that changed are redrawn.
void present(bool everything = false);

}  // namespace galilean::backend
