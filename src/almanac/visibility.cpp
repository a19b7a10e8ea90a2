#include "almanac/visibility.h"

#include <cmath>
#include <numbers>

#include "ephemeris/jupiter_place.h"

namespace galilean {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Ecliptic (J2000.0) vector to right ascension and declination, by the turn
// about the x axis through the program's obliquity.
SkyDirection fromEcliptic(double x, double y, double z) {
  const double ce = std::cos(constants::kObliquity);
  const double se = std::sin(constants::kObliquity);
  const double ye = y * ce - z * se;
  const double ze = y * se + z * ce;
  SkyDirection direction;
  direction.rightAscension = std::atan2(ye, x);
  if (direction.rightAscension < 0) direction.rightAscension += 2 * std::numbers::pi;
  direction.declination = std::atan2(ze, std::sqrt(x * x + ye * ye));
  return direction;
}

}  // namespace

double greenwichMeanSiderealTime(double julianDay) {
  const double days = julianDay - constants::kJ2000;
  const double t = days / constants::kDaysPerCentury;
  const double degrees = 280.46061837 + 360.98564736629 * days + 0.000387933 * t * t - t * t * t / 38710000;
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0) reduced += 360;
  return reduced * kDegree;
}

SkyDirection sunDirection(const ProgramState& state) {
  return fromEcliptic(-state.helioX[0], -state.helioY[0], -state.helioZ[0]);
}

SkyDirection jupiterDirection(const ProgramState& state) {
  return fromEcliptic(state.helioX[1] - state.helioX[0], state.helioY[1] - state.helioY[0],
                      state.helioZ[1] - state.helioZ[0]);
}

double altitude(const SkyDirection& direction, double siderealTime, double latitude, double eastLongitude) {
  const double hourAngle = siderealTime + eastLongitude - direction.rightAscension;
  const double s = std::sin(latitude) * std::sin(direction.declination) +
                   std::cos(latitude) * std::cos(direction.declination) * std::cos(hourAngle);
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s)));
}

SiteSky siteSky(ProgramState& work, double centuries, const Site& site) {
  work.centuries = centuries;
  updateEphemeris(work);
  const double theta = greenwichMeanSiderealTime(centuries * constants::kDaysPerCentury + constants::kJ2000);
  SiteSky sky;
  sky.jupiterAltitude = altitude(jupiterDirection(work), theta, site.latitude, site.eastLongitude);
  sky.sunAltitude = altitude(sunDirection(work), theta, site.latitude, site.eastLongitude);
  sky.observable = sky.jupiterAltitude > 0 && sky.sunAltitude <= kDarkSunAltitude;
  return sky;
}

}  // namespace galilean
