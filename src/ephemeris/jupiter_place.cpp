#include "ephemeris/jupiter_place.h"

#include <cmath>

#include "ephemeris/orbits.h"
#include "ephemeris/vector_toolkit.h"

namespace galilean {

namespace {
// Light time for 1 AU, 499.0 s, in Julian centuries.
constexpr double kLightTimePerAu = 1.5812229e-07;
// 5 / ln 10: turns a natural logarithm into five decimal logarithms.
constexpr double kFiveOverLn10 = 2.171472409;

// Turns the (y, z) pair of an ecliptic vector about the x axis by
// +kObliquity into the equatorial frame, through the polar operations:
// y' = y cos(eps) - z sin(eps), z' = y sin(eps) + z cos(eps).
Vector3 eclipticToEquator(ProgramState& state, double x, double y, double z) {
  state.polarX = y;
  state.polarY = z;
  toPolar(state);
  state.polarAngle = state.polarAngle + state.kObliquity;
  fromPolar(state);
  return {x, state.polarX, state.polarY};
}

// The latitude and longitude, in Jupiter's equator frame, of the equatorial
// direction `equatorial` seen from Jupiter's centre: rotated by the pole
// matrix already in place, the latitude from the one-argument arctangent of z
// over the horizontal length, the longitude from toPolar.
struct Direction {
  double declination = 0;
  double longitude = 0;
};
Direction jovicentricDirection(ProgramState& state, const Vector3& equatorial) {
  state.rotateIn = equatorial;
  state.rotateTransposed = 0;
  rotate(state);
  const double x = state.rotateOut[0];
  const double y = state.rotateOut[1];
  const double z = state.rotateOut[2];
  Direction direction;
  direction.declination = std::atan(z / std::sqrt(x * x + y * y));
  state.polarX = x;
  state.polarY = y;
  toPolar(state);
  direction.longitude = state.polarAngle;
  return direction;
}
}  // namespace

// updateEphemeris: Jupiter's geocentric distance, light time, the directions
// of the Earth and the Sun seen from Jupiter, and the magnitude term.
//
// Reads  centuries (T from J2000.0), kObliquity, kPi, kTwoPi,
//        poleRightAscension, poleDeclination, elementTable.
// Writes the orbit step's fields (updateOrbits) and
//        jupiterDistance    Earth to Jupiter, AU
//        lightTime          jupiterDistance x 1.5812229e-07, centuries
//        jovEarthDeclination, jovEarthLongitude
//                           latitude (-pi/2..pi/2, north positive) and
//                           longitude (0 up to 2 kPi) of the Earth seen from
//                           Jupiter's centre, in Jupiter's equator frame
//        jovSunDeclination, jovSunLongitude   the same for the Sun
//        distanceMagnitude  5 log10(r Delta), r Jupiter's distance from the Sun
//
// Notes
// 1. In this order: the orbit step; G = Jupiter minus Earth (ecliptic); Q =
//    G turned to the equator by +kObliquity through toPolar/fromPolar;
//    Delta = |Q|; the pole matrix; the Earth's direction from -Q; the Sun's
//    from minus Jupiter's heliocentric vector, turned the same way; then
//    ln(r Delta) x 2.171472409.
// 2. No light time, aberration or nutation is applied to the planets.
// 3. Declinations are atan(z / horizontal length), longitudes come from
//    toPolar. A direction exactly over one of Jupiter's poles (never met with
//    the built-in orbits) gives a declination of +-pi/2 through IEEE division.
void updateEphemeris(ProgramState& state) {
  updateOrbits(state);

  const double gx = state.helioX[1] - state.helioX[0];
  const double gy = state.helioY[1] - state.helioY[0];
  const double gz = state.helioZ[1] - state.helioZ[0];
  const Vector3 q = eclipticToEquator(state, gx, gy, gz);

  const double delta = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
  state.jupiterDistance = delta;
  state.lightTime = delta * kLightTimePerAu;

  setPoleMatrix(state);

  const Direction earth = jovicentricDirection(state, {-q[0], -q[1], -q[2]});
  state.jovEarthDeclination = earth.declination;
  state.jovEarthLongitude = earth.longitude;

  const Direction sun =
      jovicentricDirection(state, eclipticToEquator(state, -state.helioX[1], -state.helioY[1], -state.helioZ[1]));
  state.jovSunDeclination = sun.declination;
  state.jovSunLongitude = sun.longitude;

  const double r = std::sqrt(state.helioX[1] * state.helioX[1] + state.helioY[1] * state.helioY[1] +
                             state.helioZ[1] * state.helioZ[1]);
  state.distanceMagnitude = std::log(r * delta) * kFiveOverLn10;
}

}  // namespace galilean
