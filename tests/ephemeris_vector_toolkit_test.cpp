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
#include "ephemeris/vector_toolkit.h"

namespace galilean {
namespace {

using figures::expectFigures;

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
    const Polar polar = toPolar(c.x, c.y);
    SCOPED_TRACE(c.label);
    expectFigures({{"angle", polar.angle, c.angle, c.angleTolerance},
                   {"radius", polar.radius, c.radius, c.radiusTolerance}});
    EXPECT_GE(polar.angle, 0);
    EXPECT_LT(polar.angle, 2 * kPi);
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
    const PlaneVector back = fromPolar(toPolar(c.x, c.y));
    SCOPED_TRACE(c.label);
    expectFigures({{"x", back.x, c.wantX, c.tolerance}, {"y", back.y, c.wantY, c.tolerance}});
    // And never more than the shortfall's few turns away from the input.
    const double r = std::hypot(c.x, c.y);
    expectFigures({{"x within the kPi turn", back.x, c.x, 3 * shortfall * r + 1e-15},
                   {"y within the kPi turn", back.y, c.y, 3 * shortfall * r + 1e-15}});
  }
}

// A turn of a pair is toPolar, the angle added, fromPolar; the polar form it
// went through is kept with the turned pair.
TEST(ToPolar, TurnPlaneVectorKeepsItsPolarForm) {
  const PolarWork turned = turnPlaneVector(3, 4, 0.5);
  const Polar polar = toPolar(3, 4);
  const PlaneVector want = fromPolar({polar.angle + 0.5, polar.radius});
  expectFigures({{"x", turned.x, want.x, 0},
                 {"y", turned.y, want.y, 0},
                 {"angle", turned.angle, polar.angle + 0.5, 0},
                 {"radius", turned.radius, 5, 0},
                 {"turned by 0.5", std::atan2(turned.y, turned.x), std::atan2(4.0, 3.0) + 0.5, 1e-15}});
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
  // Jupiter's north pole in equatorial coordinates, from its right
  // ascension and declination; the matrix builds it with kPi / 2 - dec, so
  // the agreement is to the stored kPi's few 1e-9.
  const double ra = constants::kPoleRightAscension;
  const double dec = constants::kPoleDeclination;
  const Matrix3 a = setPoleMatrix(ra, dec);
  const Vector3 pole = rotate(a, {0, 0, 1}, Transpose::Yes);
  expectFigures({{"row 2 (0)", pole[0], a[2][0], 0},
                 {"row 2 (1)", pole[1], a[2][1], 0},
                 {"row 2 (2)", pole[2], a[2][2], 0},
                 {"pole x", pole[0], std::cos(dec) * std::cos(ra), 5e-9},
                 {"pole y", pole[1], std::cos(dec) * std::sin(ra), 5e-9},
                 {"pole z", pole[2], std::sin(dec), 5e-9}});

  const Vector3 celestial = rotate(a, {0, 0, 1}, Transpose::No);
  expectFigures({{"column 2 (0)", celestial[0], a[0][2], 0},
                 {"column 2 (1)", celestial[1], a[1][2], 0},
                 {"column 2 (2)", celestial[2], a[2][2], 0},
                 {"celestial pole has no y", celestial[1], 0, 0},
                 {"celestial pole tilted by 90 - 64.487 degrees", celestial[2], std::sin(dec), 5e-9}});

  // The pole vector is carried onto Jupiter's z axis.
  const Vector3 z = rotate(a, pole, Transpose::No);
  expectFigures({{"pole -> x", z[0], 0, 1e-15}, {"pole -> y", z[1], 0, 1e-15}, {"pole -> z", z[2], 1, 1e-15}});

  // The rotation kept for the record is the same rotation.
  const RotationWork kept = rotateKept(a, pole, Transpose::No);
  EXPECT_EQ(kept.matrix, a);
  EXPECT_EQ(kept.in, pole);
  EXPECT_EQ(kept.transposed, 0);
  EXPECT_EQ(kept.out, z);
  EXPECT_EQ(rotateKept(a, {0, 0, 1}, Transpose::Yes).transposed, 1);
}

TEST(MatrixSetUps, ZeroAnglesGiveTheIdentity) {
  const Matrix3 identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  EXPECT_EQ(setViewMatrix(0, 0), identity) << "view matrix";
  EXPECT_EQ(setSunMatrix(0, 0), identity) << "Sun matrix";
  EXPECT_EQ(setOrbitMatrix(0, 0, 0), identity) << "orbit matrix";
}

// The view matrix's x axis points at longitude l, latitude b; its y axis lies
// in the equator towards increasing longitude; its z axis towards the north.
TEST(MatrixSetUps, ViewMatrixAxes) {
  const double l = 2.1;
  const double b = -0.3;
  const Matrix3 view = setViewMatrix(l, b);
  const Vector3 earth = rotate(view, {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)}, Transpose::No);
  expectFigures({{"Earth direction -> x", earth[0], 1, 1e-15},
                 {"Earth direction y", earth[1], 0, 1e-15},
                 {"Earth direction z", earth[2], 0, 1e-15}});
  const Vector3 north = rotate(view, {0, 0, 1}, Transpose::No);
  expectFigures({{"north x", north[0], std::sin(b), 1e-15}, {"north z", north[2], std::cos(b), 1e-15}});
}

// The Sun matrix keeps its nine entries: (0, 1) is -sin f, (2, 0) is -sin p,
// (2, 1) is 0, so its rows are not orthonormal and its transpose is not its
// inverse.
TEST(MatrixSetUps, SunMatrixIsNotOrthogonal) {
  const Matrix3 a = setSunMatrix(0.7, 0.2);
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
  const Vector3 back = rotate(a, rotate(a, {1, 0, 0}, Transpose::No), Transpose::Yes);
  EXPECT_GT(std::fabs(back[0] - 1), 0.01);
}

// The orbit matrix is a proper rotation that carries the node direction of
// the orbital plane onto (cos N, sin N, 0) and the orbit's pole onto
// (sin N sin i, -cos N sin i, cos i).
TEST(MatrixSetUps, OrbitMatrixIsARotation) {
  const double node = 1.75;
  const double inclination = 0.0227;
  const Matrix3 a = setOrbitMatrix(0, node, inclination);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double dot = 0;
      for (int k = 0; k < 3; ++k) dot += a[i][k] * a[j][k];
      EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-15) << i << ", " << j;
    }
  const Vector3 nodeDirection = rotate(a, {1, 0, 0}, Transpose::No);
  expectFigures({{"node x", nodeDirection[0], std::cos(node), 1e-15},
                 {"node y", nodeDirection[1], std::sin(node), 1e-15},
                 {"node z", nodeDirection[2], 0, 1e-15}});
  const Vector3 pole = rotate(a, {0, 0, 1}, Transpose::No);
  expectFigures({{"pole x", pole[0], std::sin(node) * std::sin(inclination), 1e-15},
                 {"pole y", pole[1], -std::cos(node) * std::sin(inclination), 1e-15},
                 {"pole z", pole[2], std::cos(inclination), 1e-15}});
}

}  // namespace
}  // namespace galilean
