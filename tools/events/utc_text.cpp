#include "utc_text.h"

#include <cmath>
#include <cstdio>

#include "calendar/julian_day.h"
#include "state/constants.h"

namespace galilean::events {

UtcInstant utcTime(double centuries) {
  // Whole seconds from the midnight that begins the day of J2000.0's noon.
  const double seconds = std::round((centuries * constants::kDaysPerCentury + 0.5) * 86400);
  const double days = std::floor(seconds / 86400);
  const double ofDay = seconds - days * 86400;
  // A quarter day in, safely inside the date.
  const CalendarDate date = julianToCalendar(constants::kJ2000 - 0.5 + days + 0.25);
  UtcInstant time;
  time.year = static_cast<int>(date.calendarYear);
  time.month = static_cast<int>(date.calendarMonth);
  time.day = static_cast<int>(date.calendarDay);
  const int whole = static_cast<int>(ofDay);
  time.hour = whole / 3600;
  time.minute = whole / 60 % 60;
  time.second = whole % 60;
  return time;
}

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

double centuriesFromCalendar(double month, double day, double year, double clock) {
  return calendarToJulian(month, day, year, clock).startCenturies;
}

}  // namespace galilean::events
