// The satellite theory: arguments, radii, the Earth-referred, drawn,
// Sun-referred and shadow offsets, and the System II meridian.
//
// Where the reference figures come from: the worked examples the program is
// built to reproduce, computed outside this code from the same built-in tables
// and stored constants and printed to the digits shown here; each tolerance is
// half a unit of the last printed digit unless a case says otherwise.
//
// Longer than most test files: one theory, four satellites, each offset
// checked against its figures; split, the shared set-up would be repeated.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro_figures.h"
#include "ephemeris/jupiter_place.h"
#include "ephemeris/vector_toolkit.h"
#include "satellites/satellite_positions.h"

namespace galilean {
namespace {

using figures::expectFigures;

struct Geometry {
  double emissionDays = 0;
  double earthLongitude = 0;
  double earthDeclination = 0;
  double sunLongitude = 0;
  double sunDeclination = 0;
  double equationOfCentre = 0;
  std::int16_t southUp = 0;
};

// The theory's results for all four moons.
struct Moons {
  SatelliteArguments arguments;
  std::array<SatellitePosition, 4> at;
};

JovicentricAngles anglesOf(const Geometry& g) {
  return {g.earthLongitude, g.earthDeclination, g.sunLongitude, g.sunDeclination, g.equationOfCentre};
}

// Each moon from the given arguments, as the frame computes them.
std::array<SatellitePosition, 4> positions(const SatelliteArguments& arguments, const Geometry& g) {
  const SatelliteFrames frames = satelliteFrames(anglesOf(g));
  std::array<SatellitePosition, 4> at;
  for (int i = 0; i < 4; ++i) at[i] = computeSatellite(arguments, i, frames, g.southUp == 1);
  return at;
}

Moons allMoons(const Geometry& g) {
  Moons moons;
  moons.arguments = computeArguments(g.emissionDays, anglesOf(g));
  moons.at = positions(moons.arguments, g);
  return moons;
}

// A geometry like a real one, with every angle non-zero.
const Geometry kTilted = {8123.25, 5.1848276, 0.0506416, 5.3775081, 0.0536017, 0.0351974, 0};

TEST(ComputeArguments, AtTheEpochWithNoShift) {
  const Moons s = allMoons({});
  expectFigures({
      {"moonArgument Io", s.arguments.moonArgument[0], 2.8589663, 5e-8},
      {"moonArgument Europa", s.arguments.moonArgument[1], 6.2554485, 5e-8},
      {"moonArgument Ganymede", s.arguments.moonArgument[2], 0.0997089, 5e-8},
      {"moonArgument Callisto", s.arguments.moonArgument[3], 3.9237636, 5e-8},
      {"argumentG", s.arguments.argumentG, 5.7801813, 5e-8},
      {"argumentH", s.arguments.argumentH, 1.5254178, 5e-8},
      {"meridianII", s.arguments.meridianII, 3.2677800, 5e-8},
      // The phases are single-precision values: Io's is 163.80670166015625.
      {"Io's phase as stored", s.arguments.moonArgument[0], normalizeAngle(163.80670166015625 * constants::kDegToRad), 0},
      {"System II phase is the double 187.23", s.arguments.meridianII, 187.23 * constants::kDegToRad, 0},
  });
}

TEST(ComputeSatellite, AtTheEpochWithNoShift) {
  const Moons s = allMoons({});
  expectFigures({
      {"moonRadius Io", s.at[0].seen.moonRadius, 579.5947, 5e-5},
      {"moonRadius Europa", s.at[1].seen.moonRadius, 917.1250, 5e-5},
      {"moonRadius Ganymede", s.at[2].seen.moonRadius, 1474.4381, 5e-5},
      {"moonRadius Callisto", s.at[3].seen.moonRadius, 2595.7797, 5e-5},
      {"moonX Io", s.at[0].seen.moonX, 163.878, 5e-4},
      {"moonX Europa", s.at[1].seen.moonX, -29.731, 5e-4},
      {"moonX Ganymede", s.at[2].seen.moonX, 144.734, 5e-4},
      {"moonX Callisto", s.at[3].seen.moonX, -1856.363, 5e-4},
      {"moonY Io", s.at[0].seen.moonY, 0, 0},
      {"moonY Europa", s.at[1].seen.moonY, 0, 0},
      {"moonY Ganymede", s.at[2].seen.moonY, 0, 0},
      {"moonY Callisto", s.at[3].seen.moonY, 0, 0},
      {"moonZ Io", s.at[0].seen.moonZ, -555.944, 5e-4},
      {"moonZ Europa", s.at[1].seen.moonZ, 916.643, 5e-4},
      {"moonZ Ganymede", s.at[2].seen.moonZ, 1467.317, 5e-4},
      {"moonZ Callisto", s.at[3].seen.moonZ, -1814.383, 5e-4},
  });
  // With the Sun behind the Earth the Sun frame is the view frame and every
  // shadow falls straight behind its satellite.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectFigures({{"sunZ", s.at[i].sun.sunZ, s.at[i].seen.moonZ, 0},
                   {"sunX", s.at[i].sun.sunX, s.at[i].seen.moonX, 0},
                   {"sunY", s.at[i].sun.sunY, s.at[i].seen.moonY, 0},
                   {"shadowX", s.at[i].shadowX, s.at[i].seen.moonX, 2e-5},
                   {"shadowY", s.at[i].shadowY, 0, 2e-5}});
  }
}

