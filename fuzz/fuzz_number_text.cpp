// The number texts on arbitrary doubles: the first eight bytes are the value
// as it lies in memory (so NaN, the infinities, subnormals and values of 17 or
// more digits all come up), the next byte picks one of the program's patterns
// ("##.##", "####", "###.#") or, above 2, takes the remaining bytes as a
// pattern of its own. Checked:
//   - the free form: a blank or a minus sign first, only digits, point and
//     exponent after it, at most 34 characters (341 below 1e-17, where
//     every zero after the point is written), and for a finite value a text
//     that reads back within its 16 significant digits (exactly, when 16 or
//     fewer digits suffice for the value);
//   - the fixed pattern: exactly the pattern's width unless the text starts
//     with "%"; the program's patterns give at most a row's 80 characters
//     written in full, or 25 in exponent form; a
//     finite value reads back within the pattern's rounding; "NaN", "Inf" and
//     "-Inf" for the others;
//   - writing both at the cursor keeps the cursor on the 80 by 30 grid.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/console_harness.h"
#include "fuzz_check.h"

namespace {

constexpr std::string_view kPatterns[3] = {"##.##", "####", "###.#"};
constexpr std::size_t kMaxPattern = 64;

double readBack(std::string_view text) {
  const std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

// In extended precision, whose range goes beyond the largest double: the
// largest doubles rounded to 16 digits (1.797693134862316E+308) lie above it.
long double readBackWide(std::string_view text) {
  const std::string copy(text);
  return std::strtold(copy.c_str(), nullptr);
}

// Within 16 significant digits of the value (half a unit of the sixteenth
// digit is at most 5e-16 of it), plus the smallest subnormal.
bool withinSixteenDigits(std::string_view text, double value) {
  const long double back = readBackWide(text);
  const long double v = value;
  return fabsl(back - v) <= 1e-15L * fabsl(v) + 1e-323L;
}

double ulp(double magnitude) {
  return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

// Digits of the shortest text that reads back as the value.
int shortestDigits(double magnitude) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* p = buffer; p != end && *p != 'e'; ++p) digits += (*p >= '0' && *p <= '9') ? 1 : 0;
  return digits;
}

void checkFreeForm(double value) {
  const std::string text = galilean::numberText(value);
  FUZZ_CHECK(!text.empty() && text.size() <= (std::fabs(value) >= 1e-17 || !std::isfinite(value) ? 34u : 341u));
  if (std::isnan(value)) {
    FUZZ_CHECK(text == " NaN");
    return;
  }
  if (std::isinf(value)) {
    FUZZ_CHECK(text == (value < 0 ? "-Inf" : " Inf"));
    return;
  }
  FUZZ_CHECK(text[0] == (value < 0 ? '-' : ' '));
  FUZZ_CHECK(text.find_first_not_of("0123456789.E+-", 1) == std::string::npos);
  FUZZ_CHECK(text.find('-', 1) == std::string::npos || text.find("E-") != std::string::npos);
  if (value == 0) {
    FUZZ_CHECK(text == " 0");
  } else if (shortestDigits(std::fabs(value)) <= 16) {
    FUZZ_CHECK(readBack(text) == value);
  } else {
    FUZZ_CHECK(withinSixteenDigits(text, value));
  }
}

void checkPattern(std::string_view pattern, double value, bool programPattern) {
  std::size_t integerPositions = 0;
  std::size_t decimals = 0;
  bool hasPoint = false;
  for (char c : pattern) {
    if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else if (c == '#') {
      ++(hasPoint ? decimals : integerPositions);
    }
  }
  const std::size_t width = integerPositions + decimals + (hasPoint ? 1 : 0);
  const std::string text = galilean::formattedText(pattern, value, galilean::kTextColumns);
  const bool marked = !text.empty() && text[0] == '%';
  if (!marked) FUZZ_CHECK(text.size() == width);
  const bool exponentForm = marked && text.find('E') != std::string::npos;
  // In full while it fits the row (a text from column 1), else in exponent form.
  if (programPattern) FUZZ_CHECK(text.size() <= static_cast<std::size_t>(galilean::kTextColumns) && (!exponentForm || text.size() <= 25));
  FUZZ_CHECK(text.size() <= width + 1 + 1 + 310 + 1 + decimals + 1);

  std::string_view body(text);
  if (marked) body.remove_prefix(1);
  while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
  if (!std::isfinite(value)) {
    FUZZ_CHECK(body == (std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf")));
    return;
  }
  FUZZ_CHECK(!body.empty());
  FUZZ_CHECK(body.find_first_not_of("0123456789.E+-") == std::string_view::npos);
  const double magnitude = std::fabs(value);
  if (exponentForm) {
    FUZZ_CHECK(withinSixteenDigits(body, value));  // the free form's digits
  } else {
    const double tolerance =
        0.5 * std::pow(10.0, -static_cast<double>(decimals)) * (1 + 1e-12) + 2 * ulp(magnitude) + 1e-323;
    FUZZ_CHECK(std::fabs(readBack(body) - value) <= tolerance);
  }
  const long double back = readBackWide(body);
  if (back != 0) FUZZ_CHECK(std::signbit(back) == std::signbit(value));
}

void checkCursor() {
  const galilean::Surface& screen = galilean::surface();
  FUZZ_CHECK(screen.cursorRow >= 1 && screen.cursorRow <= galilean::kTextRows);
  FUZZ_CHECK(screen.cursorColumn >= 1 && screen.cursorColumn <= galilean::kTextColumns);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  checkFreeForm(value);

  std::string_view pattern = kPatterns[0];
  bool programPattern = true;
  if (size > sizeof(double)) {
    const std::uint8_t pick = data[sizeof(double)];
    if (pick < 3) {
      pattern = kPatterns[pick];
    } else {
      pattern = std::string_view(reinterpret_cast<const char*>(data + 9), size - 9);
      if (pattern.size() > kMaxPattern) pattern = pattern.substr(0, kMaxPattern);
      programPattern = false;
    }
  }
  for (std::string_view p : kPatterns) checkPattern(p, value, true);
  checkPattern(pattern, value, programPattern);

  galilean::moveCursor(2, 70);
  galilean::writeNumber(value);
  checkCursor();
  galilean::writeFormatted(pattern, value);
  checkCursor();
  return 0;
}
