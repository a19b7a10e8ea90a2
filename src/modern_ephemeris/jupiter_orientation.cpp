#include "modern_ephemeris/jupiter_orientation.h"

#include <cmath>

#include "modern_ephemeris/constants.h"

namespace galilean::modern {

namespace {
// One periodic term of the pole: the angle J = phase + rate T (degrees, T in
// centuries) and its amplitudes in right ascension (sine) and declination (cosine).
struct PoleTerm {
  double phase;
  double rate;
  double alpha;
  double delta;
};
// IAU WGCCRE 2015, Jupiter, Ja to Je.
constexpr PoleTerm kPoleTerms[] = {
    {99.360714, 4850.4046, 0.000117, 0.000050},   // Ja
    {175.895369, 1191.9605, 0.000938, 0.000404},  // Jb
    {300.323162, 262.5475, 0.001432, 0.000617},   // Jc
    {114.012305, 6070.2476, 0.000030, -0.000013}, // Jd
    {49.511251, 64.3000, 0.002150, 0.000926},     // Je
};
constexpr double kPoleAlpha0 = 268.056595;  // degrees at J2000.0
constexpr double kPoleAlphaRate = -0.006499;  // degrees a century
constexpr double kPoleDelta0 = 64.495303;   // degrees at J2000.0
constexpr double kPoleDeltaRate = 0.002413;   // degrees a century

constexpr double kSystemIIAtJ2000 = 43.3;  // degrees, W of System II at J2000.0 TDB
constexpr double kSystemIIRate = 870.27;   // degrees a day

// The ascending node of Jupiter's equator on the ICRS equator, and the
// direction 90 degrees east of it along Jupiter's equator.
struct EquatorAxes {
  Vec3 node;
  Vec3 east;
};
EquatorAxes equatorAxes(const Vec3& pole) {
  const Vec3 node = unit(cross(Vec3{0.0, 0.0, 1.0}, pole));
  return {node, cross(pole, node)};
}
}  // namespace

Vec3 jupiterPole(double tdbDays) {
  const double t = tdbDays / kDaysPerCentury;
  double alpha = kPoleAlpha0 + kPoleAlphaRate * t;
  double delta = kPoleDelta0 + kPoleDeltaRate * t;
  for (const PoleTerm& term : kPoleTerms) {
    const double j = (term.phase + term.rate * t) * kRadiansPerDegree;
    alpha += term.alpha * std::sin(j);
    delta += term.delta * std::cos(j);
  }
  alpha *= kRadiansPerDegree;
  delta *= kRadiansPerDegree;
  return {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
}

double systemIIAngle(double tdbDays) {
  // The whole turns are taken out of the day count first, so the angle keeps
  // its precision centuries away from J2000.0.
  const double degrees = std::fmod(kSystemIIAtJ2000 + std::fmod(kSystemIIRate * tdbDays, 360.0), 360.0);
  return (degrees < 0.0 ? degrees + 360.0 : degrees) * kRadiansPerDegree;
}

double centralMeridianLongitude(const Vec3& pole, const Vec3& towardViewer, double primeMeridian) {
  const EquatorAxes axes = equatorAxes(pole);
  const double viewerAngle = std::atan2(dot(towardViewer, axes.east), dot(towardViewer, axes.node));
  const double longitude = std::remainder(primeMeridian - viewerAngle, kFullTurn);
  return longitude < 0.0 ? longitude + kFullTurn : longitude;
}

double subViewerLatitude(const Vec3& pole, const Vec3& towardViewer) {
  return std::asin(dot(pole, unit(towardViewer)));
}

}  // namespace galilean::modern
