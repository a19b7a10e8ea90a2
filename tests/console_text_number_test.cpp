// The free form of numbers (numberText) and the fixed patterns (formattedText).
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/console.h"
#include "text/double_charconv.h"
#include "text/number_text.h"

namespace galilean {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FreeFormCase {
  double value;
  std::string want;
  const char* label;
};

TEST(NumberText, FreeForm) {
  const FreeFormCase cases[] = {
      // The printed examples and the program's own numbers.
      {0.5, " .5", "half: no zero before the point"},
      {-0.25, "-.25", "negative fraction"},
      {2000, " 2000", "trailing zeros of an integer stay"},
      {98.47, " 98.47", "equatorial radius"},
      {0, " 0", "zero"},
      {12.304512, " 12.304512", "clock number with seconds and hundredths"},
      {0.1 + 0.2, " .3", "rounded to 16 digits"},
      {12.3, " 12.3", "clock 12 h 30 min"},
      {0.15, " .15", "clock 0 h 15 min"},
      {19.26, " 19.26", "clock 19 h 26 min"},
      {2451545, " 2451545", "Julian Day of J2000.0"},
      {2448696.75, " 2448696.75", "Julian Day with a day fraction"},
      {1992, " 1992", "year"},
      {-1.5, "-1.5", "negative value"},
      // Rounding at the sixteenth digit.
      {100 * 1.1, " 110", "110.00000000000001 rounds to 110"},
      {std::nextafter(1000.0, 0.0), " 999.9999999999999", "sixteenth digit rounded up"},
      {std::nextafter(10.0, 0.0), " 9.999999999999998", "largest double below 10 keeps its digits"},
      {1.0 / 3, " .3333333333333333", "sixteen digits kept"},
      {2.0 / 3, " .6666666666666666", "the stored value rounds down"},
      {std::nextafter(1.0, 0.0), " .9999999999999999", "largest double below 1"},
      {std::nextafter(0.1, 0.0), " .09999999999999999", "double just below 0.1"},
      // Stored decimals that lie a hair off their digits keep the digits typed,
      // so a clock number's minutes read back from the text as typed.
      {8.03, " 8.03", "clock 8 h 3 min, stored as 8.02999999999999936"},
      {3 / 100.0 + 8, " 8.03", "clock number built from 3 minutes"},
      {8.45, " 8.45", "clock 8 h 45 min, stored as 8.44999999999999929"},
      {29 / 100.0 + 12, " 12.29", "clock 12 h 29 min"},
      {0.07, " .07", "stored as 0.07000000000000000666"},
      {-2.675, "-2.675", "stored as 2.67499999999999982"},
      // Negative zero and non-finite values.
      {-0.0, " 0", "negative zero"},
      {kNaN, " NaN", "not a number"},
      {kInf, " Inf", "plus infinity"},
      {-kInf, "-Inf", "minus infinity"},
      // Small values are positional however small, so clock digits can be read back.
      {0.003, " .003", "three thousandths"},
      {-0.003, "-.003", "negative thousandths"},
      {0.001, " .001", "one thousandth"},
      {0.00001, " .00001", "1e-5"},
      {0.0012, " .0012", "clock 0 h 0 min 12 s"},
      {1e-17, " .00000000000000001", "seventeen decimals"},
      {1.25e-17, " .0000000000000000125", "more digits after the zeros"},
      {1e-18, " .000000000000000001", "eighteen decimals"},
      {-2e-20, "-.00000000000000000002", "negative tiny value"},
      {5e-324, " ." + std::string(323, '0') + "5", "smallest subnormal: one digit reads back"},
      {1.5e-300, " ." + std::string(299, '0') + "15", "three hundred decimals"},
      {std::numeric_limits<double>::min(), " ." + std::string(307, '0') + "2225073858507201",
       "smallest normal, rounded to 16 digits"},
      // Sixteen integer digits are positional, seventeen or more are not.
      {1e15, " 1000000000000000", "highest positional exponent"},
      {9999999999999998, " 9999999999999998", "sixteen-digit integer"},
      {9007199254740993.0, " 9007199254740992", "2^53 + 1 is stored as 2^53"},
      {1e16, " 1E+16", "seventeen integer digits"},
      {1.5e17, " 1.5E+17", "mantissa and exponent"},
      {99999999999999999.0, " 1E+17", "stored as 1e17"},
      {123456789012345678.0, " 1.234567890123457E+17", "mantissa rounded to 16 digits"},
      {12345678901234567890.0, " 1.234567890123457E+19", "twenty-digit integer"},
      {1e300, " 1E+300", "huge value"},
      {-1.7976931348623157e308, "-1.797693134862316E+308", "most negative double"},
  };
  for (const FreeFormCase& c : cases) {
    EXPECT_EQ(numberText(c.value), c.want) << c.label << " (value " << c.value << ")";
  }
}

// Ordinary and extreme values give a bounded text that reads back as the value
// rounded to 16 digits: the digits are all there and nothing else is.
TEST(NumberText, ReadsBackWithinSixteenDigits) {
  const double values[] = {1.0 / 7, -22.0 / 7, 6.02214076e23, 1.602176634e-19, 2451545.0416666665,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(), 0.07, -123456.789};
  for (const double v : values) {
    const std::string text = numberText(v);
    EXPECT_LE(text.size(), std::fabs(v) >= 1e-17 ? 34u : 341u) << text;
    double back = 0;
    std::string digits = text.substr(1);
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    const auto result = fromChars(digits.data(), digits.data() + digits.size(), back);
    ASSERT_EQ(result.ptr, digits.data() + digits.size()) << text;
    if (v < 0) back = -back;
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-15) << text;
    EXPECT_EQ(text.front(), v < 0 ? '-' : ' ') << text;
  }
}

