#include "modern_ephemeris/jupiter_as_seen.h"

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/erfa_calls.h"
#include "modern_ephemeris/jupiter_orientation.h"
#include "modern_ephemeris/light_time.h"

namespace galilean::modern {

namespace {
// The apparent direction of a geometric (light-time) vector from the Earth:
// annual aberration to first order in v / c, u' = u + v/c - (u . v/c) u, then
// the precession to the mean equator of date.
SkyDirection apparent(const Vec3& fromEarth, const Vec3& earthVelocity, const Matrix3& precession) {
  const Vec3 u = unit(fromEarth);
  const Vec3 beta = (1.0 / kAuPerLightDay) * earthVelocity;
  const Vec3 shifted = rotate(precession, unit(u + beta - dot(u, beta) * u));
  SkyDirection d;
  const double ra = std::atan2(shifted.y, shifted.x);
  d.rightAscension = ra < 0.0 ? ra + kFullTurn : ra;
  d.declination = std::asin(shifted.z);
  d.distanceAu = length(fromEarth);
  return d;
}
}  // namespace

double centralMeridianII(SlowPartsCache& cache, double utcDays) {
  const EarthView view = earthView(cache, utcDays);
  return centralMeridianLongitude(view.pole, view.earth.position - view.jupiter.position,
                                  systemIIAngle(view.jupiterTdb));
}

double subEarthLatitude(SlowPartsCache& cache, double utcDays) {
  const EarthView view = earthView(cache, utcDays);
  return subViewerLatitude(view.pole, view.earth.position - view.jupiter.position);
}

SkyDirections skyDirections(SlowPartsCache& cache, double utcDays) {
  const EarthView view = earthView(cache, utcDays);
  const Matrix3 precession = precessionMatrix(view.ttDays);
  SkyDirections d;
  d.jupiter = apparent(view.jupiter.position - view.earth.position, view.earth.velocity, precession);
  // The Sun when its light left it, about 8 minutes before.
  const SlowParts now = slowParts(cache, view.ttDays);
  const double left = view.ttDays - lightDays(length(now.sun.position - view.earth.position));
  const Vec3 sun = bodyAt(now.sun, view.ttDays, left);
  d.sun = apparent(sun - view.earth.position, view.earth.velocity, precession);
  const double gmst = greenwichMeanSiderealTime(utcDays);
  d.greenwichSiderealTime = gmst < 0.0 ? gmst + kFullTurn : gmst;
  return d;
}

}  // namespace galilean::modern
