#include "modern_ephemeris/phenomena_geometry.h"

#include <algorithm>
#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/light_time.h"

namespace galilean::modern {

namespace {
Vec3 km(const Vec3& au) { return kKmPerAu * au; }

// The Earth's centre relative to Jupiter's (km), as every view from the Earth takes it.
Vec3 earthFromJupiter(const EarthView& view) { return km(view.earth.position - view.jupiter.position); }

// The light-time instants and places of one moon's scene, relative to
// Jupiter's centre (km) at the instant that matters for the view.
struct Scene {
  Vec3 viewer;  // the Earth or the Sun
  Vec3 moon;
  Vec3 pole;
};

// Seen from the Earth: Jupiter and the moon each at their own departure.
Scene earthScene(const EarthView& view, const MoonView& moon) {
  return {earthFromJupiter(view), km(moon.barycentric - view.jupiter.position), view.pole};
}

// Seen from the Sun, for eclipses: the moon when its light left it; Jupiter
// when the sunlight that reached the moon then passed it; the Sun when that
// light left the Sun.
Scene sunSceneForEclipse(const EarthView& view, const MoonView& moon) {
  const Vec3 sunward = unit(view.sun.position - view.jupiter.position);
  const Vec3 jupiterAtMoon = bodyAt(view.jupiter, view.jupiterTdb, moon.tdb);
  const double passed = moon.tdb + lightDays(dot(moon.barycentric - jupiterAtMoon, sunward));
  const Vec3 jupiter = bodyAt(view.jupiter, view.jupiterTdb, passed);
  const double left = passed - lightDays(length(jupiter - view.sun.position));
  const Vec3 sun = bodyAt(view.sun, view.jupiterTdb, left);
  return {km(sun - jupiter), km(moon.barycentric - jupiter), view.pole};
}

// Seen from the Sun, for shadow transits: Jupiter when its light left it for
// the Earth; the moon when the sunlight it stops would have reached Jupiter
// then; the Sun when that light left it.
Scene sunSceneForShadow(const EarthView& view, const MoonView& moon) {
  const Vec3 sunward = unit(view.sun.position - view.jupiter.position);
  // The moon is nearer the Sun than Jupiter by its offset along the sunward line.
  double cast = view.jupiterTdb;
  Vec3 moonThen = view.jupiter.position;
  for (int i = 0; i < 2; ++i) {
    moonThen = bodyAt(view.jupiter, view.jupiterTdb, cast) + extrapolate(moon.jovicentric, cast - moon.tdb);
    cast = view.jupiterTdb - lightDays(dot(moonThen - view.jupiter.position, sunward));
  }
  moonThen = bodyAt(view.jupiter, view.jupiterTdb, cast) + extrapolate(moon.jovicentric, cast - moon.tdb);
  const double left = cast - lightDays(length(moonThen - view.sun.position));
  const Vec3 sun = bodyAt(view.sun, view.jupiterTdb, left);
  return {km(sun - view.jupiter.position), km(moonThen - view.jupiter.position), view.pole};
}

// The shadow transit's quantity from the scene seen from the Sun for shadows.
double shadowTransitQuantity(const EarthView& view, const Scene& sun) {
  const Vec3 sunScaled = toScaledSpace(sun.viewer, sun.pole);
  const Vec3 moonScaled = toScaledSpace(sun.moon, sun.pole);
  const double falls = rayQuantity(sunScaled, moonScaled);
  const Vec3 point = rayHitPoint(sunScaled, moonScaled);
  const Vec3 earthScaled = toScaledSpace(earthFromJupiter(view), view.pole);
  return std::max(falls, hiddenFromViewer(point, earthScaled));
}

// The occultation's or the transit's quantity from the scene seen from the Earth.
double earthQuantity(const Scene& s, Phenomenon kind) {
  const Vec3 earth = toScaledSpace(s.viewer, s.pole);
  const Vec3 body = toScaledSpace(s.moon, s.pole);
  return kind == Phenomenon::occultation ? segmentQuantity(earth, body) : rayQuantity(earth, body);
}

double eclipseQuantity(const Scene& s) {
  return segmentQuantity(toScaledSpace(s.viewer, s.pole), toScaledSpace(s.moon, s.pole));
}

// The centre of the moon's shadow on the disc seen from the Earth, from the
// scene seen from the Sun for shadows: the ray's point on the unit sphere of
// the scaled space, carried back to km.
DiscPosition shadowOnDisc(const EarthView& view, const Scene& sun) {
  const Vec3 point = rayHitPoint(toScaledSpace(sun.viewer, sun.pole), toScaledSpace(sun.moon, sun.pole));
  const double along = dot(point, sun.pole);
  const Vec3 pointKm = kJupiterEquatorialKm * (point - along * sun.pole) + (kJupiterPolarKm * along) * sun.pole;
  return discPosition(earthFromJupiter(view), pointKm, view.pole);
}

double angleFrom(const Scene& s, bool behind) {
  const Vec3 away = Vec3{} - s.viewer;  // from the viewer through Jupiter's centre
  const Vec3 x = unit(away - dot(away, s.pole) * s.pole);
  const Vec3 axisX = behind ? x : Vec3{} - x;
  const Vec3 axisY = cross(s.pole, axisX);
  return std::atan2(dot(s.moon, axisY), dot(s.moon, axisX));
}
}  // namespace

MoonScene moonScene(SlowPartsCache& cache, int moon, double utcDays) {
  MoonScene v;
  v.earth = earthView(cache, utcDays);
  v.moon = moonView(v.earth, moon);
  return v;
}

double phenomenonQuantity(SlowPartsCache& cache, int moon, Phenomenon kind, double utcDays) {
  return phenomenonQuantity(moonScene(cache, moon, utcDays), kind);
}

double phenomenonQuantity(const MoonScene& v, Phenomenon kind) {
  switch (kind) {
    case Phenomenon::occultation:
    case Phenomenon::transit:
      return earthQuantity(earthScene(v.earth, v.moon), kind);
    case Phenomenon::eclipse:
      return eclipseQuantity(sunSceneForEclipse(v.earth, v.moon));
    case Phenomenon::shadowTransit:
      return shadowTransitQuantity(v.earth, sunSceneForShadow(v.earth, v.moon));
  }
  return HUGE_VAL;
}

// Each of the three scenes once: the Earth's for the moon's centre and its
// occultation and transit, the Sun's for eclipses for its centre seen from the
// Sun and its eclipse, the Sun's for shadows for its shadow and shadow transit.
MoonPicture moonPicture(const MoonScene& v) {
  MoonPicture picture;
  const Scene earth = earthScene(v.earth, v.moon);
  picture.fromEarth = discPosition(earth.viewer, earth.moon, earth.pole);
  picture.quantity[int(Phenomenon::occultation)] = earthQuantity(earth, Phenomenon::occultation);
  picture.quantity[int(Phenomenon::transit)] = earthQuantity(earth, Phenomenon::transit);
  const Scene eclipse = sunSceneForEclipse(v.earth, v.moon);
  picture.fromSun = discPosition(eclipse.viewer, eclipse.moon, eclipse.pole);
  picture.quantity[int(Phenomenon::eclipse)] = eclipseQuantity(eclipse);
  const Scene shadow = sunSceneForShadow(v.earth, v.moon);
  picture.shadow = shadowOnDisc(v.earth, shadow);
  picture.quantity[int(Phenomenon::shadowTransit)] = shadowTransitQuantity(v.earth, shadow);
  return picture;
}

double conjunctionAngle(SlowPartsCache& cache, int moon, Phenomenon kind, double utcDays) {
  return conjunctionAngle(moonScene(cache, moon, utcDays), kind);
}

double conjunctionAngle(const MoonScene& v, Phenomenon kind) {
  switch (kind) {
    case Phenomenon::occultation:
      return angleFrom(earthScene(v.earth, v.moon), true);
    case Phenomenon::transit:
      return angleFrom(earthScene(v.earth, v.moon), false);
    case Phenomenon::eclipse:
      return angleFrom(sunSceneForEclipse(v.earth, v.moon), true);
    case Phenomenon::shadowTransit:
      return angleFrom(sunSceneForShadow(v.earth, v.moon), false);
  }
  return HUGE_VAL;
}

DiscPosition moonFromEarth(SlowPartsCache& cache, int moon, double utcDays) {
  const MoonScene v = moonScene(cache, moon, utcDays);
  const Scene s = earthScene(v.earth, v.moon);
  return discPosition(s.viewer, s.moon, s.pole);
}

DiscPosition moonFromSun(SlowPartsCache& cache, int moon, double utcDays) {
  const MoonScene v = moonScene(cache, moon, utcDays);
  const Scene s = sunSceneForEclipse(v.earth, v.moon);
  return discPosition(s.viewer, s.moon, s.pole);
}

DiscPosition shadowFromEarth(SlowPartsCache& cache, int moon, double utcDays) {
  const MoonScene v = moonScene(cache, moon, utcDays);
  return shadowOnDisc(v.earth, sunSceneForShadow(v.earth, v.moon));
}

}  // namespace galilean::modern
