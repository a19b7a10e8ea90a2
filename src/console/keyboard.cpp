// The keyboard buffer: first in, first out, 16 keystrokes, as on a PC; a
// key pressed while it is full is dropped. A keystroke is one character, or
// two with the first 0 and the second the PC scan code.
#include "console/keyboard.h"

#include <array>
#include <cstdint>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/console_backend.h"

namespace galilean {
namespace {

struct KeyBuffer {
  std::array<Keystroke, kKeyboardSlots> slots{};
  int first = 0;  // the oldest keystroke
  int count = 0;
};

KeyBuffer buffer;

// The oldest keystroke, or an empty one when none waits.
Keystroke popKey() {
  if (buffer.count == 0) {
    return {};
  }
  const Keystroke key = buffer.slots[buffer.first];
  buffer.first = (buffer.first + 1) % kKeyboardSlots;
  --buffer.count;
  return key;
}

}  // namespace

bool pushKey(std::string_view keystroke) {
  const bool wellFormed = keystroke.size() == 1 || (keystroke.size() == 2 && keystroke[0] == '\0');
  if (!wellFormed || buffer.count == kKeyboardSlots) {
    return false;
  }
  Keystroke& slot = buffer.slots[(buffer.first + buffer.count) % kKeyboardSlots];
  slot.length = static_cast<std::uint8_t>(keystroke.size());
  slot.characters[0] = keystroke[0];
  slot.characters[1] = keystroke.size() == 2 ? keystroke[1] : '\0';
  ++buffer.count;
  return true;
}

int waitingKeys() { return buffer.count; }

void resetKeyboard() { buffer = KeyBuffer{}; }

Keystroke pollKey() {
  if (programEnding()) {
    return {};
  }
  backend::poll();
  if (programEnding()) {
    return {};
  }
  return popKey();
}

Keystroke waitKey() {
  while (!programEnding()) {
    if (buffer.count > 0) {
      return popKey();
    }
    backend::wait();
  }
  return {};
}

}  // namespace galilean
