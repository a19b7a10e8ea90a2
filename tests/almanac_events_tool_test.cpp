// galilean-events as a program: the CSV and text forms, the optional fields
// of GRS.TXT (and the main program reading the same file as before), and bad
// input, each with one message and its status, and nothing on standard output.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "almanac_events_tool_support.h"
#include "configuration/configuration.h"
#include "console/console.h"
#include "event_writers.h"
#include "field_texts.h"

namespace galilean::test {
namespace {

TEST_F(EventsTool, CsvRowsAreWellFormedSortedAndPaired) {
  // The phenomena and the Red Spot (the mutual events have their own test).
  const std::string kinds = " --kind occultation,transit,eclipse,shadow,spot";
  const ToolRun csv = run("--from 12,23,2026,10.00 --days 7 --format csv" + kinds);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = lines(csv.out);
  ASSERT_GT(rows.size(), 60u);  // about 30 phenomena and 17 Red Spot transits a week
  EXPECT_EQ(rows[0], "utc,body,event,edge,observable");
  const std::regex row(
      R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ,(Io|Europa|Ganymede|Callisto),(occultation|transit|eclipse|shadow transit),(begins|ends),(yes|no)$|^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ,Red Spot,central meridian,crosses,yes$)");
  std::map<std::string, int> open;  // body and event: begins minus ends so far
  int hidden = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_TRUE(std::regex_match(rows[i], row)) << rows[i];
    if (i > 1) {
      EXPECT_LE(rows[i - 1].substr(0, 20), rows[i].substr(0, 20)) << "not sorted at row " << i;
    }
    const auto fields = rows[i].substr(21);
    const std::size_t edge = fields.find(",begins,");
    const std::size_t end = fields.find(",ends,");
    if (edge != std::string::npos) ++open[fields.substr(0, edge)];
    if (end != std::string::npos) --open[fields.substr(0, end)];
    hidden += rows[i].ends_with(",no") ? 1 : 0;
  }
  for (const auto& [what, balance] : open) EXPECT_EQ(balance, 0) << what;
  EXPECT_GT(hidden, 0);  // some eclipse edges fall while the moon is occulted
  // Io is in eclipse at 10:00: listed with its real start.
  EXPECT_LT(rows[1].substr(0, 20), "2026-12-23T10:00:00Z");
  EXPECT_NE(rows[1].find(",Io,eclipse,begins,"), std::string::npos) << rows[1];

  // The text table lists the same events at the same seconds.
  const ToolRun text = run("--from 12,23,2026,10.00 --days 7" + kinds);
  ASSERT_EQ(text.status, 0) << text.err;
  const auto table = lines(text.out);
  std::vector<std::string> times;
  const std::regex tableRow(R"(^(\d{4}-\d\d-\d\d)  (\d\d:\d\d:\d\d)  (.+)$)");
  for (const std::string& line : table) {
    std::smatch m;
    if (std::regex_match(line, m, tableRow)) times.push_back(m[1].str() + "T" + m[2].str() + "Z");
  }
  ASSERT_EQ(times.size(), rows.size() - 1);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], rows[i + 1].substr(0, 20));
  EXPECT_NE(text.out.find("Io reappears from eclipse"), std::string::npos);
  EXPECT_NE(text.out.find("not observable: Io behind Jupiter"), std::string::npos);
  EXPECT_NE(text.out.find("Red Spot on the central meridian"), std::string::npos);
}

TEST_F(EventsTool, SiteAddsAltitudeAndDarkness) {
  const ToolRun csv = run("--from 12,23,2026 --days 2 --format csv --site 52,4.9 --moon io --kind transit,spot");
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = lines(csv.out);
  ASSERT_GT(rows.size(), 4u);
  EXPECT_EQ(rows[0], "utc,body,event,edge,observable,altitude");
  const std::regex row(R"(^[^,]+,(Io,transit,(begins|ends)|Red Spot,central meridian,crosses),(yes|no),-?\d+\.\d$)");
  int yes = 0;
  int no = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_TRUE(std::regex_match(rows[i], row)) << rows[i];
    const double altitude = std::stod(rows[i].substr(rows[i].rfind(',') + 1));
    const bool observable = rows[i].find(",yes,") != std::string::npos;
    if (altitude <= 0) {
      EXPECT_FALSE(observable) << rows[i];
    }
    (observable ? yes : no) += 1;
  }
  EXPECT_GT(yes, 0);
  EXPECT_GT(no, 0);
}

