// The small set of hooks a console backend provides. Exactly one backend is
// linked into each program: window_backend.cpp (SDL2) into `galilean`,
// headless_backend.cpp into the tests and `galilean-headless`. No virtual
// functions: the linker picks the implementation.
#pragma once

// Every backend reads the surface and feeds the keyboard buffer.
#include "console/console_harness.h"

namespace galilean::backend {

// setGraphicsMode: make the 640x480 screen visible (open the window the first time).
void open();

// pollKey, before it looks at the keyboard buffer: show the framebuffer, wait
// for the next display refresh, and move new keystrokes into the buffer with
// pushKey. Never blocks for longer than one refresh, except where no refresh
// can change the picture (pollPurpose, takePictureHold): in the pause it may
// sleep until a keystroke, and while the picture of frames that follow the
// clock holds, until the hold ends or a keystroke comes.
void poll();

// waitKey and readNumbers, while the keyboard buffer is empty: show the
// framebuffer and sleep until a keystroke (or the end of the program) arrives.
void wait();

// Once, when the program has ended.
void close();

// resetConsole, after the console's own parts are back at their start: drop
// whatever the backend keeps of the session before (tests and whole sessions
// run one after another in one process).
void reset();

}  // namespace galilean::backend
