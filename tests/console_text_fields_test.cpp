// The field reader of the configuration files and the numbers it reads.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "console/text_files.h"

namespace galilean {
namespace {

using namespace std::string_view_literals;

// Splits configuration text into fields with readField and turns single fields into numbers with
// fieldToReal and fieldToInteger. The reader holds the text and a position, and each call moves it
// on and replaces the caller's string, so allFields only has to loop until false comes back.
// Number conversion never fails: it takes the leading number, or 0 if there is none, and
// out-of-range integers are held at the 16-bit limits.
std::vector<std::string> allFields(std::string_view text) {
  TextFieldReader reader{text, 0};
  std::vector<std::string> fields;
  std::string field;
  while (readField(reader, field)) {
    fields.push_back(field);
    // Leaves the loop with more fields than the text has characters, so a stuck reader gives a
    // failed comparison and not an endless test.
    if (fields.size() > text.size() + 1) break;  // a reader that stops moving
  }
  return fields;
}

// The text is a view with its own length, so cases written with the sv suffix can hold NUL bytes.
// The label names the row when a comparison fails.
struct FieldCase {
  std::string_view text;
  std::vector<std::string> want;
  const char* label;
};

TEST(TextFields, Splitting) {
  const FieldCase cases[] = {
      {"2\n\"Plossl 25mm\",52,25\r\nOrtho 9, 45 ,9", {"2", "Plossl 25mm", "52", "25", "Ortho 9", "45", "9"},
       "eyepiece file, mixed line ends, no final line end"},
      {"80\n", {"80"}, "one number and a line end"},
      {"80", {"80"}, "one number without a line end"},
      {"a,b", {"a", "b"}, "comma"},
      {"  a  ,\tb\t", {"a", "b"}, "blanks and tabs around fields"},
      {"a,,b", {"a", "", "b"}, "empty field between commas"},
      {",a", {"", "a"}, "empty first field"},
      {"a, ,b", {"a", "", "b"}, "blank field"},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}, "CRLF, lone CR and LF end lines"},
      {"a\n\n\r\n\r\r  \n\tb", {"a", "b"}, "empty and blank lines skipped"},
      {"a,\nb", {"a", "b"}, "comma at a line end"},
      {"a\n,b", {"a", "", "b"}, "comma at a line start"},
      {"a,", {"a"}, "comma at the end of the text"},
      {"12  \r\n", {"12"}, "trailing blanks before CRLF"},
      {"", {}, "empty text"},
      {"\n\n  \r\n\t", {}, "only line ends and blanks"},
      {"\"x, y\",z", {"x, y", "z"}, "quoted comma"},
      {"\"  padded  \"", {"  padded  "}, "quoted blanks kept"},
      {"  \"Erfle 32\"  , 60", {"Erfle 32", "60"}, "blanks before the quote"},
      {"\"x\" tail,z", {"x", "z"}, "text after the closing quote dropped"},
      {"\"x\"tail\ny", {"x", "y"}, "dropped up to the line end"},
      {"\"unclosed, still\nnext", {"unclosed, still", "next"}, "open quote runs to the line end"},
      {"\"unclosed", {"unclosed"}, "open quote at the end of the text"},
      {"\"\"", {""}, "empty quoted field"},
      {"\"\",x", {"", "x"}, "empty quoted field then another"},
      {"ab\"cd,e", {"ab\"cd", "e"}, "quote inside an unquoted field"},
      {"a\0b,\xff\xfe"sv, {std::string("a\0b", 3), "\xff\xfe"}, "NUL and high bytes"},
      {"\0\0"sv, {std::string("\0\0", 2)}, "only NUL bytes"},
  };
  for (const FieldCase& c : cases) {
    // Whole lists are compared, so a missing, extra or misplaced empty field fails the row too.
    EXPECT_EQ(allFields(c.text), c.want) << c.label;
  }
}

