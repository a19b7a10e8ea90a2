/*
 * Turns a time in centuries from J2000.0 into a calendar date and clock time, and prints those
 * fields as text. Rounding to a whole second comes before the split into day and time of day, so a
 * carry reaches the minute, hour and date together and no text shows 60 seconds.
 */
#include "utc_text.h"

#include <cmath>
#include <cstdio>

#include "calendar/julian_day.h"
#include "calendar/proleptic_gregorian.h"
#include "state/constants.h"

namespace galilean::events {

// J2000.0 falls at noon, so half a day is added to count from midnight: 0 centuries gives 43200.
double wholeSeconds(double centuries) { return std::round((centuries * constants::kDaysPerCentury + 0.5) * 86400); }

UtcInstant instantAt(double seconds, Calendar calendar) {
  // Floor, not truncation, keeps the time of day from 0 to 86399 before 2000 too: -1 gives day -1
  // and 86399, which is 23:59:59.
  const double days = std::floor(seconds / 86400);
  const double ofDay = seconds - days * 86400;
  // A quarter day in, safely inside the date.
  const double julianDay = constants::kJ2000 - 0.5 + days + 0.25;
  UtcInstant time;
  if (calendar == Calendar::Program) {
    const CalendarDate date = julianToCalendar(julianDay);
    time.year = static_cast<int>(date.calendarYear);
    time.month = static_cast<int>(date.calendarMonth);
    time.day = static_cast<int>(date.calendarDay);
  } else {
    const GregorianDate date = gregorianDate(julianDay);
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
  }
  const int whole = static_cast<int>(ofDay);
  time.hour = whole / 3600;
  time.minute = whole / 60 % 60;
  time.second = whole % 60;
  return time;
}

UtcInstant utcTime(double centuries, Calendar calendar) { return instantAt(wholeSeconds(centuries), calendar); }

namespace {
std::string formatted(const char* pattern, int a, int b, int c) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
  return buffer;
}
}  // namespace

std::string dateText(const UtcInstant& t) { return formatted("%04d-%02d-%02d", t.year, t.month, t.day); }
std::string clockText(const UtcInstant& t) { return formatted("%02d:%02d:%02d", t.hour, t.minute, t.second); }
std::string isoText(const UtcInstant& t) { return dateText(t) + "T" + clockText(t) + "Z"; }
std::string icsText(const UtcInstant& t) {
  return formatted("%04d%02d%02d", t.year, t.month, t.day) + "T" + formatted("%02d%02d%02d", t.hour, t.minute, t.second) +
         "Z";
}

}  // namespace galilean::events
