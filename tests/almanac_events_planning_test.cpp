// A table to plan a night with: only what can be seen, Jupiter's lowest
// altitude and the depth of twilight, local times in the computer's time
// zone across a change of its offset, and the text table's nights, in every
// format.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "almanac_events_tool_support.h"
#include "event_writers.h"
#include "events_options.h"
#include "table_events.h"

namespace galilean::test {
namespace {

const std::string kWeek = "--from 12,20,2026 --days 7 --site 52,4.9";

// --observable keeps exactly the observable events, in every format; the
// limits move what is observable, and the reasons say why.
TEST_F(EventsTool, ObservableAltitudeAndTwilight) {
  const ToolRun all = run(kWeek + " --format csv");
  const ToolRun seen = run(kWeek + " --format csv --observable");
  ASSERT_EQ(all.status, 0) << all.err;
  ASSERT_EQ(seen.status, 0) << seen.err;
  std::vector<std::string> yes;
  for (const std::string& row : lines(all.out))
    if (row.find(",yes,") != std::string::npos) yes.push_back(row);
  const std::vector<std::string> kept = lines(seen.out);
  ASSERT_EQ(kept.size(), yes.size() + 1);
  ASSERT_GT(yes.size(), 10u);
  for (std::size_t i = 0; i < yes.size(); ++i) EXPECT_EQ(kept[i + 1], yes[i]);

  const ToolRun text = run(kWeek + " --observable");
  EXPECT_EQ(text.out.find("not observable"), std::string::npos);
  EXPECT_NE(text.out.find("\nListed: only what can be seen from the site\n"), std::string::npos);
  std::size_t textRows = 0;
  for (const std::string& line : lines(text.out)) textRows += std::regex_search(line, std::regex("^\\d{4}-")) ? 1 : 0;
  EXPECT_EQ(textRows, yes.size());

  // In the calendar each phenomenon with an edge that can be seen, each
  // transit that can.
  const std::string ics = unfolded(run(kWeek + " --format ics --observable").out);
  std::size_t events = 0;
  for (std::size_t at = 0; (at = ics.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) {
    const std::string event = ics.substr(at, ics.find("END:VEVENT", at) - at);
    EXPECT_NE(event.find(", observable."), std::string::npos) << event;
    ++events;
  }
  EXPECT_GT(events, yes.size() / 2);
  EXPECT_LE(events, yes.size());

  // Jupiter above 30 degrees, the Sun 18 down: fewer, and each for its reason.
  const ToolRun strict = run(kWeek + " --format csv --min-altitude 30 --twilight 18");
  const ToolRun strictText = run(kWeek + " --min-altitude 30 --twilight 18");
  std::size_t strictYes = 0;
  for (const std::vector<std::string>& row : csvRows(strict.out)) {
    if (row[4] != "yes") continue;
    EXPECT_GT(std::stod(row[5]), 30) << row[0];
    ++strictYes;
  }
  EXPECT_LT(strictYes, yes.size());
  EXPECT_GT(strictYes, 0u);
  EXPECT_NE(strictText.out.find("not observable: Jupiter below 30 degrees"), std::string::npos);
  EXPECT_NE(strictText.out.find("not observable: twilight"), std::string::npos);
  EXPECT_NE(strictText.out.find("observable with Jupiter above 30 degrees and the Sun 18 degrees down\n"),
            std::string::npos);
}

// The depth of twilight, from the Sun's altitude at each event: observable
// exactly when the Sun is at least --twilight degrees down (and Jupiter up,
// and the moon seen), "twilight" below 6 degrees down and "daylight" above,
// for every row of two months at 52 degrees north, in both theories, and
// for the mutual events' dimmed moons. Each depth has rows within a degree
// of its limit and of the 6 degrees, on both sides, so a limit moved by a
// degree shows.
TEST(EventsTwilight, ObservableExactlyWhenTheSunIsAsFarDownAsAsked) {
  constexpr double kDegree = constants::kDegToRad;
  for (const events::TableTheory theory : {events::TableTheory::Modern, events::TableTheory::Design}) {
    for (const double twilight : {0.0, 6.0, 9.5, 12.0, 18.0}) {
      events::EventsOptions options;
      options.fromNow = false;
      options.fromCenturies = (2461396.5 - constants::kJ2000) / constants::kDaysPerCentury;  // 2026 December 22
      options.days = 60;
      options.haveSite = true;
      options.latitudeDegrees = 52;
      options.longitudeDegrees = 4.9;
      options.twilightDegrees = twilight;
      options.theory = theory;
      RedSpot spot;
      spot.longitude = 88 * kDegree;
      const auto found = events::findTableEvents(options, spot, options.fromCenturies);
      ASSERT_TRUE(found.value) << found.problem;
      const events::TableSpan& span = found.value->span;
      const double limit = -twilight * kDegree;
      const double civil = -6 * kDegree;
      int nearLimit[2] = {0, 0};  // within a degree above and below it
      int nearCivil[2] = {0, 0};
      auto check = [&](const SiteSky& sky, bool seenFromEarth, bool observable, const std::string& reason,
                       const std::string& label) {
        const double sun = sky.sunAltitude;
        EXPECT_EQ(observable, seenFromEarth && sky.jupiterAltitude > 0 && sun <= limit) << label;
        if (seenFromEarth && sky.jupiterAltitude > 0) {
          EXPECT_EQ(reason, sun <= limit ? "" : sun <= civil ? "twilight" : "daylight") << label;
        }
        if (std::fabs(sun - limit) < kDegree) ++nearLimit[sun <= limit ? 1 : 0];
        if (std::fabs(sun - civil) < kDegree && sky.jupiterAltitude > 0) ++nearCivil[sun <= civil ? 1 : 0];
      };
      for (const AlmanacEvent& event : found.value->almanac.events) {
        check(event.sky, event.visibility == Visibility::Seen, event.observable, events::hiddenReason(event, span),
              events::eventPhrase(event) + " at " + std::to_string(event.sky.sunAltitude / kDegree));
      }
      for (const events::MutualRow& row : found.value->mutual) {
        check(row.sky, row.event.visibility == Visibility::Seen, row.observable, events::mutualHiddenReason(row, span),
              events::mutualPhrase(row.event));
      }
      const std::string label = std::string(theory == events::TableTheory::Modern ? "modern" : "design") +
                                ", twilight " + std::to_string(twilight);
      EXPECT_GT(nearLimit[0], 0) << label;
      EXPECT_GT(nearLimit[1], 0) << label;
      if (twilight > 6) {
        EXPECT_GT(nearCivil[0], 0) << label;
        EXPECT_GT(nearCivil[1], 0) << label;
      }
    }
  }
}

// --local: each time is the UT instant shifted by the zone's offset then,
// which changes with summer time; dates change at local midnight; iCalendar
// keeps UTC and names the local time in its descriptions.
TEST_F(EventsTool, LocalTimesFollowTheZoneAcrossItsChange) {
  struct Case {
    const char* zone;
    const char* from;
    double change;  // UT seconds from JD 0 when the offset changes
    int before, after;
    const char* names;
  };
  const Case cases[] = {
      {"Europe/Berlin", "3,27,2026", secondsOf("2026-03-29", "01:00:00"), 3600, 7200, "CET UTC+01:00, CEST UTC+02:00"},
      {"America/New_York", "3,6,2026", secondsOf("2026-03-08", "07:00:00"), -18000, -14400,
       "EST UTC-05:00, EDT UTC-04:00"},
      {"UTC", "3,27,2026", 0, 0, 0, "UTC UTC+00:00"},
  };
  int compared = 0;
  for (const Case& c : cases) {
    const std::string zone = std::string("TZ=") + c.zone + " ";
    const std::string arguments = std::string("--from ") + c.from + " --days 4 --kind spot,eclipse";
    const ToolRun ut = run(arguments + " --format csv");
    const ToolRun local = runShell(zone + command(arguments + " --format csv --local") + " >'" +
                                   (folder_ / "out").string() + "'");
    ASSERT_EQ(local.status, 0) << local.err;
    EXPECT_TRUE(local.out.starts_with("local,body,event,edge,observable\n")) << local.out;
    const auto utRows = csvRows(ut.out);
    const auto localRows = csvRows(local.out);
    ASSERT_EQ(utRows.size(), localRows.size()) << c.zone;
    ASSERT_GT(utRows.size(), 10u);
    bool sawBefore = false;
    bool sawAfter = false;
    for (std::size_t i = 0; i < utRows.size(); ++i) {
      const IsoTime u = isoTime(utRows[i][0]);
      const IsoTime l = isoTime(localRows[i][0]);
      EXPECT_EQ(l.ut, u.ut) << localRows[i][0];
      const bool after = c.change != 0 && u.ut >= c.change;
      EXPECT_EQ(l.offset, after ? c.after : c.before) << c.zone << " " << localRows[i][0];
      (after ? sawAfter : sawBefore) = true;
      ++compared;
    }
    EXPECT_TRUE(sawBefore) << c.zone;
    EXPECT_EQ(sawAfter, c.change != 0) << c.zone;

    // The text table: local dates and times, the zone named in the heading.
    const ToolRun text = runShell(zone + command(arguments + " --local") + " >'" + (folder_ / "out").string() + "'");
    EXPECT_NE(text.out.find(std::string("(times in ") + c.zone + ": " + c.names + ")\n"), std::string::npos)
        << text.out.substr(0, 200);
    std::vector<std::string> shown;
    for (const std::string& line : lines(text.out))
      if (std::regex_search(line, std::regex("^\\d{4}-"))) shown.push_back(line.substr(0, 20));
    ASSERT_EQ(shown.size(), localRows.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(shown[i], localRows[i][0].substr(0, 10) + "  " + localRows[i][0].substr(11, 8)) << c.zone;

    // The calendar: the same UTC instants, the local times in the descriptions.
    const ToolRun icsUt = run(arguments + " --format ics");
    const ToolRun icsLocal =
        runShell(zone + command(arguments + " --format ics --local") + " >'" + (folder_ / "out").string() + "'");
    std::vector<std::string> starts[2];
    for (int k = 0; k < 2; ++k)
      for (const std::string& line : lines(k == 0 ? icsUt.out : icsLocal.out))
        if (line.starts_with("DTSTART:")) starts[k].push_back(line);
    EXPECT_EQ(starts[0], starts[1]) << c.zone;
    if (c.before != 0) {
      std::string winter(1, ' ');  // "At 06:05:33 CET\, observable."
      winter.append(c.names, 3);
      winter += "\\, ";
      EXPECT_NE(unfolded(icsLocal.out).find(winter), std::string::npos) << c.zone;
    }
  }
  EXPECT_GT(compared, 30);
}

// With a site, the text table's lines stand under the night they belong to,
// noon to noon: by the site's mean solar time (UT + 4 minutes a degree
// east), or by the zone's clock with --local. Every night in the span has
// its heading, in order.
TEST_F(EventsTool, TheTextTableGroupsItsLinesByNight) {
  struct Case {
    std::string prefix;     // the environment
    std::string arguments;  // beyond the span
    double shift;           // seconds from the shown time to the clock that decides the night
  };
  const Case cases[] = {
      {"", " --site 52,4.9", 4.9 * 240},
      {"", " --site -33.9,-70.6", -70.6 * 240},
      {"", " --site 35.7,220", -140.0 * 240},  // 220 east is 140 west
      {"TZ=Europe/Berlin ", " --site 52,13.4 --local", 0},
  };
  const std::regex nightLine(R"(^Night of (\d{4}-\d\d-\d\d) to (\d{4}-\d\d-\d\d)$)");
  const std::regex row(R"(^(\d{4}-\d\d-\d\d)  (\d\d:\d\d:\d\d)  )");
  for (const Case& c : cases) {
    const ToolRun text = runShell(c.prefix + command("--from 12,20,2026 --days 5" + c.arguments) + " >'" +
                                  (folder_ / "out").string() + "'");
    ASSERT_EQ(text.status, 0) << text.err;
    std::string evening;
    double previousEvening = 0;
    int nights = 0;
    int rows = 0;
    for (const std::string& line : lines(text.out)) {
      std::smatch m;
      if (std::regex_match(line, m, nightLine)) {
        evening = m[1].str();
        const double start = secondsOf(evening, "12:00:00");
        EXPECT_EQ(secondsOf(m[2].str(), "12:00:00") - start, 86400) << line;
        if (nights > 0) {
          EXPECT_GT(start, previousEvening) << line;
        }
        previousEvening = start;
        ++nights;
      } else if (std::regex_search(line, m, row)) {
        ASSERT_FALSE(evening.empty()) << "a line before any night: " << line;
        const double clock = secondsOf(m[1].str(), m[2].str()) + c.shift;
        const double noon = secondsOf(evening, "12:00:00");
        EXPECT_GE(clock, noon - 1) << c.arguments << ": " << line << " under " << evening;
        EXPECT_LT(clock, noon + 86400 + 1) << c.arguments << ": " << line << " under " << evening;
        ++rows;
      }
    }
    EXPECT_GE(nights, 5) << c.arguments;
    EXPECT_LE(nights, 6) << c.arguments;
    EXPECT_GT(rows, 20) << c.arguments;
  }
  // Without a site, no nights.
  EXPECT_EQ(run("--from 12,20,2026 --days 5").out.find("Night of"), std::string::npos);
}

// The mutual events follow the planning options as every event does: with
// --local all three of their times are in the zone, with --observable only
// those that can be seen stay, and with a site they stand under their night.
TEST_F(EventsTool, MutualEventsFollowThePlanningOptions) {
  const std::string day = "--kind mutual --from 10,14,2026 --days 1.5 --site 52,4.9";
  const ToolRun ut = run(day + " --format csv");
  const ToolRun local = runShell("TZ=Europe/Berlin " + command(day + " --format csv --local") + " >'" +
                                 (folder_ / "out").string() + "'");
  ASSERT_EQ(local.status, 0) << local.err;
  const auto utRows = csvRows(ut.out);
  const auto localRows = csvRows(local.out);
  ASSERT_EQ(utRows.size(), 5u);  // the README's day of 2026 October 14
  ASSERT_EQ(localRows.size(), utRows.size());
  for (std::size_t i = 0; i < utRows.size(); ++i) {
    for (const std::size_t column : {std::size_t{0}, std::size_t{6}, std::size_t{7}}) {  // first contact, maximum, end
      EXPECT_EQ(isoTime(localRows[i][column]).ut, isoTime(utRows[i][column]).ut) << localRows[i][column];
      EXPECT_EQ(isoTime(localRows[i][column]).offset, 7200) << localRows[i][column];  // CEST
    }
  }
  const ToolRun seen = run(day + " --format csv --observable");
  std::size_t yes = 0;
  for (const auto& row : utRows) yes += row[4] == "yes" ? 1 : 0;
  const auto seenRows = csvRows(seen.out);
  EXPECT_EQ(seenRows.size(), yes);
  EXPECT_GT(yes, 0u);
  for (const auto& row : seenRows) EXPECT_EQ(row[4], "yes") << row[0];
  const ToolRun text = run(day);
  EXPECT_NE(text.out.find("\nNight of 2026-10-14 to 2026-10-15\n2026-10-14  15:05:27"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace galilean::test
