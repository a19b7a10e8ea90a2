// The cache of the slow parts against the full computation: the places, each
// quantity converted to time through its rate, and the edges themselves.

#include <gtest/gtest.h>

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/phenomena_geometry.h"
#include "modern_ephemeris_edge_search.h"

namespace galilean::modern {
namespace {

TEST(ModernCache, SlowPartsAgreeWithTheFullComputation) {
  SlowPartsCache cache;
  double worstEarthKm = 0, worstJupiterKm = 0, worstPole = 0;
  for (int i = 0; i < 400; ++i) {
    const double t = 8000.0 + i * 0.9137;  // off the nodes
    const SlowParts a = slowParts(cache, t);
    const SlowParts b = slowPartsAt(t);
    worstEarthKm = std::max(worstEarthKm, length(a.earth.position - b.earth.position) * kKmPerAu);
    worstJupiterKm = std::max(worstJupiterKm, length(a.jupiter.position - b.jupiter.position) * kKmPerAu);
    worstPole = std::max(worstPole, length(a.pole - b.pole));
  }
  std::printf("cache: worst Earth %.3f km, Jupiter %.4f km, pole %.2e rad\n", worstEarthKm, worstJupiterKm, worstPole);
  EXPECT_LT(worstEarthKm, 30.0);
  EXPECT_LT(worstJupiterKm, 1.0);
  EXPECT_LT(worstPole, 1e-8);
}

// Every edge over 20 days found both ways: the cache moves none by more than 0.1 s.
TEST(ModernCache, EdgesAgreeWithTheFullComputation) {
  SlowPartsCache cached;
  SlowPartsCache full;
  full.nodeDays = 0.0;
  int compared = 0;
  double worst = 0;
  for (int m = 0; m < kMoonCount; ++m) {
    const auto a = testing::findEdges(cached, m, 9500.0, 9520.0);
    const auto b = testing::findEdges(full, m, 9500.0, 9520.0);
    ASSERT_EQ(a.size(), b.size()) << m;
    for (std::size_t i = 0; i < a.size(); ++i) {
      worst = std::max(worst, std::fabs(a[i].utcDays - b[i].utcDays) * kSecondsPerDay);
      ++compared;
    }
  }
  std::printf("cache: %d edges, worst %.2e s\n", compared, worst);
  EXPECT_GT(compared, 100);
  EXPECT_LT(worst, 0.1);
}

TEST(ModernCache, BadInstantsAndMoonsGiveNaNNotACrash) {
  SlowPartsCache cache;
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(slowParts(cache, nan).earth.position.x));
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(std::isnan(phenomenonQuantity(cache, 0, Phenomenon(k), nan))) << k;
    EXPECT_TRUE(std::isnan(phenomenonQuantity(cache, 7, Phenomenon(k), 9000.0))) << k;
  }
  EXPECT_TRUE(std::isfinite(phenomenonQuantity(cache, 3, Phenomenon::eclipse, 1e9)));  // far off: finite, if meaningless
}

}  // namespace
}  // namespace galilean::modern