// The longitude alone and the longitude with a drift of 0 give the same
// table; a drift moves the Red Spot's transits and nothing else.
TEST_F(EventsTool, GrsOptionalFields) {
  const std::string arguments = "--from 12,23,2026 --days 3 --format csv";
  const ToolRun plain = run(arguments);
  writeGrs("88,0,11,1,2026\n");
  const ToolRun still = run(arguments);
  writeGrs("88\n1.2\n11,1,2026\n");
  const ToolRun drifting = run(arguments);
  writeGrs("\xEF\xBB\xBF 88 , 1.2,11, 1 ,2026\r\n");  // a byte-order mark, blanks and CR LF
  const ToolRun marked = run(arguments);
  EXPECT_EQ(marked.out, drifting.out) << marked.err;
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(still.status, 0);
  ASSERT_EQ(drifting.status, 0) << drifting.err;
  EXPECT_EQ(plain.out, still.out);
  EXPECT_NE(plain.out, drifting.out);
  const auto a = lines(plain.out);
  const auto b = lines(drifting.out);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].find("Red Spot") == std::string::npos) {
      EXPECT_EQ(a[i], b[i]);
    }

  // The main program reads the first field as it always has.
  for (const char* contents : {"88\n", "88,1.2,11,1,2026\n", "88\n1.2\n11,1,2026\n"}) {
    writeGrs(contents);
    std::ofstream(folder_ / "EYEPIECE.TXT") << "1\nA,50,20\n";
    std::ofstream(folder_ / "OBJFL.TXT") << "80\n";
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    auto state = std::make_unique<ProgramState>();
    readConfiguration(*state);
    fs::current_path(previous);
    EXPECT_FALSE(programEnding()) << contents;
    EXPECT_EQ(state->grsLongitude, 88 * state->kDegToRad) << contents;
    resetConsole();
  }
}

TEST_F(EventsTool, BadInputGivesOneMessageAndNoOutput) {
  struct Case {
    std::string arguments;
    std::string grs;  // "" leaves 88; "-" removes the file
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--from 13,1,2026", "", 2, "is not a calendar date"},
      {"--from 2,29,2027", "", 2, "is not a calendar date"},
      {"--from 12/23/2026", "", 2, "does not parse"},
      {"--from 12,23,2026,25.00", "", 2, "does not parse"},
      {"--from 12,23,2026,12.60", "", 2, "does not parse"},
      {"--from tomorrow", "", 2, "does not parse"},
      {"--from 1,1,10000", "", 2, "outside 1 to 9999"},
      {"--moon pluto", "", 2, "unknown moon \"pluto\""},
      {"--kind flare", "", 2, "unknown kind \"flare\""},
      {"--kind mutual,flare", "", 2, "spot, mutual, or all)"},
      {"--days -1", "", 2, "outside the span allowed"},
      {"--days 0", "", 2, "outside the span allowed"},
      {"--days 1e9", "", 2, "outside the span allowed"},
      {"--days seven", "", 2, "is not a number"},
      {"--site 91,0", "", 2, "latitude 91 is outside -90 to 90"},
      {"--site 45", "", 2, "does not parse"},
      {"--format xml", "", 2, "unknown format \"xml\""},
      {"--theory sky", "", 2, "unknown theory \"sky\" (modern or design)"},
      {"--theory DESIGN --days 1", "", 0, ""},
      {"--theory", "", 2, "--theory needs a value"},
      {"--theory design --theory=modern", "", 2, "--theory given twice"},
      {"--days", "", 2, "--days needs a value"},
      {"--days 3 --days 4", "", 2, "--days given twice"},
      {"--colour red", "", 2, "unknown argument \"--colour\""},
      {"--from 12,23,2026", "-", 1, "File not found: GRS.TXT"},
      {"--from 12,23,2026", " \n", 1, "Input past end of file: GRS.TXT"},
      {"--from 12,23,2026", "88,1.2\n", 2, "the drift needs the date"},
      {"--from 12,23,2026", "88,fast,11,1,2026\n", 2, "the drift \"fast\" is not a number"},
      {"--from 12,23,2026", "88,1.2,11,31,2026\n", 2, "the date of the measurement"},
      {"--from 12,23,2026", "88,0x1,11,1,2026\n", 2, "the drift \"0x1\" is not a number"},
      {"--from 12,23,2026", "88,1.2,0xB,1,2026\n", 2, "the date \"0xB,1,2026\" does not parse: give M,D,YYYY"},
      {"--from 12,23,2026", "88,1.2,11,1,2026,12.00\n", 0, ""},
  };
  for (const Case& c : cases) {
    if (c.grs == "-") {
      removeGrs();
    } else {
      writeGrs(c.grs.empty() ? "88\n" : c.grs);
    }
    const ToolRun result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments << " / " << c.grs;
    if (c.status == 0) {  // a field after the date is ignored
      EXPECT_TRUE(result.err.empty()) << result.err;
      continue;
    }
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
    // The message, and the usage line after a bad command line.
    EXPECT_EQ(lines(result.err).size(), c.status == 2 && c.grs.empty() ? 2u : 1u) << result.err;
    EXPECT_TRUE(result.out.empty()) << c.arguments;
  }
}

