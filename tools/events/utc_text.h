// Instants as the observer reads them: UT calendar dates and times to the second.
#pragma once

#include <string>

#include "calendar/utc_clock.h"

namespace galilean::events {

// The calendar a date is written in.
enum class Calendar {
  Program,             // the program's: Julian before 1582 October 15, Gregorian from then on
  ProlepticGregorian,  // Gregorian for every date, as ISO 8601 and iCalendar take it
};

// wholeSeconds: the instant `centuries` (from J2000.0) as whole seconds from
// 2000 January 1, 0 h UT, rounded to the nearest.
[[nodiscard]] double wholeSeconds(double centuries);

// instantAt: `seconds` (whole, counted as wholeSeconds counts them) as a
// calendar date in `calendar` and a time of day; hundredths are 0.
[[nodiscard]] UtcInstant instantAt(double seconds, Calendar calendar);

// utcTime: instantAt(wholeSeconds(centuries), calendar). The rounding to the
// second may carry into the next day.
[[nodiscard]] UtcInstant utcTime(double centuries, Calendar calendar);

std::string isoText(const UtcInstant& time);       // 2026-12-23T11:27:03Z
std::string dateText(const UtcInstant& time);      // 2026-12-23
std::string clockText(const UtcInstant& time);     // 11:27:03
std::string icsText(const UtcInstant& time);       // 20261223T112703Z

}  // namespace galilean::events
