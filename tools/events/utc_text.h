// Instants as the observer reads them: UT calendar dates and times to the second.
#pragma once

#include <string>

#include "control/program_state.h"

namespace galilean::events {

// A UT instant rounded to the nearest second.
struct UtcTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// utcTime: the instant `centuries` (from J2000.0) as a calendar date (Julian
// before 1582 October 15, Gregorian from then on, as the program converts)
// and a time of day, rounded to the whole second; the rounding may carry
// into the next day.
UtcTime utcTime(double centuries);

std::string isoText(const UtcTime& time);       // 2026-12-23T11:27:03Z
std::string dateText(const UtcTime& time);      // 2026-12-23
std::string clockText(const UtcTime& time);     // 11:27:03
std::string icsText(const UtcTime& time);       // 20261223T112703Z

// centuriesFromCalendar: the instant of a calendar date and UT clock number
// (H.MM), through the program's own conversion.
double centuriesFromCalendar(double month, double day, double year, double clock);

}  // namespace galilean::events
