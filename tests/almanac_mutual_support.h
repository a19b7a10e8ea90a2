#pragma once

// What the mutual events' tests share: civil dates as the search's instants
// (UTC days from J2000.0) and back, and the moons' names.

#include <cmath>
#include <cstdio>
#include <string>

namespace galilean::mutual_testing {

inline constexpr const char* kMoonNames[4] = {"Io", "Europa", "Ganymede", "Callisto"};

// Days from 2000 January 1, 0 h of a Gregorian date (the days-from-civil count).
inline long daysFromCivil(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return long(era) * 146097 + dayOfEra - 730425;  // 730425: 0000 March 1 to 2000 January 1
}

// A UTC instant, days from J2000.0 (2000 January 1, 12 h).
inline double utcDays(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0) {
  return double(daysFromCivil(year, month, day)) - 0.5 + (hour + (minute + second / 60.0) / 60.0) / 24.0;
}

// "YYYY-MM-DD HH:MM:SS" of an instant, rounded to the second.
inline std::string stamp(double days) {
  const double seconds = std::round((days + 0.5) * 86400.0);
  long day = long(std::floor(seconds / 86400.0));
  const long inDay = long(seconds - double(day) * 86400.0);
  // civil-from-days
  day += 730425;
  const long era = (day >= 0 ? day : day - 146096) / 146097;
  const long dayOfEra = day - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  const long d = dayOfYear - (153 * mp + 2) / 5 + 1;
  const long m = mp < 10 ? mp + 3 : mp - 9;
  const long y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
  char text[160];  // room for any long, so the compiler sees no truncation
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld %02ld:%02ld:%02ld", y, m, d, inDay / 3600, inDay / 60 % 60,
                inDay % 60);
  return text;
}

}  // namespace galilean::mutual_testing
