// The clock behind the start dialogue's "now": the fixed instant standing in
// for the computer's clock, the --now text, and the clock number typed for it.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "calendar/utc_clock.h"

namespace galilean {
namespace {

TEST(UtcClock, ParsesTheNowText) {
  struct Case {
    const char* text;
    bool ok;
    UtcInstant want;
    const char* clock;  // clockNumberText of the result
  };
  const Case cases[] = {
      {"12,16,1992,00.0000", true, {12, 16, 1992, 0, 0, 0, 0}, "0.000000"},
      {"3,20,2026,18.3015", true, {3, 20, 2026, 18, 30, 15, 0}, "18.301500"},
      {"2,29,2024,23.595999", true, {2, 29, 2024, 23, 59, 59, 99}, "23.595999"},
      {"1,1,1,9.0507", true, {1, 1, 1, 9, 5, 7, 0}, "9.050700"},
      {"13,1,2000,0.0000", false, {}, ""},
      {"1,32,2000,0.0000", false, {}, ""},
      {"1,1,2000,24.0000", false, {}, ""},
      {"1,1,2000,12.6000", false, {}, ""},
      {"1,1,2000,12.0060", false, {}, ""},
      {"1,1,2000,12", false, {}, ""},
      {"1,1,2000,12.000", false, {}, ""},
      {"1,1,2000", false, {}, ""},
      {"1,1,2000,0.0000,5", false, {}, ""},
      {"1,1,-5,0.0000", false, {}, ""},
      {"a,1,2000,0.0000", false, {}, ""},
      {"", false, {}, ""},
  };
  for (const Case& c : cases) {
    UtcInstant got{7, 7, 7, 7, 7, 7, 7};
    ASSERT_EQ(c.ok, parseUtcInstant(c.text, got)) << c.text;
    if (!c.ok) {
      EXPECT_EQ(7, got.month) << c.text << ": left unchanged";
      continue;
    }
    EXPECT_EQ(c.want.month, got.month) << c.text;
    EXPECT_EQ(c.want.day, got.day) << c.text;
    EXPECT_EQ(c.want.year, got.year) << c.text;
    EXPECT_EQ(c.want.hour, got.hour) << c.text;
    EXPECT_EQ(c.want.minute, got.minute) << c.text;
    EXPECT_EQ(c.want.second, got.second) << c.text;
    EXPECT_EQ(c.want.hundredths, got.hundredths) << c.text;
    EXPECT_EQ(std::string(c.clock), clockNumberText(got)) << c.text;
  }
}

TEST(UtcClock, AFixedInstantStandsInForTheClock) {
  fixUtc({6, 30, 1997, 23, 59, 59, 50});
  const UtcInstant fixed = currentUtc();
  EXPECT_EQ(1997, fixed.year);
  EXPECT_EQ(50, fixed.hundredths);
  releaseUtc();

  // The computer's clock: today's date in UTC, as the C library gives it.
  const std::time_t before = std::time(nullptr);
  const UtcInstant now = currentUtc();
  std::tm parts{};
  gmtime_r(&before, &parts);
  EXPECT_EQ(parts.tm_year + 1900, now.year);
  EXPECT_EQ(parts.tm_mon + 1, now.month);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LE(now.hundredths, 99);
}

}  // namespace
}  // namespace galilean
