// Whether Jupiter can be observed from a place on the Earth: its altitude and
// the Sun's, from a theory's directions and sidereal time.
#pragma once

#include "almanac/theory.h"

namespace galilean {

// greenwichMeanSiderealTime: the Greenwich mean sidereal time at Julian Day
// jd (UT), radians from 0 up to 2 pi.
//
// Notes
// 1. The IAU 1982 expression in the form of Meeus, Astronomical Algorithms,
//    (12.4): 280.46061837 + 360.98564736629 (jd - 2451545)
//    + 0.000387933 T^2 - T^3 / 38710000 degrees, T in Julian centuries;
//    1987 April 10, 0 h UT gives 13h10m46.3668s.
// 2. Mean, not apparent: nutation (at most about a second of time) is left out.
double greenwichMeanSiderealTime(double julianDay);

// altitude: the geometric altitude (radians, no refraction) of a direction
// at sidereal time `siderealTime` (radians) from a place of latitude
// `latitude` and east longitude `eastLongitude` (radians):
// sin h = sin phi sin dec + cos phi cos dec cos H, H = theta + L - ra.
double altitude(const SkyDirection& direction, double siderealTime, double latitude, double eastLongitude);

// sunAltitudeOfDepression: the Sun's altitude, radians, when it stands
// `degrees` below the horizon: 6 when civil twilight ends, 12 nautical, 18
// astronomical.
constexpr double sunAltitudeOfDepression(double degrees) { return -degrees / 180 * 3.141592653589793; }

// By default the Sun must be this far below the horizon (civil twilight
// ended), radians.
inline constexpr double kDarkSunAltitude = sunAltitudeOfDepression(6.0);

// A place of observation, radians, east longitude positive, and what counts
// as observable there.
struct Site {
  double latitude = 0;
  double eastLongitude = 0;
  double lowestJupiterAltitude = 0;           // Jupiter must stand higher than this
  double highestSunAltitude = kDarkSunAltitude;  // and the Sun at or below this
};

// How Jupiter stands for a site at one instant.
struct SiteSky {
  double jupiterAltitude = 0;  // radians
  double sunAltitude = 0;      // radians
  bool observable = false;     // Jupiter above the site's lowest altitude, the Sun at or below its highest
};

// siteSky: the sky of `site` at one instant, from a theory's geocentric
// directions of the Sun and Jupiter and its Greenwich sidereal time there.
SiteSky siteSky(const SkyDirections& directions, const Site& site);

}  // namespace galilean
