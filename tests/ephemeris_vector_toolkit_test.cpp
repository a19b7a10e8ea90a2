// The vector and angle toolkit: polar form with the stored kPi, angle
// reduction, the four matrix set-ups and rotation by them.
//
// Where the reference figures come from: the worked examples the program is
// built to reproduce, computed outside this code from the same built-in tables
// and stored constants and printed to the digits shown here; each tolerance is
// half a unit of the last printed digit unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro_figures.h"
#include "control/start_up_values.h"
#include "ephemeris/vector_toolkit.h"

namespace galilean {
namespace {

using figures::expectFigures;

ProgramState startedState() {
  ProgramState state;
  setStartUpValues(state);
  return state;
}

TEST(ToPolar, CaseTableAndQuadrants) {
  struct Case {
    double x, y, angle, radius, angleTolerance, radiusTolerance;
    const char* label;
  };
  const double kPi = constants::kPi;
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, "(0, 0)"},
      {0, 5, kPi / 2, 5, 0, 0, "(0, 5) exactly kPi / 2"},
      {0, 5, 1.570796325, 5, 5e-10, 0, "(0, 5) printed"},
      {0, -2, -kPi / 2 + 2 * kPi, 2, 0, 0, "(0, -2) exactly -kPi / 2 + kTwoPi"},
      {0, -2, 4.712388975, 2, 5e-10, 0, "(0, -2) printed"},
      {-3, 0, kPi, 3, 0, 0, "(-3, 0)"},
      {4, 0, 0, 4, 0, 0, "(4, 0)"},
      {1, -1, 5.497787136602552, std::sqrt(2.0), 5e-16, 0, "(1, -1)"},
      {-1, 1, 2.356194486602552, std::sqrt(2.0), 5e-16, 0, "(-1, 1)"},
      {-1, -1, 3.9269908133974485, std::sqrt(2.0), 5e-16, 0, "(-1, -1)"},
      {3, 4, std::atan(4.0 / 3.0), 5, 0, 0, "(3, 4) first quadrant, true pi of atan"},
  };
  for (const Case& c : cases) {
    ProgramState state = startedState();
    state.polarX = c.x;
    state.polarY = c.y;
    toPolar(state);
    SCOPED_TRACE(c.label);
    expectFigures({{"polarAngle", state.polarAngle, c.angle, c.angleTolerance},
                   {"polarRadius", state.polarRadius, c.radius, c.radiusTolerance},
                   {"polarX kept", state.polarX, c.x, 0},
                   {"polarY kept", state.polarY, c.y, 0}});
    EXPECT_GE(state.polarAngle, 0);
    EXPECT_LT(state.polarAngle, 2 * kPi);
  }
}

// fromPolar(toPolar(p)) gives p back to rounding in the first quadrant; in
// the others the angle carries the stored kPi, 3.59e-9 short of pi, so the
// pair comes back turned by a few 1e-9 rad.
TEST(ToPolar, RoundTripAllowsTheStoredPiShortfall) {
  struct Case {
    double x, y, wantX, wantY, tolerance;
    const char* label;
  };
  const double shortfall = std::numbers::pi - constants::kPi;  // 3.59e-9
  const Case cases[] = {
      {3, 4, 3, 4, 1e-15, "first quadrant"},
      {0.25, 1e-3, 0.25, 1e-3, 1e-16, "first quadrant, small"},
      {0, 7, 3.5 * shortfall, 7, 1e-12, "positive y axis: kPi / 2 is half the shortfall short"},
      {0, -2, -2 * 1.5 * shortfall, -2, 1e-10, "(0, -2) returns near (-1.1e-8, -2)"},
      {-3, 0, -3, 3 * shortfall, 1e-12, "negative x axis"},
      {-1, 1, -1 + shortfall, 1 + shortfall, 1e-12, "second quadrant"},
      {-1, -1, -1 - shortfall, -1 + shortfall, 1e-12, "third quadrant"},
      {1, -1, 1 - 2 * shortfall, -1 - 2 * shortfall, 1e-12, "fourth quadrant"},
  };
  for (const Case& c : cases) {
    ProgramState state = startedState();
    state.polarX = c.x;
    state.polarY = c.y;
    toPolar(state);
    fromPolar(state);
    SCOPED_TRACE(c.label);
    expectFigures({{"polarX", state.polarX, c.wantX, c.tolerance}, {"polarY", state.polarY, c.wantY, c.tolerance}});
    // And never more than the shortfall's few turns away from the input.
    const double r = std::hypot(c.x, c.y);
    expectFigures({{"x within the kPi turn", state.polarX, c.x, 3 * shortfall * r + 1e-15},
                   {"y within the kPi turn", state.polarY, c.y, 3 * shortfall * r + 1e-15}});
  }
}

