// The computer's clock, in Universal Time, for the start dialogue's "now":
// an empty line at the date prompt means today, at the time prompt the
// current time. A fixed instant can stand in for the clock, so that
// sessions that use "now" stay reproducible (galilean-headless --now, tests).
#pragma once

#include <string>
#include <string_view>

namespace galilean {

// A UT instant: the computer's clock reads it in the Gregorian calendar;
// galilean-events also writes its times, rounded to the second, in it (and
// then a date before 1582 October 15 is Julian, as the program converts).
struct UtcInstant {
  int month = 1;  // calendar date
  int day = 1;
  int year = 2000;
  int hour = 0;  // time of day
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// The fixed instant when one is set, else the computer's clock.
UtcInstant currentUtc();
void fixUtc(const UtcInstant& instant);
void releaseUtc();  // back to the computer's clock

// The clock's instant in Julian centuries from J2000.0 (JD 2451545.0), its
// UTC taken as UT as the program takes every instant: the computer's clock
// to the millisecond, or the fixed instant (its date in the program's
// calendar, as the start dialogue would take it typed) moved on by every
// advanceFixedClock since it was fixed.
double clockCenturies();
// Moves a fixed clock on by `seconds`, as time passes for a program that
// runs without the computer's clock (galilean-headless with --now, a frame
// at a time). Nothing happens while the computer's clock is read.
void advanceFixedClock(double seconds);

// "M,D,YYYY,HH.MMSS" (hundredths may follow the seconds: HH.MMSSHU): month
// 1-12, day 1-31, any year from 1 to 9999, hours 0-23, minutes and seconds
// 0-59. False, with the instant unchanged, for anything else.
[[nodiscard]] bool parseUtcInstant(std::string_view text, UtcInstant& instant);

// The clock number of the time of day as it would be typed at the time
// prompt: hours, a point, then two digits each of minutes, seconds and
// hundredths ("9.053007" for 9 h 5 min 30.07 s).
std::string clockNumberText(const UtcInstant& instant);

}  // namespace galilean
