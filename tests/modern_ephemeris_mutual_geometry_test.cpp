// The geometry of two moons against the library's own disc positions: the
// distance of an occulted moon from the line past the moon in front is the
// two moons' separation on the disc, carried from Jupiter's distance to the
// occulted moon's; the shadow's radii follow from the cones of the Sun's disc.

#include <gtest/gtest.h>

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/light_time.h"
#include "modern_ephemeris/mutual_geometry.h"
#include "modern_ephemeris/phenomena_geometry.h"

namespace galilean::modern {
namespace {

constexpr double kSeason = 9800.0;  // 2026 November 1, UTC days from J2000.0

TEST(MutualGeometryTest, OccultationDistanceIsTheSeparationOnTheDisc) {
  SlowPartsCache cache;
  int checked = 0;
  for (int step = 0; step < 40; ++step) {
    const double t = kSeason + 0.37 * step;
    const double jupiterKm =
        kKmPerAu * length(earthView(cache, t).jupiter.position - earthView(cache, t).earth.position);
    for (int a = 0; a < kMoonCount; ++a) {
      for (int b = 0; b < kMoonCount; ++b) {
        if (a == b) continue;
        const DiscPosition pa = moonFromEarth(cache, a, t);
        const DiscPosition pb = moonFromEarth(cache, b, t);
        const MutualGeometry g = mutualGeometry(cache, a, b, MutualKind::occultation, t);
        const double onDisc = std::hypot(pa.equatorKm - pb.equatorKm, pa.poleKm - pb.poleKm);
        // Carried to the occulted moon's distance; the lines differ by angles of 1e-3 rad.
        EXPECT_NEAR(g.distanceKm, onDisc * (jupiterKm + pb.behindKm) / jupiterKm, 2.0 + 2e-5 * onDisc)
            << a << " " << b << " at " << t;
        // Depths along the line through the front moon and the line through
        // Jupiter's centre: the two are tilted by the front moon's offset over
        // Jupiter's distance, across the moons' separation.
        const double tilt = std::hypot(pa.equatorKm, pa.poleKm) / jupiterKm;
        EXPECT_NEAR(g.behindKm, pb.behindKm - pa.behindKm, 1.0 + 1.5 * tilt * onDisc) << a << " " << b << " at " << t;
        EXPECT_NEAR(g.coreRadiusKm, kMoonFacts[a].radiusKm * (jupiterKm + pb.behindKm) / (jupiterKm + pa.behindKm), 0.05);
        EXPECT_EQ(g.targetRadiusKm, kMoonFacts[b].radiusKm);
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 480);
}

TEST(MutualGeometryTest, ShadowConesOfTheSunsDisc) {
  SlowPartsCache cache;
  for (int step = 0; step < 12; ++step) {
    const double t = kSeason + 1.3 * step;
    const MutualGeometry g = mutualGeometry(cache, 2, 0, MutualKind::eclipse, t);
    // The umbra narrows and the penumbra widens by the Sun's disc on the plane, each side.
    EXPECT_NEAR(g.penumbraRadiusKm - g.coreRadiusKm, 2.0 * g.sunScaleKm, 1e-9);
    // The Sun's disc seen from Jupiter is 0.0009 rad: that times the moons' distance along the axis.
    EXPECT_NEAR(g.sunScaleKm / g.behindKm, kSunRadiusKm / (5.2 * kKmPerAu), 6e-5);
    EXPECT_NEAR(g.coreRadiusKm + g.sunScaleKm, kMoonFacts[2].radiusKm * (1.0 + g.behindKm / (5.2 * kKmPerAu)), 30.0);
  }
}

TEST(MutualGeometryTest, NoPairOfOneMoonOrOfNone) {
  SlowPartsCache cache;
  for (const auto& [a, b] : {std::pair{1, 1}, std::pair{-1, 2}, std::pair{0, 4}}) {
    const MutualGeometry g = mutualGeometry(cache, a, b, MutualKind::eclipse, kSeason);
    EXPECT_TRUE(std::isnan(g.distanceKm) && std::isnan(g.coreRadiusKm) && std::isnan(g.behindKm)) << a << " " << b;
  }
}

}  // namespace
}  // namespace galilean::modern
