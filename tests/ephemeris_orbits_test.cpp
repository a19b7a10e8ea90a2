// Mean elements, Kepler's equation and the heliocentric positions of the
// Earth and Jupiter.
//
// Where the reference figures come from: the worked examples the program is
// built to reproduce, computed outside this code from the same built-in tables
// and stored constants and printed to the digits shown here; each tolerance is
// half a unit of the last printed digit unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro_figures.h"
#include "ephemeris/orbits.h"
#include "ephemeris/vector_toolkit.h"

namespace galilean {
namespace {

using figures::expectFigures;

Orbits stateAt(double centuries) { return computeOrbits(centuries); }

TEST(SolveKepler, ZeroEccentricityReturnsTheMeanAnomaly) {
  for (double m : {0.0, 1.0, -5.5, 6.2831853, 12.0}) EXPECT_EQ(solveKepler(m, 0), m) << m;
}

// Two Newton steps reach 1.041872504839701; the third, about 3e-11, falls
// below the tolerance and is not added, so the result stays that far from
// the converged root.
TEST(SolveKepler, TheStepBelowTheToleranceIsNotAdded) {
  const double e = 0.0485;
  const double got = solveKepler(1.0, e);
  double root = 1.0;
  for (int n = 0; n < 10; ++n) root = root + (1.0 + e * std::sin(root) - root) / (1 - e * std::cos(root));
  expectFigures({{"solveKepler(1, 0.0485)", got, 1.041872504839701, 5e-16}});
  EXPECT_GT(std::fabs(root - got), 1e-12) << "the last step was added";
  EXPECT_LT(std::fabs(root - got), 1e-10);
}

TEST(SolveKepler, SolvesKeplersEquation) {
  struct Case {
    double m, e;
  };
  // The last two need 9 and 21 passes.
  const Case cases[] = {{0.3, 0.0167}, {-2.0, 0.0485}, {4.66, 0.0489}, {-6.2, 0.3},
                        {3.0, 0.6},    {0.05, 0.99},   {0.01, 0.999}};
  for (const Case& c : cases) {
    const double anomaly = solveKepler(c.m, c.e);
    EXPECT_NEAR(anomaly - c.e * std::sin(anomaly), c.m, 1e-7) << "M " << c.m << " e " << c.e;
  }
}

// Where Newton's method never settles (e = 5 is no ellipse) the result is
// the value after exactly 51 passes.
TEST(SolveKepler, GivesUpAfter51Passes) {
  const double m = 1.0;
  const double e = 5.0;
  const auto newton = [&](int passes) {
    double anomaly = m;
    for (int n = 0; n < passes; ++n)
      anomaly = anomaly + (m + e * std::sin(anomaly) - anomaly) / (1 - e * std::cos(anomaly));
    return anomaly;
  };
  const double got = solveKepler(m, e);
  EXPECT_EQ(got, newton(51));
  EXPECT_GT(std::fabs(got - newton(50)), 0.1);
  EXPECT_GT(std::fabs(got - newton(52)), 0.1);
}

TEST(Orbits, ElementsAtJ2000AreTheConstantCoefficients) {
  const Orbits state = stateAt(0);
  const double kDegToRad = constants::kDegToRad;
  expectFigures({
      {"Earth L", state.planetElements[0][2], 1.7534703208, 5e-11},
      {"Jupiter L", state.planetElements[1][2], 0.5995464981, 5e-11},
      {"Earth inclination", state.planetElements[0][3], 0, 0},
      {"Earth a", state.planetElements[0][0], 1.000001018, 0},
      {"Earth e", state.planetElements[0][1], 0.01670862, 0},
      {"Jupiter a", state.planetElements[1][0], 5.202603191, 0},
      {"Jupiter e", state.planetElements[1][1], 0.04849485, 0},
      {"Jupiter inclination", state.planetElements[1][3], normalizeAngle(1.303270 * kDegToRad), 0},
      {"Jupiter node", state.planetElements[1][4], normalizeAngle(100.464441 * kDegToRad), 0},
      {"Earth perihelion", state.planetElements[0][5], normalizeAngle(102.937348 * kDegToRad), 0},
  });
}

// Horner's rule against the plain cubic, and the angle reduction of a
// negative T.
TEST(Orbits, ElementsAreTheCubicsInT) {
  const double t = -1.3;
  const auto cubic = [&](int p, int k) {
    const auto& c = tables::kElements[p][k];
    return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t;
  };
  expectFigures({
      {"Earth e", evaluateElement(0, 1, t), cubic(0, 1), 1e-17},
      {"Jupiter a", evaluateElement(1, 0, t), cubic(1, 0), 1e-15},
      {"Jupiter e", evaluateElement(1, 1, t), cubic(1, 1), 1e-17},
      {"Jupiter L", evaluateElement(1, 2, t), normalizeAngle(cubic(1, 2) * constants::kDegToRad), 1e-11},
      {"Earth node", evaluateElement(0, 4, t), normalizeAngle(cubic(0, 4) * constants::kDegToRad), 1e-14},
  });
  for (int p = 0; p < 2; ++p)
    for (int k = 2; k < 6; ++k) {
      const double angle = evaluateElement(p, k, t);
      EXPECT_GE(angle, 0) << p << " " << k;
      EXPECT_LT(angle, constants::kTwoPi) << p << " " << k;
    }
  EXPECT_TRUE(std::isnan(evaluateElement(2, 0, 0)));
  EXPECT_TRUE(std::isnan(evaluateElement(0, 6, 0)));
}

TEST(Orbits, PositionsAtJ2000) {
  const Orbits state = stateAt(0);
  expectFigures({
      {"Earth x", state.helioX[0], -0.1772046, 5e-8},
      {"Earth y", state.helioY[0], 0.9672094, 5e-8},
      {"Earth z", state.helioZ[0], 0.0, 0},
      {"Jupiter x", state.helioX[1], 3.9984796, 5e-8},
      {"Jupiter y", state.helioY[1], 2.9451305, 5e-8},
      {"Jupiter z", state.helioZ[1], -0.1016229, 5e-8},
      {"Jupiter equationOfCentre", state.equationOfCentre[1], 0.0351974, 5e-8},
      {"eccentricAnomaly is Jupiter's", state.eccentricAnomaly,
       normalizeAngle(solveKepler(state.planetElements[1][2] - state.planetElements[1][5], state.planetElements[1][1])),
       0},
  });
  // The step's last rotation is Jupiter's orbitPosition: its output is Jupiter's place.
  EXPECT_EQ(state.rotation.out, (Vector3{state.helioX[1], state.helioY[1], state.helioZ[1]}));
  const auto& jupiter = state.planetElements[1];
  const RotationWork placed = orbitPosition(jupiter[0], jupiter[1], state.eccentricAnomaly, jupiter[5] - jupiter[4],
                                            jupiter[4], jupiter[3]);
  EXPECT_EQ(state.rotation.matrix, placed.matrix);
  EXPECT_EQ(state.rotation.in, placed.in);
  EXPECT_EQ(state.rotation.transposed, 0);
}

// Near T = 0.2 Jupiter's reduced eccentric anomaly lies beyond pi while its
// unreduced mean anomaly is positive, so the kept equation of the centre is
// 2 pi below the true one.
TEST(Orbits, EquationOfCentreCarriesTheTurnAtT02) {
  const Orbits state = stateAt(0.2);
  const double meanAnomaly = state.planetElements[1][2] - state.planetElements[1][5];
  expectFigures({
      {"Jupiter M", meanAnomaly, 4.66, 5e-3},
      {"Jupiter true anomaly", state.trueAnomaly[1], -1.72, 5e-3},
      {"Jupiter equationOfCentre", state.equationOfCentre[1], -6.3796428, 5e-8},
      {"true equation of the centre", state.equationOfCentre[1] + 2 * std::numbers::pi, -0.0964575, 5e-7},
  });
}

// Dates before J2000.0 work the same way: angles reduced, anomalies within
// their ranges, the radius between perihelion and aphelion.
TEST(Orbits, NegativeCenturies) {
  for (double t : {-0.5, -3.0, -20.0}) {
    const Orbits state = stateAt(t);
    SCOPED_TRACE(t);
    for (int p = 0; p < 2; ++p) {
      const double a = state.planetElements[p][0];
      const double e = state.planetElements[p][1];
      const double r = std::sqrt(state.helioX[p] * state.helioX[p] + state.helioY[p] * state.helioY[p] +
                                 state.helioZ[p] * state.helioZ[p]);
      EXPECT_GE(r, a * (1 - e) - 1e-12) << p;
      EXPECT_LE(r, a * (1 + e) + 1e-12) << p;
      EXPECT_LE(std::fabs(state.trueAnomaly[p]), std::numbers::pi) << p;
      EXPECT_LE(std::fabs(state.equationOfCentre[p]), 2 * std::numbers::pi + 0.2) << p;
      for (int k = 2; k < 6; ++k) {
        EXPECT_GE(state.planetElements[p][k], 0) << p << " " << k;
        EXPECT_LT(state.planetElements[p][k], constants::kTwoPi) << p << " " << k;
      }
    }
  }
}

}  // namespace
}  // namespace galilean
