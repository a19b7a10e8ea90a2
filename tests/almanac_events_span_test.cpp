// Every row of a table is the same whatever span holds it: the same event
// from spans that begin and end at other instants gives the same CSV row,
// contacts, maximum and drop, in both theories, phenomena, Red Spot transits
// and mutual events alike; and the slow passage the issue found on the
// command line gives the same row from each of its starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac_events_tool_support.h"
#include "calendar/julian_day.h"
#include "event_writers.h"
#include "events_options.h"
#include "table_events.h"

namespace galilean::test {
namespace {

constexpr double kCenturiesPerDay = 1.0 / 36525;

// The CSV rows (the header left out) of a table from `from` (centuries) for
// `days`, whose first field, the row's instant, lies in [first, last) as ISO text.
std::vector<std::string> rowsWithin(events::TableTheory theory, double from, double days, const std::string& first,
                                    const std::string& last) {
  events::EventsOptions options;
  options.fromNow = false;
  options.fromCenturies = from;
  options.days = days;
  options.format = events::Format::Csv;
  options.theory = theory;
  options.haveSite = true;  // the altitude column and the site's visibility, at Santiago de Chile
  options.latitudeDegrees = -33.45;
  options.longitudeDegrees = -70.67;
  RedSpot spot;
  spot.longitude = 88 * constants::kDegToRad;
  const auto found = events::findTableEvents(options, spot, from);
  EXPECT_TRUE(found.value.has_value()) << found.problem;
  if (!found.value) return {};
  const std::vector<std::string> all =
      lines(events::csvTable(found.value->almanac, found.value->mutual, found.value->span));
  std::vector<std::string> kept;
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i].substr(0, 20) >= first && all[i].substr(0, 20) < last) kept.push_back(all[i]);
  return kept;
}

struct Season {
  const char* label;
  double from;  // centuries: the first span's start
  double days;
  const char* first;  // the rows compared: from the first span's start to its end
  const char* last;
};

// Two seasons of mutual events, each from twelve spans: their starts a
// different part of an hour and a different part of a day earlier than the
// first's, their ends later by other amounts, so that no two searches start
// or stop alike.
TEST(EventsSpan, EveryRowTheSameWhateverSpanHoldsIt) {
  const Season seasons[] = {
      {"2014-15", calendarToJulian(9, 1, 2014, 0).startCenturies, 300, "2014-09-01T00:00:00Z", "2015-06-28T00:00:00Z"},
      {"2026-27", calendarToJulian(6, 1, 2026, 0).startCenturies, 550, "2026-06-01T00:00:00Z", "2027-12-03T00:00:00Z"},
  };
  constexpr int kStarts = 12;
  for (const events::TableTheory theory : {events::TableTheory::Modern, events::TableTheory::Design}) {
    for (const Season& season : seasons) {
      const std::vector<std::string> first = rowsWithin(theory, season.from, season.days, season.first, season.last);
      ASSERT_GT(first.size(), 3000u) << season.label;
      std::size_t mutual = 0;
      for (const std::string& row : first) mutual += row.find("occults") != std::string::npos ||
                                                     row.find("eclipses") != std::string::npos;
      EXPECT_GT(mutual, 200u) << season.label;
      for (int k = 1; k < kStarts; ++k) {
        // Earlier by k times 23 minutes and 0.37 day; later at the end by k times 0.29 day.
        const double earlier = k * (23.0 / 1440 + 0.37);
        const double later = k * 0.29;
        const std::vector<std::string> other = rowsWithin(theory, season.from - earlier * kCenturiesPerDay,
                                                          season.days + earlier + later, season.first, season.last);
        ASSERT_EQ(other.size(), first.size()) << season.label << ", start " << k;
        for (std::size_t i = 0; i < first.size(); ++i)
          ASSERT_EQ(other[i], first[i]) << season.label << ", start " << k << ", row " << i + 1;
      }
    }
  }
}

// The command line: the same row of Io's eclipse of Ganymede from
// each of the three starts, astronomy-engine's contacts and maximum to the
// second (almanac/mutual/data/reference_events.txt: 16:26:40.5, 16:46:45.6,
// 18:17:35.7, the penumbra 16:11:42.9 to 18:40:01.0).
TEST_F(EventsTool, SlowPassageGivesOneRowFromEveryStart) {
  const std::string want =
      "2027-03-02T16:26:41Z,Io,eclipses Ganymede,begins,yes,2027-03-02T16:46:46Z,2027-03-02T18:17:36Z,"
      "2027-03-02T16:11:43Z,2027-03-02T18:40:01Z,0.0659,0.074,3267,0.857,partial";
  for (const char* start : {"16.30", "16.00", "17.40"}) {
    const ToolRun r =
        run(std::string("--from 3,2,2027,") + start + " --days 1 --kind mutual --moon ganymede --format csv");
    ASSERT_EQ(r.status, 0) << r.err;
    int rows = 0;
    for (const std::string& line : lines(r.out)) {
      if (line.find("Io,eclipses Ganymede") == std::string::npos) continue;
      ++rows;
      EXPECT_EQ(line, want) << "from " << start;
    }
    EXPECT_EQ(rows, 1) << "from " << start;
  }
}

}  // namespace
}  // namespace galilean::test
