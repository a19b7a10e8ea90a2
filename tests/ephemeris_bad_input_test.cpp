// Runaway instants and impossible orbits: every result is a number or NaN,
// never an infinity, and Kepler's equation always ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/jupiter_place.h"
#include "ephemeris/orbits.h"
#include "ephemeris/vector_toolkit.h"

namespace galilean {
namespace {

// Feeds the ephemeris routines NaN, infinities and absurdly large values, from the single helpers
// up to computeJupiterPlace. The tests ask for no particular figures, only that calls return and
// that results are NaN or stay within their range. NaN is the accepted sign of a lost value.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN passes here, since isinf is false for it; only the two infinities fail.
bool finiteOrNaN(double x) { return !std::isinf(x); }

TEST(BadInput, SolveKeplerAlwaysEnds) {
  struct Case {
    double m, e;
    const char* label;
  };
  // With e = 1 the slope 1 - e cos E is zero at E = 0, and with |e| above 1 it can change sign.
  // Near 1e300 neighbouring doubles lie more than 1e284 apart, so small corrections to an anomaly
  // of that size are lost.
  const Case cases[] = {
      {kNaN, 0.05, "NaN M"},      {1.0, kNaN, "NaN e"},          {kInf, 0.05, "infinite M"},
      {1.0, kInf, "infinite e"},  {0.0, 1.0, "e = 1 at M = 0"},  {2.0, 1.0, "e = 1"},
      {1.0, -1.9e9, "e -1.9e9"},  {3.0, 25.0, "e 25"},           {1e300, 0.05, "M 1e300"},
      {-1e300, 0.9, "M -1e300"},
  };
  for (const Case& c : cases) {
    const double anomaly = solveKepler(c.m, c.e);  // must return at all
    SCOPED_TRACE(c.label);
    if (std::isfinite(c.m) && std::isfinite(c.e) && std::fabs(c.e) < 1 && std::fabs(c.m) < 1e10) {
      EXPECT_TRUE(std::isfinite(anomaly)) << anomaly;
    }
    // The isnan test is needed because NaN fails every comparison, >= 0 included.
    EXPECT_TRUE(std::isnan(normalizeAngle(anomaly)) || (normalizeAngle(anomaly) >= 0)) << anomaly;
  }
  EXPECT_TRUE(std::isnan(solveKepler(kNaN, 0.05)));
}

TEST(BadInput, NormalizeAngleOfNonFiniteIsNaN) {
  EXPECT_TRUE(std::isnan(normalizeAngle(kNaN)));
  EXPECT_TRUE(std::isnan(normalizeAngle(kInf)));
  EXPECT_TRUE(std::isnan(normalizeAngle(-kInf)));
  // At this size the spacing of doubles far exceeds a full turn, so only the range of the result
  // is checked.
  const double huge = normalizeAngle(1e300);
  EXPECT_GE(huge, 0);
  EXPECT_LT(huge, constants::kTwoPi);
}

// toPolar of a pair with a NaN or an infinity gives an angle in range or NaN,
// and fromPolar of it gives back each component that was finite or infinite,
// or NaN: never a finite value that was not there. A small finite pair comes
// back as it went; one so small that its squares underflow (1e-200) is the
// zero vector, as r = sqrt(x x + y y) is 0 for it: angle 0, radius 0.
TEST(BadInput, ToPolarOfNonFinitePairs) {
  const Polar tiny = toPolar(1e-200, 1e-200);
  EXPECT_EQ(tiny.angle, 0);
  EXPECT_EQ(tiny.radius, 0);
  const double pairs[][2] = {{kNaN, 1}, {1, kNaN}, {kInf, 1}, {-kInf, kInf}, {0, kInf}, {1e-150, -1e-150}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(::testing::Message() << p[0] << ", " << p[1]);
    const Polar polar = toPolar(p[0], p[1]);
    EXPECT_TRUE(std::isnan(polar.angle) || (polar.angle >= 0 && polar.angle < constants::kTwoPi)) << polar.angle;
    const PlaneVector back = fromPolar(polar);
    if (std::isfinite(p[0]) && std::isfinite(p[1])) {
      EXPECT_NEAR(back.x / p[0], 1, 1e-8);
      EXPECT_NEAR(back.y / p[1], 1, 1e-8);
    } else {
      for (const auto& [got, was] : {std::pair{back.x, p[0]}, std::pair{back.y, p[1]}})
        EXPECT_TRUE(std::isnan(got) || std::isinf(got) || std::isnan(was) || std::isinf(was) || got == was)
            << got << " from " << was;
      EXPECT_FALSE(std::isfinite(back.x) && std::isfinite(back.y)) << "a finite vector out of a non-finite one";
    }
  }
}

// An infinite instant must not come out as an infinite distance, angle or coordinate.
TEST(BadInput, EphemerisOfRunawayInstants) {
  for (double t : {1e6, -1e6, 1e12, kNaN, kInf, -kInf}) {
    const JupiterPlace state = computeJupiterPlace(t);
    const Orbits& o = state.orbits;
    SCOPED_TRACE(t);
    const double results[] = {state.jupiterDistance,   state.lightTime,         state.jovEarthDeclination,
                              state.jovEarthLongitude, state.jovSunDeclination, state.jovSunLongitude,
                              state.distanceMagnitude, o.eccentricAnomaly,      o.equationOfCentre[0],
                              o.equationOfCentre[1],   o.helioX[0],             o.helioY[1],
                              o.helioZ[1]};
    for (double r : results) EXPECT_TRUE(finiteOrNaN(r)) << r;
    for (int p = 0; p < 2; ++p)
      for (int k = 2; k < 6; ++k) EXPECT_TRUE(finiteOrNaN(o.planetElements[p][k])) << p << " " << k;
  }
}

}  // namespace
}  // namespace galilean
