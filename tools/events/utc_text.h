// Instants as the observer reads them: UT calendar dates and times to the second.
#pragma once

#include <string>

#include "calendar/utc_clock.h"

namespace galilean::events {

// utcTime: the instant `centuries` (from J2000.0) as a calendar date (Julian
// before 1582 October 15, Gregorian from then on, as the program converts)
// and a time of day, rounded to the whole second; the rounding may carry
// into the next day; hundredths are 0.
UtcInstant utcTime(double centuries);

std::string isoText(const UtcInstant& time);       // 2026-12-23T11:27:03Z
std::string dateText(const UtcInstant& time);      // 2026-12-23
std::string clockText(const UtcInstant& time);     // 11:27:03
std::string icsText(const UtcInstant& time);       // 20261223T112703Z

// centuriesFromCalendar: the instant of a calendar date and UT clock number
// (H.MM), through the program's own conversion.
double centuriesFromCalendar(double month, double day, double year, double clock);

}  // namespace galilean::events
