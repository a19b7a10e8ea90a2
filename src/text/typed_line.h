// The typed line of readNumbers: comma-separated decimal numbers.
#pragma once

#include <span>
#include <string_view>

namespace galilean {

// True when the line holds exactly values.size() fields, each a decimal number
// (optional sign, digits, point, exponent; blanks around a field allowed)
// whose value lies within the range of a double. Only then are the values written.
[[nodiscard]] bool parseTypedNumbers(std::string_view line, std::span<double> values);

}  // namespace galilean
