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
#include "control/start_up_values.h"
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

ProgramState allMoons(const Geometry& g) {
  ProgramState state;
  setStartUpValues(state);
  state.emissionDays = g.emissionDays;
  state.jovEarthLongitude = g.earthLongitude;
  state.jovEarthDeclination = g.earthDeclination;
  state.jovSunLongitude = g.sunLongitude;
  state.jovSunDeclination = g.sunDeclination;
  state.equationOfCentre[1] = g.equationOfCentre;
  state.southUp = g.southUp;
  computeArguments(state);
  for (std::int16_t i = 0; i < 4; ++i) {
    state.currentMoon = i;
    computeSatellite(state);
  }
  return state;
}

// A geometry like a real one, with every angle non-zero.
const Geometry kTilted = {8123.25, 5.1848276, 0.0506416, 5.3775081, 0.0536017, 0.0351974, 0};

TEST(ComputeArguments, AtTheEpochWithNoShift) {
  const ProgramState s = allMoons({});
  expectFigures({
      {"moonArgument Io", s.moonArgument[0], 2.8589663, 5e-8},
      {"moonArgument Europa", s.moonArgument[1], 6.2554485, 5e-8},
      {"moonArgument Ganymede", s.moonArgument[2], 0.0997089, 5e-8},
      {"moonArgument Callisto", s.moonArgument[3], 3.9237636, 5e-8},
      {"argumentG", s.argumentG, 5.7801813, 5e-8},
      {"argumentH", s.argumentH, 1.5254178, 5e-8},
      {"meridianII", s.meridianII, 3.2677800, 5e-8},
      // The phases are single-precision values: Io's is 163.80670166015625.
      {"Io's phase as stored", s.moonArgument[0], normalizeAngle(163.80670166015625 * constants::kDegToRad), 0},
      {"System II phase is the double 187.23", s.meridianII, 187.23 * constants::kDegToRad, 0},
  });
}

TEST(ComputeSatellite, AtTheEpochWithNoShift) {
  const ProgramState s = allMoons({});
  expectFigures({
      {"moonRadius Io", s.moonRadius[0], 579.5947, 5e-5},
      {"moonRadius Europa", s.moonRadius[1], 917.1250, 5e-5},
      {"moonRadius Ganymede", s.moonRadius[2], 1474.4381, 5e-5},
      {"moonRadius Callisto", s.moonRadius[3], 2595.7797, 5e-5},
      {"moonX Io", s.moonX[0], 163.878, 5e-4},
      {"moonX Europa", s.moonX[1], -29.731, 5e-4},
      {"moonX Ganymede", s.moonX[2], 144.734, 5e-4},
      {"moonX Callisto", s.moonX[3], -1856.363, 5e-4},
      {"moonY Io", s.moonY[0], 0, 0},
      {"moonY Europa", s.moonY[1], 0, 0},
      {"moonY Ganymede", s.moonY[2], 0, 0},
      {"moonY Callisto", s.moonY[3], 0, 0},
      {"moonZ Io", s.moonZ[0], -555.944, 5e-4},
      {"moonZ Europa", s.moonZ[1], 916.643, 5e-4},
      {"moonZ Ganymede", s.moonZ[2], 1467.317, 5e-4},
      {"moonZ Callisto", s.moonZ[3], -1814.383, 5e-4},
  });
  // With the Sun behind the Earth the Sun frame is the view frame and every
  // shadow falls straight behind its satellite.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectFigures({{"sunZ", s.sunZ[i], s.moonZ[i], 0},
                   {"sunX", s.sunX[i], s.moonX[i], 0},
                   {"sunY", s.sunY[i], s.moonY[i], 0},
                   {"shadowX", s.shadowX[i], s.moonX[i], 2e-5},
                   {"shadowY", s.shadowY[i], 0, 2e-5}});
  }
}

// Seen edge-on (b = 0) the orbits are lines: no northward offset and the
// whole radius shared between moonX and moonZ.
TEST(ComputeSatellite, EdgeOnOrbitsHaveNoNorthOffset) {
  for (double days : {0.0, 1234.5, -40000.25, 3.6e5}) {
    Geometry g = kTilted;
    g.emissionDays = days;
    g.earthDeclination = 0;
    const ProgramState s = allMoons(g);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message() << "days " << days << " moon " << i);
      const double r = s.moonRadius[i];
      expectFigures({{"moonY", s.moonY[i], 0, 0},
                     {"moonX^2 + moonZ^2", s.moonX[i] * s.moonX[i] + s.moonZ[i] * s.moonZ[i], r * r, 1e-12 * r * r}});
    }
  }
}

