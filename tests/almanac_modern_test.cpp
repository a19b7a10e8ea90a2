// The modern theory in the almanac: its cache of the slow parts against the
// full computation, a cache of four nodes against one that keeps the whole
// span, the Red Spot at either end of its turn, and the sky from a site.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "almanac/modern_theory.h"
#include "almanac_test_support.h"

namespace galilean::test {
namespace {

// Every event of a month with a site, 2027 February (Jupiter near opposition).
AlmanacRequest monthWithSite() {
  AlmanacRequest request;
  request.from = centuriesOf(2461437.5);  // 2027 February 1, 0 h UTC
  request.to = request.from + 30 * kDay;
  request.spot.longitude = constants::kDefaultGrsLongitude;
  request.haveSite = true;
  request.site = {52 * constants::kDegToRad, 4.9 * constants::kDegToRad};
  return request;
}

// The slow parts interpolated between nodes four days apart move no event
// by as much as 0.1 s from the full computation at every instant.
TEST(AlmanacModern, CacheKeepsEveryEventWithinATenthOfASecond) {
  const AlmanacRequest request = monthWithSite();
  const Almanac cached = buildAlmanac(ModernTheory(request.from, request.to), request);
  const Almanac full = buildAlmanac(ModernTheory(request.from, request.to, 0), request);
  ASSERT_EQ(cached.events.size(), full.events.size());
  // About 250 phenomenon edges and 73 Red Spot transits.
  ASSERT_GT(cached.events.size(), 300u);
  double worst = 0;
  for (std::size_t i = 0; i < cached.events.size(); ++i) {
    const AlmanacEvent& a = cached.events[i];
    const AlmanacEvent& b = full.events[i];
    ASSERT_EQ(a.body, b.body) << i;
    ASSERT_EQ(a.kind, b.kind) << i;
    ASSERT_EQ(a.edge, b.edge) << i;
    EXPECT_EQ(a.observable, b.observable) << i;
    EXPECT_NEAR(a.sky.jupiterAltitude, b.sky.jupiterAltitude, 1e-6) << i;
    worst = std::fmax(worst, std::fabs(a.centuries - b.centuries) / kSecond);
  }
  std::printf("cached minus full: %zu events, worst %.4f s\n", cached.events.size(), worst);
  EXPECT_LT(worst, 0.1);
}

// A cache of four nodes recomputes the nodes it drops; the same nodes give
// the same instants, to the last bit.
TEST(AlmanacModern, FourNodesOrTheWholeSpanGiveTheSameTable) {
  const AlmanacRequest request = monthWithSite();
  const Almanac span = buildAlmanac(ModernTheory(request.from, request.to), request);
  const Almanac four = buildAlmanac(ModernTheory(), request);
  ASSERT_EQ(span.events.size(), four.events.size());
  for (std::size_t i = 0; i < span.events.size(); ++i)
    EXPECT_EQ(span.events[i].centuries, four.events[i].centuries) << i;
}

// The modern meridian is reduced by a true turn: a spot at 0 and one at 360
// degrees transit together, and a spot half a turn on transits half a
// rotation (4 h 57 min 50 s) apart.
TEST(AlmanacModern, RedSpotAtZeroAndAFullTurn) {
  const ModernTheory theory;
  const double from = centuriesOf(2461437.5);
  RedSpot zero, full, half;
  full.longitude = 2 * std::numbers::pi;
  half.longitude = std::numbers::pi;
  const std::vector<double> a = findRedSpotTransits(theory, zero, from, from + 3 * kDay);
  const std::vector<double> b = findRedSpotTransits(theory, full, from, from + 3 * kDay);
  const std::vector<double> c = findRedSpotTransits(theory, half, from, from + 3 * kDay);
  ASSERT_EQ(a.size(), 7u);  // 3 days of 9 h 55 min 40.6 s
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 0.01 * kSecond) << i;
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    const double after = c[0] < a[0] ? c[i + 1] : c[i];
    EXPECT_NEAR((after - a[i]) / kSecond, 0.5 * 360 / 870.27 * 86400, 30) << i;
  }
}

// From a site: the Sun near the zenith at noon on the tropic at the June
// solstice and 90 - 2 x 23.44 degrees down at midnight, from the modern
// directions of date and the sidereal time.
TEST(AlmanacModern, SiteSkyFromTheModernDirections) {
  const ModernTheory theory;
  const Site tropic{23.44 * constants::kDegToRad, 0};
  const double noon = centuriesOf(2461213.0);  // 2026 June 21, 12 h UTC
  const SiteSky day = siteSky(theory.skyDirections(noon), tropic);
  EXPECT_GT(day.sunAltitude * constants::kRadToDeg, 89.0);
  EXPECT_FALSE(day.observable);
  const SiteSky night = siteSky(theory.skyDirections(noon + 0.5 * kDay), tropic);
  EXPECT_NEAR(night.sunAltitude * constants::kRadToDeg, -(90 - 2 * 23.44), 0.3);
}

}  // namespace
}  // namespace galilean::test
