// galilean-events' command line, read by its table of options: each option
// once, as --name VALUE or --name=VALUE, every number by the program's one
// decimal reader and every word in either case.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "events_options.h"
#include "field_texts.h"

namespace galilean::events {
namespace {

// Takes the arguments alone, without the program's name in front; an empty list stands for a
// command line that gives none.
Parsed<EventsOptions> parse(const std::vector<const char*>& arguments) { return parseOptions(arguments); }

// --from in ISO 8601, proleptic Gregorian for every year: the same instant
// as the program's own form of the same day, which is Julian before 1582
// October 15 (so 1582-10-10, refused in that form, is its September 30).
TEST(EventsOptions, FromInIsoFormIsProlepticGregorian) {
  const struct {
    const char* iso;
    const char* program;
  } cases[] = {
      {"2026-12-23T11:00Z", "12,23,2026,11.00"},
      {"2026-12-23", "12,23,2026"},
      {"1582-10-15", "10,15,1582"},
      {"1582-10-10", "9,30,1582"},
      {"1582-10-04T23:59Z", "9,24,1582,23.59"},
      {"1000-06-15T12:00Z", "6,9,1000,12.00"},
      {"0001-01-01", "1,3,1"},
      {"9999-12-31T23:59Z", "12,31,9999,23.59"},
  };
  for (const auto& c : cases) {
    const Parsed<EventsOptions> iso = parse({"--from", c.iso});
    const Parsed<EventsOptions> program = parse({"--from", c.program});
    ASSERT_TRUE(iso.value) << c.iso << ": " << iso.problem;
    ASSERT_TRUE(program.value) << c.program << ": " << program.problem;
    EXPECT_FALSE(iso.value->fromNow);
    EXPECT_NEAR(iso.value->fromCenturies, program.value->fromCenturies, 1e-14) << c.iso;  // 0.03 ms
  }
  // Seconds as the CSV writes them.
  const Parsed<EventsOptions> seconds = parse({"--from", "2026-12-24T04:07:03Z"});
  ASSERT_TRUE(seconds.value) << seconds.problem;
  EXPECT_NEAR(seconds.value->fromCenturies * 36525 + 2451545, 2461398.5 + (4 * 3600 + 7 * 60 + 3) / 86400.0, 1e-9);
}

TEST(EventsOptions, DefaultsAndEachOptionInBothForms) {
  const Parsed<EventsOptions> none = parse({});
  ASSERT_TRUE(none.value) << none.problem;
  EXPECT_TRUE(none.value->fromNow);
  EXPECT_EQ(none.value->days, 7);
  EXPECT_EQ(none.value->format, Format::Text);
  EXPECT_FALSE(none.value->haveSite);

  for (const std::vector<const char*>& arguments :
       {std::vector<const char*>{"--dir", "sky", "--from", "12,23,2026,21.30", "--days", "2.5", "--moon", "io,Europa",
                                 "--kind", "SPOT,transit", "--format", "Csv", "--site", "52,4.9"},
        std::vector<const char*>{"--dir=sky", "--from=12,23,2026,21.3", "--days=2.5", "--moon=IO,europa",
                                 "--kind=spot,Transit", "--format=CSV", "--site= 52 , 4.9 "}}) {
    const Parsed<EventsOptions> parsed = parse(arguments);
    ASSERT_TRUE(parsed.value) << parsed.problem;
    const EventsOptions& options = *parsed.value;
    EXPECT_EQ(options.folder, "sky");
    EXPECT_FALSE(options.fromNow);
    EXPECT_NEAR(options.fromCenturies * 36525 + 2451545, 2461397.5 + 21.5 / 24, 1e-8);
    EXPECT_EQ(options.days, 2.5);
    EXPECT_EQ(options.moons, (MoonChoice{true, true, false, false}));
    EXPECT_EQ(options.kinds, (std::array<bool, kKinds>{false, true, false, false, true}));
    EXPECT_FALSE(options.mutual);
    EXPECT_EQ(options.format, Format::Csv);
    EXPECT_TRUE(options.haveSite);
    EXPECT_EQ(options.latitudeDegrees, 52);
    EXPECT_EQ(options.longitudeDegrees, 4.9);
  }
  // The planning options, in either order with --site.
  const Parsed<EventsOptions> planning =
      parse({"--observable", "--min-altitude=20", "--twilight", "18", "--local", "--site", "52,4.9"});
  ASSERT_TRUE(planning.value) << planning.problem;
  EXPECT_TRUE(planning.value->observableOnly);
  EXPECT_EQ(planning.value->lowestAltitudeDegrees, 20);
  EXPECT_EQ(planning.value->twilightDegrees, 18);
  EXPECT_TRUE(planning.value->local);
  EXPECT_FALSE(none.value->observableOnly);
  EXPECT_EQ(none.value->lowestAltitudeDegrees, 0);
  EXPECT_EQ(none.value->twilightDegrees, 6);
  EXPECT_FALSE(none.value->local);
  ASSERT_TRUE(parse({"--local"}).value);  // local times need no site
  // The user's folder and the kept settings.
  const Parsed<EventsOptions> user = parse({"--user", "--no-config"});
  ASSERT_TRUE(user.value) << user.problem;
  EXPECT_TRUE(user.value->user);
  EXPECT_TRUE(user.value->noSettings);
  EXPECT_EQ(user.value->folder, "");
  EXPECT_FALSE(none.value->user);
  EXPECT_FALSE(none.value->noSettings);

  const Parsed<EventsOptions> now = parse({"--from", "NOW", "--moon", "All", "--format", "ICS"});
  ASSERT_TRUE(now.value) << now.problem;
  EXPECT_TRUE(now.value->fromNow);
  EXPECT_EQ(now.value->moons, (everyMoon()));
  EXPECT_EQ(now.value->format, Format::Ics);
  // The mutual events are a kind of their own, in all.
  EXPECT_TRUE(none.value->mutual);
  const Parsed<EventsOptions> mutual = parse({"--kind", "Mutual"});
  ASSERT_TRUE(mutual.value) << mutual.problem;
  EXPECT_TRUE(mutual.value->mutual);
  EXPECT_EQ(mutual.value->kinds, (std::array<bool, kKinds>{}));
  const Parsed<EventsOptions> all = parse({"--kind", "all"});
  ASSERT_TRUE(all.value) << all.problem;
  EXPECT_TRUE(all.value->mutual);
  EXPECT_EQ(all.value->kinds, (std::array<bool, kKinds>{true, true, true, true, true}));
}

// --help ends the reading where it stands: what comes after it is not read,
// what came before it is.
TEST(EventsOptions, HelpEndsTheReading) {
  // The second list would fail twice if read past -h: --days is repeated, and "x" is no number.
  for (const std::vector<const char*>& arguments : {std::vector<const char*>{"--help", "--bogus"},
                                                    std::vector<const char*>{"--days", "3", "-h", "--days", "x"}}) {
    const Parsed<EventsOptions> parsed = parse(arguments);
    ASSERT_TRUE(parsed.value) << parsed.problem;
    EXPECT_TRUE(parsed.value->help);
  }
  // An unknown argument ahead of --help is met first, so it refuses the line and the help is not
  // reached.
  EXPECT_FALSE(parse({"--bogus", "--help"}).value);
}

TEST(EventsOptions, RefusalsNameTheProblem) {
  struct Case {
    std::vector<const char*> arguments;
    const char* problem;
  };
  const Case cases[] = {
      {{"--days", "3", "--days=4"}, "--days given twice"},
      {{"--days"}, "--days needs a value"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--dir="}, "--dir needs a folder"},
      {{"--days", "0x1p4"}, "--days \"0x1p4\" is not a number"},
      {{"--days", "inf"}, "--days \"inf\" is not a number"},
      {{"--days", "nan"}, "--days \"nan\" is not a number"},
      {{"--days", "1e400"}, "--days \"1e400\" is not a number"},
      {{"--days", "7 days"}, "--days \"7 days\" is not a number"},
      {{"--days", "1e-400"}, "is outside the span allowed"},
      {{"--days", "36525.000001"}, "is outside the span allowed"},
      {{"--from", "0x1,1,2026"}, "does not parse"},
      {{"--from", "1,1,2026,0x1"}, "does not parse"},
      {{"--from", "1,1,2026,1.5e1"}, "does not parse"},
      {{"--from", "1,1,2026,12."}, "does not parse"},
      {{"--from", "1,1,2026,123"}, "does not parse"},
      {{"--from", "1,1,2026,12.345"}, "does not parse"},
      {{"--from", "1,1,2026,24"}, "does not parse"},
      {{"--from", "1,1,2026,12.60"}, "does not parse"},
      {{"--from", "1.5,1,2026"}, "does not parse"},
      {{"--from", "1,1,2026,12.00,5"}, "does not parse"},
      {{"--from", "2,29,1700"}, "is not a calendar date"},
      {{"--from", "10,5,1582"}, "is not a calendar date"},
      {{"--from", "1,1,0"}, "outside 1 to 9999"},
      {{"--from", "2026-02-30"}, "\"2026-02-30\" is not a date of the calendar: give YYYY-MM-DD, YYYY-MM-DDTHH:MMZ"},
      {{"--from", "1700-02-29"}, "is not a date of the calendar"},  // Julian 1700 had it; Gregorian did not
      {{"--from", "0000-12-31"}, "is outside the years 0001 to 9999"},
      {{"--from", "10000-01-01"}, "\"10000-01-01\" does not parse"},
      {{"--from", "2026-1-05"}, "does not parse"},
      {{"--from", "2026-01-05T24:00Z"}, "does not parse"},
      {{"--from", "2026-01-05T12:00"}, "does not parse"},  // no Z: a local time, which the tool does not take
      {{"--from", "2026-01-05T12:00:60Z"}, "does not parse"},
      {{"--from", "2026-01-05T12:00+01:00"}, "does not parse"},
      {{"--from", "2026-01-05 12:00Z"}, "does not parse"},
      {{"--moon", "io,"}, "unknown moon \"\""},
      {{"--kind", "Flare"}, "unknown kind \"flare\" (occultation, transit, eclipse, shadow, spot, mutual, or all)"},
      {{"--format", "xml"}, "unknown format \"xml\" (text, csv or ics)"},
      {{"--site", "52,4.9,0"}, "does not parse"},
      {{"--site", "0x10,4"}, "does not parse"},
      {{"--site", "-90.5,0"}, "the latitude -90.5 is outside -90 to 90"},
      {{"--site", "0,360.5"}, "the longitude 360.5 is outside -180 to 360"},
      {{"-d"}, "unknown argument \"-d\""},
      {{"--observable"}, "--observable needs --site"},
      {{"--min-altitude", "10"}, "--min-altitude needs --site"},
      {{"--twilight=12"}, "--twilight needs --site"},
      {{"--site", "52,4.9", "--observable=yes"}, "--observable takes no value"},
      {{"--site", "52,4.9", "--min-altitude", "95"}, "--min-altitude 95 is outside 0 to 90 degrees"},
      {{"--site", "52,4.9", "--min-altitude", "-1"}, "--min-altitude -1 is outside 0 to 90 degrees"},
      {{"--site", "52,4.9", "--twilight", "-3"}, "--twilight -3 is outside 0 to 18 degrees"},
      {{"--site", "52,4.9", "--twilight", "18.5"}, "--twilight 18.5 is outside 0 to 18 degrees"},
      {{"--site", "52,4.9", "--twilight", "dark"}, "--twilight \"dark\" is not a number of degrees"},
      {{"--local", "--local"}, "--local given twice"},
      {{"--days3"}, "unknown argument \"--days3\""},
      {{"--dir", "sky", "--user"}, "--dir and --user both name the folder of GRS.TXT: give one"},
      {{"--user", "--dir=sky"}, "--user and --dir both name the folder of GRS.TXT: give one"},
      {{"--user=yes"}, "--user takes no value"},
      {{"--no-config", "--no-config"}, "--no-config given twice"},
  };
  for (const Case& c : cases) {
    const Parsed<EventsOptions> parsed = parse(c.arguments);
    EXPECT_FALSE(parsed.value) << c.problem;
    EXPECT_NE(parsed.problem.find(c.problem), std::string::npos) << "want \"" << c.problem << "\", got \""
                                                                   << parsed.problem << "\"";
  }
}

TEST(EventsOptions, TheSynopsisNamesEveryOptionThatTakesAValue) {
  EXPECT_EQ(optionsSynopsis(),
            "[--dir DIR] [--user] [--no-config] [--from DATE] [--days N] [--moon NAMES] [--kind KINDS] [--format text|csv|ics] "
            "[--site LAT,LON] [--observable] [--min-altitude DEG] [--twilight DEG] [--local] [--theory modern|design]");
  const std::string help = helpText();
  EXPECT_EQ(help.find("Usage: galilean-events [--dir DIR]"), 0u);
  for (const std::string& line : std::vector<std::string>{"[--theory modern|design]\n", "       galilean-events --help\n"})
    EXPECT_NE(help.find(line), std::string::npos) << line;
  std::size_t longest = 0;
  for (std::size_t at = 0, next; at < help.size(); at = next + 1) {
    next = help.find('\n', at);
    longest = std::max(longest, next - at);
  }
  EXPECT_LE(longest, 80u);
}

TEST(EventsFields, NumbersAreTheTypedLinesNumbers) {
  struct Case {
    const char* text;
    bool number;
    // Compared only where `number` is true; the refused texts carry 0 as a filler.
    double value;
  };
  // Blanks around a number are allowed but not inside it, and digits may be missing on one side of
  // the point. Hexadecimal, an exponent without digits, infinity and a value too large for a
  // double are refused.
  const Case cases[] = {
      {"12", true, 12},       {" -1.5e2 ", true, -150}, {"+.5", true, 0.5}, {"5.", true, 5},
      {"0x10", false, 0},     {"1e", false, 0},         {"", false, 0},     {"  ", false, 0},
      {"infinity", false, 0}, {"1e309", false, 0},      {"1,5", false, 0},  {"1 5", false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = numberValue(c.text);
    EXPECT_EQ(value.has_value(), c.number) << c.text;
    // Both conditions are needed: if the reader accepts a text it should refuse, the check above
    // has already failed and there is no value to compare.
    if (value && c.number) {
      EXPECT_EQ(*value, c.value) << c.text;
    }
  }
  // Empty fields are kept, so "a,,b" gives three, and an empty text gives one empty field, not
  // none.
  EXPECT_EQ(splitCommas("a,,b").size(), 3u);
  EXPECT_EQ(splitCommas("").size(), 1u);
  // The length 8 is passed because the text holds a zero byte, where a string made from the bare
  // literal would end. Both control bytes come out as \x and two capital hex digits.
  EXPECT_EQ(inQuotes(std::string("a\x1b[31m\0b", 8)), "\"a\\x1B[31m\\x00b\"");
  // Of 100 characters the first 80 are kept, and the dots that mark the cut stand inside the
  // quotes.
  EXPECT_EQ(inQuotes(std::string(100, 'x')), "\"" + std::string(80, 'x') + "...\"");
}

}  // namespace
}  // namespace galilean::events