// Seen edge-on (b = 0) the orbits are lines: no northward offset and the
// whole radius shared between moonX and moonZ.
TEST(ComputeSatellite, EdgeOnOrbitsHaveNoNorthOffset) {
  for (double days : {0.0, 1234.5, -40000.25, 3.6e5}) {
    Geometry g = kTilted;
    g.emissionDays = days;
    g.earthDeclination = 0;
    const Moons s = allMoons(g);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message() << "days " << days << " moon " << i);
      const double r = s.at[i].seen.moonRadius;
      expectFigures({{"moonY", s.at[i].seen.moonY, 0, 0},
                     {"moonX^2 + moonZ^2", s.at[i].seen.moonX * s.at[i].seen.moonX + s.at[i].seen.moonZ * s.at[i].seen.moonZ, r * r, 1e-12 * r * r}});
    }
  }
}

// A tilted view keeps the radius: moonX^2 + moonY^2 + moonZ^2 = moonRadius^2,
// and the Sun frame's turn keeps its length along the way.
TEST(ComputeSatellite, TiltedViewKeepsTheRadius) {
  const Moons s = allMoons(kTilted);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double r = s.at[i].seen.moonRadius;
    const double seen = s.at[i].seen.moonX * s.at[i].seen.moonX + s.at[i].seen.moonY * s.at[i].seen.moonY + s.at[i].seen.moonZ * s.at[i].seen.moonZ;
    expectFigures({{"|moon|^2", seen, r * r, 1e-12 * r * r}});
    EXPECT_NE(s.at[i].seen.moonY, 0);
  }
}

// u = 0 puts the satellite on the line from Jupiter to the Earth, in front.
TEST(ComputeSatellite, ZeroAngleLiesInFront) {
  for (double beta : {0.0, 0.05, -0.06}) {
    for (std::int16_t i = 0; i < 4; ++i) {
      Geometry g;
      g.earthDeclination = beta;
      SatelliteArguments arguments;
      arguments.argumentG = 0.4;
      arguments.argumentH = 2.2;
      const SeenOffsets seen = positions(arguments, g)[i].seen;
      SCOPED_TRACE(::testing::Message() << "beta " << beta << " moon " << i);
      expectFigures({{"moonX", seen.moonX, 0, 0},
                     {"moonZ", seen.moonZ, seen.moonRadius * std::cos(beta), 1e-12 * seen.moonRadius},
                     {"moonY", seen.moonY, -seen.moonRadius * std::sin(beta), 1e-12 * seen.moonRadius}});
      EXPECT_GT(seen.moonZ, 0);
    }
  }
}