struct PatternCase {
  std::string_view pattern;
  double value;
  std::string_view want;
  const char* label;
};

TEST(FormattedText, Patterns) {
  const PatternCase cases[] = {
      // "##.##": the clock time and the magnitudes.
      {"##.##", -1.68, "-1.68", "negative magnitude"},
      {"##.##", 0.5, " 0.50", "zero kept before the point"},
      {"##.##", 12.3, "12.30", "clock 12 h 30 min"},
      {"##.##", 12.59, "12.59", "clock 12 h 59 min"},
      {"##.##", -0.5, "-0.50", "negative below one"},
      {"##.##", -0.001, "-0.00", "rounds to zero: keeps its minus sign"},
      {"##.##", 99.994, "99.99", "widest that fits"},
      {"##.##", 99.995, "%100.00", "stored just above the half"},
      {"##.##", 99.996, "%100.00", "too wide after rounding"},
      {"##.##", -9.99, "-9.99", "sign takes a digit position"},
      {"##.##", -9.999, "%-10.00", "sign does not fit"},
      {"##.##", 0.125, " 0.13", "exact half rounds away from zero"},
      {"##.##", -0.125, "-0.13", "negative exact half"},
      {"##.##", 2.675, " 2.67", "stored below the half"},
      // "####": GRS Delta, power and field of an eyepiece.
      {"####", 48.6, "  49", "rounded to an integer"},
      {"####", 81.28, "  81", "power"},
      {"####", 2214.57, "2215", "fills the pattern"},
      {"####", -23.4, " -23", "negative GRS Delta"},
      {"####", -359.6, "-360", "most negative GRS Delta"},
      {"####", 0.4, "   0", "below one half"},
      {"####", -0.4, "  -0", "negative rounds to zero: keeps its minus sign"},
      {"####", 0, "   0", "zero"},
      {"####", -0.0, "   0", "negative zero"},
      {"####", 0.5, "   1", "half away from zero"},
      {"####", 2.5, "   3", "half away from zero, not to even"},
      {"####", -2.5, "  -3", "negative half"},
      {"####", -0.5, "  -1", "negative half below one"},
      {"####", 9999.4, "9999", "widest that fits"},
      {"####", 9999.5, "%10000", "half carries into a fifth digit"},
      {"####", -999.5, "%-1000", "negative carry leaves no room for the sign"},
      {"####", 12345.6, "%12346", "too wide, rounded as the pattern asks"},
      // "###.#": the grid size.
      {"###.#", 98.47, " 98.5", "equatorial radius"},
      {"###.#", 39.68, " 39.7", "grid size at the start"},
      {"###.#", 46.296, " 46.3", "grid size after the scale reset"},
      {"###.#", 50 / (double(0.3f) * 4.2), " 39.7", "start scale at 4.2 AU"},
      {"###.#", 50 / (double(0.18f) * 6.0), " 46.3", "reset scale at 6 AU"},
      {"###.#", 999.94, "999.9", "widest that fits"},
      {"###.#", 999.95, "%1000.0", "too wide after rounding"},
      {"###.#", -99.94, "-99.9", "negative that fits"},
      {"###.#", -99.96, "%-100.0", "negative too wide"},
      {"###.#", 0.25, "  0.3", "exact half"},
      {"###.#", 0.05, "  0.1", "stored above the half"},
      {"###.#", 0.04, "  0.0", "rounds to zero"},
      // Other shapes.
      {"#.##", -0.5, "-.50", "zero dropped to make room for the sign"},
      {".##", 0.5, ".50", "no position for the zero"},
      {".##", -0.5, "%-0.50", "no position for the sign"},
      {"##.", 48.6, "49.", "point without decimals"},
      {"#", 10, "%10", "one position"},
      {"", 5, "%5", "empty pattern"},
      // Not finite.
      // Not finite: the word right-aligned in the field, "%" only where it does not fit.
      {"##.##", kNaN, "  NaN", "not a number"},
      {"####", kInf, " Inf", "plus infinity"},
      {"###.#", -kInf, " -Inf", "minus infinity"},
      {"##", kNaN, "%NaN", "not a number, too wide"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(formattedText(c.pattern, c.value, kTextColumns), c.want)
        << c.label << " (pattern \"" << c.pattern << "\", value " << c.value << ")";
  }
}

// A value too wide for its pattern is written in full behind "%" while that
// fits in the room left on its row; only where it would not is it written in
// the free form's exponent layout, so a runaway value cannot wrap over the
// rows below.
TEST(FormattedText, TooWideValuesInFullWhileTheRowHasRoom) {
  struct Case {
    std::string_view pattern;
    double value;
    std::size_t room;
    std::string_view want;
  };
  const Case cases[] = {
      {"###.#", 40661950085721072.0, 29, "%40661950085721072.0"},  // grid size after 50 zooms out
      {"###.#", 40661950085721072.0, 20, "%40661950085721072.0"},  // exactly the room
      {"###.#", 40661950085721072.0, 19, "%4.066195008572107E+16"},
      {"##.##", 1e22, 80, "%10000000000000000000000.00"},
      {"##.##", 1e16, 80, "%10000000000000000.00"},
      {"####", 9999999999999998.0, 80, "%9999999999999998"},
      {"####", 12345.6, 5, "%1.23456E+04"},
      {"####", -12345.6, 7, "%-12346"},
      {"####", 1e300, 80, "%1E+300"},
      {"###.#", 1e300, 80, "%1E+300"},
      {"###.#", -std::numeric_limits<double>::max(), 80, "%-1.797693134862316E+308"},
      {"####", 1e300, 0, "%1E+300"},
      {"####", 81.28, 0, "  81"},  // a value that fits its pattern is never changed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formattedText(c.pattern, c.value, c.room), c.want) << c.pattern << " " << c.value << " room " << c.room;
  }
}

// A pattern longer than any stack buffer: the exact expansion of 0.1, then zeros.
TEST(FormattedText, LongPatternUsesExactDigits) {
  const std::string pattern = "#." + std::string(500, '#');
  const std::string text = formattedText(pattern, 0.1, kTextColumns);
  ASSERT_EQ(text.size(), 502u);
  const std::string_view exact = "0.1000000000000000055511151231257827021181583404541015625";
  EXPECT_EQ(text.substr(0, exact.size()), exact);
  EXPECT_EQ(text.find_first_not_of('0', exact.size()), std::string::npos);
}

}  // namespace
}  // namespace galilean
