/*
 * Turns a Julian Day into sidereal time, and sidereal time with a sky direction into an altitude
 * at a site; siteSky applies the latter to Jupiter and the Sun and compares both with the site's
 * limits.
 */
#include "almanac/visibility.h"

#include <cmath>
#include <numbers>

namespace galilean {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

double greenwichMeanSiderealTime(double julianDay) {
  const double days = julianDay - constants::kJ2000;
  const double t = days / constants::kDaysPerCentury;
  const double degrees = 280.46061837 + 360.98564736629 * days + 0.000387933 * t * t - t * t * t / 38710000;
  double reduced = std::fmod(degrees, 360.0);
  // fmod keeps the dividend's sign, so instants before J2000.0 can come out negative: one day
  // before, -80.525 degrees becomes 279.475.
  if (reduced < 0) reduced += 360;
  return reduced * kDegree;
}

double altitude(const SkyDirection& direction, double siderealTime, double latitude, double eastLongitude) {
  const double hourAngle = siderealTime + eastLongitude - direction.rightAscension;
  const double s = std::sin(latitude) * std::sin(direction.declination) +
                   std::cos(latitude) * std::cos(direction.declination) * std::cos(hourAngle);
  // Rounding can push the sine just past 1 near the zenith, where asin would give NaN.
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s)));
}

SiteSky siteSky(const SkyDirections& directions, const Site& site) {
  const double theta = directions.siderealTime;
  SiteSky sky;
  sky.jupiterAltitude = altitude(directions.jupiter, theta, site.latitude, site.eastLongitude);
  sky.sunAltitude = altitude(directions.sun, theta, site.latitude, site.eastLongitude);
  sky.observable = sky.jupiterAltitude > site.lowestJupiterAltitude && sky.sunAltitude <= site.highestSunAltitude;
  return sky;
}

}  // namespace galilean
