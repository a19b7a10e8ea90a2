// The moons' orbits: the L1.2 series against astronomy-engine's own figures
// (the same series evaluated independently), and the conversion from elements
// to a state on constructed orbits.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/moon_orbits.h"

namespace galilean::modern {
namespace {

TEST(ModernMoons, SeriesMatchAstronomyEngine) {
  std::ifstream in(std::string(GALILEAN_MODERN_REFERENCE) + "/reference_moons.txt");
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    double tt = 0;
    f >> tt;
    for (int m = 0; m < kMoonCount; ++m) {
      State want;
      f >> want.position.x >> want.position.y >> want.position.z >> want.velocity.x >> want.velocity.y >> want.velocity.z;
      const State got = moonJovicentric(m, tt);
      // The same series: what is left is rounding, well under a metre (7e-12 AU).
      EXPECT_LT(length(got.position - want.position), 1e-12) << m << " at " << tt;
      EXPECT_LT(length(got.velocity - want.velocity), 1e-12) << m << " at " << tt;
    }
    ++count;
  }
  EXPECT_EQ(count, 10);
}

TEST(ModernMoons, StateFromElementsOnConstructedOrbits) {
  const double mu = 2.8e-7;
  const double a = 0.003;
  const double n = std::sqrt(mu / (a * a * a));
  // Circular, in the reference plane, at mean longitude 0: on the x axis, moving along y.
  State s = stateFromElements({a, 0.0, 0.0, 0.0, 0.0, 0.0}, mu);
  EXPECT_NEAR(s.position.x, a, 1e-18);
  EXPECT_NEAR(s.velocity.y, n * a, 1e-18);
  // Circular, inclined 30 degrees about the x axis (node at longitude 0), a quarter turn on.
  const double i = 30.0 * kRadiansPerDegree;
  s = stateFromElements({a, kTruePi / 2, 0.0, 0.0, std::sin(i / 2), 0.0}, mu);
  EXPECT_NEAR(s.position.y, a * std::cos(i), 1e-17);
  EXPECT_NEAR(s.position.z, a * std::sin(i), 1e-17);
  // Eccentric: the radius and the speed obey Kepler's laws (vis viva, and
  // perijove at a (1 - e) in the direction of varpi).
  const double e = 0.01, varpi = 1.0;
  for (double lambda : {0.0, 0.7, 2.0, 4.5}) {
    s = stateFromElements({a, lambda, e * std::cos(varpi), e * std::sin(varpi), 0.0, 0.0}, mu);
    const double r = length(s.position);
    EXPECT_NEAR(dot(s.velocity, s.velocity), mu * (2.0 / r - 1.0 / a), 1e-17) << lambda;
    EXPECT_NEAR(length(cross(s.position, s.velocity)), std::sqrt(mu * a * (1 - e * e)), 1e-17) << lambda;
  }
  s = stateFromElements({a, varpi, e * std::cos(varpi), e * std::sin(varpi), 0.0, 0.0}, mu);
  EXPECT_NEAR(length(s.position), a * (1 - e), 1e-15);
  EXPECT_NEAR(std::atan2(s.position.y, s.position.x), varpi, 1e-12);
}

TEST(ModernMoons, OtherMoonNumbersGiveNaN) {
  for (int m : {-1, 4, 1000}) EXPECT_TRUE(std::isnan(moonJovicentric(m, 0.0).position.x)) << m;
}

}  // namespace
}  // namespace galilean::modern
