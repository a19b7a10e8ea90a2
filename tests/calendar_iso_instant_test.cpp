// Instants written as ISO 8601 and RFC 3339 write them (galilean --at), and
// the clock in centuries that real time follows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calendar/iso_instant.h"
#include "calendar/utc_clock.h"
#include "state/constants.h"

namespace galilean {
namespace {

constexpr double kSecond = 1 / constants::kSecondsPerCentury;

// Centuries of a Julian Day.
double centuriesOf(double julianDay) { return (julianDay - constants::kJ2000) / constants::kDaysPerCentury; }

// 2027 January 3, 21 h 27 min UTC is JD 2461409.39375, however it is written.
TEST(IsoInstant, TheSameInstantInEveryForm) {
  const double want = ((2461408.5 - constants::kJ2000) + 0.89375) / constants::kDaysPerCentury;
  struct Case {
    const char* text;
    double seconds;  // after 21:27:00
  };
  const Case cases[] = {
      {"2027-01-03T21:27:00Z", 0},        {"2027-01-03T21:27Z", 0},         {"2027-01-03T22:27+01:00", 0},
      {"2027-01-03T16:27-0500", 0},       {"2027-01-03T23:27+02", 0},       {"2027-01-04T00:27+03:00", 0},
      {"2027-01-03T18:57-02:30", 0},      {"2027-01-03t21:27:00.5z", 0.5},  {"2027-01-03 21:27:00,25Z", 0.25},
      {"2027-01-03T21:27:59.999Z", 59.999},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = parseIsoInstant(c.text);
    ASSERT_TRUE(got) << c.text;
    EXPECT_NEAR((*got - want) / kSecond, c.seconds, 1e-5) << c.text;
  }
}

// The calendar is ISO's, the proleptic Gregorian one, and the instant in UTC
// lies in the years 0001 to 9999; anything else is not an instant.
TEST(IsoInstant, DatesTimesOffsetsAndTheYearLimits) {
  struct Case {
    const char* text;
    double julianDay;  // 0: refused
  };
  const Case cases[] = {
      {"2028-02-29T00:00Z", 2461830.5},  // a leap day
      {"1582-10-10T00:00Z", 2299155.5},  // proleptic Gregorian: Julian 1582 September 30
      {"0001-01-01T00:00Z", 1721425.5},
      {"9999-12-31T23:59:59Z", 5373484.5 - 1.0 / 86400},
      {"2027-02-29T00:00Z", 0},  {"2027-13-01T00:00Z", 0}, {"2027-00-10T00:00Z", 0},
      {"2027-04-31T00:00Z", 0},  {"2027-01-03T24:00Z", 0}, {"2027-01-03T21:60Z", 0},
      {"2027-01-03T21:27:60Z", 0},  // no leap second
      {"2027-01-03T21:27", 0},      // no offset: which zone?
      {"2027-01-03T21:27+24:00", 0}, {"2027-01-03T21:27+01:60", 0}, {"2027-01-03T21:27+1", 0},
      {"2027-01-03T21:27:00.Z", 0},  {"2027-01-03T21:27Zjunk", 0},  {"27-01-03T21:27Z", 0},
      {"2027-1-3T21:27Z", 0},        {"0000-12-31T23:00Z", 0},      {"0001-01-01T00:30+01:00", 0},
      {"9999-12-31T23:30-01:00", 0}, {"10000-01-01T00:00Z", 0},     {"now", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> got = parseIsoInstant(c.text);
    if (c.julianDay == 0) {
      EXPECT_FALSE(got) << c.text;
    } else {
      ASSERT_TRUE(got) << c.text;
      EXPECT_NEAR(*got, centuriesOf(c.julianDay), 1e-4 * kSecond) << c.text;
    }
  }
}

// A fixed clock reads its instant, in the program's calendar as the start
// dialogue takes a typed date, moved on by what has passed since.
TEST(UtcClock, FixedClockInCenturiesMovesOnWhenAdvanced) {
  fixUtc({1, 3, 2027, 21, 27, 0, 50});
  const double start = clockCenturies();
  EXPECT_NEAR(start, centuriesOf(2461409.39375) + 0.5 * kSecond, 1e-4 * kSecond);
  for (int i = 0; i < 3600; ++i) advanceFixedClock(1.0 / 60);
  EXPECT_NEAR((clockCenturies() - start) / kSecond, 60, 1e-6);
  fixUtc({1, 1, 1000, 12, 0, 0, 0});  // a Julian date, as the dialogue would read it
  EXPECT_NEAR(clockCenturies(), centuriesOf(2086308.0), 1e-9);
  releaseUtc();
  advanceFixedClock(3600);  // the computer's clock cannot be moved
  const std::time_t now = std::time(nullptr);
  EXPECT_NEAR(clockCenturies(), centuriesOf(now / 86400.0 + 2440587.5), 5 * kSecond);
}

}  // namespace
}  // namespace galilean