// --theory chooses the table: the modern theory by default, the program's
// own with --theory design, each exactly the almanac of that theory; the text
// heading says which, the design theory's as it always was.
TEST_F(EventsTool, TheoryChoosesTheTable) {
  const std::string span = "--from 12,23,2026 --days 3 --kind occultation,transit,eclipse,shadow,spot";
  const ToolRun byDefault = run(span + " --format csv");
  const ToolRun modern = run(span + " --format csv --theory modern");
  const ToolRun design = run(span + " --format csv --theory=design");
  ASSERT_EQ(byDefault.status, 0) << byDefault.err;
  ASSERT_EQ(modern.status, 0) << modern.err;
  ASSERT_EQ(design.status, 0) << design.err;
  EXPECT_EQ(byDefault.out, modern.out);

  AlmanacRequest request;
  const events::Parsed<double> from = events::parseDate("12,23,2026", events::DateForm::DayOrTime);
  ASSERT_TRUE(from.value) << from.problem;
  request.from = *from.value;
  request.to = request.from + 3 * kDayToCenturies;
  request.spot.longitude = 88 * constants::kDegToRad;
  events::TableSpan table;
  table.from = request.from;
  table.to = request.to;
  table.days = 3;
  table.spot = request.spot;
  EXPECT_EQ(modern.out, events::csvTable(buildAlmanac(ModernTheory(request.from, request.to), request), {}, table));
  table.theory = events::TableTheory::Design;
  EXPECT_EQ(design.out, events::csvTable(buildAlmanac(DesignTheory{}, request), {}, table));
  EXPECT_NE(modern.out, design.out);

  const auto modernText = lines(run(span + " --theory modern").out);
  const auto designText = lines(run(span + " --theory design").out);
  ASSERT_GT(modernText.size(), 5u);
  ASSERT_GT(designText.size(), 5u);
  EXPECT_EQ(modernText[0], "Jupiter's moons and Red Spot from 2026-12-23 00:00 UTC for 3 days (times UTC)");
  EXPECT_EQ(modernText[1], "Modern theory: each time is the moon's centre at the limb or the shadow's edge");
  EXPECT_EQ(modernText[4], "Date        UTC       Event");
  EXPECT_EQ(designText[0], "Jupiter's moons and Red Spot from 2026-12-23 00:00 UT for 3 days (times UT)");
  EXPECT_EQ(designText[1], "Red Spot at System II longitude 88.0 degrees");
  EXPECT_EQ(designText[3], "Date        UT        Event");
}

TEST_F(EventsTool, HelpAndDefaults) {
  const ToolRun help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: galilean-events"), std::string::npos);
  // Without --from the span starts now, from the computer's clock; a week by default.
  const ToolRun now = run("--format csv --kind spot");
  ASSERT_EQ(now.status, 0) << now.err;
  const auto rows = lines(now.out);
  EXPECT_NEAR(static_cast<double>(rows.size() - 1), 7 * 24 / 9.925, 2.0);
}

