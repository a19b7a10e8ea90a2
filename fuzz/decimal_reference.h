// An independent reading of the decimal numbers of the typed lines and the
// file fields, for the fuzz targets to compare with: the grammar matched
// character by character, the value from the C library's strtod (correctly
// rounded in glibc, locale "C" in these programs).
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzref {

inline bool digit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix that is a decimal number: optional sign,
// digits with an optional point (at least one digit), then an exponent only
// when it has at least one digit. 0 when the text starts with no number.
inline std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < text.size() && digit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && digit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && digit(text[j])) {
      while (j < text.size() && digit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

struct Reading {
  double value = 0;
  bool overflow = false;  // beyond the largest double
};

// The value of a text that is one whole number by numberLength.
inline Reading readNumber(std::string_view number) {
  const std::string copy(number);
  errno = 0;
  Reading reading;
  reading.value = std::strtod(copy.c_str(), nullptr);
  reading.overflow = errno == ERANGE && std::isinf(reading.value);
  return reading;
}

// Same double, telling +0 from -0.
inline bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace fuzzref