// South up turns only what is drawn, by kPi: the drawn offsets become very
// nearly their negatives (kPi is 3.6e-9 short of pi, so up to about 1e-5 disc
// units at Callisto's distance), the seen and Sun-referred ones stay.
TEST(ComputeSatellite, SouthUpNegatesTheDrawnOffsetsOnly) {
  Geometry south = kTilted;
  south.southUp = 1;
  const Moons n = allMoons(kTilted);
  const Moons s = allMoons(south);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double tolerance = 2e-5;
    expectFigures({{"viewX", s.at[i].viewX, -n.at[i].viewX, tolerance},
                   {"viewY", s.at[i].viewY, -n.at[i].viewY, tolerance},
                   {"shadowX", s.at[i].shadowX, -n.at[i].shadowX, tolerance},
                   {"shadowY", s.at[i].shadowY, -n.at[i].shadowY, tolerance},
                   {"moonX", s.at[i].seen.moonX, n.at[i].seen.moonX, 0},
                   {"moonY", s.at[i].seen.moonY, n.at[i].seen.moonY, 0},
                   {"moonZ", s.at[i].seen.moonZ, n.at[i].seen.moonZ, 0},
                   {"sunX", s.at[i].sun.sunX, n.at[i].sun.sunX, 0},
                   {"sunY", s.at[i].sun.sunY, n.at[i].sun.sunY, 0},
                   {"sunZ", s.at[i].sun.sunZ, n.at[i].sun.sunZ, 0},
                   {"moonRadius", s.at[i].seen.moonRadius, n.at[i].seen.moonRadius, 0}});
    // North up the drawn offsets are the seen ones, to the stored kPi's turn.
    expectFigures({{"north viewX", n.at[i].viewX, n.at[i].seen.moonX, tolerance}, {"north viewY", n.at[i].viewY, n.at[i].seen.moonY, tolerance}});
  }
}

// The shadow point is the satellite's Sun-frame offset with its Sun-ward part
// dropped, carried back to the view; its northward sign is reversed.
TEST(ComputeSatellite, ShadowPointAndSunSide) {
  struct Case {
    double argument;
    double wantSunZSign;
    const char* label;
  };
  const double sunLongitude = 0.3;
  const Case cases[] = {
      {sunLongitude, 1, "between Jupiter and the Sun"},
      {sunLongitude + std::numbers::pi, -1, "behind Jupiter from the Sun"},
  };
  for (const Case& c : cases) {
    for (std::int16_t i = 0; i < 4; ++i) {
      Geometry g;
      g.sunLongitude = sunLongitude;
      SatelliteArguments arguments;
      arguments.moonArgument = {c.argument, c.argument, c.argument, c.argument};
      const SatellitePosition p = positions(arguments, g)[i];
      SCOPED_TRACE(::testing::Message() << c.label << " moon " << i);
      const double r = p.seen.moonRadius;
      expectFigures({{"sunZ", p.sun.sunZ, c.wantSunZSign * r, 1e-12 * r},
                     {"sunX", p.sun.sunX, 0, 1e-12 * r},
                     {"sunY", p.sun.sunY, 0, 0},
                     // The shadow falls on Jupiter's centre line from the Sun.
                     {"shadowX", p.shadowX, 0, 1e-12 * r},
                     {"shadowY", p.shadowY, 0, 1e-12 * r}});
    }
  }
}

// A satellite in transit straight in front of the centre (u = 0, b = 0)
// throws its shadow away from the Sun: east or west of it when the Sun
// stands off in longitude, south of it when the Sun stands north of
// Jupiter's equator. The Sun frame's declination sign and the reversed
// northward sign of the shadow together give the shadow its true side.
TEST(ComputeSatellite, ShadowFallsAwayFromTheSun) {
  struct Case {
    double sunLongitude, sunDeclination;
    double wantX, wantY;  // in units of moonRadius
    const char* label;
  };
  const Case cases[] = {
      {0.1, 0, -std::sin(0.1) * std::cos(0.1), 0, "Sun 0.1 rad ahead in longitude"},
      {-0.1, 0, std::sin(0.1) * std::cos(0.1), 0, "Sun 0.1 rad behind in longitude"},
      {0, 0.05, 0, -std::sin(0.05) * std::cos(0.05), "Sun 0.05 rad north"},
      {0, -0.05, 0, std::sin(0.05) * std::cos(0.05), "Sun 0.05 rad south"},
  };
  for (const Case& c : cases) {
    Geometry g;
    g.sunLongitude = c.sunLongitude;
    g.sunDeclination = c.sunDeclination;
    const SatellitePosition europa = positions(SatelliteArguments{}, g)[1];
    SCOPED_TRACE(c.label);
    const double r = europa.seen.moonRadius;
    expectFigures({{"shadowX", europa.shadowX, c.wantX * r, 1e-9 * r},
                   {"shadowY", europa.shadowY, c.wantY * r, 1e-9 * r},
                   {"in transit", europa.seen.moonZ, r, 1e-12 * r}});
  }
}