// The mutual events of the 2026-27 season in the three forms: the same 317
// events (as the search finds them against astronomy-engine), each with its
// three times in order, its drop and its kind; --moon keeps the events of the
// moons it names; all includes them.
TEST_F(EventsTool, MutualEventsInEveryForm) {
  const std::string season = "--kind mutual --from 6,1,2026 --days 550";
  const ToolRun text = run(season);
  ASSERT_EQ(text.status, 0) << text.err;
  const std::regex textRow(
      R"(^(\d{4}-\d\d-\d\d)  (\d\d:\d\d:\d\d)  (Io|Europa|Ganymede|Callisto) (occults|eclipses) (Io|Europa|Ganymede|Callisto): maximum (\d\d:\d\d:\d\d), (\d\.\d{3}) mag, (partial|annular|total|penumbral), ends (\d\d:\d\d:\d\d)( +not observable: (Io|Europa|Ganymede|Callisto) (behind Jupiter|in eclipse))?$)");
  int rows = 0, hidden = 0;
  std::map<std::string, int> kinds;
  for (const std::string& line : lines(text.out)) {
    std::smatch m;
    if (!std::regex_match(line, m, textRow)) continue;
    ++rows;
    EXPECT_NE(m[3], m[5]) << line;
    ++kinds[m[4].str() + " " + m[8].str()];
    hidden += m[10].matched;
    if (m[10].matched) {
      EXPECT_EQ(m[11], m[5]) << line;  // the dimmed moon is the one hidden
    }
  }
  EXPECT_EQ(rows, 317);
  EXPECT_GT(hidden, 10);
  EXPECT_GT(kinds["eclipses total"], 0);
  EXPECT_GT(kinds["occults annular"], 0);
  EXPECT_GT(kinds["eclipses penumbral"], 0);
  EXPECT_EQ(kinds["occults penumbral"], 0);
  EXPECT_NE(text.out.find("2026-10-14  09:51:37  Io eclipses Europa: maximum 09:53:04, 0.535 mag, annular, ends 09:54:31\n"),
            std::string::npos);

  const ToolRun csv = run(season + " --format csv");
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto table = lines(csv.out);
  ASSERT_EQ(table.size(), 318u);
  EXPECT_EQ(table[0],
            "utc,body,event,edge,observable,maximum,end,penumbra_begins,penumbra_end,drop,drop_mag,distance_km,"
            "distance_ratio,kind_detail");
  const std::string t = R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ))";
  const std::regex csvRow("^" + t + ",(Io|Europa|Ganymede|Callisto),(occults|eclipses) (Io|Europa|Ganymede|Callisto),begins,(yes|no)," + t +
                          "," + t + ",(" + t + ")?,(" + t + R"()?,(0\.\d{4}),(\d\.\d{3}),(\d+),(0\.\d{3}),(partial|annular|total|penumbral)$)");
  for (std::size_t i = 1; i < table.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(table[i], m, csvRow)) << table[i];
    EXPECT_LT(m[1].str(), m[6].str()) << table[i];  // first contact, maximum, last contact
    EXPECT_LT(m[6].str(), m[7].str()) << table[i];
    const bool eclipse = m[3] == "eclipses";
    EXPECT_EQ(m[8].matched, eclipse) << table[i];  // the penumbra's contacts, for eclipses only
    EXPECT_EQ(m[10].matched, eclipse) << table[i];
    if (eclipse) {
      EXPECT_LE(m[9].str(), m[1].str()) << table[i];
    }
    if (i > 1) {
      EXPECT_LE(table[i - 1].substr(0, 20), table[i].substr(0, 20)) << "not sorted at row " << i;
    }
  }

  const ToolRun ics = run(season + " --format ics");
  ASSERT_EQ(ics.status, 0) << ics.err;
  int vevents = 0;
  for (const std::string& line : lines(ics.out)) vevents += line == "BEGIN:VEVENT\r";
  EXPECT_EQ(vevents, 317);
  std::string unfolded = ics.out;  // content lines joined where the file folds them
  for (std::size_t at; (at = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(at, 3);
  EXPECT_NE(unfolded.find("SUMMARY:Io eclipses Europa\r\nDESCRIPTION:Begins 09:51:37 UTC\\, maximum 09:53:04 UTC "
                         "(0.535 mag\\, annular)\\, ends 09:54:31 UTC\\; penumbra from 09:50:35 to 09:55:32 UTC\\, "
                         "observable."),
            std::string::npos);

  // --moon keeps the events with a moon it names; all holds the mutual events with the rest.
  const ToolRun callisto = run("--kind mutual --moon callisto --from 10,14,2026 --days 2 --format csv");
  const ToolRun both = run("--kind all --from 10,14,2026 --days 2 --format csv");
  ASSERT_EQ(callisto.status, 0);
  ASSERT_EQ(both.status, 0);
  int withCallisto = 0, mutualInAll = 0;
  for (const std::string& line : lines(callisto.out)) withCallisto += line.find("Callisto") != std::string::npos;
  for (const std::string& line : lines(both.out)) mutualInAll += std::regex_search(line, std::regex(",(occults|eclipses) "));
  EXPECT_EQ(withCallisto, int(lines(callisto.out).size()) - 1);
  EXPECT_EQ(withCallisto, 3);  // 2026 October 14 and 15: Io once and Europa twice occult Callisto
  EXPECT_EQ(mutualInAll, 6);
}

TEST(EventsDates, ParseInTheMainProgramsOrder) {
  struct Case {
    const char* text;
    double julianDay;
  };
  const Case cases[] = {
      {"12,23,2026", 2461397.5},
      {"12,23,2026,21.30", 2461397.5 + 21.5 / 24},
      {"12,23,2026,21.3", 2461397.5 + 21.5 / 24},
      {"12,23,2026,0.05", 2461397.5 + 5.0 / 1440},
      {"2,29,2028", 2461830.5},
      {"10,4,1582", 2299159.5},
      {"10,15,1582", 2299160.5},
  };
  for (const Case& c : cases) {
    const events::Parsed<double> date = events::parseDate(c.text, events::DateForm::DayOrTime);
    ASSERT_TRUE(date.value) << c.text << ": " << date.problem;
    EXPECT_NEAR(*date.value * 36525 + 2451545, c.julianDay, 1e-8) << c.text;
  }
  // The days the Gregorian reform dropped; a time where only a day is taken.
  EXPECT_FALSE(events::parseDate("10,10,1582", events::DateForm::DayOrTime).value);
  EXPECT_FALSE(events::parseDate("12,23,2026,21.30", events::DateForm::Day).value);
}

}  // namespace
}  // namespace galilean::test
