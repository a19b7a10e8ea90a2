// Floating-point to_chars and from_chars under the program's own names,
// which the number texts and the number reader are written with. Where the
// C++ library has them (__cpp_lib_to_chars) they are its own; Emscripten's
// (libc++ of LLVM 14, the web edition) has only the integer forms, and there
// they are made from the C library's printf and strtod. The results are the
// same: printf and strtod round correctly, and the shortest form is the
// fewest significant digits that read back as the same double.
#pragma once

#include <charconv>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace galilean {

#if defined(__cpp_lib_to_chars)

// scientific or fixed, with the given count of digits after the point.
inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
  return std::to_chars(first, last, value, format, precision);
}

// In the shortest form that reads back as the value.
inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format) {
  return std::to_chars(first, last, value, format);
}

// Plain decimal text (digits, point, exponent, a leading minus sign).
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
  const char* const pattern = format == std::chars_format::fixed ? "%.*f" : "%.*e";
  const int length = std::snprintf(nullptr, 0, pattern, precision, value);
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');  // room for the C string's end
  std::snprintf(text.data(), text.size(), pattern, precision, value);
  std::memcpy(first, text.data(), static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

// Only the scientific form is asked for in the shortest digits.
inline std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format) {
  char buffer[64];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (std::strtod(buffer, nullptr) == value) return toChars(first, last, value, format, precision);
  }
  return toChars(first, last, value, format, 16);
}

// A value beyond the range of a double, or one that is not zero but rounds
// to zero, is out of range; subnormal values are read as they are.
inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  const std::size_t used = static_cast<std::size_t>(end - text.c_str());
  if (used == 0) return {first, std::errc::invalid_argument};
  bool nonZeroDigit = false;
  for (std::size_t i = 0; i < used && text[i] != 'e' && text[i] != 'E'; ++i) {
    nonZeroDigit = nonZeroDigit || (text[i] >= '1' && text[i] <= '9');
  }
  if (std::isinf(read) || (read == 0 && nonZeroDigit)) return {first + used, std::errc::result_out_of_range};
  value = read;
  return {first + used, std::errc()};
}

#endif

}  // namespace galilean