// The shadow's way back from the Sun frame runs through the transpose of the
// Sun matrix (not its inverse: the matrix is not orthogonal) and then the
// view matrix. Here the whole path is rebuilt from the two matrices' entries
// as products, for a tilted geometry where the transpose's difference shows.
TEST(ComputeSatellite, ShadowReturnsThroughTheSunMatrixTranspose) {
  using M = double[3][3];
  const Geometry& g = kTilted;
  const double cl = std::cos(g.earthLongitude), sl = std::sin(g.earthLongitude);
  const double cb = std::cos(g.earthDeclination), sb = std::sin(g.earthDeclination);
  const double f = -g.sunLongitude, p = -g.sunDeclination;
  const M view = {{cl * cb, sl * cb, sb}, {-sl, cl, 0}, {-sb * cl, -sb * sl, cb}};
  const M sun = {{std::cos(f) * std::cos(p), -std::sin(f), std::sin(p)},
                 {std::sin(f), std::cos(f), 0},
                 {-std::sin(p), 0, std::cos(p)}};
  const auto times = [](const M& a, const Vector3& v, bool transposed) {
    Vector3 out{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) out[i] += (transposed ? a[j][i] : a[i][j]) * v[j];
    return out;
  };
  const Moons s = allMoons(g);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double r = s.at[i].seen.moonRadius;
    const Vector3 sunFrame = times(sun, times(view, {s.at[i].seen.moonZ, s.at[i].seen.moonX, s.at[i].seen.moonY}, true), false);
    const Vector3 back = times(view, times(sun, {0, sunFrame[1], sunFrame[2]}, true), false);
    expectFigures({{"sunZ", s.at[i].sun.sunZ, sunFrame[0], 1e-12 * r},
                   {"sunX", s.at[i].sun.sunX, sunFrame[1], 1e-12 * r},
                   {"sunY", s.at[i].sun.sunY, sunFrame[2], 1e-12 * r},
                   {"shadowX", s.at[i].shadowX, back[1], 2e-5},
                   {"shadowY", s.at[i].shadowY, -back[2], 2e-5}});
  }
}

// The shift S = (Sun - Earth longitude) - Jupiter's equation of the centre
// turns the satellites' arguments and the System II meridian, not G and H.
TEST(ComputeArguments, ShiftTurnsTheArgumentsAndTheMeridian) {
  Geometry same = kTilted;
  same.sunLongitude = same.earthLongitude;
  same.equationOfCentre = 0;
  Geometry none = same;
  none.earthLongitude = 0;
  none.sunLongitude = 0;
  Geometry shifted = none;
  shifted.sunLongitude = 0.45;
  shifted.equationOfCentre = 0.2;  // S = 0.25
  const Moons a = allMoons(same);
  const Moons b = allMoons(none);
  const Moons c = allMoons(shifted);
  const auto turn = [](double from, double to) { return std::remainder(to - from, constants::kTwoPi); };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectFigures({{"S = 0 alike", turn(b.arguments.moonArgument[i], a.arguments.moonArgument[i]), 0, 1e-12},
                   {"S = 0.25 shifts", turn(b.arguments.moonArgument[i], c.arguments.moonArgument[i]), 0.25, 1e-11}});
  }
  expectFigures({{"meridianII shifts", turn(b.arguments.meridianII, c.arguments.meridianII), 0.25, 1e-11},
                 {"argumentG no shift", c.arguments.argumentG, b.arguments.argumentG, 0},
                 {"argumentH no shift", c.arguments.argumentH, b.arguments.argumentH, 0},
                 {"moonCorrection Ganymede", c.arguments.moonCorrection[2], b.arguments.moonCorrection[2], 0},
                 {"moonCorrection Callisto", c.arguments.moonCorrection[3], b.arguments.moonCorrection[3], 0}});
}

