// One keystroke as the keyboard gives it: one character for a text key
// (Escape is 27, Enter 13), two for a function or cursor key (0, then the
// PC scan code), none when no key waits. It is held in place, never on the
// heap, and compares with the text it stands for (key == "y").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace galilean {

struct Keystroke {
  std::array<char, 2> characters{};
  std::uint8_t length = 0;  // 0, 1 or 2

  bool empty() const { return length == 0; }
  std::string_view text() const { return {characters.data(), length}; }
  // The character code the commands go by: the first character's, so 0 for
  // function and cursor keys.
  unsigned char code() const { return static_cast<unsigned char>(characters[0]); }
  // The text key of this one character.
  bool is(char character) const { return length == 1 && characters[0] == character; }
  // The text key of either character (a letter in either case: is('Q', 'q')).
  bool is(char one, char other) const { return is(one) || is(other); }

  friend bool operator==(const Keystroke& key, std::string_view text) { return key.text() == text; }
};

}  // namespace galilean
