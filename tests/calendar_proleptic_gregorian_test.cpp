// The proleptic Gregorian calendar of ISO 8601 and iCalendar, against
// published days and the program's own conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/julian_day.h"
#include "calendar/proleptic_gregorian.h"

namespace galilean {
namespace {

// Published pairs of Julian Days and proleptic Gregorian dates (each at 0 h
// UT; JD 0 is noon of its day).
TEST(ProlepticGregorian, KnownDays) {
  struct Case {
    double julianDay;
    int year, month, day;
    const char* label;
  };
  const Case cases[] = {
      {2451544.5, 2000, 1, 1, "2000 January 1"},
      {2451603.5, 2000, 2, 29, "leap day of 2000"},
      {2299160.5, 1582, 10, 15, "the first Gregorian day"},
      {2299159.5, 1582, 10, 14, "Julian 1582 October 4"},
      {1721425.5, 1, 1, 1, "0001-01-01, Julian January 3 of year 1"},
      {1721424.5, 0, 12, 31, "the day before"},
      {1721423.5, 0, 12, 30, "Julian January 1 of year 1"},
      {0.0, -4713, 11, 24, "JD 0, Julian -4712 January 1"},
      {5373483.5, 9999, 12, 31, "the last day of 9999"},
      {5373484.5, 10000, 1, 1, "10000 January 1"},
  };
  for (const Case& c : cases) {
    const GregorianDate date = gregorianDate(c.julianDay);
    EXPECT_EQ(date.year, c.year) << c.label;
    EXPECT_EQ(date.month, c.month) << c.label;
    EXPECT_EQ(date.day, c.day) << c.label;
    // The day runs from its 0 h, which is the Julian Day back, to the next.
    const double midnight = std::floor(c.julianDay - 0.5) + 0.5;
    EXPECT_EQ(gregorianJulianDay(c.year, c.month, c.day), midnight) << c.label;
    EXPECT_EQ(gregorianDate(midnight + 0.99999).day, c.day) << c.label;
    EXPECT_NE(gregorianDate(midnight + 1).day, c.day) << c.label;
  }
}

// From the reform on, every day is the program's own date; before it, the
// Gregorian date runs ahead of the Julian one by the leap days the
// Gregorian rule drops (10 days in 1582, 9 before 1500 March 1 Julian, 2 in
// year 1); and every day of years 1 to 9999 converts back to itself.
TEST(ProlepticGregorian, AgreesWithTheProgramsCalendarFromTheReformOn) {
  int checked = 0;
  for (double jd = 1721425.5; jd < 5373484.5; jd += 1) {
    const GregorianDate date = gregorianDate(jd);
    ASSERT_EQ(gregorianJulianDay(date.year, date.month, date.day), jd);
    if (jd >= 2299160.5) {
      const CalendarDate own = julianToCalendar(jd);
      ASSERT_EQ(date.year, own.calendarYear) << jd;
      ASSERT_EQ(date.month, own.calendarMonth) << jd;
      ASSERT_EQ(date.day, own.calendarDay) << jd;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 3652059);  // the days of years 1 to 9999

  struct Case {
    double month, day, year;  // Julian calendar
    int gregorianMonth, gregorianDay, gregorianYear;
  };
  const Case cases[] = {
      {10, 4, 1582, 10, 14, 1582}, {3, 1, 1500, 3, 11, 1500}, {2, 29, 1500, 3, 10, 1500},
      {2, 28, 1500, 3, 9, 1500},   {1, 3, 1, 1, 1, 1},        {1, 1, 1, 12, 30, 0},
  };
  for (const Case& c : cases) {
    const GregorianDate date = gregorianDate(calendarToJulian(c.month, c.day, c.year, 0).julianDay);
    EXPECT_EQ(date.year, c.gregorianYear) << c.month << "," << c.day << "," << c.year;
    EXPECT_EQ(date.month, c.gregorianMonth) << c.month << "," << c.day << "," << c.year;
    EXPECT_EQ(date.day, c.gregorianDay) << c.month << "," << c.day << "," << c.year;
  }
}

TEST(ProlepticGregorian, NotFiniteGivesAFixedDay) {
  for (const double jd : {double(NAN), double(INFINITY), -double(INFINITY), 1e300}) {
    const GregorianDate date = gregorianDate(jd);
    EXPECT_EQ(date.year, 2000);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 1);
  }
}

}  // namespace
}  // namespace galilean
