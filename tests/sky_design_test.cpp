// The program's own theory as the animation's sky: the figures of the design
// at J2000.0, each moon's values in its own place, and the states' rule (from
// the fourth frame on; until then the last frame's stand).
#include <gtest/gtest.h>

#include <cmath>

#include "sky/design_sky.h"
#include "sky/sky_source.h"

namespace galilean {
namespace {

// At T = 0 the ephemeris of a full redraw (Jupiter's apparent place at
// J2000.0), and each moon's magnitude: the table's at unit distances plus
// 5 log10(r Delta).
TEST(DesignSky, EphemerisAtJ2000) {
  DesignSkyWork work;
  FrameSky sky;
  sky.moons[2].viewX = 12.5;  // the moons stay as the last frame left them
  sky.moons[1].states[kEclipsed] = 1;
  designEphemeris(work, sky, 0);
  struct Case {
    double got, want, tolerance;
    const char* name;
  };
  const Case cases[] = {
      {sky.jupiterDistance, 4.6215623, 5e-8, "jupiterDistance"},
      {sky.lightTime, 7.3077201e-07, 5e-15, "lightTime"},
      {sky.directions.earthLatitude, 0.0506416, 5e-8, "jovEarthDeclination"},
      {sky.directions.earthLongitude, 5.1848276, 5e-8, "jovEarthLongitude"},
      {sky.directions.sunLatitude, 0.0536017, 5e-8, "jovSunDeclination"},
      {sky.directions.sunLongitude, 5.3775081, 5e-8, "jovSunLongitude"},
      {sky.distanceMagnitude, 6.8044532, 5e-8, "distanceMagnitude"},
      {sky.moons[0].magnitude, -1.68 + 6.8044532, 5e-8, "Io's magnitude"},
      {sky.moons[3].magnitude, -1.05 + 6.8044532, 5e-8, "Callisto's magnitude"},
      {sky.disc.equatorialRadius, 98.47, 0, "equatorial radius"},
      {sky.disc.polarRadius, 91.91, 0, "polar radius"},
      {sky.moons[2].viewX, 12.5, 0, "Ganymede's offset, untouched"},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, c.tolerance) << c.name;
  EXPECT_EQ(sky.moons[1].states[kEclipsed], 1) << "the states are the frames'";
  EXPECT_EQ(sky.theory, Theory::Design);
  // The dump's toolkit fields show the update's last polar form: the Sun's direction.
  EXPECT_EQ(work.polarAngle, sky.directions.sunLongitude);
  EXPECT_NEAR(work.helioX[1], 3.9984796, 5e-8);
}

// With every Jupiter angle 0 and the light leaving Jupiter at J2000.0
// (emissionDays 0), each moon gets the design's figures in its own place:
// the seen offsets (moonY 0 when the Earth is in Jupiter's equator), the
// same as drawn north up, negated south up.
TEST(DesignSky, SatellitesOfTheDesignsFigures) {
  const double radius[4] = {579.5947, 917.1250, 1474.4381, 2595.7797};
  const double x[4] = {163.878, -29.731, 144.734, -1856.363};
  const double z[4] = {-555.944, 916.643, 1467.317, -1814.383};
  for (const bool southUp : {false, true}) {
    SCOPED_TRACE(southUp ? "south up" : "north up");
    DesignSkyWork work;
    FrameSky sky;
    designSatellites(work, sky, 0, southUp, true);
    EXPECT_EQ(sky.emissionDays, 0);
    EXPECT_NEAR(sky.meridianII, 3.2677800, 5e-8);
    EXPECT_NEAR(work.moonArgument[0], 2.8589663, 5e-8);
    EXPECT_NEAR(work.argumentH, 1.5254178, 5e-8);
    EXPECT_EQ(work.currentMoon, 3) << "the satellite loop's last moon";
    for (int m = 0; m < 4; ++m) {
      const MoonSky& moon = sky.moons[m];
      EXPECT_NEAR(moon.radius, radius[m], 5e-5) << m;
      EXPECT_NEAR(moon.seen.x, x[m], 5e-4) << m;
      EXPECT_EQ(moon.seen.y, 0) << m;
      EXPECT_NEAR(moon.seen.z, z[m], 5e-4) << m;
      // The turn is by the stored kPi, 3.6e-9 short of pi: under 1e-5 disc units off.
      EXPECT_NEAR(moon.viewX, southUp ? -moon.seen.x : moon.seen.x, 1e-5) << m;
      EXPECT_NEAR(std::hypot(moon.seen.x, moon.seen.z), moon.radius, 1e-9) << m;
    }
  }
}

// The animation hands updateStates only from the fourth frame after a start
// date on: before it the states of the earlier animation stand, after it
// every state is decided anew from the offsets.
TEST(DesignSky, StatesAreKeptUntilAskedForThenRecomputed) {
  DesignSkyWork work;
  FrameSky sky;
  designEphemeris(work, sky, 0.27);
  for (MoonSky& moon : sky.moons) moon.states.fill(1);
  designSatellites(work, sky, 0.27, false, false);
  for (const MoonSky& moon : sky.moons) EXPECT_EQ(moon.states, (std::array<std::int16_t, 4>{1, 1, 1, 1}));
  designSatellites(work, sky, 0.27, false, true);
  for (int m = 0; m < 4; ++m) {
    const auto& s = sky.moons[m].states;
    EXPECT_FALSE(s[kOcculted] && s[kInTransit]) << m << ": in front of and behind the disc at once";
    EXPECT_FALSE(s[kEclipsed] && s[kShadowOnDisc]) << m << ": in the shadow and casting one at once";
    const bool onDisc = std::fabs(sky.moons[m].seen.x) < 98.47;
    if (!onDisc) {
      EXPECT_EQ(s[kOcculted] + s[kInTransit], 0) << m;
    }
  }
}

// The source hands each request to the chosen theory.
TEST(DesignSky, TheSourceAsksTheChosenTheory) {
  SkySource design;
  FrameSky a;
  skyForRedraw(design, a, 0.27, false);
  skyForFrame(design, a, 0.27, false, true);
  EXPECT_EQ(a.theory, Theory::Design);
  EXPECT_EQ(a.disc.polarRadius, 91.91);
  SkySource modern;
  modern.theory = Theory::Modern;
  FrameSky b;
  skyForFrame(modern, b, 0.27, false, false);
  EXPECT_EQ(b.theory, Theory::Modern);
  EXPECT_NE(b.disc.polarRadius, 91.91);
  EXPECT_NEAR(b.jupiterDistance, a.jupiterDistance, 0.01);
  EXPECT_STREQ(theoryName(Theory::Design), "design");
  EXPECT_STREQ(theoryName(Theory::Modern), "modern");
}

}  // namespace
}  // namespace galilean
