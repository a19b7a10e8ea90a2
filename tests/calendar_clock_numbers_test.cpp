// Clock numbers: fractional parts, typed clock numbers to decimal hours, and
// decimal hours to the shown clock number and its text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/clock_numbers.h"
#include "console/console.h"

namespace galilean {
namespace {

struct NumberCase {
  double input;
  double expected;
  double tolerance;
  const char* label;
};

void expectNear(double want, double got, double tolerance, const char* label) {
  EXPECT_LE(std::fabs(got - want), tolerance)
      << label << ": want " << want << ", got " << got << ", tolerance " << tolerance;
}

TEST(FractionalPart, KeepsTheSignOfTheArgument) {
  const NumberCase cases[] = {
      {2.75, 0.75, 0, "2.75"},
      {-2.75, -0.75, 0, "-2.75"},
      {0, 0, 0, "0"},
      {-3, 0, 0, "-3"},
      {3, 0, 0, "3"},
      {0.5, 0.5, 0, "0.5"},
      {-0.5, -0.5, 0, "-0.5"},
  };
  for (const NumberCase& c : cases) {
    expectNear(c.expected, fractionalPart(c.input), c.tolerance, c.label);
  }
  // A negative argument keeps its sign: never 1 - f.
  EXPECT_EQ(-0.25, fractionalPart(-7.25));
}

TEST(ClockToHours, ReadsMinutesSecondsAndHundredthsFromTheDigits) {
  const NumberCase cases[] = {
      {12.3, 12.5, 0, "12.3 is 12 h 30 min"},
      {12.03, 3.0 / 60 + 12, 0, "12.03 is 12 h 3 min"},
      {12.304512, 12.5125333, 5e-8, "12.304512 is 12 h 30 min 45.12 s"},
      {0.5, 0.8333333, 5e-8, "0.5 is 0 h 50 min"},
      {12, 12, 0, "12 is whole hours"},
      {0, 0, 0, "0"},
      {-1.3, -1.5, 0, "-1.3 is -(1 h 30 min)"},
      {12.75, 13.25, 0, "75 minutes are taken as they are"},
      {0.003, 0.5 / 60, 0, "0.003 is 0 h 0 min 30 s"},
      {23.59, 59.0 / 60 + 23, 0, "23.59"},
      {12.3045129, 12.5125333, 5e-8, "digits beyond the sixth decimal are ignored"},
      {5.000001, (1.0 / 6000) / 60 + 5, 0, "one hundredth of a second"},
      {0.000001, (1.0 / 6000) / 60, 0, "0.000001 is one hundredth of a second"},
      {1e-7, 0, 0, "below the sixth decimal: midnight"},
      {1e-20, 0, 0, "1e-20 is 0 h 0 min 0 s, not 20 s"},
      {5e-324, 0, 0, "the smallest double: midnight"},
  };
  for (const NumberCase& c : cases) {
    expectNear(c.expected, clockToHours(c.input), c.tolerance, c.label);
  }
}

TEST(ClockToHours, NonFiniteAndHugeClockNumbersGiveNoUndefinedBehaviour) {
  EXPECT_TRUE(std::isnan(clockToHours(std::nan(""))));
  EXPECT_FALSE(std::isfinite(clockToHours(INFINITY)));
  EXPECT_FALSE(std::isfinite(clockToHours(-INFINITY)));
  // So large that no decimals are shown: the whole hours, nothing more.
  EXPECT_EQ(1e20, clockToHours(1e20));
  EXPECT_EQ(-1e20, clockToHours(-1e20));
}

struct ClockCase {
  double hours;
  double clock;
  const char* text;
  const char* label;
};

TEST(HoursToClock, CutsTheMinutesAndGivesTheFreeFormText) {
  const ClockCase cases[] = {
      {12.5, 12.3, " 12.3", "12.5 h"},
      {0.25, 0.15, " .15", "0.25 h"},
      {19.44, 19.26, " 19.26", "19.44 h"},
      {0, 0, "0", "zero is the single character 0"},
      {12.4999999, 12.29, " 12.29", "a hair short of 12.30 shows 12.29"},
      {12.99999, 12.59, " 12.59", "seconds are dropped, not rounded"},
      {1, 1, " 1", "whole hour"},
      {23.999, 23.59, " 23.59", "last minute of the day"},
  };
  for (const ClockCase& c : cases) {
    const ClockReading got = hoursToClock(c.hours);
    EXPECT_EQ(c.clock, got.clock) << c.label << ": want " << c.clock << ", got " << got.clock;
    EXPECT_EQ(std::string(c.text), got.text) << c.label;
  }
}

// The text of the clock number for a minute of the day, written by hand:
// one blank, the hours (none for 0), then the minutes after the point
// without a trailing zero; "0" for midnight.
std::string clockText(int hour, int minute) {
  if (hour == 0 && minute == 0) return "0";
  std::string text = " ";
  if (hour > 0) text += std::to_string(hour);
  if (minute > 0) {
    text += '.';
    text += char('0' + minute / 10);
    if (minute % 10 != 0) text += char('0' + minute % 10);
  }
  return text;
}

// Each minute of the day typed as H.MM (as the typed line reads it) is that
// many hours and minutes: the digits after the point are the ones typed.
TEST(ClockToHours, EveryTypedMinuteOfTheDayReadsAsThatMinute) {
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      char typed[8];
      std::snprintf(typed, sizeof typed, "%d.%02d", hour, minute);
      const double want = minute / 60.0 + hour;
      const double got = clockToHours(std::strtod(typed, nullptr));
      EXPECT_LE(std::fabs(got - want), 1e-12)
          << typed << ": want " << want << " h, got " << got << " h, tolerance 1e-12";
    }
  }
}

// Every minute of the day, typed as H.MM and turned into hours, comes back
// as the same clock number or, where the hours fall a hair below the
// minute, one minute lower; its text is the short H.MM form.
TEST(HoursToClock, EveryMinuteOfTheDayComesBackOrOneMinuteLower) {
  for (int hour = 0; hour < 24; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      const double typed = minute / 100.0 + hour;
      const ClockReading got = hoursToClock(clockToHours(typed));
      const double gotHour = std::floor(got.clock);
      const double gotMinute = std::round(fractionalPart(got.clock) * 100);
      const double difference = (hour * 60 + minute) - (gotHour * 60 + gotMinute);
      EXPECT_TRUE(difference == 0 || difference == 1)
          << hour << " h " << minute << " min comes back as " << got.clock;
      EXPECT_EQ(clockText(int(gotHour), int(gotMinute)), got.text) << hour << " h " << minute << " min";
    }
  }
}

}  // namespace
}  // namespace galilean
