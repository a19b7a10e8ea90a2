// Julian Day from and to a calendar date with Universal Time.
//
// calendarToJulian
//   in:  month (1-12), day (may carry a fraction of a day), year
//        (astronomical numbering: the year before 1 is 0), utClock (typed
//        clock number H.MMSSUU)
//   out: julianDay (days, with the fraction of the day),
//        startCenturies (Julian centuries of 36525 days from JD 2451545.0)
//
// julianToCalendar
//   in:  julianDay
//   out: calendarMonth, calendarDay (whole), calendarYear, utClock (H.MM),
//        utText (the text of utClock)
//
// Notes
// 1. Dates before 1582 October 15 are in the Julian calendar, dates from it
//    on in the Gregorian calendar; 1582 October 4 is followed by October 15.
//    B is the Gregorian correction: the Julian calendar's leap days of the
//    century years that are not leap years in the Gregorian one.
// 2. January and February count as months 13 and 14 of the year before, so
//    that the leap day falls at the end of the counted year.
// 3. INT is the floor (INT(-1.5) = -2), never truncation toward zero; it is
//    taken with std::floor on doubles and never by a cast to an integer
//    type, so every input, out of the calendar or not finite, is converted
//    without undefined behaviour. Nothing is validated: month 13, day 0 or a
//    negative Julian Day go through the same formulas. julianToCalendar
//    gives true dates for julianDay >= 0.
// 4. The month constants 30.6001 and 122.1 are the single-precision values
//    30.600099563598633 and 122.0999984741211; with whole-day arguments the
//    results are those of the exact decimals.
// 5. The sums are taken in the order written, from the left, so the
//    rounding is always the same.
// 6. The minutes of the clock are cut, not rounded (see hoursToClock): a day
//    fraction a hair below a whole minute shows the minute before.
#include "calendar/julian_day.h"

#include <cmath>
#include <utility>

#include "calendar/clock_numbers.h"
#include "state/constants.h"

namespace galilean {

namespace {

inline constexpr double kMonthDays = double(30.6001f);  // 30.600099563598633
inline constexpr double kYearOffset = double(122.1f);    // 122.0999984741211
inline constexpr double kYearDays = 365.25;
inline constexpr double kGregorianCycleDays = 36524.25;
inline constexpr double kGregorianEpoch = 1867216.25;
inline constexpr double kFirstGregorianDay = 2299161;    // Z of 1582 October 15
inline constexpr double kCalendarEpoch = 1720994.5;

// True when (year, month, day), compared by year, then month, then day, lies
// on or after 1582 October 15.
bool isGregorianDate(double year, double month, double day) {
  if (year != 1582) return year > 1582;
  if (month != 10) return month > 10;
  return day >= 15;
}

}  // namespace

JulianDate calendarToJulian(double month, double day, double year, double utClock) {
  const double hours = clockToHours(utClock);
  const double dayFraction = hours / 24;

  double y = year;
  double m = month;
  if (month < 3) {
    y = year - 1;
    m = month + 12;
  }

  double b = 0;
  if (isGregorianDate(year, month, day)) {
    const double a = std::floor(y / 100);
    b = (2 - a) + std::floor(a / 4);
  }

  const double j0 = std::floor(kYearDays * y) + std::floor(m * kMonthDays + kMonthDays) + day + kCalendarEpoch + b;

  JulianDate date;
  date.startCenturies = (j0 - constants::kJ2000) / constants::kDaysPerCentury + dayFraction / constants::kDaysPerCentury;
  date.julianDay = j0 + dayFraction;
  return date;
}

CalendarDate julianToCalendar(double julianDay) {
  const double x = julianDay + 0.5;
  const double z = std::floor(x);
  const double f = x - z;

  double a = z;
  if (z >= kFirstGregorianDay) {
    const double alpha = std::floor((z - kGregorianEpoch) / kGregorianCycleDays);
    a = z + 1 + (alpha - std::floor(alpha / 4));
  }
  const double b = a + 1524;
  const double c = std::floor((b - kYearOffset) / kYearDays);
  const double d = std::floor(kYearDays * c);
  const double e = std::floor((b - d) / kMonthDays);

  CalendarDate date;
  date.calendarDay = b - d - std::floor(kMonthDays * e);

  ClockReading clock = hoursToClock(f * 24);
  date.utClock = clock.clock;
  date.utText = std::move(clock.text);

  date.calendarMonth = e - 1;
  if (e > 13.5) date.calendarMonth = e - 13;
  date.calendarYear = c - 4716;
  if (date.calendarMonth < 2.5) date.calendarYear = c - 4715;
  return date;
}

}  // namespace galilean
