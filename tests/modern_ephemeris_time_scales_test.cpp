// Time scales: TT - UTC from the leap-second table, Delta T from Espenak and
// Meeus before and after it, and the joins between them; Delta T's
// uncertainty and the years the modern times are good to a minute in.

#include <gtest/gtest.h>

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/time_scales.h"

namespace galilean::modern {
namespace {

// UTC days from J2000.0 of a Gregorian date and time.
double utcDays(int year, int month, int day, double hours = 0.0) {
  // Days from 2000 January 1 by the civil calendar (Fliegel and Van Flandern's day count).
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  const long jdn = day + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
  return double(jdn) - kJ2000 - 0.5 + hours / 24.0;
}

// Published Delta T (TT - UT1) against ours, which is TT - UTC from 1960:
// UTC keeps within 0.9 s of UT1 since 1972, within 0.1 s before.
struct Published {
  double year;
  double seconds;
  double tolerance;
  const char* source;
};
const Published kPublished[] = {
    {1000.0, 1570.0, 10.0, "Espenak and Meeus 2006, historical values (rounded to 10 s)"},
    {1600.0, 120.0, 1.0, "Espenak and Meeus 2006, historical values"},
    {1700.0, 9.0, 0.5, "Espenak and Meeus 2006, historical values"},
    {1800.0, 14.0, 0.5, "Espenak and Meeus 2006, historical values"},
    {1900.0, -2.7, 0.1, "Astronomical Almanac, Delta T table (-2.72 s at 1900.0)"},
    {1950.0, 29.1, 0.1, "Astronomical Almanac, Delta T table (29.15 s at 1950.0)"},
    {1970.0, 40.2, 0.1, "Espenak and Meeus 2006, historical values"},
    {1980.0, 50.5, 0.9, "Espenak and Meeus 2006, historical values"},
    {1990.0, 56.9, 0.9, "Espenak and Meeus 2006, historical values"},
    {2000.0, 63.8, 0.9, "Espenak and Meeus 2006, historical values"},
    {2005.0, 64.7, 0.9, "Espenak and Meeus 2006, historical values"},
    {2027.0, 69.2, 0.05, "TT - UTC with no leap second after 2017 January 1 (IERS Bulletin C)"},
};

TEST(ModernTimeScales, DeltaTMatchesPublishedValues) {
  for (const Published& p : kPublished) {
    const double days = (p.year - 2000.0) * kDaysPerYear - 0.5;  // January 1.0 of the year
    EXPECT_NEAR(ttMinusUtcSeconds(days), p.seconds, p.tolerance) << p.year << ": " << p.source;
  }
}

// The table itself: leap seconds step at the start of the UTC day, and the
// early UTC drifted continuously.
TEST(ModernTimeScales, LeapSecondsStepAtMidnight) {
  struct Case {
    double utc;
    double want;
    const char* label;
  } cases[] = {
      {utcDays(2016, 12, 31, 24.0 - 1.0 / 3600.0), 68.184, "2016-12-31 23:59:59"},
      {utcDays(2017, 1, 1), 69.184, "2017-01-01 00:00:00"},
      {utcDays(2012, 6, 30, 12.0), 66.184, "2012-06-30 12:00"},
      {utcDays(2012, 7, 1, 0.0), 67.184, "2012-07-01 00:00"},
      // 1968 February 1 to 1971 December 31: 4.2131700 s + (MJD - 39126) x 0.002592 s; MJD 40587 is 1970 January 1.
      {utcDays(1970, 1, 1), 32.184 + 4.2131700 + (40587 - 39126) * 0.002592, "1970-01-01 (drifting UTC)"},
  };
  for (const Case& c : cases) EXPECT_NEAR(ttMinusUtcSeconds(c.utc), c.want, 1e-6) << c.label;
  EXPECT_NEAR(ttDaysFromUtc(utcDays(2017, 1, 1)) - utcDays(2017, 1, 1), 69.184 / kSecondsPerDay, 1e-12);
}

// Where one rule hands over to the next, TT - UTC has no jump.
TEST(ModernTimeScales, JoinsHaveNoJump) {
  const double joins[] = {utcDays(1950, 1, 1), utcDays(1960, 1, 1), utcDays(2030, 1, 1)};
  const double epsilon = 1e-6;  // days: 0.09 s, over which Delta T changes by under a microsecond
  for (double t : joins) EXPECT_NEAR(ttMinusUtcSeconds(t - epsilon), ttMinusUtcSeconds(t + epsilon), 1e-5) << t;
  // From 2030 on it grows as Espenak and Meeus's model does, starting from the held table value.
  EXPECT_NEAR(ttMinusUtcSeconds(utcDays(2031, 1, 1)) - ttMinusUtcSeconds(utcDays(2030, 1, 1)),
              deltaTEspenakMeeus(2031.0) - deltaTEspenakMeeus(2030.0), 1e-3);
}

TEST(ModernTimeScales, EspenakMeeusPiecesMeet) {
  // The published pieces meet within 0.26 s (at 1600; 0.16 s at 1700, under
  // 0.09 s elsewhere): a wrong coefficient would open a far wider gap.
  const double joins[] = {1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1986.0, 2005.0, 2050.0, 2150.0};
  for (double y : joins) EXPECT_NEAR(deltaTEspenakMeeus(y - 1e-9), deltaTEspenakMeeus(y), 0.26) << y;
}

// Delta T's uncertainty against the figures it rests on (Morrison and
// Stephenson 2004, Stephenson and Houlden 1986, as Espenak and Meeus quote
// them; the forecast's growth from 2025 after it), and the years the modern
// times are good to a minute in, to the day.
TEST(ModernTimeScales, DeltaTUncertaintyAndTheYearsGoodToAMinute) {
  const struct {
    int year;
    double seconds, tolerance;
    const char* source;
  } cases[] = {
      {500, 139, 1, "Morrison and Stephenson's table"},
      {1000, 54, 1, "Morrison and Stephenson's table"},
      {1200, 31, 1, "Morrison and Stephenson's table"},
      {1300, 20, 0, "the decade fluctuations, 1300-1600"},
      {1500, 20, 0, "the decade fluctuations, 1300-1600"},
      {1700, 5, 0.01, "Stephenson and Houlden"},
      {1800, 1, 0.01, "Stephenson and Houlden"},
      {1900, 0.1, 0.001, "Stephenson and Houlden"},
      {1990, 0, 0, "UTC, TT - UTC exact"},
      {2050, 18.5, 0.1, "the forecast's growth from 2025"},
      {2070, 60.5, 0.1, "the forecast's growth from 2025"},
      {2100, 128.3, 0.1, "the forecast's growth from 2025"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(deltaTUncertaintySeconds(utcDays(c.year, 1, 1)), c.seconds, c.tolerance) << c.year << ", " << c.source;
  // Year 1: Morrison and Stephenson's parabola, 0.8 u^2 s.
  EXPECT_NEAR(deltaTUncertaintySeconds(utcDays(1, 1, 1)), 0.8 * 18.19 * 18.19, 0.01);
  // In 9998 the forecast adds 59 hours to TT - UTC, and is as uncertain.
  const double late = utcDays(9998, 1, 1);
  EXPECT_NEAR(deltaTUncertaintySeconds(late) / 3600, 59.4, 0.05);
  EXPECT_NEAR(deltaTUncertaintySeconds(late), ttMinusUtcSeconds(late) - 69.184, 10.0);
  // No jump where one rule hands over to the next.
  for (const int year : {1200, 1300, 1600, 1700, 1800, 1900})
    EXPECT_NEAR(deltaTUncertaintySeconds(utcDays(year, 1, 1) - 1e-6), deltaTUncertaintySeconds(utcDays(year, 1, 1)),
                1e-3)
        << year;
  EXPECT_TRUE(timesExtrapolated(utcDays(1799, 12, 31, 23.9)));
  EXPECT_FALSE(timesExtrapolated(utcDays(1800, 1, 1)));
  EXPECT_FALSE(timesExtrapolated(utcDays(2069, 12, 31, 23.9)));
  EXPECT_TRUE(timesExtrapolated(utcDays(2070, 1, 1, 0.1)));
  EXPECT_TRUE(std::isnan(deltaTUncertaintySeconds(std::nan(""))));
  EXPECT_TRUE(timesExtrapolated(std::nan("")));
}

TEST(ModernTimeScales, BadInstantsGiveNaNNotACrash) {
  EXPECT_TRUE(std::isnan(ttMinusUtcSeconds(std::nan(""))));
  EXPECT_TRUE(std::isfinite(ttMinusUtcSeconds(-1e7)));  // 25,000 BC: the long-term parabola
  EXPECT_TRUE(std::isfinite(ttMinusUtcSeconds(1e7)));
}

}  // namespace
}  // namespace galilean::modern
