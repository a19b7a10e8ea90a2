// Text the user gave, quoted in a message on standard error: a script line,
// an option's value, a field of a configuration file. Whatever its bytes, the
// message stays one short line of plain ASCII that a terminal shows as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace galilean {

// printable: the first `limit` bytes of `text`, with every control byte and
// every byte outside ASCII (escape sequences, NUL, UTF-8) written as \xHH
// (upper-case hexadecimal), and "..." after them when the text was longer.
[[nodiscard]] std::string printable(std::string_view text, std::size_t limit = 80);

}  // namespace galilean
