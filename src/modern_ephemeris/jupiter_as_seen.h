#pragma once

// Jupiter as an observer on the Earth sees it at one observation instant (UTC,
// days from J2000.0): the System II central meridian for the Red Spot, where
// Jupiter and the Sun stand on the sky, and the sidereal time that turns those
// into a site's altitudes.

#include "modern_ephemeris/slow_parts_cache.h"

namespace galilean::modern {

// Jupiter's System II central meridian (west longitude) seen from the Earth's
// centre, radians [0, 2 pi): the rotation at the instant the light left
// Jupiter, the sub-Earth point on the geometric line of sight.
// Notes:
// 1. A Red Spot at System II longitude L transits the central meridian when
//    this equals L; the meridian turns 870.27 degrees a day less the slow
//    change of the line of sight.
double centralMeridianII(SlowPartsCache& cache, double utcDays);

// The planetocentric latitude of the Earth seen from Jupiter, radians.
double subEarthLatitude(SlowPartsCache& cache, double utcDays);

// A direction on the sky: right ascension [0, 2 pi) and declination, radians,
// on the mean equator and equinox of date; distance in AU.
struct SkyDirection {
  double rightAscension = 0.0;
  double declination = 0.0;
  double distanceAu = 0.0;
};

struct SkyDirections {
  SkyDirection jupiter;  // Jupiter's centre: light time, annual aberration, precession
  SkyDirection sun;      // the Sun's centre: the same
  double greenwichSiderealTime = 0.0;  // mean sidereal time, radians [0, 2 pi), UT1 taken as UTC
};
// Notes:
// 1. Geocentric: a site's parallax (under 2 arc seconds for Jupiter, 9 for
//    the Sun) and refraction are the caller's.
// 2. Mean, not true, equator of date: nutation (under 20 arc seconds) and the
//    equation of the equinoxes (under 1.2 s of time) are left out, consistently,
//    as is UT1 - UTC (under 0.9 s): altitudes good to about half an arc minute.
// 3. A site's local sidereal time is greenwichSiderealTime plus its east longitude.
SkyDirections skyDirections(SlowPartsCache& cache, double utcDays);

}  // namespace galilean::modern
