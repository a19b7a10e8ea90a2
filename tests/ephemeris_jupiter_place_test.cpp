// Jupiter's distance, light time, the jovicentric directions of the Earth
// and the Sun and the magnitude term, at J2000.0 and at T = 0.2.
//
// Where the reference figures come from: the worked examples the program is
// built to reproduce, computed outside this code from the same built-in tables
// and stored constants and printed to the digits shown here; each tolerance is
// half a unit of the last printed digit unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "astro_figures.h"
#include "ephemeris/jupiter_place.h"

namespace galilean {
namespace {

using figures::expectFigures;

JupiterPlace ephemerisAt(double centuries) { return computeJupiterPlace(centuries); }

TEST(UpdateEphemeris, AtJ2000) {
  const JupiterPlace state = ephemerisAt(0);
  const Orbits& o = state.orbits;
  // The geocentric vector turned to the equator, rebuilt here from the
  // heliocentric fields with the plain rotation about x by the obliquity.
  const double eps = constants::kObliquity;
  const double gx = o.helioX[1] - o.helioX[0];
  const double gy = o.helioY[1] - o.helioY[0];
  const double gz = o.helioZ[1] - o.helioZ[0];
  const double r = std::sqrt(o.helioX[1] * o.helioX[1] + o.helioY[1] * o.helioY[1] + o.helioZ[1] * o.helioZ[1]);
  expectFigures({
      {"Qx", gx, 4.1756842, 5e-8},
      {"Qy", gy * std::cos(eps) - gz * std::sin(eps), 1.8551304, 5e-8},
      {"Qz", gy * std::sin(eps) + gz * std::cos(eps), 0.6935346, 5e-8},
      {"jupiterDistance", state.jupiterDistance, 4.6215623, 5e-8},
      {"lightTime", state.lightTime, 7.3077201e-07, 5e-15},
      {"jovEarthDeclination", state.jovEarthDeclination, 0.0506416, 5e-8},
      {"jovEarthDeclination in degrees", state.jovEarthDeclination * constants::kRadToDeg, 2.90, 5e-3},
      {"jovEarthLongitude", state.jovEarthLongitude, 5.1848276, 5e-8},
      {"jovSunDeclination", state.jovSunDeclination, 0.0536017, 5e-8},
      {"jovSunLongitude", state.jovSunLongitude, 5.3775081, 5e-8},
      {"r", r, 4.9670877, 5e-8},
      {"distanceMagnitude", state.distanceMagnitude, 6.8044532, 5e-8},
      {"distanceMagnitude is 5 log10(r Delta)", state.distanceMagnitude,
       5 * std::log10(r * state.jupiterDistance), 1e-8},
      // 1.5812229e-07 centuries is 499.0 s to its printed tenth of a second.
      {"lightTime is Delta times 499.0 s", state.lightTime, state.jupiterDistance * 499.0 / 3155760000.0,
       state.jupiterDistance * 0.05 / 3155760000.0},
  });
  // The last rotation and polar form are those of the Sun's direction: the
  // pole matrix turning the Sun's equatorial vector, then toPolar of the
  // result's (x, y), whose angle is the Sun's jovicentric longitude.
  const RotationWork& last = state.work.rotation;
  EXPECT_EQ(last.matrix, setPoleMatrix(constants::kPoleRightAscension, constants::kPoleDeclination));
  EXPECT_EQ(last.out, rotate(last.matrix, last.in, Transpose::No));
  EXPECT_EQ(last.transposed, 0);
  expectFigures({{"Sun's direction, ecliptic x", last.in[0], -o.helioX[1], 0},
                 {"polar x", state.work.polar.x, last.out[0], 0},
                 {"polar y", state.work.polar.y, last.out[1], 0},
                 {"polar angle", state.work.polar.angle, state.jovSunLongitude, 0},
                 {"polar radius", state.work.polar.radius, toPolar(last.out[0], last.out[1]).radius, 0}});
}

// Close to a conjunction with the Sun: the two longitudes nearly agree, and
// both declinations have turned negative.
TEST(UpdateEphemeris, AtT02NearConjunction) {
  const JupiterPlace state = ephemerisAt(0.2);
  expectFigures({
      {"jupiterDistance", state.jupiterDistance, 6.2089821, 5e-8},
      {"lightTime", state.lightTime, 9.8177847e-07, 5e-15},
      {"jovEarthDeclination", state.jovEarthDeclination, -0.0356373, 5e-8},
      {"jovEarthLongitude", state.jovEarthLongitude, 3.2865885, 5e-8},
      {"jovSunDeclination", state.jovSunDeclination, -0.0361507, 5e-8},
      {"jovSunLongitude", state.jovSunLongitude, 3.2743189, 5e-8},
      {"distanceMagnitude", state.distanceMagnitude, 7.5568430, 5e-8},
      {"longitude difference", state.jovEarthLongitude - state.jovSunLongitude, 0.012, 5e-4},
  });
}

TEST(UpdateEphemeris, DeclinationsChangeSignAlongTheOrbit) {
  const JupiterPlace early = ephemerisAt(0);
  const JupiterPlace late = ephemerisAt(0.2);
  EXPECT_GT(early.jovEarthDeclination, 0);
  EXPECT_GT(early.jovSunDeclination, 0);
  EXPECT_LT(late.jovEarthDeclination, 0);
  EXPECT_LT(late.jovSunDeclination, 0);
}

// Over a whole Jupiter year the directions stay within a few degrees of
// Jupiter's equator and the longitudes within one turn.
TEST(UpdateEphemeris, RangesOverAJupiterYear) {
  for (double t = -0.6; t <= 0.6; t += 0.01) {
    const JupiterPlace state = ephemerisAt(t);
    SCOPED_TRACE(t);
    EXPECT_LT(std::fabs(state.jovEarthDeclination), 0.07);
    EXPECT_LT(std::fabs(state.jovSunDeclination), 0.06);
    EXPECT_GE(state.jovEarthLongitude, 0);
    EXPECT_LT(state.jovEarthLongitude, constants::kTwoPi);
    EXPECT_GE(state.jovSunLongitude, 0);
    EXPECT_LT(state.jovSunLongitude, constants::kTwoPi);
    EXPECT_GT(state.jupiterDistance, 3.9);
    EXPECT_LT(state.jupiterDistance, 6.5);
    // Seen from Jupiter the Earth never strays more than 12 degrees from the Sun.
    const double gap = std::remainder(state.jovEarthLongitude - state.jovSunLongitude, 2 * 3.141592653589793);
    EXPECT_LT(std::fabs(gap), 0.21);
  }
}

}  // namespace
}  // namespace galilean
