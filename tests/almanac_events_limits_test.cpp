// galilean-events at its limits: the spot's drift, the years the formats can
// write, the calendar of each format, the user's text in messages, the exit
// statuses, a table that cannot be written, and a span without events.
#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "almanac_events_tool_support.h"
#include "calendar/proleptic_gregorian.h"
#include "events_options.h"
#include "table_span.h"

namespace galilean::test {
namespace {

// Seconds from JD 0 of an ISO 8601 time of the CSV (proleptic Gregorian).
double isoSeconds(const std::string& iso) {
  const int year = std::stoi(iso.substr(0, 4));
  const int month = std::stoi(iso.substr(5, 2));
  const int day = std::stoi(iso.substr(8, 2));
  return gregorianJulianDay(year, month, day) * 86400 + std::stoi(iso.substr(11, 2)) * 3600 +
         std::stoi(iso.substr(14, 2)) * 60 + std::stoi(iso.substr(17, 2));
}

// The CSV rows' times, the header left out.
std::vector<std::string> csvTimes(const std::string& csv) {
  std::vector<std::string> times;
  for (const std::string& row : lines(csv))
    if (row.find("Z,") == 19) times.push_back(row.substr(0, 20));
  return times;
}

// A drift beyond 30 degrees per 30 days is refused at once, whatever the
// span; at the bound the table is made and its heading holds the drift and
// its date in full.
TEST_F(EventsTool, TheDriftIsBoundedBy30DegreesPer30Days) {
  for (const char* grs : {"88,-1e8,11,1,2026\n", "88,30.0001,11,1,2026\n", "88,-1e308,11,1,2026\n"}) {
    writeGrs(grs);
    const ToolRun refused = run("--from 1,1,2026 --days 36525 --kind spot");
    EXPECT_EQ(refused.status, 2) << grs;
    EXPECT_NE(refused.err.find("is beyond 30 degrees per 30 days either way"), std::string::npos) << refused.err;
    EXPECT_EQ(lines(refused.err).size(), 1u) << refused.err;
    EXPECT_TRUE(refused.out.empty());
  }
  for (const char* drift : {"30", "-30"}) {
    writeGrs(std::string("88,") + drift + ",11,1,2026\n");
    const ToolRun table = run("--from 12,23,2026 --days 10 --kind spot");
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find(std::string(", drifting ") + drift + ".00 degrees per 30 days from 2026-11-01\n"),
              std::string::npos)
        << table.out;
    const ToolRun csv = run("--from 12,23,2026 --days 10 --kind spot --format csv");
    const std::vector<std::string> times = csvTimes(csv.out);
    ASSERT_GE(times.size(), 24u);
    for (std::size_t i = 1; i < times.size(); ++i) {
      // 360 degrees at 870.27 plus or minus 1 degree a day: 9 h 55 min 50 s give or take 41 s.
      EXPECT_NEAR(isoSeconds(times[i]) - isoSeconds(times[i - 1]), 35750, 60) << times[i];
    }
  }
}

// A span reaching past 9999 is cut at its end, and one reaching back before
// 0001-01-01 (proleptic Gregorian) at its start: every date keeps four
// digits, and the heading says where the span was cut.
TEST_F(EventsTool, EveryDateLiesInTheYears1To9999) {
  const ToolRun csv = run("--from 12,31,9999 --days 36525 --format csv");
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> late = csvTimes(csv.out);
  ASSERT_GT(late.size(), 2u);
  for (const std::string& time : late) EXPECT_EQ(time.substr(0, 11), "9999-12-31T") << time;
  const ToolRun ics = run("--from 12,31,9999 --days 36525 --format ics");
  ASSERT_EQ(ics.status, 0) << ics.err;
  const std::regex dateTime(R"(^(DTSTART|DTEND|DTSTAMP):9999\d{4}T\d{6}Z\r$)");
  int stamps = 0;
  for (const std::string& line : lines(ics.out)) {
    if (line.starts_with("DTSTART") || line.starts_with("DTEND")) {
      EXPECT_TRUE(std::regex_match(line, dateTime)) << line;
      ++stamps;
    }
  }
  EXPECT_GT(stamps, 2);
  const ToolRun text = run("--from 12,31,9999,12.00 --days 36525");
  EXPECT_NE(text.out.find(" for 0.5 days (times UTC)\nCut to end at 9999-12-31 24 h UT: the tables list the years 1 to "
                          "9999\n"),
            std::string::npos)
      << text.out;

  // Julian 0001-01-01 is Gregorian 0000-12-30: the span begins two days on.
  const ToolRun early = run("--from 1,1,1 --days 4 --format csv");
  ASSERT_EQ(early.status, 0) << early.err;
  const std::vector<std::string> first = csvTimes(early.out);
  ASSERT_FALSE(first.empty());
  for (const std::string& time : first) EXPECT_TRUE(time.starts_with("0001-01-0")) << time;
  EXPECT_GE(first.front(), "0001-01-01T00:00:00Z");
  const ToolRun earlyText = run("--from 1,1,1 --days 4");
  EXPECT_NE(earlyText.out.find("from 0001-01-03 00:00 UTC for 2 days"), std::string::npos) << earlyText.out;
  EXPECT_NE(earlyText.out.find("Cut to begin at 0001-01-01 0 h UT (proleptic Gregorian; 0001-01-03 Julian)"),
            std::string::npos);
  const ToolRun nothing = run("--from 1,1,1 --days 1");
  EXPECT_EQ(nothing.status, 2);
  EXPECT_NE(nothing.err.find("the span ends before 0001-01-01 0 h UT"), std::string::npos) << nothing.err;
  EXPECT_TRUE(nothing.out.empty());
}

// The modern table says once when its span reaches outside the years its
// times are good to a minute in, with Delta T's uncertainty there; the
// design theory's heading stays as it was.
TEST_F(EventsTool, ModernTableSaysWhenItsTimesAreExtrapolations) {
  const struct {
    const char* arguments;
    const char* line;  // nothing: no such line
  } cases[] = {
      {"--from 1,1,9998", "about 59 hours at the start of the span"},
      {"--from 1,1,2100 --days 1", "about 2 minutes at the start of the span"},
      {"--from 6,1,2069 --days 400", "about 1 minute at the end of the span"},
      {"--from 1,1,1750 --days 1", "about 2 seconds at the start of the span"},
      {"--from 1,3,1 --days 1", "about 4 minutes at the start of the span"},
      {"--from 1,1,1800 --days 1", nullptr},
      {"--from 1,1,2027", nullptr},
      {"--from 12,1,2069 --days 30", nullptr},
      {"--from 1,1,9998 --theory design", nullptr},
  };
  const std::string said = "Times before 1800 or from 2070 on are extrapolations: Delta T alone is uncertain by ";
  for (const auto& c : cases) {
    for (const char* format : {"", " --site 52,4.9 --local"}) {
      const ToolRun r = runShell("TZ=UTC " + command(std::string(c.arguments) + " --kind spot" + format) + " >'" +
                                 (folder_ / "out").string() + "'");
      ASSERT_EQ(r.status, 0) << c.arguments << ": " << r.err;
      const std::string heading = r.out.substr(0, r.out.find("\n\n"));
      const std::size_t at = heading.find(said);
      if (c.line == nullptr) {
        EXPECT_EQ(at, std::string::npos) << c.arguments << "\n" << heading;
        continue;
      }
      ASSERT_NE(at, std::string::npos) << c.arguments << "\n" << heading;
      EXPECT_EQ(heading.substr(at + said.size(), heading.find('\n', at) - at - said.size()), c.line) << c.arguments;
      EXPECT_EQ(heading.find(said, at + 1), std::string::npos) << "once: " << c.arguments;
    }
  }
}

// --from now takes the computer's clock only within the years listed.
TEST(EventsSpan, NowOutsideTheYearsIsRefused) {
  auto centuriesOf = [](double julianDay) { return (julianDay - 2451545.0) / 36525; };
  events::EventsOptions options;
  const events::Parsed<events::TableSpan> late = events::planSpan(options, RedSpot{}, centuriesOf(5373484.5));
  EXPECT_FALSE(late.value);
  EXPECT_NE(late.problem.find("the computer's clock reads 10000-01-01T00:00:00Z, outside the years 1 to 9999"),
            std::string::npos)
      << late.problem;
  EXPECT_FALSE(events::planSpan(options, RedSpot{}, centuriesOf(1721425.4)).value);
  // A day before the end: cut, and its calendar stamp within the years.
  const events::Parsed<events::TableSpan> lastDay = events::planSpan(options, RedSpot{}, centuriesOf(5373483.5));
  ASSERT_TRUE(lastDay.value) << lastDay.problem;
  EXPECT_TRUE(lastDay.value->cutAtEnd);
  EXPECT_EQ(lastDay.value->days, 1);
  // With --from given, the clock only stamps the calendar: held to 9999.
  options.fromNow = false;
  options.fromCenturies = centuriesOf(2461397.5);
  const events::Parsed<events::TableSpan> given = events::planSpan(options, RedSpot{}, centuriesOf(9e6));
  ASSERT_TRUE(given.value) << given.problem;
  EXPECT_FALSE(given.value->cutAtEnd);
  EXPECT_LT(given.value->stampCenturies, centuriesOf(5373484.5));
}

// Before the reform the text table keeps the program's Julian dates and
// says so; CSV and iCalendar write the same instants in the proleptic
// Gregorian calendar, so consecutive transits stay 9 h 56 min apart across
// the ten days the reform dropped.
TEST_F(EventsTool, MachineFormatsAreProlepticGregorian) {
  const ToolRun text = run("--from 10,3,1582 --days 3 --kind spot");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\nDates before 1582 October 15 are in the Julian calendar\n"), std::string::npos);
  EXPECT_NE(text.out.find("\n1582-10-04  "), std::string::npos);
  EXPECT_NE(text.out.find("\n1582-10-15  "), std::string::npos);
  const ToolRun csv = run("--from 10,3,1582 --days 3 --kind spot --format csv");
  const std::vector<std::string> times = csvTimes(csv.out);
  ASSERT_GE(times.size(), 7u);  // 3 days at 2.42 turns a day
  ASSERT_LE(times.size(), 8u);
  EXPECT_EQ(times.front().substr(0, 10), "1582-10-13");
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_NEAR(isoSeconds(times[i]) - isoSeconds(times[i - 1]), 35730, 60);
  }
  // The same seconds in both forms.
  std::vector<std::string> clocks;
  for (const std::string& line : lines(text.out))
    if (line.starts_with("1582-")) clocks.push_back(line.substr(12, 8));
  ASSERT_EQ(clocks.size(), times.size());
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(clocks[i], times[i].substr(11, 8));
  const ToolRun ics = run("--from 10,3,1582 --days 3 --kind spot --format ics");
  EXPECT_NE(ics.out.find("DTSTART:" + times.front().substr(0, 4) + times.front().substr(5, 2) +
                         times.front().substr(8, 2)),
            std::string::npos);
  // From the reform on, nothing is said.
  EXPECT_EQ(run("--from 10,15,1582 --days 1").out.find("Julian"), std::string::npos);
}

