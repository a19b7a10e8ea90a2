#include "ephemeris/orbits.h"

#include <cmath>

#include "ephemeris/vector_toolkit.h"

namespace galilean {

// evaluateElement: one mean orbital element at an instant.
//
// Given  planet p (0 Earth, 1 Jupiter), element k (0 a in AU, 1 e, 2 mean
//        longitude L, 3 inclination i, 4 node, 5 longitude of perihelion),
//        centuries T from J2000.0; the built-in tables::kElements.
// Returns the element: AU for k = 0, a pure number for k = 1, radians from 0
//        up to kTwoPi for k = 2 to 5 (the table holds degrees).
//
// Notes
// 1. Horner's rule in this order: s = 0; for n = 3, 2, 1: s = (c_n + s) T;
//    value = c_0 + s.
// 2. The angles are converted with the stored kDegToRad (kPi / 180) and then
//    reduced with normalizeAngle; a negative T works the same way.
// 3. Planet or element outside the table gives NaN rather than a read
//    outside the table.
double evaluateElement(int planet, int element, double centuries) {
  if (planet < 0 || planet > 1 || element < 0 || element > 5) return std::nan("");
  const auto& c = tables::kElements[planet][element];
  double s = 0;
  for (int n = 3; n >= 1; --n) s = (c[n] + s) * centuries;
  double value = c[0] + s;
  if (element >= 2) value = normalizeAngle(value * constants::kDegToRad);
  return value;
}

// solveKepler: eccentric anomaly E from mean anomaly M, E - e sin E = M.
//
// Given  meanAnomaly M (radians, not reduced), eccentricity e.
// Returns E in radians, near M (between about -kTwoPi and kTwoPi for the
//        orbit step's M).
//
// Notes
// 1. e exactly 0 returns M without iterating.
// 2. Newton's method from E = M, at most 51 passes:
//    E' = E + (M + e sin E - E) / (1 - e cos E). When |E' - E| < 1e-7 the
//    result is E, the value before that step: the step that fell below the
//    tolerance is not added. After 51 passes without meeting the tolerance
//    the result is the last E'.
// 3. For M = 1, e = 0.0485 two steps are applied (1.041872504839701); the
//    third, about 3e-11, is not.
// 4. The loop is bounded, so any input ends: a NaN never meets the tolerance
//    and comes back as NaN after 51 passes.
double solveKepler(double meanAnomaly, double eccentricity) {
  const double m = meanAnomaly;
  const double e = eccentricity;
  if (e == 0) return m;
  double anomaly = m;
  double next = m;
  for (int pass = 0; pass <= 50; ++pass) {
    next = anomaly + (m + e * std::sin(anomaly) - anomaly) / (1 - e * std::cos(anomaly));
    if (std::fabs(next - anomaly) < 1e-7) return anomaly;
    anomaly = next;
  }
  return next;
}

// orbitPosition: heliocentric ecliptic position of a planet.
//
// Given  semi-major axis a (AU), eccentricity e, eccentric anomaly E,
//        argument of perihelion w, node N, inclination i (radians).
// Returns the rotation that places the planet: its input (a (cos E - e),
//        a sin E sqrt(1 - e e), 0), the position in the orbital plane with x
//        towards perihelion; its matrix setOrbitMatrix(w, N, i), not
//        transposed; its output, the position in the ecliptic frame of
//        J2000.0, AU.
RotationWork orbitPosition(double a, double e, double eccentric, double perihelionArgument, double node,
                           double inclination) {
  const Vector3 inPlane = {a * (std::cos(eccentric) - e), a * std::sin(eccentric) * std::sqrt(1 - e * e), 0};
  return rotateKept(setOrbitMatrix(perihelionArgument, node, inclination), inPlane, Transpose::No);
}

// computeOrbits: the orbit step of every ephemeris update.
//
// Given  centuries (T, Julian centuries from JD 2451545.0).
// Returns planetElements[p][0..5], eccentricAnomaly (Jupiter's, the last one
//        placed), trueAnomaly[p], equationOfCentre[p], helioX/Y/Z[p] (AU,
//        ecliptic and equinox of J2000.0), for p = 0 Earth then 1 Jupiter;
//        and Jupiter's orbitPosition, the step's last rotation.
//
// Notes
// 1. All twelve elements are evaluated first, Earth then Jupiter.
// 2. M = L - perihelion longitude, the difference of two reduced angles, so
//    between -kTwoPi and kTwoPi, and not reduced again.
// 3. eccentricAnomaly = normalizeAngle(solveKepler(M, e));
//    nu = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)), between -pi and pi;
//    equationOfCentre = nu - M. Because E is reduced and M is not, this is
//    the true equation of the centre plus -2 pi, 0 or +2 pi; it is only used
//    inside angles that are reduced again.
// 4. The position comes from E directly with w = perihelion longitude - node.
// 5. The planets are taken at the instant itself, without light time.
Orbits computeOrbits(double centuries) {
  Orbits orbits;
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 6; ++k) orbits.planetElements[p][k] = evaluateElement(p, k, centuries);
  for (int p = 0; p < 2; ++p) {
    const auto& el = orbits.planetElements[p];
    const double a = el[0];
    const double e = el[1];
    const double meanLongitude = el[2];
    const double inclination = el[3];
    const double node = el[4];
    const double perihelionLongitude = el[5];
    const double meanAnomaly = meanLongitude - perihelionLongitude;
    orbits.eccentricAnomaly = normalizeAngle(solveKepler(meanAnomaly, e));
    const double trueAnomaly = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(orbits.eccentricAnomaly / 2));
    orbits.trueAnomaly[p] = trueAnomaly;
    orbits.equationOfCentre[p] = trueAnomaly - meanAnomaly;
    orbits.rotation = orbitPosition(a, e, orbits.eccentricAnomaly, perihelionLongitude - node, node, inclination);
    orbits.helioX[p] = orbits.rotation.out[0];
    orbits.helioY[p] = orbits.rotation.out[1];
    orbits.helioZ[p] = orbits.rotation.out[2];
  }
  return orbits;
}

}  // namespace galilean