// A tilted view keeps the radius: moonX^2 + moonY^2 + moonZ^2 = moonRadius^2,
// and the Sun frame's turn keeps its length along the way.
TEST(ComputeSatellite, TiltedViewKeepsTheRadius) {
  const ProgramState s = allMoons(kTilted);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double r = s.moonRadius[i];
    const double seen = s.moonX[i] * s.moonX[i] + s.moonY[i] * s.moonY[i] + s.moonZ[i] * s.moonZ[i];
    expectFigures({{"|moon|^2", seen, r * r, 1e-12 * r * r}});
    EXPECT_NE(s.moonY[i], 0);
  }
}

// u = 0 puts the satellite on the line from Jupiter to the Earth, in front.
TEST(ComputeSatellite, ZeroAngleLiesInFront) {
  for (double beta : {0.0, 0.05, -0.06}) {
    for (std::int16_t i = 0; i < 4; ++i) {
      ProgramState state;
      setStartUpValues(state);
      state.jovEarthDeclination = beta;
      state.moonArgument = {0, 0, 0, 0};
      state.moonCorrection = {0, 0, 0, 0};
      state.argumentG = 0.4;
      state.argumentH = 2.2;
      state.currentMoon = i;
      computeSatellite(state);
      SCOPED_TRACE(::testing::Message() << "beta " << beta << " moon " << i);
      expectFigures({{"moonX", state.moonX[i], 0, 0},
                     {"moonZ", state.moonZ[i], state.moonRadius[i] * std::cos(beta), 1e-12 * state.moonRadius[i]},
                     {"moonY", state.moonY[i], -state.moonRadius[i] * std::sin(beta), 1e-12 * state.moonRadius[i]}});
      EXPECT_GT(state.moonZ[i], 0);
    }
  }
}

// South up turns only what is drawn, by kPi: the drawn offsets become very
// nearly their negatives (kPi is 3.6e-9 short of pi, so up to about 1e-5 disc
// units at Callisto's distance), the seen and Sun-referred ones stay.
TEST(ComputeSatellite, SouthUpNegatesTheDrawnOffsetsOnly) {
  Geometry south = kTilted;
  south.southUp = 1;
  const ProgramState n = allMoons(kTilted);
  const ProgramState s = allMoons(south);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double tolerance = 2e-5;
    expectFigures({{"viewX", s.viewX[i], -n.viewX[i], tolerance},
                   {"viewY", s.viewY[i], -n.viewY[i], tolerance},
                   {"shadowX", s.shadowX[i], -n.shadowX[i], tolerance},
                   {"shadowY", s.shadowY[i], -n.shadowY[i], tolerance},
                   {"moonX", s.moonX[i], n.moonX[i], 0},
                   {"moonY", s.moonY[i], n.moonY[i], 0},
                   {"moonZ", s.moonZ[i], n.moonZ[i], 0},
                   {"sunX", s.sunX[i], n.sunX[i], 0},
                   {"sunY", s.sunY[i], n.sunY[i], 0},
                   {"sunZ", s.sunZ[i], n.sunZ[i], 0},
                   {"moonRadius", s.moonRadius[i], n.moonRadius[i], 0}});
    // North up the drawn offsets are the seen ones, to the stored kPi's turn.
    expectFigures({{"north viewX", n.viewX[i], n.moonX[i], tolerance}, {"north viewY", n.viewY[i], n.moonY[i], tolerance}});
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
      ProgramState state;
      setStartUpValues(state);
      state.jovSunLongitude = sunLongitude;
      state.moonArgument = {c.argument, c.argument, c.argument, c.argument};
      state.moonCorrection = {0, 0, 0, 0};
      state.currentMoon = i;
      computeSatellite(state);
      SCOPED_TRACE(::testing::Message() << c.label << " moon " << i);
      const double r = state.moonRadius[i];
      expectFigures({{"sunZ", state.sunZ[i], c.wantSunZSign * r, 1e-12 * r},
                     {"sunX", state.sunX[i], 0, 1e-12 * r},
                     {"sunY", state.sunY[i], 0, 0},
                     // The shadow falls on Jupiter's centre line from the Sun.
                     {"shadowX", state.shadowX[i], 0, 1e-12 * r},
                     {"shadowY", state.shadowY[i], 0, 1e-12 * r}});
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
    ProgramState state;
    setStartUpValues(state);
    state.jovSunLongitude = c.sunLongitude;
    state.jovSunDeclination = c.sunDeclination;
    state.currentMoon = 1;
    computeSatellite(state);
    SCOPED_TRACE(c.label);
    const double r = state.moonRadius[1];
    expectFigures({{"shadowX", state.shadowX[1], c.wantX * r, 1e-9 * r},
                   {"shadowY", state.shadowY[1], c.wantY * r, 1e-9 * r},
                   {"in transit", state.moonZ[1], r, 1e-12 * r}});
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
  const ProgramState s = allMoons(g);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double r = s.moonRadius[i];
    const Vector3 sunFrame = times(sun, times(view, {s.moonZ[i], s.moonX[i], s.moonY[i]}, true), false);
    const Vector3 back = times(view, times(sun, {0, sunFrame[1], sunFrame[2]}, true), false);
    expectFigures({{"sunZ", s.sunZ[i], sunFrame[0], 1e-12 * r},
                   {"sunX", s.sunX[i], sunFrame[1], 1e-12 * r},
                   {"sunY", s.sunY[i], sunFrame[2], 1e-12 * r},
                   {"shadowX", s.shadowX[i], back[1], 2e-5},
                   {"shadowY", s.shadowY[i], -back[2], 2e-5}});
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
  const ProgramState a = allMoons(same);
  const ProgramState b = allMoons(none);
  const ProgramState c = allMoons(shifted);
  const auto turn = [](double from, double to) { return std::remainder(to - from, constants::kTwoPi); };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectFigures({{"S = 0 alike", turn(b.moonArgument[i], a.moonArgument[i]), 0, 1e-12},
                   {"S = 0.25 shifts", turn(b.moonArgument[i], c.moonArgument[i]), 0.25, 1e-11}});
  }
  expectFigures({{"meridianII shifts", turn(b.meridianII, c.meridianII), 0.25, 1e-11},
                 {"argumentG no shift", c.argumentG, b.argumentG, 0},
                 {"argumentH no shift", c.argumentH, b.argumentH, 0},
                 {"moonCorrection Ganymede", c.moonCorrection[2], b.moonCorrection[2], 0},
                 {"moonCorrection Callisto", c.moonCorrection[3], b.moonCorrection[3], 0}});
}