// The user's text in a message is quoted, control bytes as \xHH and cut
// short, so a message stays one short line.
TEST_F(EventsTool, MessagesQuoteWhatTheUserGave) {
  writeGrs("88,\x1b]0;owned\x07" + std::string(1000000, 'x') + ",11,1,2026\n");
  const ToolRun drift = run("--from 12,23,2026");
  EXPECT_EQ(drift.status, 2);
  EXPECT_NE(drift.err.find("the drift \"\\x1B]0;owned\\x07xxx"), std::string::npos) << drift.err.substr(0, 200);
  EXPECT_LT(drift.err.size(), 300u);
  EXPECT_EQ(lines(drift.err).size(), 1u);
  writeGrs(std::string("88,1\0x,11,1,2026\n", 17));
  const ToolRun nul = run("--from 12,23,2026");
  EXPECT_NE(nul.err.find("the drift \"1\\x00x\" is not a number"), std::string::npos) << nul.err;
  writeGrs("88\n");
  const ToolRun from = run("--from $'\\e[2J12,1,2026'");
  EXPECT_EQ(from.status, 2);
  EXPECT_NE(from.err.find("the date \"\\x1B[2J12,1,2026\" does not parse"), std::string::npos) << from.err;
  for (const ToolRun& r : {drift, nul, from})
    for (const char c : r.err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
}

// Each status means one thing, and says it; a table that cannot be written
// whole is no success, and a regular file keeps none of it.
TEST_F(EventsTool, StatusesAndUnwritableOutput) {
  fs::remove(folder_ / "GRS.TXT");
  fs::create_directory(folder_ / "GRS.TXT");
  const ToolRun folder = run("--from 12,23,2026");
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "Cannot read GRS.TXT: Is a directory\n");
  fs::remove(folder_ / "GRS.TXT");
  writeGrs("88\n");
  const ToolRun noFolder = run("--dir /nonexistent/galilean --from 12,23,2026");
  EXPECT_EQ(noFolder.status, 2);

  if (::access("/dev/full", W_OK) == 0) {
    for (const char* arguments : {"--from 12,23,2026", "--help"}) {
      const ToolRun full = runShell(command(arguments) + " >/dev/full");
      EXPECT_EQ(full.status, 2) << arguments;
      EXPECT_NE(full.err.find(": No space left on device"), std::string::npos) << full.err;
    }
  }
  const ToolRun closed = runShell(command("--from 1,1,2026 --days 3650") + " | head -c 100 >/dev/null");
  EXPECT_EQ(closed.status, 2);
  EXPECT_EQ(closed.err, "galilean-events: cannot write the table: Broken pipe\n");

  // A file size limit stops the writing part way: no signal ends the
  // program half way (it ignores SIGXFSZ itself), and the file is put back
  // as it was, whether appended to, written over, or opened read-write at
  // its start (1<>), where the table was laid over what the file held.
  const fs::path kept = folder_ / "kept.txt";
  std::string held;
  for (int line = 0; line < 1500; ++line) held += "what was there, line " + std::to_string(line) + "\n";
  for (const char* redirect : {">>", ">", "1<>"}) {
    std::ofstream(kept) << held;
    const ToolRun limited =
        runShell("ulimit -f 64; " + command("--from 1,1,2026 --days 3650") + " " + redirect + "'" + kept.string() + "'");
    EXPECT_EQ(limited.status, 2) << redirect;
    EXPECT_EQ(limited.err, "galilean-events: cannot write the table: File too large\n") << redirect;
    EXPECT_EQ(slurp(kept), std::string(redirect) == ">" ? "" : held) << redirect;
  }
}

// A span without any event is still a valid calendar: one journal entry
// that says so, which takes no time in a calendar program.
TEST_F(EventsTool, AnEmptySpanIsAValidCalendar) {
  const ToolRun ics = run("--from 12,23,2026 --days 1e-9 --format ics");
  ASSERT_EQ(ics.status, 0) << ics.err;
  EXPECT_EQ(ics.out.find("BEGIN:VEVENT"), std::string::npos);
  EXPECT_NE(ics.out.find("BEGIN:VJOURNAL\r\nUID:no-events-20261223T000000Z@galilean-events\r\nDTSTAMP:"),
            std::string::npos)
      << ics.out;
  EXPECT_NE(ics.out.find("SUMMARY:No events of Jupiter's moons or the Red Spot\r\n"), std::string::npos);
  EXPECT_NE(ics.out.find("END:VJOURNAL\r\nEND:VCALENDAR\r\n"), std::string::npos);
}

}  // namespace
}  // namespace galilean::test