TEST(NormalizeAngle, ReducesToOneTurn) {
  const double kTwoPi = constants::kTwoPi;
  expectFigures({
      {"-0.5", normalizeAngle(-0.5), 5.7831853, 5e-8},
      {"7", normalizeAngle(7), 0.7168147, 5e-8},
      {"0", normalizeAngle(0), 0, 0},
      {"kTwoPi", normalizeAngle(kTwoPi), 0, 0},
      {"-kTwoPi", normalizeAngle(-kTwoPi), 0, 0},
      {"100", normalizeAngle(100), 5.7522205, 5e-8},
      {"-100", normalizeAngle(-100), kTwoPi - 5.7522205, 5e-8},
      {"true 2 pi is past kTwoPi", normalizeAngle(2 * std::numbers::pi), 2 * std::numbers::pi - kTwoPi, 1e-15},
      {"1 stays", normalizeAngle(1), 1, 1e-15},
      // The stored kTwoPi, 7.2e-9 short of two pi, at full precision.
      {"-0.5 with the stored kTwoPi", normalizeAngle(-0.5), kTwoPi - 0.5, 1e-15},
      {"7 with the stored kTwoPi", normalizeAngle(7), 7 - kTwoPi, 1e-15},
      {"-7 with the stored kTwoPi", normalizeAngle(-7), 2 * kTwoPi - 7, 1e-15},
  });
  for (double a : {-1e6, -12345.678, -3.0, 0.1, 6.2831852, 3.3e5, 1e9}) {
    const double r = normalizeAngle(a);
    EXPECT_GE(r, 0) << a;
    EXPECT_LT(r, kTwoPi) << a;
  }
}

TEST(PoleMatrix, RowAndColumnTwoThroughRotate) {
  ProgramState state = startedState();
  setPoleMatrix(state);
  const Matrix3 a = state.rotationMatrix;
  state.rotateIn = {0, 0, 1};

  state.rotateTransposed = 1;
  rotate(state);
  const Vector3 pole = state.rotateOut;
  // Jupiter's north pole in equatorial coordinates, from its right
  // ascension and declination; the matrix builds it with kPi / 2 - dec, so
  // the agreement is to the stored kPi's few 1e-9.
  const double ra = constants::kPoleRightAscension;
  const double dec = constants::kPoleDeclination;
  expectFigures({{"row 2 (0)", pole[0], a[2][0], 0},
                 {"row 2 (1)", pole[1], a[2][1], 0},
                 {"row 2 (2)", pole[2], a[2][2], 0},
                 {"pole x", pole[0], std::cos(dec) * std::cos(ra), 5e-9},
                 {"pole y", pole[1], std::cos(dec) * std::sin(ra), 5e-9},
                 {"pole z", pole[2], std::sin(dec), 5e-9},
                 {"rotateIn kept", state.rotateIn[2], 1, 0}});

  state.rotateTransposed = 0;
  rotate(state);
  expectFigures({{"column 2 (0)", state.rotateOut[0], a[0][2], 0},
                 {"column 2 (1)", state.rotateOut[1], a[1][2], 0},
                 {"column 2 (2)", state.rotateOut[2], a[2][2], 0},
                 {"celestial pole has no y", state.rotateOut[1], 0, 0},
                 {"celestial pole tilted by 90 - 64.487 degrees", state.rotateOut[2], std::sin(dec), 5e-9}});

  // The pole vector is carried onto Jupiter's z axis.
  state.rotateIn = pole;
  rotate(state);
  expectFigures({{"pole -> x", state.rotateOut[0], 0, 1e-15},
                 {"pole -> y", state.rotateOut[1], 0, 1e-15},
                 {"pole -> z", state.rotateOut[2], 1, 1e-15}});
}

TEST(MatrixSetUps, ZeroAnglesGiveTheIdentity) {
  ProgramState state = startedState();
  state.jovEarthLongitude = 0;
  state.jovEarthDeclination = 0;
  state.jovSunLongitude = 0;
  state.jovSunDeclination = 0;
  const Matrix3 identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  setViewMatrix(state);
  EXPECT_EQ(state.rotationMatrix, identity) << "view matrix";
  setSunMatrix(state);
  EXPECT_EQ(state.rotationMatrix, identity) << "Sun matrix";
  setOrbitMatrix(state, 0, 0, 0);
  EXPECT_EQ(state.rotationMatrix, identity) << "orbit matrix";
}

