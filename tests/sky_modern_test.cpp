// The animation's sky from the modern theory: against astronomy-engine's
// moons and shadows at 930 instants of 2008-2030, at every edge of the
// almanac's modern table of a year, at the Red Spot's transits, through a
// mutual event, and south up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/modern_theory.h"
#include "almanac/mutual_event_search.h"
#include "modern_ephemeris/constants.h"
#include "sky/design_sky.h"
#include "sky/modern_sky.h"

namespace galilean {
namespace {

constexpr double kKmPerDiscUnit = modern::kKmPerAu * modern::kTruePi / 648000.0;
constexpr double kSecond = 1 / constants::kSecondsPerCentury;  // in centuries
constexpr double kDay = 1 / constants::kDaysPerCentury;
const char* const kNames[4] = {"Io", "Europa", "Ganymede", "Callisto"};

double centuriesOfUtcDays(double days) { return days / constants::kDaysPerCentury; }

struct ReferenceMoon {
  double east, north, shadowEast, shadowNorth;
  double quantity[4];
};
struct ReferenceInstant {
  double utcDays;
  double distanceAu;
  ReferenceMoon moons[4];
};

std::vector<ReferenceInstant> readReference() {
  std::ifstream in(std::string(GALILEAN_SKY_DATA) + "/sky_reference.txt");
  std::vector<ReferenceInstant> instants;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ReferenceInstant i;
    double x, y, z;
    fields >> i.utcDays >> x >> y >> z;
    i.distanceAu = std::sqrt(x * x + y * y + z * z);
    for (ReferenceMoon& m : i.moons) {
      fields >> m.east >> m.north >> m.shadowEast >> m.shadowNorth;
      for (double& q : m.quantity) fields >> q;
    }
    if (fields) instants.push_back(i);
  }
  return instants;
}

// Where each moon and each shadow on the disc stands in the picture: within
// 0.05 and 0.3 arc seconds of astronomy-engine's, which computes the same
// definitions with its own Earth and Jupiter (half an arc second apart in
// direction, which leaves a few km in the moons' offsets). The four states
// are the signs of the reference's quantities wherever those are not within
// a second of an edge.
TEST(ModernSky, MoonsAndShadowsAgreeWithAstronomyEngine) {
  const std::vector<ReferenceInstant> instants = readReference();
  ASSERT_EQ(instants.size(), 930u);
  ModernSkyWork work;
  double worstMoon[4] = {}, worstShadow[4] = {};
  int shadows[4] = {}, statesCompared = 0;
  for (const ReferenceInstant& i : instants) {
    const FrameSky sky = modernSky(work, centuriesOfUtcDays(i.utcDays), false);
    EXPECT_NEAR(sky.jupiterDistance, i.distanceAu, 2e-5);  // 3000 km, 10 ms of light time
    for (int m = 0; m < 4; ++m) {
      const MoonSky& moon = sky.moons[m];
      const ReferenceMoon& r = i.moons[m];
      const double moonArcsec =
          std::hypot(moon.seen.x + r.east / kKmPerDiscUnit, moon.seen.y - r.north / kKmPerDiscUnit) / sky.jupiterDistance;
      worstMoon[m] = std::max(worstMoon[m], moonArcsec);
      for (int kind = 0; kind < 4; ++kind) {
        if (std::fabs(r.quantity[kind]) < 1e-3) continue;  // within about a second of an edge
        ++statesCompared;
        EXPECT_EQ(moon.states[kind], r.quantity[kind] < 0 ? 1 : 0)
            << kNames[m] << " kind " << kind << " at " << i.utcDays;
      }
      if (r.quantity[3] < -1e-3) {
        ++shadows[m];
        const double shadowArcsec =
            std::hypot(moon.shadowX + r.shadowEast / kKmPerDiscUnit, moon.shadowY - r.shadowNorth / kKmPerDiscUnit) /
            sky.jupiterDistance;
        worstShadow[m] = std::max(worstShadow[m], shadowArcsec);
      }
    }
  }
  for (int m = 0; m < 4; ++m) {
    std::printf("%-8s worst offset %.5f\", worst shadow %.5f\" (%d shadows on the disc)\n", kNames[m], worstMoon[m],
                worstShadow[m], shadows[m]);
    EXPECT_LT(worstMoon[m], 0.05) << kNames[m];
    EXPECT_LT(worstShadow[m], 0.3) << kNames[m];
    EXPECT_GE(shadows[m], 15) << kNames[m];
  }
  EXPECT_GT(statesCompared, 14000);
}

// The program's own theory against the same reference, for the accuracy
// page: a fresh full redraw at each instant. Its moons lie in Jupiter's
// equator and its time is UT taken as uniform, which leaves them within a few
// arc seconds; its frame for the Sun is not a rotation, which puts its
// shadows tens of arc seconds off and on the wrong side of the equator. Kept
// on purpose for the designed program; the modern theory is the sky.
TEST(ModernSky, TheDesignTheoryAgainstTheSameReference) {
  const std::vector<ReferenceInstant> instants = readReference();
  ASSERT_EQ(instants.size(), 930u);
  double worstMoon[4] = {}, worstShadow[4] = {};
  for (const ReferenceInstant& i : instants) {
    DesignSkyWork work;
    FrameSky sky;
    const double t = centuriesOfUtcDays(i.utcDays);
    designEphemeris(work, sky, t);
    designSatellites(work, sky, t, false, true);
    for (int m = 0; m < 4; ++m) {
      const MoonSky& moon = sky.moons[m];
      const ReferenceMoon& r = i.moons[m];
      worstMoon[m] = std::max(worstMoon[m], std::hypot(moon.seen.x + r.east / kKmPerDiscUnit,
                                                       moon.seen.y - r.north / kKmPerDiscUnit) / i.distanceAu);
      if (r.quantity[3] < -1e-3 && moon.states[kShadowOnDisc])
        worstShadow[m] = std::max(worstShadow[m], std::hypot(moon.shadowX + r.shadowEast / kKmPerDiscUnit,
                                                             moon.shadowY - r.shadowNorth / kKmPerDiscUnit) /
                                                      i.distanceAu);
    }
  }
  for (int m = 0; m < 4; ++m) {
    std::printf("design %-8s worst offset %.2f\", worst shadow %.2f\"\n", kNames[m], worstMoon[m], worstShadow[m]);
    EXPECT_LT(worstMoon[m], 4.0) << kNames[m];
  }
}

// At every edge of the almanac's modern table of 2027 the picture's state
// changes: off two seconds before a beginning and on two seconds after it,
// the reverse at an end. Edges of one moon and kind closer than four seconds
// to each other are left out, as their two-second windows overlap.
TEST(ModernSky, StatesChangeAtTheTablesEdges) {
  AlmanacRequest request;
  request.from = centuriesOfUtcDays(9862.5);  // 2027 January 1, 0 h UTC
  request.to = request.from + 365 * kDay;
  const Almanac table = buildAlmanac(ModernTheory(request.from, request.to), request);
  std::vector<const AlmanacEvent*> edges;
  for (const AlmanacEvent& e : table.events)
    if (e.kind != Kind::CentralMeridian && e.centuries >= request.from && e.centuries <= request.to)
      edges.push_back(&e);
  ASSERT_GT(edges.size(), 2800u);
  ModernSkyWork work;
  int checked = 0;
  for (const AlmanacEvent* e : edges) {
    const bool alone = std::none_of(edges.begin(), edges.end(), [&](const AlmanacEvent* other) {
      return other != e && other->body == e->body && other->kind == e->kind &&
             std::fabs(other->centuries - e->centuries) < 4 * kSecond;
    });
    if (!alone) continue;
    const int moon = toIndex(e->body);
    const int kind = toIndex(e->kind);
    const std::int16_t before = modernSky(work, e->centuries - 2 * kSecond, false).moons[moon].states[kind];
    const std::int16_t after = modernSky(work, e->centuries + 2 * kSecond, false).moons[moon].states[kind];
    const bool begins = e->edge == Edge::Begins;
    EXPECT_EQ(before, begins ? 0 : 1) << kNames[moon] << " kind " << kind << " at " << e->centuries;
    EXPECT_EQ(after, begins ? 1 : 0) << kNames[moon] << " kind " << kind << " at " << e->centuries;
    ++checked;
  }
  std::printf("%d edges of 2027 checked of %zu\n", checked, edges.size());
  EXPECT_GT(checked, 2800);
}

// GRS Delta, (meridianII - the spot's longitude) in degrees, is 0 at the
// table's Red Spot transits: within a second of the meridian's turning.
TEST(ModernSky, GrsDeltaIsZeroAtTheTablesTransits) {
  RedSpot spot;
  spot.longitude = 88 * modern::kRadiansPerDegree;
  const double from = centuriesOfUtcDays(9862.5);
  const std::vector<double> transits = findRedSpotTransits(ModernTheory(), spot, from, from + 10 * kDay);
  ASSERT_EQ(transits.size(), 24u);  // ten days of 9 h 55 min
  ModernSkyWork work;
  for (const double t : transits) {
    const double delta = std::remainder(modernSky(work, t, false).meridianII - spot.longitude, modern::kFullTurn);
    const double seconds = delta / modern::kRadiansPerDegree / (870.27 / 86400.0);
    EXPECT_LT(std::fabs(seconds), 1.0) << t;
  }
}

// A mutual event watched in rows 3 and 4: at the maximum of each event of
// 2026 December 23-24 deeper than 0.01 magnitude, the two moons' magnitudes
// give the pair's combined drop that the table lists; ten minutes before the
// first contact nothing is lost.
TEST(ModernSky, MagnitudesDropInMutualEventsAsTheTableSays) {
  modern::SlowPartsCache cache;
  const double from = 9853.0;  // 2026 December 23, 12 h UTC
  const std::vector<MutualEvent> events = findMutualEvents(cache, from, from + 1.5);
  ModernSkyWork work;
  // The pair's combined light lost, from the two moons' magnitudes on the
  // rows and those they have without an event (at unit distances, plus the
  // same distance term).
  auto pairDrop = [&](const MutualEvent& e, double utcDays) {
    const FrameSky sky = modernSky(work, centuriesOfUtcDays(utcDays), false);
    auto light = [](double magnitude) { return std::pow(10.0, -0.4 * magnitude); };
    double before = 0, during = 0;
    for (const int m : {e.first, e.second}) {
      before += light(unitDistanceMagnitude(m) + sky.distanceMagnitude);
      during += light(sky.moons[m].magnitude);
    }
    return -2.5 * std::log10(during / before);
  };
  int checked = 0;
  for (const MutualEvent& e : events) {
    if (e.dropMagnitudes < 0.01) continue;
    SCOPED_TRACE(testing::Message() << kNames[e.first] << (e.kind == modern::MutualKind::eclipse ? " eclipses " : " occults ")
                                    << kNames[e.second] << " at " << e.maximum);
    EXPECT_NEAR(pairDrop(e, e.maximum), e.dropMagnitudes, 0.001);
    EXPECT_NEAR(pairDrop(e, e.penumbraBegins - 10.0 / 1440), 0, 1e-12);
    ++checked;
  }
  EXPECT_GE(checked, 4);  // Ganymede eclipses Io three times, and occults it once
}

// South up the drawn offsets are the seen ones negated, exactly; nothing else
// changes. The disc is the limb's ellipse at the sub-Earth latitude.
TEST(ModernSky, SouthUpTurnsOnlyTheDrawnOffsets) {
  ModernSkyWork work;
  const double t = centuriesOfUtcDays(9853.3);
  const FrameSky north = modernSky(work, t, false);
  const FrameSky south = modernSky(work, t, true);
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(south.moons[m].viewX, -north.moons[m].viewX) << m;
    EXPECT_EQ(south.moons[m].viewY, -north.moons[m].viewY) << m;
    EXPECT_EQ(south.moons[m].shadowX, -north.moons[m].shadowX) << m;
    EXPECT_EQ(south.moons[m].shadowY, -north.moons[m].shadowY) << m;
    EXPECT_EQ(south.moons[m].seen.x, north.moons[m].seen.x) << m;
    EXPECT_EQ(south.moons[m].states, north.moons[m].states) << m;
    EXPECT_EQ(north.moons[m].viewX, north.moons[m].seen.x) << m;
  }
  const double b = std::sin(north.directions.earthLatitude);
  EXPECT_NEAR(north.disc.equatorialRadius, 71492 / kKmPerDiscUnit, 1e-9);
  EXPECT_NEAR(north.disc.polarRadius,
              std::sqrt(71492.0 * 71492.0 * b * b + 66854.0 * 66854.0 * (1 - b * b)) / kKmPerDiscUnit, 1e-9);
  EXPECT_EQ(north.theory, Theory::Modern);
}

}  // namespace
}  // namespace galilean
