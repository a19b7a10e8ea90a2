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
// south pole is up, through the polar operations; north up the pair goes
// through the polar form unturned. Gives the polar form it went through.
PolarWork drawnOffset(double x, double y, bool southUp) {
  if (southUp) return turnPlaneVector(x, y, constants::kPi);
  const Polar polar = toPolar(x, y);
  const PlaneVector drawn = fromPolar(polar);
  return {drawn.x, drawn.y, polar.angle, polar.radius};
}

// The angle shift S of the satellites' arguments and of the System II
// meridian: (sunLongitude - earthLongitude) - Jupiter's equation of the centre.
double angleShift(const JovicentricAngles& angles) {
  return (angles.sunLongitude - angles.earthLongitude) - angles.equationOfCentre;
}

// A vector taken from one frame into another: back through the transpose of
// `back`, then forward through `forward`; gives the second rotation.
RotationWork changeFrame(const Vector3& v, const Matrix3& back, const Matrix3& forward) {
  return rotateKept(forward, rotate(back, v, Transpose::Yes), Transpose::No);
}
}  // namespace

JovicentricAngles jovicentricAngles(const JupiterPlace& place) {
  return {place.jovEarthLongitude, place.jovEarthDeclination, place.jovSunLongitude, place.jovSunDeclination,
          place.orbits.equationOfCentre[1]};
}

// computeArguments: the angles of the satellite theory at one instant.
//
// Given  emissionDays d (days from JD 2451545.0 to the moment the light left
//        Jupiter); of the angles, sunLongitude, earthLongitude (jovicentric)
//        and Jupiter's equationOfCentre.
// Returns moonArgument[4] (u_i, counted from the Earth's direction seen from
//        Jupiter in the sense of motion), argumentG, argumentH, meridianII
//        (System II central meridian), all radians reduced to 0 up to kTwoPi;
//        moonCorrection[4], radians.
//
// Notes
// 1. S = (sunLongitude - earthLongitude) - equationOfCentre;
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
SatelliteArguments computeArguments(double emissionDays, const JovicentricAngles& angles) {
  const double d = emissionDays;
  const double shift = angleShift(angles);
  SatelliteArguments arguments;
  for (int i = 0; i < 4; ++i)
    arguments.moonArgument[i] = normalizeAngle((kMoonRate[i] * d + kMoonPhase[i]) * constants::kDegToRad + shift);
  arguments.argumentG = normalizeAngle((kRateG * d + kPhaseG) * constants::kDegToRad);
  arguments.argumentH = normalizeAngle((kRateH * d + kPhaseH) * constants::kDegToRad);
  arguments.meridianII = centralMeridianII(emissionDays, angles);

  const PerMoon& u = arguments.moonArgument;
  arguments.moonCorrection[0] = std::sin(2 * (u[0] - u[1])) * kCorrection[0] * constants::kDegToRad;
  arguments.moonCorrection[1] = std::sin(2 * (u[1] - u[2])) * kCorrection[1] * constants::kDegToRad;
  arguments.moonCorrection[2] = std::sin(arguments.argumentG) * kCorrection[2] * constants::kDegToRad;
  arguments.moonCorrection[3] = std::sin(arguments.argumentH) * kCorrection[3] * constants::kDegToRad;
  return arguments;
}

// centralMeridianII: note 2 of computeArguments, for the Red Spot's search,
// which needs nothing else of the theory.
double centralMeridianII(double emissionDays, const JovicentricAngles& angles) {
  return normalizeAngle((kRateII * emissionDays + kPhaseII) * constants::kDegToRad + angleShift(angles));
}

// satelliteFrames: the view matrix setViewMatrix(earthLongitude,
// earthDeclination) and the Sun matrix setSunMatrix(sunLongitude,
// sunDeclination), and the Earth's declination.
SatelliteFrames satelliteFrames(const JovicentricAngles& angles) {
  return {angles.earthDeclination, setViewMatrix(angles.earthLongitude, angles.earthDeclination),
          setSunMatrix(angles.sunLongitude, angles.sunDeclination)};
}