TEST(TextFields, NoFieldLeft) {
  // The old content shows whether a failed read clears the string or leaves it behind.
  std::string field = "stale";
  TextFieldReader reader{"a", 0};
  ASSERT_TRUE(readField(reader, field));
  EXPECT_EQ(field, "a");
  EXPECT_FALSE(readField(reader, field));
  EXPECT_EQ(field, "");
  EXPECT_FALSE(readField(reader, field));  // and stays so

  // The position lies far past the three characters, so the reader must compare it with the length
  // before it looks at the text.
  TextFieldReader past{"abc", 100};  // a position beyond the text
  field = "stale";
  EXPECT_FALSE(readField(past, field));
  EXPECT_EQ(field, "");
}

// Every byte value in every place: the reader moves on and ends.
TEST(TextFields, GarbageEnds) {
  std::string garbage;
  // 7919 is odd, so each run of 256 steps produces every byte value once. Adding i / 256 shifts
  // the pattern from one run to the next, so the 16 runs differ.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919 + i / 256) & 0xff));
  const std::vector<std::string> fields = allFields(garbage);
  EXPECT_GT(fields.size(), 0u);
  // The guard in allFields stops only beyond this bound, so a reader that stands still fails here.
  EXPECT_LE(fields.size(), garbage.size());
}

// One field and the exact double expected from it.
struct RealCase {
  std::string_view field;
  double want;
  const char* label;
};

TEST(TextFields, FieldToReal) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const RealCase cases[] = {
      {"80", 80, "objective focal length in inches"},
      {"360.5", 360.5, "spot longitude"},
      {"-1", -1, "negative"},
      {"+4", 4, "plus sign"},
      {"  7.5", 7.5, "leading blanks"},
      {"12abc", 12, "leading number only"},
      {"abc", 0, "no number"},
      {"", 0, "empty field"},
      {"1e3x", 1000, "exponent then letters"},
      {"1e", 1, "e without digits is not an exponent"},
      {"1e+", 1, "e and sign without digits"},
      {".5.", 0.5, "second point ends the number"},
      {"2 3", 2, "blank ends the number"},
      {"-", 0, "sign alone"},
      {"1e400", kInf, "overflow gives infinity"},
      {"-1e400", -kInf, "negative overflow"},
      {"1e-400", 0, "underflow gives zero"},
      {"\0 5"sv, 0, "NUL first"},
  };
  for (const RealCase& c : cases) {
    // Exact comparison works for these rows, including the overflows, because infinity equals
    // infinity of the same sign.
    EXPECT_EQ(fieldToReal(c.field), c.want) << c.label << ": \"" << c.field << "\"";
  }
}

// The expected value is 16 bits wide, the range within which results are held.
struct IntegerCase {
  std::string_view field;
  std::int16_t want;
  const char* label;
};

TEST(TextFields, FieldToInteger) {
  const IntegerCase cases[] = {
      {"25", 25, "eyepiece count"},
      {"2.4", 2, "rounded down"},
      {"2.5", 3, "half away from zero"},
      {"-2.5", -3, "negative half away from zero"},
      {"-2.6", -3, "negative rounded"},
      {"3abc", 3, "leading number only"},
      {"abc", 0, "no number"},
      {"32767.4", 32767, "largest"},
      {"32767.5", 32767, "held at the largest"},
      {"40000", 32767, "saturates up"},
      {"-32768.5", -32768, "held at the smallest"},
      {"-40000", -32768, "saturates down"},
      {"1e400", 32767, "infinity saturates"},
      {"-1e400", -32768, "minus infinity saturates"},
  };
  // Rounding comes before the limit: 32767.4 becomes 32767 by rounding, while 32767.5 would give
  // 32768 and is held at 32767. The 2.5 row tells rounding away from zero, which gives 3, from
  // rounding to even, which would give 2.
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(fieldToInteger(c.field), c.want) << c.label << ": \"" << c.field << "\"";
  }
}

}  // namespace
}  // namespace galilean