// The view matrix's x axis points at longitude l, latitude b; its y axis lies
// in the equator towards increasing longitude; its z axis towards the north.
TEST(MatrixSetUps, ViewMatrixAxes) {
  ProgramState state = startedState();
  const double l = 2.1;
  const double b = -0.3;
  state.jovEarthLongitude = l;
  state.jovEarthDeclination = b;
  setViewMatrix(state);
  state.rotateTransposed = 0;
  state.rotateIn = {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
  rotate(state);
  expectFigures({{"Earth direction -> x", state.rotateOut[0], 1, 1e-15},
                 {"Earth direction y", state.rotateOut[1], 0, 1e-15},
                 {"Earth direction z", state.rotateOut[2], 0, 1e-15}});
  state.rotateIn = {0, 0, 1};
  rotate(state);
  expectFigures({{"north x", state.rotateOut[0], std::sin(b), 1e-15},
                 {"north z", state.rotateOut[2], std::cos(b), 1e-15}});
}

// The Sun matrix keeps its nine entries: (0, 1) is -sin f, (2, 0) is -sin p,
// (2, 1) is 0, so its rows are not orthonormal and its transpose is not its
// inverse.
TEST(MatrixSetUps, SunMatrixIsNotOrthogonal) {
  ProgramState state = startedState();
  state.jovSunLongitude = 0.7;
  state.jovSunDeclination = 0.2;
  setSunMatrix(state);
  const Matrix3& a = state.rotationMatrix;
  const double f = -0.7;
  const double p = -0.2;
  expectFigures({{"(0, 0)", a[0][0], std::cos(f) * std::cos(p), 0},
                 {"(0, 1)", a[0][1], -std::sin(f), 0},
                 {"(0, 2)", a[0][2], std::sin(p), 0},
                 {"(1, 0)", a[1][0], std::sin(f), 0},
                 {"(1, 1)", a[1][1], std::cos(f), 0},
                 {"(1, 2)", a[1][2], 0, 0},
                 {"(2, 0)", a[2][0], -std::sin(p), 0},
                 {"(2, 1)", a[2][1], 0, 0},
                 {"(2, 2)", a[2][2], std::cos(p), 0}});
  // Row 0 is longer than a unit vector: cos^2 f cos^2 p + sin^2 f + sin^2 p.
  const double row0 = a[0][0] * a[0][0] + a[0][1] * a[0][1] + a[0][2] * a[0][2];
  EXPECT_GT(row0 - 1, 0.01);
  // Out and back through the transpose does not return the vector.
  state.rotateIn = {1, 0, 0};
  state.rotateTransposed = 0;
  rotate(state);
  state.rotateIn = state.rotateOut;
  state.rotateTransposed = 1;
  rotate(state);
  EXPECT_GT(std::fabs(state.rotateOut[0] - 1), 0.01);
}

// The orbit matrix is a proper rotation that carries the node direction of
// the orbital plane onto (cos N, sin N, 0) and the orbit's pole onto
// (sin N sin i, -cos N sin i, cos i).
TEST(MatrixSetUps, OrbitMatrixIsARotation) {
  ProgramState state = startedState();
  const double node = 1.75;
  const double inclination = 0.0227;
  setOrbitMatrix(state, 0, node, inclination);
  const Matrix3 a = state.rotationMatrix;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += a[i][k] * a[j][k];
      EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-15) << i << ", " << j;
    }
  state.rotateTransposed = 0;
  state.rotateIn = {1, 0, 0};
  rotate(state);
  expectFigures({{"node x", state.rotateOut[0], std::cos(node), 1e-15},
                 {"node y", state.rotateOut[1], std::sin(node), 1e-15},
                 {"node z", state.rotateOut[2], 0, 1e-15}});
  state.rotateIn = {0, 0, 1};
  rotate(state);
  expectFigures({{"pole x", state.rotateOut[0], std::sin(node) * std::sin(inclination), 1e-15},
                 {"pole y", state.rotateOut[1], -std::cos(node) * std::sin(inclination), 1e-15},
                 {"pole z", state.rotateOut[2], std::cos(inclination), 1e-15}});
}

// Each operation writes only its own fields.
TEST(MatrixSetUps, LeaveTheWorkVectorsAlone) {
  ProgramState state = startedState();
  state.rotateIn = {1, 2, 3};
  state.rotateOut = {4, 5, 6};
  state.polarX = 7;
  state.polarY = 8;
  state.polarAngle = 9;
  state.polarRadius = 10;
  state.jovEarthLongitude = 0.4;
  state.jovSunDeclination = 0.1;
  setOrbitMatrix(state, 0.3, 0.2, 0.1);
  setPoleMatrix(state);
  setViewMatrix(state);
  setSunMatrix(state);
  EXPECT_EQ(state.rotateIn, (Vector3{1, 2, 3}));
  EXPECT_EQ(state.rotateOut, (Vector3{4, 5, 6}));
  expectFigures({{"polarX", state.polarX, 7, 0},
                 {"polarY", state.polarY, 8, 0},
                 {"polarAngle", state.polarAngle, 9, 0},
                 {"polarRadius", state.polarRadius, 10, 0}});
  // fromPolar leaves the angle and radius.
  fromPolar(state);
  expectFigures({{"fromPolar keeps angle", state.polarAngle, 9, 0}, {"fromPolar keeps radius", state.polarRadius, 10, 0}});
}

}  // namespace
}  // namespace galilean