// computeSatellite: the offsets of satellite i = moon from Jupiter's centre,
// as seen, as drawn, referred to the Sun, and of its shadow point.
//
// Given  the arguments of computeArguments; moon i; the frames of
//        satelliteFrames (the Earth's declination b, the view and the Sun
//        matrices); southUp, the south pole at the top.
// Returns seen.moonRadius (disc units); seen.moonX (along Jupiter's equator,
//        towards increasing longitude seen from Jupiter), seen.moonY
//        (towards Jupiter's north), seen.moonZ (towards the Earth), all
//        across or along the line of sight; viewX, viewY (moonX, moonY as
//        drawn); sun.sunZ (towards the Sun), sun.sunX, sun.sunY (the Sun
//        frame of setSunMatrix); shadowX, shadowY (the shadow point as
//        drawn). Disc units throughout. And the shadow point's last rotation
//        and polar form.
//
// Notes
// 1. Radius from the uncorrected arguments, in equatorial radii E:
//    Io (5.9073 - cos(2 (u0 - u1)) 0.0244) E, Europa (9.3991 - cos(2 (u1 -
//    u2)) 0.0882) E, Ganymede (14.9924 - cos G 0.0216) E, Callisto (26.3699 -
//    cos H 0.1935) E. True angle u = u_i + moonCorrection[i], not reduced.
// 2. X = r sin u; Y = -r cos u sin b; Z = cos u r cos b.
// 3. Drawn offsets: toPolar of (X, Y), plus kPi when south is up, fromPolar.
//    North up they equal X, Y to within about 2e-5 disc units, south up they
//    are very nearly -X, -Y: kPi falls 3.6e-9 short of pi.
// 4. Sun frame: (Z, X, Y) back through the transposed view matrix into
//    Jupiter's equator frame, then through the Sun matrix; the components are
//    (sunZ, sunX, sunY).
// 5. Shadow point: (0, sunX, sunY) back through the transposed Sun matrix
//    and then the view matrix; of the result (Zs, Xs, Ys) the drawn shadow
//    is (Xs, -Ys), the northward sign reversed, turned by kPi when south is
//    up.
// 6. A moon outside 0..3 gives zeros: nothing is computed.
SatellitePosition computeSatellite(const SatelliteArguments& arguments, int moon, const SatelliteFrames& frames,
                                   bool southUp) {
  SatellitePosition position;
  if (moon < 0 || moon > 3) return position;
  position.seen = computeSeenOffsets(arguments, moon, frames.earthDeclination);
  const PolarWork view = drawnOffset(position.seen.moonX, position.seen.moonY, southUp);
  position.viewX = view.x;
  position.viewY = view.y;

  position.sun = computeSunOffsets(position.seen, frames);

  position.work.rotation = changeFrame({0, position.sun.sunX, position.sun.sunY}, frames.sunMatrix, frames.viewMatrix);
  const double shadowXs = position.work.rotation.out[1];
  const double shadowYs = position.work.rotation.out[2];

  position.work.polar = drawnOffset(shadowXs, -shadowYs, southUp);
  position.shadowX = position.work.polar.x;
  position.shadowY = position.work.polar.y;
  return position;
}

// computeSeenOffsets: the first part of computeSatellite, all the
// occultation and transit tests need: moonRadius, moonX, moonY, moonZ of
// satellite moon (notes 1 and 2 above), b = earthDeclination.
SeenOffsets computeSeenOffsets(const SatelliteArguments& arguments, int moon, double earthDeclination) {
  SeenOffsets seen;
  const int i = moon;
  if (i < 0 || i > 3) return seen;
  const double e = constants::kEquatorialRadius;
  const double beta = earthDeclination;
  const PerMoon& u = arguments.moonArgument;

  double periodicTerm = 0;
  switch (i) {
    case 0: periodicTerm = std::cos(2 * (u[0] - u[1])); break;
    case 1: periodicTerm = std::cos(2 * (u[1] - u[2])); break;
    case 2: periodicTerm = std::cos(arguments.argumentG); break;
    default: periodicTerm = std::cos(arguments.argumentH); break;
  }
  const double r = (kMeanDistance[i] - periodicTerm * kDistanceTerm[i]) * e;
  seen.moonRadius = r;
  const double angle = u[i] + arguments.moonCorrection[i];

  seen.moonX = r * std::sin(angle);
  seen.moonY = -r * std::cos(angle) * std::sin(beta);
  seen.moonZ = std::cos(angle) * r * std::cos(beta);
  return seen;
}

// computeSunOffsets: the part of computeSatellite the eclipse and shadow
// tests need: sunZ, sunX, sunY of a satellite from its seen offsets (note 4
// above).
SunOffsets computeSunOffsets(const SeenOffsets& seen, const SatelliteFrames& frames) {
  const Vector3 sunFrame =
      changeFrame({seen.moonZ, seen.moonX, seen.moonY}, frames.viewMatrix, frames.sunMatrix).out;
  return {sunFrame[1], sunFrame[2], sunFrame[0]};
}

}  // namespace galilean
