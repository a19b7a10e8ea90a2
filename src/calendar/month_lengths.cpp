/*
 * Takes month lengths from a table, with February corrected by the leap rule of the year, and
 * accepts a date when it fits its month and is not among the dropped days.
 */
#include "calendar/month_lengths.h"

namespace galilean {

namespace {

inline constexpr int kReformYear = 1582;       // the last year counted by the Julian rule
inline constexpr int kReformMonth = 10;
inline constexpr int kFirstDroppedDay = 5;     // 1582 October 5-14 never were
inline constexpr int kLastDroppedDay = 14;
inline constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeapYear(int year) {
  if (year <= kReformYear) return year % 4 == 0;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int daysInMonth(int month, int year) {
  if (month < 1 || month > 12) return 0;
  if (month == 2 && isLeapYear(year)) return 29;
  return kMonthDays[month - 1];
}

bool isCalendarDate(int month, int day, int year) {
  // A month outside 1-12 has length 0, so every day fails here.
  if (day < 1 || day > daysInMonth(month, year)) return false;
  return !(year == kReformYear && month == kReformMonth && day >= kFirstDroppedDay && day <= kLastDroppedDay);
}

}  // namespace galilean
