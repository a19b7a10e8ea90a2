// The typed line of readNumbers: which lines are taken and what they give.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "text/typed_line.h"

namespace galilean {
namespace {

// Exactly representable in binary and not the result of any line below, so an exact comparison
// tells whether a value was written.
constexpr double kUntouched = -777.25;

struct GoodLine {
  std::string_view line;
  // Its length is also the number of fields asked for.
  std::vector<double> want;
  const char* label;
};

TEST(TypedLine, GoodLines) {
  // The last case lies just above 2^53 + 1, halfway between two doubles. Without its final 1 the
  // tie would go to the even neighbour, 9007199254740992; with it the value rounds up to
  // 9007199254740994. A parser that drops late digits fails here.
  const GoodLine cases[] = {
      {"12,16,1992", {12, 16, 1992}, "date"},
      {" 12 , 16 ,1992 ", {12, 16, 1992}, "blanks around fields"},
      {"\t3\t,\t15 ,  1990\t", {3, 15, 1990}, "tabs around fields"},
      {"12.304512", {12.304512}, "clock number"},
      {"3600", {3600}, "increment"},
      {"-1.5e3", {-1500}, "sign and exponent"},
      {"+.5", {0.5}, "plus sign, no zero before the point"},
      {"5.", {5}, "point without decimals"},
      {"1E2,1e+2,2.5E-3", {100, 100, 0.0025}, "exponent forms"},
      {"2451545.25", {2451545.25}, "Julian Day"},
      {"-0", {-0.0}, "negative zero"},
      {"007", {7}, "leading zeros"},
      {"0e99999", {0}, "zero with a huge exponent"},
      {"1.7976931348623157e308", {std::numeric_limits<double>::max()}, "largest double"},
      {"4.9406564584124654e-324", {std::numeric_limits<double>::denorm_min()}, "smallest subnormal"},
      {"1e-400", {0}, "underflow is taken as zero"},
      {"0.1000000000000000055511151231257827021181583404541015625", {0.1}, "exact expansion of 0.1"},
      {"9007199254740993.0000000000000000001", {9007199254740994.0}, "every digit counts in the rounding"},
  };
  for (const GoodLine& c : cases) {
    std::vector<double> values(c.want.size(), kUntouched);
    ASSERT_TRUE(parseTypedNumbers(c.line, values)) << c.label << ": \"" << c.line << "\"";
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(values[i], c.want[i]) << c.label << ", field " << i;
      // Needed because -0.0 == 0.0 holds, so the comparison above would accept a lost minus sign
      // for "-0".
      EXPECT_EQ(std::signbit(values[i]), std::signbit(c.want[i])) << c.label << ", sign of field " << i;
    }
  }
}

// -1e-400 is far smaller than the smallest subnormal, about 4.9e-324. Such a line is accepted as
// zero, unlike an overflow, which is refused.
TEST(TypedLine, UnderflowKeepsItsSign) {
  std::array<double, 1> value{kUntouched};
  ASSERT_TRUE(parseTypedNumbers("-1e-400", value));
  EXPECT_EQ(value[0], 0.0);
  EXPECT_TRUE(std::signbit(value[0]));
}

struct BadLine {
  std::string_view line;
  // How many values the caller asks for; several lines are refused only because their number of
  // fields differs from it.
  std::size_t count;
  const char* label;
};

TEST(TypedLine, RefusedLinesLeaveValuesUntouched) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the NUL as part of the line. Converted from a plain literal, the view
  // would stop before it and hold "1", which is a good line.
  const BadLine cases[] = {
      {"", 1, "empty line"},
      {"", 3, "empty line for three values"},
      {"   ", 1, "blank line"},
      {"12,16", 3, "too few fields"},
      {"12,16,1992,5", 3, "too many fields"},
      {"1,2", 1, "two fields for one value"},
      {"12,,1992", 3, "empty field inside"},
      {"12,16,", 3, "empty last field"},
      {",16,1992", 3, "empty first field"},
      {"12, ,1992", 3, "blank field"},
      {"abc", 1, "letters"},
      {"12a", 1, "letter after the number"},
      {"a12", 1, "letter before the number"},
      {"1 2", 1, "blank inside a number"},
      {"1e", 1, "exponent without digits"},
      {"1e+", 1, "exponent sign without digits"},
      {".", 1, "point alone"},
      {"-", 1, "sign alone"},
      {"+", 1, "plus alone"},
      {"--1", 1, "two signs"},
      {"+-1", 1, "mixed signs"},
      {"1.2.3", 1, "two points"},
      {"1e5.5", 1, "fraction in the exponent"},
      {"inf", 1, "infinity spelled out"},
      {"nan", 1, "not a number spelled out"},
      {"0x10", 1, "hexadecimal"},
      {"1e400", 1, "overflow"},
      {"-1e400", 1, "negative overflow"},
      {"1.7976931348623159e308", 1, "just beyond the largest double"},
      {"12;16;1992", 3, "semicolons"},
      {"1\0"sv, 1, "NUL after the number"},
      {"\xd9\xa1", 1, "non-ASCII digit"},
      {"12,16,1992", 0, "no values wanted"},
  };
  for (const BadLine& c : cases) {
    // With a count of 0 the vector is empty, so only the returned false is checked for that case.
    std::vector<double> values(c.count, kUntouched);
    EXPECT_FALSE(parseTypedNumbers(c.line, values)) << c.label << ": \"" << c.line << "\"";
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(values[i], kUntouched) << c.label << ", field " << i;
    }
  }
  // A good field before the bad one is not written either.
  std::array<double, 3> values{kUntouched, kUntouched, kUntouched};
  // 12 and 16 are good fields, so this fails if values are stored while the line is still being
  // parsed. They may be written only once the whole line has passed.
  EXPECT_FALSE(parseTypedNumbers("12,16,x", values));
  EXPECT_EQ(values[0], kUntouched);
  EXPECT_EQ(values[1], kUntouched);
}

