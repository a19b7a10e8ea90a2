// The month lengths of the program's calendar: Julian before 1582 October
// 15, Gregorian from it on, with the ten days the reform dropped.
#include <gtest/gtest.h>

#include "calendar/month_lengths.h"

namespace galilean {
namespace {

TEST(MonthLengths, LeapYearsOfBothRulesAndTheReform) {
  struct Case {
    int month, year, days;
    const char* label;
  };
  // 1500 and 1700 are both centuries not divisible by 400, so they tell the two rules apart: 29
  // days under the Julian one, 28 under the Gregorian one. October 1582 still counts 31 days, so
  // comparing a day with the month length alone would accept the dropped dates. Months 0 and 13
  // have 0 days.
  const Case cases[] = {
      {2, 2027, 28, "common year"},       {2, 2028, 29, "divisible by 4"},
      {2, 2100, 28, "Gregorian century"}, {2, 2000, 29, "divisible by 400"},
      {2, 1700, 28, "first Gregorian century after the reform"},
      {2, 1600, 29, "Gregorian 400"},     {2, 1500, 29, "Julian century"},
      {2, 1582, 28, "the reform's year"}, {2, 4, 29, "year 4"},
      {2, 0, 29, "year 0 (1 BC)"},         {1, 2026, 31, "January"},
      {4, 2026, 30, "April"},             {10, 1582, 31, "October of the reform, counted whole"},
      {12, 9999, 31, "December"},         {0, 2026, 0, "month 0"},
      {13, 2026, 0, "month 13"},
  };
  for (const Case& c : cases) EXPECT_EQ(daysInMonth(c.month, c.year), c.days) << c.label;
}

TEST(MonthLengths, CalendarDates) {
  struct Case {
    int month, day, year;
    bool valid;
  };
  // The gap is probed at both edges, with 4 and 15 valid and 5 and 14 not; 1583 October 10 shows
  // that it belongs to that one year.
  const Case cases[] = {
      {10, 4, 1582, true},  {10, 5, 1582, false}, {10, 14, 1582, false}, {10, 15, 1582, true},
      {10, 10, 1583, true}, {2, 29, 1500, true},  {2, 29, 1700, false},  {2, 29, 2027, false},
      {2, 28, 2027, true},  {4, 31, 2026, false}, {1, 0, 2026, false},   {13, 1, 2026, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isCalendarDate(c.month, c.day, c.year), c.valid) << c.month << "," << c.day << "," << c.year;
}

}  // namespace
}  // namespace galilean
