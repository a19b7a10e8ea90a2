// The modern ephemeris against astronomy-engine: the same moons' theory, pole
// and definitions computed independently (modern_ephemeris/reference/, with a
// note of how the figures were made in each file's header). What differs is
// truncation's handling, the Earth's and Jupiter's places (ERFA's epv00 and
// plan94 here, truncated VSOP87 there) and this side's interpolated slow parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/light_time.h"
#include "modern_ephemeris/phenomena_geometry.h"
#include "modern_ephemeris_edge_search.h"

namespace galilean::modern {
namespace {

using testing::Edge;

const char* const kMoonNames[] = {"Io", "Europa", "Ganymede", "Callisto"};
const char* const kKindNames[] = {"occultation", "transit", "eclipse", "shadow transit"};
// Each edge within 2 s for Io, Europa and Ganymede, 5 s for Callisto.
constexpr double kEdgeToleranceSeconds[] = {2.0, 2.0, 2.0, 5.0};

std::string dataPath(const char* name) { return std::string(GALILEAN_MODERN_REFERENCE) + "/" + name; }

struct Reference {
  std::vector<std::pair<double, double>> windows;
  std::vector<Edge> edges;
};

Reference readEdges() {
  Reference r;
  std::ifstream in(dataPath("reference_edges.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    if (line.rfind("window", 0) == 0) {
      std::string word;
      double from = 0, to = 0;
      fields >> word >> from >> to;
      r.windows.push_back({from, to});
      continue;
    }
    Edge e;
    fields >> e.moon >> e.kind >> e.edge >> e.utcDays;
    if (fields) r.edges.push_back(e);
  }
  return r;
}

struct Instant {
  double utcDays = 0;
  Vec3 jupiterFromEarth, jupiterFromSun;
  struct Moon {
    double east = 0, north = 0;
    double q[4] = {};
    double angle[4] = {};
  } moons[4];
};

std::vector<Instant> readInstants() {
  std::vector<Instant> all;
  std::ifstream in(dataPath("reference_instants.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    Instant i;
    f >> i.utcDays >> i.jupiterFromEarth.x >> i.jupiterFromEarth.y >> i.jupiterFromEarth.z >> i.jupiterFromSun.x >>
        i.jupiterFromSun.y >> i.jupiterFromSun.z;
    for (auto& m : i.moons) {
      f >> m.east >> m.north;
      for (double& q : m.q) f >> q;
      for (double& a : m.angle) f >> a;
    }
    if (f) all.push_back(i);
  }
  return all;
}

double arcSeconds(const Vec3& a, const Vec3& b) {
  return std::atan2(length(cross(a, b)), dot(a, b)) / kRadiansPerDegree * 3600.0;
}

// The Earth's and Jupiter's places: epv00 and our VSOP87 against astronomy-engine's VSOP87,
// as directions (what moves the phenomena) and distances (light time).
TEST(ModernReference, JupiterPlaceAgreesWithVsop87) {
  const std::vector<Instant> instants = readInstants();
  ASSERT_EQ(instants.size(), 2000u);
  SlowPartsCache cache;
  double worstFromEarth = 0, worstFromSun = 0, worstDistanceKm = 0;
  for (const Instant& i : instants) {
    const EarthView view = earthView(cache, i.utcDays);
    const Vec3 fromEarth = view.jupiter.position - view.earth.position;
    const Vec3 fromSun = view.jupiter.position - view.sun.position;
    worstFromEarth = std::max(worstFromEarth, arcSeconds(fromEarth, i.jupiterFromEarth));
    worstFromSun = std::max(worstFromSun, arcSeconds(fromSun, i.jupiterFromSun));
    worstDistanceKm = std::max(worstDistanceKm, std::fabs(length(fromEarth) - length(i.jupiterFromEarth)) * kKmPerAu);
  }
  std::printf("Jupiter (our VSOP87, epv00 Earth and Sun) against astronomy-engine: worst %.3f\" from the Earth, %.3f\" from the Sun, %.0f km in distance\n",
              worstFromEarth, worstFromSun, worstDistanceKm);
  // A second of arc moves Callisto's offset across the line of sight by 9 km, under 1.2 s of its motion.
  EXPECT_LT(worstFromEarth, 1.0);
  EXPECT_LT(worstFromSun, 1.0);
  EXPECT_LT(worstDistanceKm, 3000.0);  // 10 ms of light time
}

// Where each moon stands on the disc, and its four quantities, at 2000 instants over 2008-2030.
TEST(ModernReference, MoonsOnTheDiscAgree) {
  const std::vector<Instant> instants = readInstants();
  ASSERT_EQ(instants.size(), 2000u);
  SlowPartsCache cache;
  for (int m = 0; m < kMoonCount; ++m) {
    double worstKm = 0, worstAngle = 0;
    for (const Instant& i : instants) {
      const DiscPosition d = moonFromEarth(cache, m, i.utcDays);
      worstKm = std::max({worstKm, std::fabs(d.equatorKm - i.moons[m].east), std::fabs(d.poleKm - i.moons[m].north)});
      for (int k = 0; k < 4; ++k)
        worstAngle = std::max(worstAngle, std::fabs(std::remainder(
                                              conjunctionAngle(cache, m, Phenomenon(k), i.utcDays) - i.moons[m].angle[k], kFullTurn)));
    }
    std::printf("%-8s worst disc offset %.2f km, worst conjunction angle %.2e rad\n", kMoonNames[m], worstKm, worstAngle);
    // The edge tolerance at the slowest crossing of the limb Jupiter's moons make near their
    // conjunctions (about 8 km/s for Callisto, 17 for Io), with a margin for grazing paths.
    EXPECT_LT(worstKm, 5.0) << kMoonNames[m];
    EXPECT_LT(worstAngle, 1e-5) << kMoonNames[m];
  }
}

// Every edge of every moon and kind, both ways: each reference edge has ours
// within the tolerance and each of ours has the reference's; the only edges
// allowed without a partner are those of grazes shorter than kGrazeMinutes.
constexpr double kGrazeMinutes = 2.0;

TEST(ModernReference, EveryEdgeAgreesBothWays) {
  const Reference reference = readEdges();
  ASSERT_EQ(reference.windows.size(), 7u);
  ASSERT_EQ(reference.edges.size(), 1692u);
  SlowPartsCache cache;
  std::vector<Edge> ours;
  for (const auto& [from, to] : reference.windows)
    for (int m = 0; m < kMoonCount; ++m) {
      const std::vector<Edge> found = testing::findEdges(cache, m, from, to);
      ours.insert(ours.end(), found.begin(), found.end());
    }
  struct Stats {
    int count = 0;
    double sum = 0, worst = 0;
  } stats[4][4];
  auto partner = [](const std::vector<Edge>& in, const Edge& e) -> const Edge* {
    const Edge* best = nullptr;
    for (const Edge& o : in)
      if (o.moon == e.moon && o.kind == e.kind && o.edge == e.edge && std::fabs(o.utcDays - e.utcDays) < 0.01 &&
          (!best || std::fabs(o.utcDays - e.utcDays) < std::fabs(best->utcDays - e.utcDays)))
        best = &o;
    return best;
  };
  // The length of the phenomenon an edge belongs to, from its partner edge in the same list.
  auto duration = [](const std::vector<Edge>& in, const Edge& e) {
    double shortest = HUGE_VAL;
    for (const Edge& o : in)
      if (o.moon == e.moon && o.kind == e.kind && o.edge != e.edge && (o.edge == 1) == (o.utcDays > e.utcDays))
        shortest = std::min(shortest, std::fabs(o.utcDays - e.utcDays) * 1440.0);
    return shortest;
  };
  int unmatched = 0;
  for (const Edge& e : reference.edges) {
    const Edge* o = partner(ours, e);
    if (!o) {
      ++unmatched;
      EXPECT_LT(duration(reference.edges, e), kGrazeMinutes)
          << kMoonNames[e.moon] << " " << kKindNames[e.kind] << (e.edge ? " ends" : " begins") << " at "
          << e.utcDays << " (reference) has no edge of ours";
      continue;
    }
    const double seconds = (o->utcDays - e.utcDays) * kSecondsPerDay;
    Stats& s = stats[e.moon][e.kind];
    ++s.count;
    s.sum += seconds;
    s.worst = std::max(s.worst, std::fabs(seconds));
    EXPECT_LE(std::fabs(seconds), kEdgeToleranceSeconds[e.moon])
        << kMoonNames[e.moon] << " " << kKindNames[e.kind] << (e.edge ? " ends" : " begins") << " at " << e.utcDays;
  }
  for (const Edge& e : ours)
    if (!partner(reference.edges, e)) {
      ++unmatched;
      EXPECT_LT(duration(ours, e), kGrazeMinutes)
          << kMoonNames[e.moon] << " " << kKindNames[e.kind] << (e.edge ? " ends" : " begins") << " at " << e.utcDays
          << " (ours) has no reference edge";
    }
  std::printf("%zu reference edges, %zu of ours, %d without a partner\n", reference.edges.size(), ours.size(), unmatched);
  for (int m = 0; m < kMoonCount; ++m)
    for (int k = 0; k < 4; ++k)
      std::printf("%-8s %-15s %5d edges, mean %+.3f s, worst %.3f s\n", kMoonNames[m], kKindNames[k], stats[m][k].count,
                  stats[m][k].count ? stats[m][k].sum / stats[m][k].count : 0.0, stats[m][k].worst);
}

}  // namespace
}  // namespace galilean::modern
