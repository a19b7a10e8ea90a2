// Jupiter's orientation (pole, System II) and its place on the sky, against
// published figures and constructed cases.

#include <gtest/gtest.h>

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/jupiter_as_seen.h"
#include "modern_ephemeris/jupiter_orientation.h"

namespace galilean::modern {
namespace {

constexpr double kDeg = kRadiansPerDegree;
// 1992 December 16, 0 h UTC, in UTC days from J2000.0 (Meeus's Example 43.a).
constexpr double kMeeus43a = 2448972.5 - kJ2000;

// Meeus, Astronomical Algorithms (2nd ed.), Example 43.a: DE = -2.48 degrees
// (the Earth's planetocentric latitude) and omega2 = 72.74 degrees, his System
// II central meridian with his correction for phase 57.3 sin^2(psi/2) added
// (0.43 degrees that day). His System II starts 0.032 degrees behind the
// IAU's (16.838 + 870.27003539 d from JD 2433282.5) and his pole is the IAU
// 1982 one; both show within 0.1 degrees.
TEST(ModernOrientation, SubEarthLatitudeAndSystemIIAsMeeus) {
  SlowPartsCache cache;
  EXPECT_NEAR(subEarthLatitude(cache, kMeeus43a) / kDeg, -2.48, 0.01);
  const double phaseCorrection = 0.429;
  EXPECT_NEAR(centralMeridianII(cache, kMeeus43a) / kDeg + phaseCorrection, 72.74, 0.1);
}

TEST(ModernOrientation, PoleAtJ2000AndItsDrift) {
  // IAU WGCCRE 2015 at J2000.0, its terms summed by hand: 268.056595 + 0.000609
  // and 64.495303 + 0.000507 degrees.
  const Vec3 p = jupiterPole(0.0);
  const double ra = std::atan2(p.y, p.x) / kDeg + 360.0;
  const double dec = std::asin(p.z) / kDeg;
  EXPECT_NEAR(ra, 268.057204, 1e-5);
  EXPECT_NEAR(dec, 64.495810, 1e-5);
  EXPECT_NEAR(length(p), 1.0, 1e-15);
  // A century on, the right ascension has gone back 0.0065 and the declination up 0.0024 degrees.
  const Vec3 q = jupiterPole(kDaysPerCentury);
  EXPECT_NEAR(std::asin(q.z) / kDeg - dec, 0.002413, 0.003);
}

TEST(ModernOrientation, CentralMeridianOnConstructedCases) {
  // Pole on the ICRS z axis: the node of the equator is then undefined, so tilt it a little.
  const Vec3 pole = unit(Vec3{0.0, -1e-9, 1.0});
  const Vec3 node{1.0, 0.0, 0.0};
  const Vec3 east{0.0, 1.0, 0.0};
  struct Case {
    Vec3 viewer;
    double w;
    double want;
  } cases[] = {
      {node, 0.0, 0.0},                 // viewer over the node, prime meridian there
      {node, 30.0, 30.0},               // the planet turned 30 degrees: west longitude 30 under the viewer
      {east, 0.0, 270.0},               // viewer 90 degrees east of the prime meridian
      {Vec3{-1.0, 0.0, 0.0}, 10.0, 190.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(centralMeridianLongitude(pole, c.viewer, c.w * kDeg) / kDeg, c.want, 1e-6) << c.w;
  EXPECT_NEAR(systemIIAngle(0.0) / kDeg, 43.3, 1e-12);
  EXPECT_NEAR(systemIIAngle(1.0) / kDeg, std::fmod(43.3 + 870.27, 360.0), 1e-9);
}

TEST(ModernOrientation, CentralMeridianTurns870DegreesADay) {
  SlowPartsCache cache;
  const double a = centralMeridianII(cache, 9000.0);
  const double b = centralMeridianII(cache, 9001.0);
  // 870.27 degrees less the change of the line of sight (under 0.2 degrees a day).
  EXPECT_NEAR(std::remainder(b - a - 870.27 * kDeg, kFullTurn) / kDeg, 0.0, 0.2);
}

// The Sun on the mean equator of date against Meeus's Example 25.a (1992
// October 13.0 TD, apparent: 13 h 13 m 31.4 s, -7 deg 47' 06"): ours leaves
// out nutation, under 20 arc seconds.
TEST(ModernOrientation, SunOnTheSkyAsMeeus) {
  SlowPartsCache cache;
  const double utc = 2448908.5 - kJ2000 - 59.184 / kSecondsPerDay;
  const SkyDirections d = skyDirections(cache, utc);
  EXPECT_NEAR(d.sun.rightAscension / kDeg, 198.38083, 30.0 / 3600.0);
  EXPECT_NEAR(d.sun.declination / kDeg, -7.78507, 30.0 / 3600.0);
  EXPECT_NEAR(d.sun.distanceAu, 0.99766, 1e-4);  // Meeus: R = 0.99766 AU
  // Mean sidereal time at 0 h UT of 1987 April 10: 13 h 10 m 46.3668 s (Meeus, Example 12.a).
  const double gmst = skyDirections(cache, 2446895.5 - kJ2000).greenwichSiderealTime;
  EXPECT_NEAR(gmst / kDeg / 15.0, 13.0 + 10.0 / 60.0 + 46.3668 / 3600.0, 1e-5);
}

}  // namespace
}  // namespace galilean::modern
