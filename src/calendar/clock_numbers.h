// Clock numbers: Universal Time written as H.MMSSUU (typed) or H.MM (shown).
#pragma once

#include <string>

namespace galilean {

struct ClockReading {
  double clock = 0;  // H.MM
  std::string text;  // its free form, "0" for zero
};

double fractionalPart(double x);     // fractional part with the sign of x
double clockToHours(double clock);   // decimal hours of a typed clock number
ClockReading hoursToClock(double hours);  // minutes cut, not rounded

}  // namespace galilean