// Lines far beyond the 255 characters of the keyboard are still handled.
TEST(TypedLine, LongLines) {
  std::vector<double> one(1, kUntouched);
  const std::string manyDigits(100000, '1');  // about 1.1e99999: overflow
  EXPECT_FALSE(parseTypedNumbers(manyDigits, one));
  EXPECT_EQ(one[0], kUntouched);

  // The 1 stands in decimal place 100001, so the value underflows and is taken as zero, however
  // long the text is.
  const std::string tiny = "0." + std::string(100000, '0') + "1";  // underflow: zero
  ASSERT_TRUE(parseTypedNumbers(tiny, one));
  EXPECT_EQ(one[0], 0.0);

  // The value is exactly 1, so length alone is no reason to refuse a line.
  const std::string longOne = "1." + std::string(100000, '0');
  ASSERT_TRUE(parseTypedNumbers(longOne, one));
  EXPECT_EQ(one[0], 1.0);

  // The comma goes before every number but the first, giving "0,1,2" and so on up to 299 with no
  // empty field at either end.
  std::string fields;
  for (int i = 0; i < 300; ++i) fields.append(i ? "," : "").append(std::to_string(i));
  std::vector<double> many(300, kUntouched);
  ASSERT_TRUE(parseTypedNumbers(fields, many));
  for (int i = 0; i < 300; ++i) EXPECT_EQ(many[static_cast<std::size_t>(i)], i);

  // A million commas make 1000001 empty fields where three are wanted. The line must be refused
  // without writing past the three values.
  std::vector<double> three(3, kUntouched);
  EXPECT_FALSE(parseTypedNumbers(std::string(1000000, ','), three));
  EXPECT_EQ(three[0], kUntouched);
}

}  // namespace
}  // namespace galilean
