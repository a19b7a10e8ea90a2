// The proleptic Gregorian calendar: the Gregorian rules carried back before
// the reform of 1582, as ISO 8601 and iCalendar (RFC 5545) write every date.
// The program's own calendar (julian_day.h) is Julian before 1582 October 15.
#pragma once

namespace galilean {

struct GregorianDate {
  int year = 2000;  // astronomical numbering: the year before 1 is 0
  int month = 1;
  int day = 1;
};

// gregorianDate: the date, in the proleptic Gregorian calendar, of the day
// (0 h to 24 h UT) that holds Julian Day `julianDay`.
//
// gregorianJulianDay: the Julian Day of 0 h UT of a date of the proleptic
// Gregorian calendar (it ends in .5).
//
// Notes
// 1. The days are counted by the standard library's civil calendar
//    (std::chrono::year_month_day), which is the proleptic Gregorian one;
//    its day 0 is 1970 January 1, JD 2440587.5 at 0 h.
// 2. From 1582 October 15 on (JD 2299160.5) the dates are those of
//    julianToCalendar; before, they run ahead of the Julian calendar's by
//    the dropped leap days: 10 days in 1582 (Julian October 4 is Gregorian
//    October 14), 2 days in year 1 (Julian January 3 of year 1 is Gregorian
//    0001-01-01, JD 1721425.5), -38 days at JD 0 (Julian -4712 January 1
//    is Gregorian -4713 November 24).
// 3. gregorianDate is defined within 11 million days of 1970 (years -28147
//    to 32087, inside the library's -32767 to 32767); beyond, and for a
//    Julian Day that is not finite, it gives 2000 January 1. gregorianJulianDay takes a valid date (month 1-12, day
//    1 to the month's length); for any other its result is unspecified.
[[nodiscard]] GregorianDate gregorianDate(double julianDay);
[[nodiscard]] double gregorianJulianDay(int year, int month, int day);

}  // namespace galilean
