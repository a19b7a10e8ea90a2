// Sidereal time, altitudes and the Sun's place against published worked
// examples (Meeus, Astronomical Algorithms, 2nd ed., examples 12.a, 12.b,
// 13.b and 25.a).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "almanac/design_theory.h"
#include "almanac/visibility.h"
#include "almanac_test_support.h"

namespace galilean::test {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kHour = std::numbers::pi / 12;

double hms(double h, double m, double s) { return (h + m / 60 + s / 3600) * kHour; }
double dms(double d, double m, double s) { return (std::fabs(d) + m / 60 + s / 3600) * (d < 0 ? -1 : 1) * kDegree; }

TEST(AlmanacVisibility, GreenwichMeanSiderealTime) {
  struct Case {
    double julianDay;
    double want;       // radians
    double tolerance;  // radians
    const char* label;
  };
  const double tenthOfMillisecond = hms(0, 0, 0.0001);
  const Case cases[] = {
      {2446895.5, hms(13, 10, 46.3668), tenthOfMillisecond, "1987 April 10, 0 h UT (12.a)"},
      {2446896.30625, hms(8, 34, 57.0896), tenthOfMillisecond, "1987 April 10, 19h21m UT (12.b)"},
      {2451545.0, 280.46061837 * kDegree, 1e-9, "J2000.0"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(greenwichMeanSiderealTime(c.julianDay), c.want, c.tolerance) << c.label;
  }
}

// Venus from the US Naval Observatory, 1987 April 10, 19h21m UT, with the
// apparent sidereal time Meeus uses: altitude 15.1249 degrees.
TEST(AlmanacVisibility, AltitudeOfVenusFromWashington) {
  SkyDirection venus;
  venus.rightAscension = hms(23, 9, 16.641);
  venus.declination = dms(-6, 43, 11.61);
  const double latitude = dms(38, 55, 17);
  const double eastLongitude = -dms(77, 3, 56);
  EXPECT_NEAR(altitude(venus, hms(8, 34, 56.853), latitude, eastLongitude) / kDegree, 15.1249, 0.0005);
}

// The Sun from the program's Earth orbit, 1992 October 13.0: Meeus gives the
// apparent place of date, RA 13h13m31.4s, Dec -7 47' 06"; the program's is
// geometric on the equinox of J2000.0 (precession of 7 years, about 0.1
// degree, and aberration, 20"), so it agrees to a few tenths of a degree.
TEST(AlmanacVisibility, SunFromTheProgramsOrbit) {
  const SkyDirection sun = sunDirection(computeOrbits(centuriesOf(2448908.5)));
  EXPECT_NEAR(sun.rightAscension / kDegree, hms(13, 13, 31.4) / kDegree, 0.3);
  EXPECT_NEAR(sun.declination / kDegree, dms(-7, 47, 6) / kDegree, 0.2);
}

// From a site: the Sun stands near the zenith at noon on the tropic at the
// June solstice and 90 - 2 x 23.44 degrees below the horizon at midnight; Jupiter's altitude at
// an instant is the altitude of its geocentric direction.
TEST(AlmanacVisibility, SiteSky) {
  const DesignTheory theory;
  Site tropic;
  tropic.latitude = 23.44 * kDegree;
  const double noon = centuriesOf(2461213.0);  // 2026 June 21, 12 h UT
  const SiteSky day = siteSky(theory.skyDirections(noon), tropic);
  EXPECT_GT(day.sunAltitude / kDegree, 88.5);
  EXPECT_FALSE(day.observable);
  const double midnight = noon + 0.5 * kDay;
  const SiteSky night = siteSky(theory.skyDirections(midnight), tropic);
  EXPECT_NEAR(night.sunAltitude / kDegree, -(90 - 2 * 23.44), 0.3);
  EXPECT_EQ(night.observable, night.jupiterAltitude > 0);
  const double theta = greenwichMeanSiderealTime(2461213.5);
  EXPECT_DOUBLE_EQ(night.jupiterAltitude,
                   altitude(jupiterDirection(computeOrbits(midnight)), theta, tropic.latitude, 0));
}

// What counts as observable is the site's: Jupiter higher than its lowest
// altitude, the Sun no higher than its highest. The defaults are the horizon
// and 6 degrees down, the depression's altitude exactly the default's.
TEST(AlmanacVisibility, TheSitesLimits) {
  EXPECT_EQ(Site{}.lowestJupiterAltitude, 0);
  EXPECT_EQ(Site{}.highestSunAltitude, kDarkSunAltitude);
  EXPECT_EQ(sunAltitudeOfDepression(6), kDarkSunAltitude);
  EXPECT_NEAR(sunAltitudeOfDepression(18) / kDegree, -18, 1e-12);
  const DesignTheory theory;
  const double t = centuriesOf(2461397.5 + 5.0 / 24);  // 2026 December 23, 5 h UT: Jupiter 47 degrees up at 52 N
  Site site;
  site.latitude = 52 * kDegree;
  site.eastLongitude = 4.9 * kDegree;
  const SiteSky sky = siteSky(theory.skyDirections(t), site);
  ASSERT_TRUE(sky.observable);
  struct Case {
    double lowestJupiter;  // degrees relative to Jupiter's altitude then
    double highestSun;     // degrees relative to the Sun's
    bool observable;
  };
  // Jupiter exactly at its limit is not higher; the Sun exactly at its limit is no higher.
  const Case cases[] = {{-0.1, 0.1, true}, {0.1, 0.1, false}, {-0.1, -0.1, false}, {0, 1, false}, {-0.1, 0, true}};
  for (const Case& c : cases) {
    Site limited = site;
    limited.lowestJupiterAltitude = sky.jupiterAltitude + c.lowestJupiter * kDegree;
    limited.highestSunAltitude = sky.sunAltitude + c.highestSun * kDegree;
    EXPECT_EQ(siteSky(theory.skyDirections(t), limited).observable, c.observable)
        << c.lowestJupiter << " " << c.highestSun;
  }
}

}  // namespace
}  // namespace galilean::test