// The periodic terms at their extremes: arguments set by hand.
TEST(ComputeSatellite, PeriodicTermsOfTheRadius) {
  ProgramState state;
  setStartUpValues(state);
  state.moonArgument = {0.5, 0.5, 0.5, 1.0};  // Io and Europa in conjunction: cos 0 = 1
  state.argumentG = std::numbers::pi;         // cos G = -1
  state.argumentH = 0;                        // cos H = 1
  for (std::int16_t i = 0; i < 4; ++i) {
    state.currentMoon = i;
    computeSatellite(state);
  }
  const double e = constants::kEquatorialRadius;
  expectFigures({{"Io", state.moonRadius[0], (5.9073 - 0.0244) * e, 5e-5},
                 {"Europa", state.moonRadius[1], (9.3991 - 0.0882) * e, 5e-5},
                 {"Ganymede", state.moonRadius[2], (14.9924 + 0.0216) * e, 5e-5},
                 {"Callisto", state.moonRadius[3], (26.3699 - 0.1935) * e, 5e-5}});
}

// A whole chain from the instant: the four moons of J2000.0 as the animation
// computes them, light time included, stay within their orbits.
TEST(ComputeSatellite, FromTheEphemerisAtJ2000) {
  ProgramState state;
  setStartUpValues(state);
  state.centuries = 0;
  updateEphemeris(state);
  state.emissionDays = (state.centuries - state.lightTime) * constants::kDaysPerCentury;
  computeArguments(state);
  for (std::int16_t i = 0; i < 4; ++i) {
    state.currentMoon = i;
    computeSatellite(state);
    SCOPED_TRACE(i);
    EXPECT_LE(std::fabs(state.moonX[i]), state.moonRadius[i]);
    EXPECT_LE(std::fabs(state.moonY[i]), state.moonRadius[i] * std::sin(0.06));
    EXPECT_NEAR(std::hypot(state.moonX[i], state.moonY[i], state.moonZ[i]), state.moonRadius[i], 1e-9);
  }
}

}  // namespace
}  // namespace galilean
