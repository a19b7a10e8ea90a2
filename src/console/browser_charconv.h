// Floating-point to_chars and from_chars for the web edition. Emscripten's
// C++ library (libc++ of LLVM 14) has only the integer forms, so the web
// build includes this header in every file (-include, cmake/web.cmake).
// The results are the same as the native library's: the C library's printf
// and strtod round correctly, and the shortest form is the fewest
// significant digits that read back as the same double.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

// scientific or fixed, with the given count of digits after the point.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  const char* const pattern = format == chars_format::fixed ? "%.*f" : "%.*e";
  const int length = std::snprintf(nullptr, 0, pattern, precision, value);
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');  // room for the C string's end
  std::snprintf(text.data(), text.size(), pattern, precision, value);
  std::memcpy(first, text.data(), static_cast<std::size_t>(length));
  return {first + length, errc()};
}

// scientific, in the shortest form that reads back as the value.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  char buffer[64];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (std::strtod(buffer, nullptr) == value) return to_chars(first, last, value, format, precision);
  }
  return to_chars(first, last, value, format, 16);
}

// Plain decimal text (digits, point, exponent, a leading minus sign). A
// value beyond the range of a double, or one that is not zero but rounds to
// zero, is out of range; subnormal values are read as they are.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const std::string text(first, last);
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  const std::size_t used = static_cast<std::size_t>(end - text.c_str());
  if (used == 0) return {first, errc::invalid_argument};
  bool nonZeroDigit = false;
  for (std::size_t i = 0; i < used && text[i] != 'e' && text[i] != 'E'; ++i) {
    nonZeroDigit = nonZeroDigit || (text[i] >= '1' && text[i] <= '9');
  }
  if (std::isinf(read) || (read == 0 && nonZeroDigit)) return {first + used, errc::result_out_of_range};
  value = read;
  return {first + used, errc()};
}

}  // namespace std
