// Key translation: one table from SDL's scan codes (the key's place on the
// keyboard, whatever the layout) to the PC's keystrokes. Text keys are not in
// it: their characters come from the window system's text input, so Shift and
// keyboard layouts are right. Modifier keys alone give no keystroke.
#include "window/window_keys.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "console/console_harness.h"
#include "window/window_full_screen.h"
#include "window/window_log.h"

namespace galilean::backend {
namespace {

struct KeyTranslation {
  SDL_Scancode scancode;
  unsigned char code;  // the character, or the PC scan code after a 0
  bool extended;       // two characters: 0 and code
  bool keypad;         // only with Num Lock off; with it on the key gives text
};

constexpr std::array<KeyTranslation, 37> kKeyTable = {{
    {SDL_SCANCODE_RETURN, keys::kEnter, false, false},
    {SDL_SCANCODE_KP_ENTER, keys::kEnter, false, false},
    {SDL_SCANCODE_ESCAPE, keys::kEscape, false, false},
    {SDL_SCANCODE_BACKSPACE, keys::kBackspace, false, false},
    {SDL_SCANCODE_TAB, keys::kTab, false, false},
    {SDL_SCANCODE_F1, keys::kF1, true, false},
    {SDL_SCANCODE_F2, keys::kF1 + 1, true, false},
    {SDL_SCANCODE_F3, keys::kF1 + 2, true, false},
    {SDL_SCANCODE_F4, keys::kF1 + 3, true, false},
    {SDL_SCANCODE_F5, keys::kF1 + 4, true, false},
    {SDL_SCANCODE_F6, keys::kF1 + 5, true, false},
    {SDL_SCANCODE_F7, keys::kF1 + 6, true, false},
    {SDL_SCANCODE_F8, keys::kF1 + 7, true, false},
    {SDL_SCANCODE_F9, keys::kF1 + 8, true, false},
    {SDL_SCANCODE_F10, keys::kF1 + 9, true, false},
    {SDL_SCANCODE_F11, keys::kF11, true, false},
    {SDL_SCANCODE_F12, keys::kF12, true, false},
    {SDL_SCANCODE_HOME, keys::kHome, true, false},
    {SDL_SCANCODE_UP, keys::kUp, true, false},
    {SDL_SCANCODE_PAGEUP, keys::kPageUp, true, false},
    {SDL_SCANCODE_LEFT, keys::kLeft, true, false},
    {SDL_SCANCODE_RIGHT, keys::kRight, true, false},
    {SDL_SCANCODE_END, keys::kEnd, true, false},
    {SDL_SCANCODE_DOWN, keys::kDown, true, false},
    {SDL_SCANCODE_PAGEDOWN, keys::kPageDown, true, false},
    {SDL_SCANCODE_INSERT, keys::kInsert, true, false},
    {SDL_SCANCODE_DELETE, keys::kDelete, true, false},
    // The keypad with Num Lock off is the PC's second set of cursor keys.
    {SDL_SCANCODE_KP_7, keys::kHome, true, true},
    {SDL_SCANCODE_KP_8, keys::kUp, true, true},
    {SDL_SCANCODE_KP_9, keys::kPageUp, true, true},
    {SDL_SCANCODE_KP_4, keys::kLeft, true, true},
    {SDL_SCANCODE_KP_6, keys::kRight, true, true},
    {SDL_SCANCODE_KP_1, keys::kEnd, true, true},
    {SDL_SCANCODE_KP_2, keys::kDown, true, true},
    {SDL_SCANCODE_KP_3, keys::kPageDown, true, true},
    {SDL_SCANCODE_KP_0, keys::kInsert, true, true},
    {SDL_SCANCODE_KP_PERIOD, keys::kDelete, true, true},
}};

void take(std::string_view keystroke) {
  if (pushKey(keystroke)) windowlog::keyTaken(keystroke);
}

}  // namespace

void keyDown(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool numLock = (key.mod & KMOD_NUM) != 0;
  if (alt && (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER)) {
    toggleFullScreen();
    return;
  }
  if (ctrl && key.sym == SDLK_c) {
    requestEnd(0);  // as closing the window
    return;
  }
  for (const KeyTranslation& entry : kKeyTable) {
    if (entry.scancode != key.scancode || (entry.keypad && numLock)) continue;
    const char keystroke[2] = {0, static_cast<char>(entry.code)};
    take(entry.extended ? std::string_view(keystroke, 2) : std::string_view(keystroke + 1, 1));
    return;
  }
}

void textInput(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c >= ' ' && *c <= '~') take(std::string_view(c, 1));
  }
}

}  // namespace galilean::backend
