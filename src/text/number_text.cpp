// The two printed forms of a number: the free form (numberText, behind
// writeNumber) and the fixed patterns (formattedText, behind writeFormatted).
//
// Both run on every frame (the date and the clock of text row 2), so they
// build their text in a buffer on the stack and allocate nothing beyond the
// result string, which for the texts of the running program stays within the
// short-string size.
// The two forms share one file because a value too wide for its pattern
// falls back on the free form's exponent layout.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/double_charconv.h"
#include "text/number_text.h"

namespace galilean {
namespace {

// Free form, with the value v rounded to 16 significant digits:
//
//   sign     "-" for a negative value, otherwise one blank.
//   digits   d1 d2 ... dk, at most 16 of them with no trailing zeros, and the
//            decimal exponent E of d1. They are the shortest digits that read
//            back as v, when 16 or fewer do (8.03 gives "803", 0.07 gives "7");
//            otherwise v rounded to 16 digits (0.1 + 0.2, stored as
//            0.30000000000000004, gives "3"). A stored 8.03 lies a little below
//            8.03, and its own 16 digits, 8.029999999999999, would show a
//            typed time of 8 h 3 min as 8 h 2 min 99.99 s to the clock reading
//            that takes its digits from this text; where the sixteenth digit
//            lies below the precision of the double, the short form is the
//            value to 16 digits just as well.
//   layout   positional for E <= 15: "d1...d(E+1)" "." "rest" with the
//            point left out when nothing follows it, and for E < 0 no zero
//            before the point (".003", ".5"), however small the value: every
//            zero after the point is written out (1e-20 gives
//            " .00000000000000000001"). The clock reading takes the minutes,
//            seconds and hundredths of a clock number from the six characters
//            after the point, so those six must be the number's own decimals;
//            an exponent form (" 1E-20") would put the exponent's digits there
//            and read a typed UT of 1e-20 as 20 s instead of 0 h 0 min 0 s.
//            Above that range: "d1" "." "d2...dk" "E+NN" (the point left out
//            for k = 1), with at least two exponent digits.
//
// Negative zero prints as " 0"; NaN as " NaN", infinities as " Inf", "-Inf".
// The text is at most 341 characters (sign, point, the 323 zeros of the
// smallest doubles and 16 digits); 34 cover every value from 1e-17 on, and
// the texts of the running program are far shorter. It is built in a fixed
// buffer.
constexpr int kSignificantDigits = 16;
constexpr int kHighestPositionalExponent = 15;
constexpr std::size_t kFreeFormCapacity = 352;

// The free form of a finite non-zero value, or, with exponentOnly, the same
// digits always in the exponent layout (the fixed patterns' form for a value
// whose full digits do not fit on its row).
std::string freeForm(double value, bool exponentOnly) {

  // d.ddde+XX: the shortest digits that read back as the value, or, when
  // those are more than 16, d.ddddddddddddddde+XX: the value correctly
  // rounded to 16 significant digits.
  std::array<char, 48> scientific{};
  char* const first = scientific.data();
  char* const last = first + scientific.size();
  const double magnitude = std::fabs(value);
  char* end = toChars(first, last, magnitude, std::chars_format::scientific).ptr;
  std::size_t shortestDigits = 0;
  for (const char* p = first; p != end && *p != 'e'; ++p) shortestDigits += (*p != '.') ? 1 : 0;
  if (shortestDigits > kSignificantDigits) {
    end = toChars(first, last, magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
  }
  const std::string_view sci(first, static_cast<std::size_t>(end - first));

  std::array<char, kSignificantDigits> digits{};
  int count = 0;
  std::size_t i = 0;
  for (; i < sci.size() && sci[i] != 'e'; ++i) {
    if (sci[i] != '.' && count < kSignificantDigits) digits[static_cast<std::size_t>(count++)] = sci[i];
  }
  int exponent = 0;
  bool exponentNegative = false;
  for (++i; i < sci.size(); ++i) {
    if (sci[i] == '-') {
      exponentNegative = true;
    } else if (sci[i] >= '0' && sci[i] <= '9') {
      exponent = exponent * 10 + (sci[i] - '0');
    }
  }
  if (exponentNegative) exponent = -exponent;
  while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;

  std::array<char, kFreeFormCapacity> text{};
  std::size_t length = 0;
  auto put = [&](char c) {
    if (length < text.size()) text[length++] = c;
  };
  put(value < 0 ? '-' : ' ');

  if (!exponentOnly && exponent <= kHighestPositionalExponent) {
    if (exponent >= 0) {
      for (int k = 0; k <= exponent; ++k) put(k < count ? digits[static_cast<std::size_t>(k)] : '0');
      if (count > exponent + 1) {
        put('.');
        for (int k = exponent + 1; k < count; ++k) put(digits[static_cast<std::size_t>(k)]);
      }
    } else {
      put('.');
      for (int k = 0; k < -exponent - 1; ++k) put('0');
      for (int k = 0; k < count; ++k) put(digits[static_cast<std::size_t>(k)]);
    }
  } else {
    put(digits[0]);
    if (count > 1) {
      put('.');
      for (int k = 1; k < count; ++k) put(digits[static_cast<std::size_t>(k)]);
    }
    put('E');
    put(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) put(static_cast<char>('0' + magnitude / 100));
    put(static_cast<char>('0' + magnitude / 10 % 10));
    put(static_cast<char>('0' + magnitude % 10));
  }
  return std::string(text.data(), length);
}

}  // namespace

std::string numberText(double value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  if (value == 0) return " 0";
  return freeForm(value, false);
}

namespace {

// Fixed patterns: each '#' is a digit position, the first '.' places the
// decimal point; any other character of a pattern is ignored.
//
//   1. The magnitude of the value is rounded to as many decimals as there are
//      '#' after the point. Halves are rounded away from zero: 0.125 with two
//      decimals gives 0.13 and 2.5 with none gives 3. (A half can only occur
//      when the value's lowest binary digit is worth exactly 2^-(decimals+1).)
//   2. A negative value keeps its minus sign even when it rounds to zero, so
//      -0.4 through "####" shows "  -0": the sign says on which side of zero
//      the value lies (a Red Spot just past the meridian). The sign takes one
//      digit position. Negative zero has no sign.
//   3. A magnitude below 1 keeps one zero before the point, unless the
//      pattern leaves no digit position for it (".##" gives ".50").
//   4. The text is right-aligned in the pattern's width. A text wider than
//      the pattern is written in full, rounded as in step 1, behind a "%":
//      "###.#" with 999.95 gives "%1000.0", and a grid size after 50 zooms
//      out "%40661950085721072.0", as long as it fits in the room left on
//      its row (what the unit written after it, " Arcsec", leaves of it).
//      Only a value whose full text would not fit there is written behind
//      "%" in the free form's exponent layout ("%1E+300" for 1e300, at most
//      25 characters), so a runaway value and its unit never wrap over the
//      rows below. NaN and the infinities take their words (see below).
//
// The rounded digits are exact (to_chars), so a huge value gives all its
// integer digits, up to 309 of them; the work buffer holds those plus the
// decimals, and only an absurdly long pattern needs the heap.
struct PatternShape {
  std::size_t integerPositions = 0;
  std::size_t decimals = 0;
  bool hasPoint = false;
  std::size_t width() const { return integerPositions + (hasPoint ? 1 : 0) + decimals; }
};

PatternShape shapeOf(std::string_view pattern) {
  PatternShape shape;
  for (const char c : pattern) {
    if (c == '.' && !shape.hasPoint) {
      shape.hasPoint = true;
    } else if (c == '#') {
      ++(shape.hasPoint ? shape.decimals : shape.integerPositions);
    }
  }
  return shape;
}

// True when |value| lies exactly halfway between two neighbours with the
// given number of decimals: |value| x 10^decimals x 2 is then an odd integer,
// which happens exactly when the lowest set bit of |value| is 2^-(decimals+1).
bool isHalfway(double magnitude, std::size_t decimals) {
  if (magnitude == 0 || decimals > 1100) return false;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction x 2^exponent
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int lowestBit = exponent - 53 + std::countr_zero(mantissa);
  return lowestBit == -static_cast<int>(decimals) - 1;
}

// Adds one unit in the last place to a string of decimal digits and points,
// carrying leftwards; returns false when the carry runs out of digits.
bool incrementDigits(char* first, char* last) {
  for (char* p = last; p != first;) {
    --p;
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return true;
    }
    *p = '0';
  }
  return false;
}

// A text too wide for its pattern, written in full behind "%". Built front
// to back by appending: inserting the "%" before a finished string ("%" +
// std::string) moves the whole text, and GCC 12 at -O3 wrongly warns that
// this move may overlap itself (-Wrestrict).
std::string overflowText(std::string_view body) {
  std::string text;
  text.reserve(1 + body.size());
  text.push_back('%');
  text.append(body);
  return text;
}

}  // namespace

// A value that is not a number, or is infinite, has no digits to round:
// "NaN", "Inf" or "-Inf" stands right-aligned in the pattern's width, so a
// runaway value keeps the row's layout; "%" marks it only where even that
// text does not fit.
std::string formattedText(std::string_view pattern, double value, std::size_t room) {
  const PatternShape shape = shapeOf(pattern);
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value)) {
    const std::string_view word = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (word.size() > shape.width()) return overflowText(word);
    std::string text(shape.width() - word.size(), ' ');
    text.append(word);
    return text;
  }
  const bool halfway = isHalfway(magnitude, shape.decimals);
  const std::size_t precision = shape.decimals + (halfway ? 1 : 0);

  // Room for a leading carry digit, 309 integer digits, the point and the decimals.
  constexpr std::size_t kLocalCapacity = 400;
  const std::size_t needed = 1 + 310 + 1 + precision + 8;
  std::array<char, kLocalCapacity> local{};
  std::string heap;
  char* buffer = local.data();
  if (needed > local.size()) {
    heap.resize(needed);
    buffer = heap.data();
  }

  // buffer[0] is kept free for a carry out of the leading digit.
  buffer[0] = '0';
  char* const digitsFirst = buffer + 1;
  const std::to_chars_result converted =
      toChars(digitsFirst, buffer + needed, magnitude, std::chars_format::fixed, static_cast<int>(precision));
  char* digitsLast = converted.ptr;
  char* first = digitsFirst;
  if (halfway) {
    // The conversion with one more decimal is exact and ends in 5: drop the
    // 5 and round the rest up, away from zero.
    --digitsLast;
    if (shape.decimals == 0) --digitsLast;  // the point that stood before the 5
    if (!incrementDigits(digitsFirst, digitsLast)) {
      buffer[0] = '1';
      first = buffer;
    }
  }

  std::size_t integerDigits = 0;
  bool inFraction = false;
  for (const char* p = first; p != digitsLast; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    if (!inFraction) ++integerDigits;
  }
  const bool negative = value < 0;
  const bool belowOne = integerDigits == 1 && *first == '0';

  // The digits as to_chars wrote them ("0.50", "1000.0", "49"), and whether
  // they fit the pattern as they stand or without the zero before the point.
  const std::size_t signWidth = negative ? 1 : 0;
  bool dropZero = false;
  bool fits = signWidth + integerDigits <= shape.integerPositions;
  if (!fits && belowOne && shape.hasPoint && signWidth <= shape.integerPositions) {
    fits = true;
    dropZero = true;
  }
  const char* body = dropZero ? first + 1 : first;
  const std::size_t bodyLength = static_cast<std::size_t>(digitsLast - body);
  // A pattern with a point but no decimals shows the point; to_chars omits it.
  const bool addPoint = shape.hasPoint && shape.decimals == 0;

  std::string text;
  if (fits) {
    text.assign(shape.width(), ' ');
    std::size_t end = text.size();
    if (addPoint) text[--end] = '.';
    const std::size_t start = end - bodyLength;
    text.replace(start, bodyLength, body, bodyLength);
    if (negative) text[start - 1] = '-';
  } else if (const std::size_t fullLength = 1 + signWidth + bodyLength + (addPoint ? 1 : 0); fullLength > room) {
    const std::string exponentForm = freeForm(value, true);
    text.reserve(exponentForm.size() + 1);
    text.push_back('%');
    text.append(exponentForm, exponentForm.front() == ' ' ? 1 : 0);
  } else {
    text.reserve(fullLength);
    text.push_back('%');
    if (negative) text.push_back('-');
    text.append(body, bodyLength);
    if (addPoint) text.push_back('.');
  }
  return text;
}

}  // namespace galilean
