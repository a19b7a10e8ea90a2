// The leading decimal number of a piece of text, as the typed lines and the
// configuration files write their numbers: an optional sign, digits with an
// optional decimal point (at least one digit in all), and an optional
// exponent (e or E, an optional sign, at least one digit). Nothing else is a
// number: no blanks inside, no "inf", "nan" or hexadecimal forms.
//
// The conversion is from_chars (fromChars, double_charconv.h), so it is
// correctly rounded and does not depend on the locale.
//
// Range: a value whose magnitude lies beyond the largest double (about
// 1.8e308) is an overflow; it is given as plus or minus infinity and flagged,
// so each caller decides (the typed line refuses it, the file fields keep the
// infinity). A non-zero value too small for the smallest subnormal double
// (about 4.9e-324) is no error: it rounds to zero with its sign, as every
// other value rounds to its nearest double.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "text/blanks.h"
#include "text/double_charconv.h"

namespace galilean {

struct DecimalScan {
  std::size_t length = 0;  // characters of the number; 0 when the text starts with none
  double value = 0;
  bool overflow = false;  // magnitude beyond the range of a double; value is then +-infinity
};

inline bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

inline DecimalScan scanDecimalNumber(std::string_view text) {
  DecimalScan scan;
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = i < n && text[i] == '-';
  const bool hasSign = i < n && (text[i] == '-' || text[i] == '+');
  if (hasSign) ++i;

  // Mantissa. leadExponent is the decimal exponent of the first non-zero
  // digit, counted while scanning; it tells an overflow from an underflow.
  long long leadExponent = 0;
  bool sawNonZero = false;
  std::size_t digits = 0;
  std::size_t integerDigits = 0;
  while (i < n && isDecimalDigit(text[i])) {
    if (sawNonZero) {
      ++leadExponent;
    } else if (text[i] != '0') {
      sawNonZero = true;
    }
    ++i;
    ++digits;
    ++integerDigits;
  }
  if (i < n && text[i] == '.') {
    std::size_t fraction = 0;
    std::size_t j = i + 1;
    while (j < n && isDecimalDigit(text[j])) {
      if (!sawNonZero && text[j] != '0') {
        sawNonZero = true;
        leadExponent = -static_cast<long long>(fraction) - 1;
      }
      ++j;
      ++fraction;
    }
    if (integerDigits + fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  if (digits == 0) return scan;  // no number here

  // Exponent, taken only when at least one digit follows the e.
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponentNegative = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      exponentNegative = text[j] == '-';
      ++j;
    }
    if (j < n && isDecimalDigit(text[j])) {
      while (j < n && isDecimalDigit(text[j])) {
        if (exponent < 1000000000) exponent = exponent * 10 + (text[j] - '0');  // saturates
        ++j;
      }
      if (exponentNegative) exponent = -exponent;
      i = j;
    }
  }
  scan.length = i;

  // from_chars takes no plus sign; a minus sign it reads itself.
  const char* first = text.data() + ((hasSign && !negative) ? 1 : 0);
  const char* last = text.data() + i;
  double value = 0;
  const std::from_chars_result result = fromChars(first, last, value);
  if (result.ec == std::errc::result_out_of_range) {
    if (sawNonZero && leadExponent + exponent >= 0) {
      scan.overflow = true;
      value = std::numeric_limits<double>::infinity();
    } else {
      value = 0;
    }
    if (negative) value = -value;
  } else if (result.ec != std::errc() || result.ptr != last) {
    // Cannot happen for text of the form checked above; refuse it all the same.
    return DecimalScan{};
  }
  scan.value = value;
  return scan;
}

// numberValue: the value of a field that is one decimal number and nothing
// else, blanks (spaces, tabs) around it allowed, as a typed line's fields
// and galilean-events' options are read; nothing for an empty field, one
// with anything besides its number, or a number beyond the range of a
// double (1e400).
[[nodiscard]] inline std::optional<double> numberValue(std::string_view field) {
  const std::string_view number = trimBlanks(field);
  if (number.empty()) return std::nullopt;
  const DecimalScan scan = scanDecimalNumber(number);
  if (scan.length != number.size() || scan.overflow) return std::nullopt;
  return scan.value;
}

}  // namespace galilean
