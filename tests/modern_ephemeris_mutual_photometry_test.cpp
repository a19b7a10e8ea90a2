// The light lost in mutual events on constructed geometries: the overlap of
// two discs against its closed forms, an occulted moon's loss, an eclipsed
// moon's loss against a plain grid over its disc, the moons' shares of their
// light and the drop in magnitudes.

#include <gtest/gtest.h>

#include <cmath>

#include "astro_figures.h"
#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/mutual_photometry.h"

namespace galilean::modern {
namespace {

using figures::expectFigures;

TEST(MutualPhotometry, OverlapOfTwoDiscs) {
  const double r = 2.0;
  // Two equal discs a radius apart share r^2 (2 pi / 3 - sqrt(3) / 2).
  const double lens = r * r * (2.0 * kTruePi / 3.0 - std::sqrt(3.0) / 2.0);
  expectFigures({
      {"apart", discOverlapArea(1.0, 2.0, 3.5), 0.0, 0.0},
      {"touching outside", discOverlapArea(1.0, 2.0, 3.0), 0.0, 0.0},
      {"touching inside: the smaller disc", discOverlapArea(1.0, 2.0, 1.0), kTruePi, 0.0},
      {"concentric", discOverlapArea(3.0, 2.0, 0.0), 4.0 * kTruePi, 0.0},
      {"equal discs a radius apart", discOverlapArea(r, r, r), lens, 1e-12},
      {"the same, either way round", discOverlapArea(1.5, 2.5, 2.0), discOverlapArea(2.5, 1.5, 2.0), 1e-12},
      {"no disc", discOverlapArea(0.0, 2.0, 0.0), 0.0, 0.0},
  });
  // Continuous through the inner and outer touching points.
  EXPECT_NEAR(discOverlapArea(1.0, 2.0, 1.0 + 1e-9), kTruePi, 1e-6);
  EXPECT_NEAR(discOverlapArea(1.0, 2.0, 3.0 - 1e-9), 0.0, 1e-6);
}

MutualGeometry occultation(double front, double target, double distance) {
  MutualGeometry g;
  g.distanceKm = distance;
  g.targetRadiusKm = target;
  g.coreRadiusKm = front;
  g.penumbraRadiusKm = front;
  g.behindKm = 1e6;
  return g;
}

TEST(MutualPhotometry, OccultedMoonLosesTheCoveredShareOfItsDisc) {
  expectFigures({
      {"total", ownLightLost(occultation(1821.6, 1560.8, 100.0), MutualKind::occultation), 1.0, 0.0},
      {"annular: the front disc's share", ownLightLost(occultation(1560.8, 2631.2, 300.0), MutualKind::occultation),
       (1560.8 / 2631.2) * (1560.8 / 2631.2), 1e-15},
      {"apart", ownLightLost(occultation(1560.8, 2631.2, 4200.0), MutualKind::occultation), 0.0, 0.0},
  });
  // The moon in front loses nothing.
  MutualGeometry reversed = occultation(1821.6, 1560.8, 100.0);
  reversed.behindKm = -1e6;
  EXPECT_EQ(ownLightLost(reversed, MutualKind::occultation), 0.0);
}

// The shadow of a moon of radius rA at D from the Sun, on a moon of radius r
// lying x beyond it, d from the axis.
MutualGeometry eclipse(double rA, double D, double x, double r, double d) {
  MutualGeometry g;
  g.distanceKm = d;
  g.targetRadiusKm = r;
  g.behindKm = x;
  g.coreRadiusKm = rA - x * (kSunRadiusKm - rA) / D;
  g.penumbraRadiusKm = rA + x * (kSunRadiusKm + rA) / D;
  g.sunScaleKm = kSunRadiusKm * x / D;
  return g;
}

// The same loss summed cell by cell over the eclipsed moon's disc, each cell
// lit by the Sun's disc less what the front moon hides of it seen from there
// (its own angles, not the scaled plane).
double lossOnAGrid(double rA, double D, double x, double r, double d) {
  const int n = 400;
  double lost = 0.0;
  int cells = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const double u = -1.0 + (2.0 * i + 1.0) / n;
      const double w = -1.0 + (2.0 * j + 1.0) / n;
      if (u * u + w * w > 1.0) continue;
      ++cells;
      const double rho = std::hypot(d + u * r, w * r);  // the cell's distance from the axis
      // Seen from the cell: the Sun's radius, the front moon's, and their separation (radians).
      const double sun = kSunRadiusKm / (D + x);
      const double moon = rA / x;
      const double apart = rho / x - rho / (D + x);
      lost += hiddenSunFraction(sun, moon, apart);
    }
  }
  return lost / cells;
}

TEST(MutualPhotometry, EclipsedMoonLosesTheSunlightItsDiscMisses) {
  const double D = 7.8e8;  // km: Jupiter from the Sun
  struct Case {
    double rA, x, r, d;
    const char* label;
  } cases[] = {
      {2631.2, 6.0e5, 1821.6, 0.0, "Io central in Ganymede's umbra (total)"},
      {2631.2, 6.0e5, 1821.6, 1500.0, "Io partly in Ganymede's umbra"},
      {1560.8, 4.0e5, 2410.3, 300.0, "Europa's umbra inside Callisto's disc (annular)"},
      {1821.6, 1.1e6, 1560.8, 3000.0, "Europa in Io's penumbra only"},
      {1560.8, 2.2e6, 2410.3, 500.0, "Callisto in Europa's antumbra"},
      {2410.3, 1.5e6, 2631.2, 6200.0, "Ganymede at the penumbra's edge"},
  };
  for (const Case& c : cases) {
    const double ring = ownLightLost(eclipse(c.rA, D, c.x, c.r, c.d), MutualKind::eclipse);
    EXPECT_NEAR(ring, lossOnAGrid(c.rA, D, c.x, c.r, c.d), 1.5e-3) << c.label;
  }
  EXPECT_NEAR(ownLightLost(eclipse(2631.2, D, 6.0e5, 1821.6, 0.0), MutualKind::eclipse), 1.0, 1e-4);
  EXPECT_EQ(ownLightLost(eclipse(2631.2, D, 6.0e5, 1821.6, 9000.0), MutualKind::eclipse), 0.0);
  EXPECT_EQ(ownLightLost(eclipse(2631.2, D, -6.0e5, 1821.6, 0.0), MutualKind::eclipse), 0.0);  // in front
}

TEST(MutualPhotometry, SharesOfLightAndMagnitudes) {
  // Io (5.02) against Europa (5.29): Europa gives 1 / (1 + 10^(0.4 x 0.27)) of the two.
  const double europa = 1.0 / (1.0 + std::pow(10.0, 0.4 * 0.27));
  expectFigures({
      {"Europa's share beside Io", shareOfPairLight(0, 1), europa, 1e-15},
      {"shares add to one", shareOfPairLight(1, 0) + shareOfPairLight(0, 1), 1.0, 1e-15},
      {"Callisto's share beside Ganymede", shareOfPairLight(2, 3), 1.0 / (1.0 + std::pow(10.0, 0.4 * 1.04)), 1e-15},
      {"half the light: 0.753 mag", magnitudeDrop(0.5), 2.5 * std::log10(2.0), 1e-15},
      {"no loss", magnitudeDrop(0.0), 0.0, 0.0},
  });
  EXPECT_TRUE(std::isnan(shareOfPairLight(0, 4)));
  EXPECT_TRUE(std::isinf(magnitudeDrop(1.0)));
}

}  // namespace
}  // namespace galilean::modern
