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
// y' = y cos(eps) - z sin(eps), z' = y sin(eps) + z cos(eps). The turn's
// polar form is kept in `polar`.
Vector3 eclipticToEquator(double x, double y, double z, PolarWork& polar) {
  polar = turnPlaneVector(y, z, constants::kObliquity);
  return {x, polar.x, polar.y};
}

// The latitude and longitude, in Jupiter's equator frame, of the equatorial
// direction `equatorial` seen from Jupiter's centre: rotated by the pole
// matrix, the latitude from the one-argument arctangent of z over the
// horizontal length, the longitude from toPolar. The rotation and the polar
// form are kept in `work`.
struct Direction {
  double declination = 0;
  double longitude = 0;
};
Direction jovicentricDirection(const Matrix3& pole, const Vector3& equatorial, ToolkitWork& work) {
  work.rotation = rotateKept(pole, equatorial, Transpose::No);
  const double x = work.rotation.out[0];
  const double y = work.rotation.out[1];
  const double z = work.rotation.out[2];
  Direction direction;
  direction.declination = std::atan(z / std::sqrt(x * x + y * y));
  const Polar polar = toPolar(x, y);
  work.polar = {x, y, polar.angle, polar.radius};
  direction.longitude = polar.angle;
  return direction;
}
}  // namespace

// computeJupiterPlace: Jupiter's geocentric distance, light time, the
// directions of the Earth and the Sun seen from Jupiter, and the magnitude
// term.
//
// Given  centuries (T from J2000.0); the stored kObliquity, kPi, kTwoPi, the
//        pole's kPoleRightAscension and kPoleDeclination, the element table.
// Returns the orbit step's results (computeOrbits) and
//        jupiterDistance    Earth to Jupiter, AU
//        lightTime          jupiterDistance x 1.5812229e-07, centuries
//        jovEarthDeclination, jovEarthLongitude
//                           latitude (-pi/2..pi/2, north positive) and
//                           longitude (0 up to 2 kPi) of the Earth seen from
//                           Jupiter's centre, in Jupiter's equator frame
//        jovSunDeclination, jovSunLongitude   the same for the Sun
//        distanceMagnitude  5 log10(r Delta), r Jupiter's distance from the Sun
//        work               the rotation of the Sun's direction and its toPolar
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
JupiterPlace computeJupiterPlace(double centuries) {
  JupiterPlace place;
  place.orbits = computeOrbits(centuries);
  const Orbits& o = place.orbits;

  const double gx = o.helioX[1] - o.helioX[0];
  const double gy = o.helioY[1] - o.helioY[0];
  const double gz = o.helioZ[1] - o.helioZ[0];
  const Vector3 q = eclipticToEquator(gx, gy, gz, place.work.polar);

  const double delta = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
  place.jupiterDistance = delta;
  place.lightTime = delta * kLightTimePerAu;

  const Matrix3 pole = setPoleMatrix(constants::kPoleRightAscension, constants::kPoleDeclination);

  const Direction earth = jovicentricDirection(pole, {-q[0], -q[1], -q[2]}, place.work);
  place.jovEarthDeclination = earth.declination;
  place.jovEarthLongitude = earth.longitude;

  const Vector3 sunEquatorial = eclipticToEquator(-o.helioX[1], -o.helioY[1], -o.helioZ[1], place.work.polar);
  const Direction sun = jovicentricDirection(pole, sunEquatorial, place.work);
  place.jovSunDeclination = sun.declination;
  place.jovSunLongitude = sun.longitude;

  const double r = std::sqrt(o.helioX[1] * o.helioX[1] + o.helioY[1] * o.helioY[1] + o.helioZ[1] * o.helioZ[1]);
  place.distanceMagnitude = std::log(r * delta) * kFiveOverLn10;
  return place;
}

}  // namespace galilean
