// The typed line of readNumbers: comma-separated decimal numbers.
//
// A line is split at every comma; each field may have blanks (spaces, tabs)
// around it and must otherwise be one decimal number as scanDecimalNumber
// reads it (sign, digits, point, exponent). The line is refused when
//   - the count of fields differs from the count of variables (an empty
//     line is one empty field, so it is always refused),
//   - a field is empty or holds anything besides its number,
//   - a number lies beyond the range of a double (1e400, -1e999).
// A number too small to be told from zero (1e-400) is taken as zero with its
// sign: it lies within the range of a double and rounds to its nearest one.
//
// The line is checked whole before any variable is written, so a refused
// line leaves them all as they were. Nothing is copied or allocated, so a line
// of any length is safe.
#include "text/typed_line.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "text/decimal_number.h"

namespace galilean {
namespace {

// The value of one field, or false when the field is not a number in range.
bool fieldValue(std::string_view field, double& value) {
  const std::optional<double> number = numberValue(field);
  if (!number) return false;
  value = *number;
  return true;
}

// Calls visit(index, field) for each comma-separated field; stops and gives
// false as soon as visit does.
template <typename Visit>
bool eachField(std::string_view line, Visit visit) {
  std::size_t index = 0;
  for (;;) {
    const std::size_t comma = line.find(',');
    if (!visit(index, line.substr(0, comma))) return false;
    if (comma == std::string_view::npos) return true;
    line.remove_prefix(comma + 1);
    ++index;
  }
}

}  // namespace

bool parseTypedNumbers(std::string_view line, std::span<double> values) {
  if (values.empty()) return false;
  std::size_t fields = 0;
  const bool allNumbers = eachField(line, [&](std::size_t index, std::string_view field) {
    double value = 0;
    fields = index + 1;
    return fields <= values.size() && fieldValue(field, value);
  });
  if (!allNumbers || fields != values.size()) return false;
  eachField(line, [&](std::size_t index, std::string_view field) { return fieldValue(field, values[index]); });
  return true;
}

}  // namespace galilean
