// The modern table against published times (almanac/published/published_events.txt,
// with their sources): Sky & Telescope's monthly tables, IMCCE's predictions
// as mid-times to the minute, their Red Spot transits, and two magazine notes.
// The design theory's differences are printed beside the modern one's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "almanac_test_support.h"
#include "calendar/julian_day.h"

namespace galilean::test {
namespace {

// One published line: its instant, what happens, and where it is printed.
struct Published {
  double centuries = 0;
  std::string event;  // III.Sh.I, GRS/294, IV.miss
  std::string source;
  Body body = Body::Io;
  Kind kind = Kind::Occultation;
  Edge edge = Edge::Begins;
  double spotDegrees = 0;
  bool miss = false;
};

bool parseEvent(Published& p) {
  if (p.event.rfind("GRS/", 0) == 0) {
    p.body = Body::RedSpot;
    p.kind = Kind::CentralMeridian;
    p.edge = Edge::Crosses;
    p.spotDegrees = std::stod(p.event.substr(4));
    return true;
  }
  static const std::map<std::string, Body> kMoons = {
      {"I", Body::Io}, {"II", Body::Europa}, {"III", Body::Ganymede}, {"IV", Body::Callisto}};
  static const std::map<std::string, Kind> kKindsByName = {
      {"Oc", Kind::Occultation}, {"Tr", Kind::Transit}, {"Ec", Kind::Eclipse}, {"Sh", Kind::ShadowTransit}};
  const std::size_t dot = p.event.find('.');
  if (dot == std::string::npos || !kMoons.count(p.event.substr(0, dot))) return false;
  p.body = kMoons.at(p.event.substr(0, dot));
  const std::string rest = p.event.substr(dot + 1);
  if (rest == "miss") return p.miss = true;
  if (rest.size() != 4 || !kKindsByName.count(rest.substr(0, 2))) return false;
  p.kind = kKindsByName.at(rest.substr(0, 2));
  const char edge = rest[3];
  p.edge = edge == 'D' || edge == 'I' ? Edge::Begins : Edge::Ends;
  return edge == 'D' || edge == 'I' || edge == 'R' || edge == 'E';
}

std::vector<Published> readPublished() {
  std::vector<Published> all;
  std::ifstream in(std::string(GALILEAN_ALMANAC_DATA) + "/published/published_events.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char event[32] = {}, source[16] = {};
    const int read = std::sscanf(line.c_str(), "%d-%d-%d %d:%d %31s %15s", &year, &month, &day, &hour, &minute,
                                 event, source);
    Published p;
    p.event = event;
    p.source = source;
    EXPECT_EQ(read, 7) << line;
    EXPECT_TRUE(parseEvent(p)) << line;
    p.centuries = calendarToJulian(month, day, year, hour + minute / 100.0).startCenturies;
    all.push_back(p);
  }
  return all;
}

// The table of one theory for a day either side of the published instant.
template <class Theory>
Almanac tableAround(const Published& p, const Theory& theory) {
  AlmanacRequest request;
  request.from = p.centuries - kDay;
  request.to = p.centuries + kDay;
  request.spot.longitude = p.spotDegrees * constants::kDegToRad;
  return buildAlmanac(theory, request);
}

// Minutes from the published instant to the table's nearest edge of the same
// body, kind and edge (any kind for a miss) within 12 hours; NaN for none.
double minutesToNearest(const Almanac& almanac, const Published& p) {
  double best = std::nan("");
  for (const AlmanacEvent& e : almanac.events) {
    if (e.body != p.body || (!p.miss && (e.kind != p.kind || e.edge != p.edge))) continue;
    const double minutes = (e.centuries - p.centuries) / kSecond / 60;
    if (std::fabs(minutes) < 720 && !(std::fabs(minutes) >= std::fabs(best))) best = minutes;
  }
  return best;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? std::nan("") : values[values.size() / 2];
}

TEST(AlmanacPublished, ModernTableAgreesWithThePublishedTimes) {
  const std::vector<Published> published = readPublished();
  ASSERT_EQ(published.size(), 162u);
  // |modern - published| and |design - published|, minutes, by source and body.
  std::map<std::string, std::vector<double>> modernGroups, designGroups;
  for (const Published& p : published) {
    const double modern = minutesToNearest(tableAround(p, ModernTheory(p.centuries - kDay, p.centuries + kDay)), p);
    const double design = minutesToNearest(tableAround(p, DesignTheory{}), p);
    const std::string what = p.source + " " + p.event;
    if (p.miss) {
      // A near miss of the limb: the modern table has no edge of the moon
      // that day; the design theory's may have one.
      EXPECT_TRUE(std::isnan(modern)) << what << ": the modern table has an edge " << modern << " min away";
      continue;
    }
    ASSERT_FALSE(std::isnan(modern)) << what << ": no such edge in the modern table";
    if (p.source == "BBC1603") {
      // First and last contacts: the centre's instant comes after the first
      // and before the last, by less than the minutes a moon's disc takes to
      // cross the limb where it passes near a pole (Callisto, at most 12).
      const double sign = p.edge == Edge::Begins ? 1 : -1;
      EXPECT_GT(sign * modern, 0) << what << ": " << modern;
      EXPECT_LT(sign * modern, 12) << what << ": " << modern;
      continue;
    }
    // Printed to the minute (half a minute of rounding) at the middle of an
    // event that lasts minutes, and computed from the full theory and other
    // places of Jupiter and the Earth: two minutes, three for Callisto.
    const double tolerance = p.body == Body::Callisto ? 3 : 2;
    EXPECT_LE(std::fabs(modern), tolerance) << what << ": modern - published " << modern << " min";
    const std::string group = p.source + " " + (p.body == Body::RedSpot ? "Red Spot" : "moons");
    modernGroups[group].push_back(std::fabs(modern));
    if (!std::isnan(design)) designGroups[group].push_back(std::fabs(design));
  }
  std::printf("source and events      count  modern: median |d|, max |d|   design: median |d|, max |d| (min)\n");
  for (const auto& [group, values] : modernGroups) {
    const std::vector<double>& design = designGroups[group];
    std::printf("%-22s %5zu  %8.2f %8.2f   %8.2f %8.2f\n", group.c_str(), values.size(), median(values),
                *std::max_element(values.begin(), values.end()), median(design),
                design.empty() ? 0.0 : *std::max_element(design.begin(), design.end()));
    // IMCCE's mid-times: the typical difference is the rounding's.
    if (group.rfind("ST", 0) == 0) {
      EXPECT_LE(median(values), 0.5) << group;
    }
  }
  EXPECT_EQ(modernGroups.size(), 4u);  // the two tables' moons and Red Spot, the note of 2017
}

}  // namespace
}  // namespace galilean::test
