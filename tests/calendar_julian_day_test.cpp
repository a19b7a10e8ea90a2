// Julian Day from a calendar date with Universal Time and back, across the
// Gregorian reform of 1582 October 15, with out-of-calendar inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar/clock_numbers.h"
#include "calendar/julian_day.h"

namespace galilean {
namespace {

struct ToJulianCase {
  double month, day, year, clock;
  double julianDay;
  double startCenturies;
  double tolerance;  // on startCenturies; julianDay is exact
  const char* label;
};

constexpr double kNoCenturies = NAN;  // startCenturies not checked

// Converts the case's date and checks the Julian Day it gives.
JulianDate convertToJulian(const ToJulianCase& c) {
  const JulianDate date = calendarToJulian(c.month, c.day, c.year, c.clock);
  EXPECT_EQ(c.julianDay, date.julianDay)
      << c.label << ": want " << std::to_string(c.julianDay) << ", got " << std::to_string(date.julianDay);
  return date;
}

TEST(CalendarToJulian, DatesAndTimes) {
  const ToJulianCase cases[] = {
      {1, 1, 2000, 12, 2451545.0, 0, 0, "2000 January 1, 12 h is the epoch"},
      {1, 1.5, 2000, 0, 2451545.0, 0, 0, "2000 January 1.5, 0 h is the epoch"},
      {10, 15, 1582, 0, 2299160.5, kNoCenturies, 0, "first Gregorian day"},
      {10, 4, 1582, 0, 2299159.5, kNoCenturies, 0, "last Julian day, one day earlier"},
      {1, 27, 333, 12, 1842713.0, kNoCenturies, 0, "333 January 27, Julian calendar"},
      {2, 29, 2000, 0, 2451603.5, kNoCenturies, 0, "leap day of 2000"},
      {3, 1, 1900, 0, 2415079.5, kNoCenturies, 0, "1900 March 1 (1900 no leap year)"},
      {1, 1, -4712, 12, 0, kNoCenturies, 0, "-4712 January 1, 12 h is day 0"},
      {12, 16, 1992, 0, 2448972.5, -2572.5 / 36525, 0, "1992 December 16"},
      {1, 1, 2000, 18, 2451545.25, 0.25 / 36525, 1e-20, "18 h"},
      {1, 1, 2000, 12.3, 2451544.5 + 12.5 / 24, (0.5 / 24) / 36525, 1e-20, "12 h 30 min"},
  };
  for (const ToJulianCase& c : cases) {
    const JulianDate date = convertToJulian(c);
    if (!std::isnan(c.startCenturies)) {
      EXPECT_LE(std::fabs(date.startCenturies - c.startCenturies), c.tolerance)
          << c.label << ": startCenturies want " << c.startCenturies << ", got " << date.startCenturies
          << ", tolerance " << c.tolerance;
    }
  }
}

// Nothing is validated: a month, day or year outside the calendar goes
// through the same formulas.
TEST(CalendarToJulian, OutOfCalendarDatesAreConvertedByTheFormulas) {
  const ToJulianCase cases[] = {
      {13, 1, 1999, 0, 2451544.5, kNoCenturies, 0, "month 13 of 1999 is January 2000"},
      {1, 0, 2000, 0, 2451543.5, kNoCenturies, 0, "day 0 is the last day of the month before"},
      {3, 1, -10000, 0, -1931382.5, kNoCenturies, 0, "year -10000, Julian calendar"},
      {1, 1.25, 2000, 6, 2451545.0, 0, 0, "a day fraction adds to the time"},
      {2, 30, 2001, 0, 2451970.5, kNoCenturies, 0, "2001 February 30 is March 2"},
  };
  for (const ToJulianCase& c : cases) convertToJulian(c);
}

TEST(CalendarToJulian, NonFiniteInputsGiveNonFiniteResults) {
  const double values[] = {NAN, INFINITY, -INFINITY};
  for (double bad : values) {
    for (int field = 0; field < 4; ++field) {
      double fields[] = {6, 15, 2000, 12};  // month, day, year, clock
      fields[field] = bad;
      const JulianDate date = calendarToJulian(fields[0], fields[1], fields[2], fields[3]);
      EXPECT_FALSE(std::isfinite(date.julianDay)) << "field " << field << " = " << bad;
      EXPECT_FALSE(std::isfinite(date.startCenturies)) << "field " << field << " = " << bad;
    }
  }
}

struct ToCalendarCase {
  double julianDay;
  double month, day, year, clock;
  const char* text;
  const char* label;
};

TEST(JulianToCalendar, DatesAndClockTimes) {
  const ToCalendarCase cases[] = {
      {2436116.31, 10, 4, 1957, 19.26, " 19.26", "1957 October 4, 19 h 26 min"},
      {2299160.5, 10, 15, 1582, 0, "0", "first Gregorian day"},
      {2299159.5, 10, 4, 1582, 0, "0", "last Julian day"},
      {0, 1, 1, -4712, 12, " 12", "day 0"},
      {2451544.5, 1, 1, 2000, 0, "0", "midnight starts the new day"},
      {2451545, 1, 1, 2000, 12, " 12", "the epoch"},
      {2451603.5, 2, 29, 2000, 0, "0", "leap day of 2000"},
      {2415079.5 - 1, 2, 28, 1900, 0, "0", "the day before 1900 March 1"},
      {1842713.0, 1, 27, 333, 12, " 12", "333 January 27"},
      {2451545.25, 1, 1, 2000, 18, " 18", "18 h"},
      {-1, 12, 31, -4713, 12, " 12", "a negative Julian Day"},
  };
  for (const ToCalendarCase& c : cases) {
    const CalendarDate date = julianToCalendar(c.julianDay);
    EXPECT_EQ(c.month, date.calendarMonth) << c.label << ": month";
    EXPECT_EQ(c.day, date.calendarDay) << c.label << ": day";
    EXPECT_EQ(c.year, date.calendarYear) << c.label << ": year";
    EXPECT_EQ(c.clock, date.utClock) << c.label << ": clock want " << c.clock << ", got " << date.utClock;
    EXPECT_EQ(std::string(c.text), date.utText) << c.label << ": clock text";
  }
}

TEST(JulianToCalendar, NonFiniteJulianDaysGiveNonFiniteDates) {
  const double values[] = {NAN, INFINITY, -INFINITY};
  for (double bad : values) {
    const CalendarDate date = julianToCalendar(bad);
    EXPECT_FALSE(std::isfinite(date.calendarMonth)) << bad;
    EXPECT_FALSE(std::isfinite(date.calendarDay)) << bad;
    EXPECT_FALSE(std::isfinite(date.calendarYear)) << bad;
    EXPECT_FALSE(std::isfinite(date.utClock)) << bad;
  }
}

// Minutes of the day of a shown clock number H.MM.
double clockMinutes(double clock) {
  return std::floor(clock) * 60 + std::round(fractionalPart(clock) * 100);
}

// Converting a Julian Day to the calendar, back, and to the calendar again
// gives the same date; the clock comes back equal or one minute lower,
// because the minutes are cut and the day fraction is rarely exact.
void expectRoundTrip(double julianDay) {
  const CalendarDate date = julianToCalendar(julianDay);
  const double month = date.calendarMonth, day = date.calendarDay, year = date.calendarYear;
  const double clock = date.utClock;

  const double back = calendarToJulian(month, day, year, clock).julianDay;
  // The clock shown is cut to the minute, so the day comes back a little
  // early, by less than one minute.
  EXPECT_GE(julianDay - back, -1e-9) << "JD " << std::to_string(julianDay);
  EXPECT_LT(julianDay - back, 1.0 / 1440 + 1e-9) << "JD " << std::to_string(julianDay);

  const CalendarDate again = julianToCalendar(back);
  ASSERT_EQ(year, again.calendarYear) << "JD " << std::to_string(julianDay);
  ASSERT_EQ(month, again.calendarMonth) << "JD " << std::to_string(julianDay);
  ASSERT_EQ(day, again.calendarDay) << "JD " << std::to_string(julianDay);
  const double lower = clockMinutes(clock) - clockMinutes(again.utClock);
  ASSERT_TRUE(lower == 0 || lower == 1)
      << "JD " << std::to_string(julianDay) << ": clock " << clock << " came back as " << again.utClock;
}

TEST(JulianDayRoundTrip, SampledFromDayZeroToBeyondThreeMillion) {
  // 40000 samples, each with a different fraction of the day.
  constexpr int kSamples = 40000;
  constexpr double kLast = 3200000;
  for (int i = 0; i <= kSamples; ++i) {
    const double whole = std::floor(kLast * i / kSamples);
    const double fraction = std::fmod(i * 0.6180339887498949, 1.0);
    expectRoundTrip(whole + fraction);
  }
}

TEST(JulianDayRoundTrip, EveryQuarterDayAroundTheReformAndTheLeapDays) {
  const double centres[] = {2299160.5, 2451603.5, 2415079.5, 40.5, 1721423.5};
  for (double centre : centres) {
    for (double offset = -40; offset <= 40; offset += 0.25) expectRoundTrip(centre + offset);
  }
}

// Every day of the years around the reform maps to a calendar date and
// straight back to the same Julian Day at 0 h.
TEST(JulianDayRoundTrip, EveryDayOfTheYearsAroundTheReformComesBackExactly) {
  for (double jd = 2298000.5; jd < 2305500.5; jd += 1) {
    const CalendarDate date = julianToCalendar(jd);
    ASSERT_EQ("0", date.utText) << std::to_string(jd);
    ASSERT_EQ(jd, calendarToJulian(date.calendarMonth, date.calendarDay, date.calendarYear, date.utClock).julianDay)
        << std::to_string(jd);
  }
}

}  // namespace
}  // namespace galilean
