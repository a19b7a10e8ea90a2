/*
 * Converts between Julian Days and Gregorian dates by counting whole days from 1970 through
 * std::chrono, which applies the Gregorian rule to years before 1582 too.
 */
#include "calendar/proleptic_gregorian.h"

#include <chrono>
#include <cmath>

namespace galilean {

namespace {

inline constexpr double kUnixEpochJulianDay = 2440587.5;  // 1970 January 1, 0 h UT
inline constexpr double kFarthestDays = 11e6;              // days from 1970 inside the library's years, either way

}  // namespace

GregorianDate gregorianDate(double julianDay) {
  // Floor, not truncation, keeps instants before 1970 on their own day: 2440587.0 gives -0.5, then
  // -1, 1969 December 31.
  const double days = std::floor(julianDay - kUnixEpochJulianDay);
  // The negated test also catches NaN, before the cast to an integer.
  if (!(std::fabs(days) < kFarthestDays)) return GregorianDate{};
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{static_cast<long>(days)}}};
  return GregorianDate{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                       static_cast<int>(static_cast<unsigned>(date.day()))};
}

double gregorianJulianDay(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<double>(std::chrono::sys_days{date}.time_since_epoch().count()) + kUnixEpochJulianDay;
}

}  // namespace galilean