// The periodic terms at their extremes: arguments set by hand.
TEST(ComputeSatellite, PeriodicTermsOfTheRadius) {
  SatelliteArguments arguments;
  arguments.moonArgument = {0.5, 0.5, 0.5, 1.0};  // Io and Europa in conjunction: cos 0 = 1
  arguments.argumentG = std::numbers::pi;         // cos G = -1
  arguments.argumentH = 0;                        // cos H = 1
  const auto at = positions(arguments, Geometry{});
  const double e = constants::kEquatorialRadius;
  expectFigures({{"Io", at[0].seen.moonRadius, (5.9073 - 0.0244) * e, 5e-5},
                 {"Europa", at[1].seen.moonRadius, (9.3991 - 0.0882) * e, 5e-5},
                 {"Ganymede", at[2].seen.moonRadius, (14.9924 + 0.0216) * e, 5e-5},
                 {"Callisto", at[3].seen.moonRadius, (26.3699 - 0.1935) * e, 5e-5}});
}

// A whole chain from the instant: the four moons of J2000.0 as the animation
// computes them, light time included, stay within their orbits.
TEST(ComputeSatellite, FromTheEphemerisAtJ2000) {
  const double centuries = 0;
  const JupiterPlace place = computeJupiterPlace(centuries);
  const JovicentricAngles angles = jovicentricAngles(place);
  const SatelliteArguments arguments =
      computeArguments((centuries - place.lightTime) * constants::kDaysPerCentury, angles);
  for (int i = 0; i < 4; ++i) {
    const SeenOffsets seen = computeSatellite(arguments, i, satelliteFrames(angles), false).seen;
    SCOPED_TRACE(i);
    EXPECT_LE(std::fabs(seen.moonX), seen.moonRadius);
    EXPECT_LE(std::fabs(seen.moonY), seen.moonRadius * std::sin(0.06));
    EXPECT_NEAR(std::hypot(seen.moonX, seen.moonY, seen.moonZ), seen.moonRadius, 1e-9);
  }
}

// The parts the event search computes alone are computeSatellite's to the
// last bit, and its last rotation and polar form are the shadow point's: the
// view matrix turning the Sun frame's way back, then the drawn shadow.
TEST(ComputeSatellite, PartsAndTheWorkKept) {
  for (const std::int16_t south : {0, 1}) {
    Geometry g = kTilted;
    g.southUp = south;
    const Moons s = allMoons(g);
    const SatelliteFrames frames = satelliteFrames(anglesOf(g));
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message() << "south " << south << " moon " << i);
      const SatellitePosition& p = s.at[i];
      const SeenOffsets seen = computeSeenOffsets(s.arguments, i, g.earthDeclination);
      const SunOffsets sun = computeSunOffsets(seen, frames);
      const RotationWork& last = p.work.rotation;
      expectFigures({{"moonRadius", seen.moonRadius, p.seen.moonRadius, 0},
                     {"moonX", seen.moonX, p.seen.moonX, 0},
                     {"moonY", seen.moonY, p.seen.moonY, 0},
                     {"moonZ", seen.moonZ, p.seen.moonZ, 0},
                     {"sunX", sun.sunX, p.sun.sunX, 0},
                     {"sunY", sun.sunY, p.sun.sunY, 0},
                     {"sunZ", sun.sunZ, p.sun.sunZ, 0},
                     {"polar x is shadowX", p.work.polar.x, p.shadowX, 0},
                     {"polar y is shadowY", p.work.polar.y, p.shadowY, 0}});
      EXPECT_EQ(last.matrix, frames.viewMatrix);
      EXPECT_EQ(last.in, rotate(frames.sunMatrix, {0, p.sun.sunX, p.sun.sunY}, Transpose::Yes));
      EXPECT_EQ(last.transposed, 0);
      EXPECT_EQ(last.out, rotate(frames.viewMatrix, last.in, Transpose::No));
      const Polar shadow = toPolar(last.out[1], -last.out[2]);
      expectFigures({{"polar angle", p.work.polar.angle, shadow.angle + (south == 1 ? constants::kPi : 0), 0},
                     {"polar radius", p.work.polar.radius, shadow.radius, 0}});
    }
  }
}

}  // namespace
}  // namespace galilean
