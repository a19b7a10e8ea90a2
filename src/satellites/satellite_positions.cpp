#include "satellites/satellite_positions.h"

#include <cmath>

#include "ephemeris/vector_toolkit.h"

namespace galilean {

namespace {
// The satellite theory's constants, in degrees, degrees per day, or Jupiter
// equatorial radii. The rates (and the System II rate and phase) are doubles;
// every other phase and coefficient is a single-precision value widened to
// double, as the theory has always been evaluated.
constexpr double kMoonRate[4] = {203.4058643, 101.2916334, 50.2345179, 21.4879801};  // deg/day
constexpr double kMoonPhase[4] = {double(163.8067f), double(358.4108f), double(5.7129f),
                                  double(224.8151f)};                                   // deg
constexpr double kRateG = 50.310482;           // deg/day, argument of Ganymede's term
constexpr double kPhaseG = double(331.18f);    // deg
constexpr double kRateH = 21.569231;           // deg/day, argument of Callisto's term
constexpr double kPhaseH = double(87.40f);     // deg
constexpr double kRateII = 870.1869088;        // deg/day, System II central meridian
constexpr double kPhaseII = 187.23;            // deg
// Amplitudes of the angle corrections, degrees.
constexpr double kCorrection[4] = {double(0.473f), double(1.065f), double(0.165f), double(0.841f)};
// Mean distances and the amplitudes of their periodic terms, equatorial radii.
constexpr double kMeanDistance[4] = {double(5.9073f), double(9.3991f), double(14.9924f), double(26.3699f)};
constexpr double kDistanceTerm[4] = {double(0.0244f), double(0.0882f), double(0.0216f), double(0.1935f)};

// The drawn offset of (x, y): turned by kPi about Jupiter's centre when the
// south pole is up, through the polar operations; left in polarX, polarY.
void turnForOrientation(ProgramState& state, double x, double y) {
  state.polarX = x;
  state.polarY = y;
  toPolar(state);
  if (state.southUp == 1) state.polarAngle = state.polarAngle + state.kPi;
  fromPolar(state);
}

// A vector taken from one frame into another: back through the transposed
// matrix now in rotationMatrix, then forward through the one that setNext
// sets (left in place); the result in rotateOut.
void changeFrame(ProgramState& state, const Vector3& v, void (*setNext)(ProgramState&)) {
  state.rotateIn = v;
  state.rotateTransposed = 1;
  rotate(state);
  setNext(state);
  state.rotateIn = state.rotateOut;
  state.rotateTransposed = 0;
  rotate(state);
}
}  // namespace

// computeArguments: the angles of the satellite theory at one instant.
//
// Reads  emissionDays d (days from JD 2451545.0 to the moment the light left
//        Jupiter), jovSunLongitude, jovEarthLongitude, equationOfCentre[1]
//        (Jupiter's), kDegToRad.
// Writes moonArgument[4] (u_i, counted from the Earth's direction seen from
//        Jupiter in the sense of motion), argumentG, argumentH, meridianII
//        (System II central meridian), all radians reduced to 0 up to kTwoPi;
//        moonCorrection[4], radians.
//
// Notes
// 1. S = (jovSunLongitude - jovEarthLongitude) - equationOfCentre[1];
//    u_i = normalizeAngle((rate_i d + phase_i) kDegToRad + S).
// 2. argumentG = normalizeAngle((50.310482 d + 331.18) kDegToRad) and
//    argumentH = normalizeAngle((21.569231 d + 87.40) kDegToRad) take no S;
//    meridianII = normalizeAngle((870.1869088 d + 187.23) kDegToRad + S).
// 3. Corrections, from the reduced arguments (all of note 1 comes first):
//    Io sin(2 (u0 - u1)) 0.473, Europa sin(2 (u1 - u2)) 1.065,
//    Ganymede sin(G) 0.165, Callisto sin(H) 0.841, each times kDegToRad.
// 4. Phases and amplitudes are single-precision values widened to double
//    (163.8067 is 163.80670166015625); the rates, 870.1869088 and 187.23 are
//    doubles.
void computeArguments(ProgramState& state) {
  const double d = state.emissionDays;
  const double shift = (state.jovSunLongitude - state.jovEarthLongitude) - state.equationOfCentre[1];
  for (int i = 0; i < 4; ++i)
    state.moonArgument[i] = normalizeAngle((kMoonRate[i] * d + kMoonPhase[i]) * state.kDegToRad + shift);
  state.argumentG = normalizeAngle((kRateG * d + kPhaseG) * state.kDegToRad);
  state.argumentH = normalizeAngle((kRateH * d + kPhaseH) * state.kDegToRad);
  state.meridianII = normalizeAngle((kRateII * d + kPhaseII) * state.kDegToRad + shift);

  const PerMoon& u = state.moonArgument;
  state.moonCorrection[0] = std::sin(2 * (u[0] - u[1])) * kCorrection[0] * state.kDegToRad;
  state.moonCorrection[1] = std::sin(2 * (u[1] - u[2])) * kCorrection[1] * state.kDegToRad;
  state.moonCorrection[2] = std::sin(state.argumentG) * kCorrection[2] * state.kDegToRad;
  state.moonCorrection[3] = std::sin(state.argumentH) * kCorrection[3] * state.kDegToRad;
}

// computeSatellite: the offsets of satellite i = currentMoon from Jupiter's
// centre, as seen, as drawn, referred to the Sun, and of its shadow point.
//
// Reads  moonArgument, moonCorrection, argumentG, argumentH (computeArguments),
//        jovEarthDeclination b, jovEarthLongitude, jovSunLongitude,
//        jovSunDeclination, southUp, kEquatorialRadius, kPi.
// Writes element i of: moonRadius (disc units); moonX (along Jupiter's
//        equator, towards increasing longitude seen from Jupiter), moonY
//        (towards Jupiter's north), moonZ (towards the Earth), all across or
//        along the line of sight; viewX, viewY (moonX, moonY as drawn);
//        sunZ (towards the Sun), sunX, sunY (the Sun frame of setSunMatrix);
//        shadowX, shadowY (the shadow point as drawn). Disc units throughout.
//
// Notes
// 1. Radius from the uncorrected arguments, in equatorial radii E:
//    Io (5.9073 - cos(2 (u0 - u1)) 0.0244) E, Europa (9.3991 - cos(2 (u1 -
//    u2)) 0.0882) E, Ganymede (14.9924 - cos G 0.0216) E, Callisto (26.3699 -
//    cos H 0.1935) E. True angle u = u_i + moonCorrection[i], not reduced.
// 2. X = r sin u; Y = -r cos u sin b; Z = cos u r cos b.
// 3. Drawn offsets: toPolar of (X, Y), plus kPi when southUp = 1, fromPolar.
//    North up they equal X, Y to within about 2e-5 disc units, south up they
//    are very nearly -X, -Y: kPi falls 3.6e-9 short of pi.
// 4. Sun frame: (Z, X, Y) back through the transposed view matrix into
//    Jupiter's equator frame, then through the Sun matrix; the components are
//    (sunZ, sunX, sunY).
// 5. Shadow point: (0, sunX, sunY) back through the transposed Sun matrix
//    (still in place) and then the view matrix; of the result (Zs, Xs, Ys)
//    the drawn shadow is (Xs, -Ys), the northward sign reversed, turned by
//    kPi when southUp = 1.
// 6. A currentMoon outside 0..3 writes nothing.
void computeSatellite(ProgramState& state) {
  const int i = state.currentMoon;
  if (i < 0 || i > 3) return;
  computeSeenOffsets(state);
  turnForOrientation(state, state.moonX[i], state.moonY[i]);
  state.viewX[i] = state.polarX;
  state.viewY[i] = state.polarY;

  computeSunOffsets(state);

  changeFrame(state, {0, state.sunX[i], state.sunY[i]}, setViewMatrix);
  const double shadowXs = state.rotateOut[1];
  const double shadowYs = state.rotateOut[2];

  turnForOrientation(state, shadowXs, -shadowYs);
  state.shadowX[i] = state.polarX;
  state.shadowY[i] = state.polarY;
}

// computeSeenOffsets: the first part of computeSatellite, all the
// occultation and transit tests need: moonRadius, moonX, moonY, moonZ of
// satellite currentMoon (notes 1 and 2 above).
void computeSeenOffsets(ProgramState& state) {
  const int i = state.currentMoon;
  if (i < 0 || i > 3) return;
  const double e = state.kEquatorialRadius;
  const double beta = state.jovEarthDeclination;
  const PerMoon& u = state.moonArgument;

  double periodicTerm = 0;
  switch (i) {
    case 0: periodicTerm = std::cos(2 * (u[0] - u[1])); break;
    case 1: periodicTerm = std::cos(2 * (u[1] - u[2])); break;
    case 2: periodicTerm = std::cos(state.argumentG); break;
    default: periodicTerm = std::cos(state.argumentH); break;
  }
  const double r = (kMeanDistance[i] - periodicTerm * kDistanceTerm[i]) * e;
  state.moonRadius[i] = r;
  const double angle = u[i] + state.moonCorrection[i];

  state.moonX[i] = r * std::sin(angle);
  state.moonY[i] = -r * std::cos(angle) * std::sin(beta);
  state.moonZ[i] = std::cos(angle) * r * std::cos(beta);
}

// computeSunOffsets: the part of computeSatellite the eclipse and shadow
// tests need: sunZ, sunX, sunY of satellite currentMoon from its seen
// offsets (note 4 above). Leaves the Sun matrix in rotationMatrix.
void computeSunOffsets(ProgramState& state) {
  const int i = state.currentMoon;
  if (i < 0 || i > 3) return;
  setViewMatrix(state);
  changeFrame(state, {state.moonZ[i], state.moonX[i], state.moonY[i]}, setSunMatrix);
  state.sunZ[i] = state.rotateOut[0];
  state.sunX[i] = state.rotateOut[1];
  state.sunY[i] = state.rotateOut[2];
}

}  // namespace galilean
