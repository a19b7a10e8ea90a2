// Key translation of the window (window_keys.cpp): SDL's key events into PC
// keystrokes in the keyboard buffer.
#pragma once

#include <SDL.h>

namespace galilean::backend {

// Keys that give no text: Escape, Enter, Backspace, Tab and the two-character
// keystrokes; Alt+Enter toggles full screen and Ctrl+C ends the program.
void keyDown(const SDL_Keysym& key);

// Text keys (including Space): one keystroke per printable ASCII character;
// other characters have no PC key.
void textInput(const char* text);

}  // namespace galilean::backend
