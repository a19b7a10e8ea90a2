/*
 * Copies the console's text rows into one string, passing each through visibleText. That function
 * keeps printable ASCII, asks printableSequence about higher bytes, and replaces whatever is
 * refused.
 */
#include "text_dump.h"

#include "console/console.h"
#include "console/console_harness.h"

namespace galilean::headless {
namespace {

constexpr char kStandIn = '?';

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of a printable character at
// the start of `text` (no overlong form, no surrogate, at most U+10FFFF, no
// C1 control), or 0.
std::size_t printableSequence(std::string_view text) {
  // Reads the first byte unchecked, so `text` must not be empty.
  const auto c = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t value = 0;
  // C0 and C1 are left out because they could only begin overlong forms.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    value = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    value = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    value = c & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if (!isContinuation(next)) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Catches overlong forms the lead byte allows: E0 80 80 decodes to 0, below 0x800.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  if (value <= 0x9F) return 0;  // a C1 control
  return length;
}

}  // namespace

std::string visibleText(std::string_view row) {
  std::string out;
  out.reserve(row.size());
  std::size_t at = 0;
  while (at < row.size()) {
    const auto c = static_cast<unsigned char>(row[at]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++at;
      continue;
    }
    const std::size_t length = c >= 0x80 ? printableSequence(row.substr(at)) : 0;
    if (length == 0) {
      out += kStandIn;
      // Skipping just one byte lets a character after a broken sequence survive: E2 followed by
      // "A" gives "?A".
      ++at;
    } else {
      out += row.substr(at, length);
      at += length;
    }
  }
  return out;
}

std::string textDump() {
  std::string dump;
  for (int row = 1; row <= kTextRows; ++row) {
    dump += visibleText(textRow(row));
    dump += '\n';
  }
  return dump;
}

}  // namespace galilean::headless
