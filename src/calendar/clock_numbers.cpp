// Clock numbers: Universal Time written with the whole hours before the
// decimal point and the minutes as the next two decimals (12.30 is 12 h 30
// min). The typed form may add two decimals of seconds and two of hundredths
// (12.304512 is 12 h 30 min 45.12 s); the shown form stops at the minutes.
#include "calendar/clock_numbers.h"

#include <cmath>
#include <cstddef>

#include "text/number_text.h"

namespace galilean {

// The fractional part of x with the sign of x: 2.75 -> 0.75, -2.75 -> -0.75.
// INT is the floor, taken of the magnitude, so the sign never leaks into it.
double fractionalPart(double x) {
  if (x == 0) return 0;
  const double magnitude = std::fabs(x);
  const double f = magnitude - std::floor(magnitude);
  return x < 0 ? -f : f;
}

namespace {

// The numeric value of the character at position `position` (counted from 1)
// of `text`; 0 beyond the end and for anything that is not a digit.
double digitAt(const std::string& text, std::size_t position) {
  if (position < 1 || position > text.size()) return 0;
  const char c = text[position - 1];
  if (c < '0' || c > '9') return 0;
  return c - '0';
}

}  // namespace

// Decimal hours of a clock number H.MMSSUU.
//
// The minutes, seconds and hundredths are read as digits of the number's
// free-form text, not computed from its binary fraction: 12.3 reads as
// " 12.3" and so as 12 h 30 min, 12.03 as 12 h 3 min, and digits missing at
// the end count as zeros. Minutes and seconds are not limited to 59 (12.75
// is 13 h 15 min).
//
// p is the position of the first digit after the decimal point in the text:
// the text of H is a blank and the digits of H, and the point follows; when
// H is 0 the free form has no zero before the point, so p is one less.
// A negative clock number gives negative hours.
double clockToHours(double clock) {
  const bool negative = clock < 0;
  const double c = std::fabs(clock);
  if (c == 0) return 0;

  const std::string text = numberText(c);
  const double wholeHours = std::floor(c);
  std::size_t p = numberText(wholeHours).size() + 2;
  if (wholeHours < 1) p = p - 1;

  const double minutesDigits = 10 * digitAt(text, p) + digitAt(text, p + 1);
  const double secondsDigits = 10 * digitAt(text, p + 2) + digitAt(text, p + 3);
  const double hundredthsDigits = 10 * digitAt(text, p + 4) + digitAt(text, p + 5);

  const double minutes = (secondsDigits / 60 + minutesDigits) + hundredthsDigits / 6000;
  const double hours = minutes / 60 + wholeHours;
  return negative ? -hours : hours;
}

// The clock number H.MM of a time of day in decimal hours (0 <= h < 24) and
// its free-form text. The minutes are cut, not rounded, and the seconds are
// dropped, so 12.99999 h shows as 12.59 and 12.4999999 h as 12.29. Zero
// gives the clock number 0 and the text "0".
ClockReading hoursToClock(double hours) {
  if (hours == 0) return ClockReading{0, "0"};
  const double wholeHours = std::floor(hours);
  const double minutes = std::floor(60 * fractionalPart(hours));
  const double clock = minutes / 100 + wholeHours;
  return ClockReading{clock, numberText(clock)};
}

}  // namespace galilean
