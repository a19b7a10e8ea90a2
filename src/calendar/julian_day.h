// Julian Day from and to calendar date and Universal Time (Julian calendar
// before 1582 October 15, Gregorian from it on).
#pragma once

#include <string>

namespace galilean {

// The Julian Day of a calendar instant, and the same instant in Julian
// centuries from J2000.0.
struct JulianDate {
  double julianDay = 0;
  double startCenturies = 0;
};
JulianDate calendarToJulian(double month, double day, double year, double utClock);

// The calendar date and clock time of a Julian Day.
struct CalendarDate {
  double calendarMonth = 0;
  double calendarDay = 0;
  double calendarYear = 0;
  double utClock = 0;   // H.MM
  std::string utText;   // the text of utClock
};
CalendarDate julianToCalendar(double julianDay);

}  // namespace galilean
