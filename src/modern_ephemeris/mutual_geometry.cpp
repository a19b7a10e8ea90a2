#include "modern_ephemeris/mutual_geometry.h"

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/light_time.h"
#include "modern_ephemeris/moon_orbits.h"

namespace galilean::modern {

namespace {
constexpr int kLightTimeSteps = 3;  // each step gains a factor v / c ~ 1e-4

bool validPair(int first, int second) {
  return first >= 0 && first < kMoonCount && second >= 0 && second < kMoonCount && first != second;
}

// A moon's barycentric place at a TDB instant near the one its view holds.
Vec3 moonAt(const EarthView& view, const MoonView& moon, double tdb) {
  return bodyAt(view.jupiter, view.jupiterTdb, tdb) + extrapolate(moon.jovicentric, tdb - moon.tdb);
}

// The second moon's offset from the line from `origin` through `first`, in
// the plane through the second moon perpendicular to that line, and its
// distance beyond the first along it (km).
struct Across {
  double distanceKm;
  double behindKm;
  double alongKm;  // from the origin to the second moon's plane
  double originToFirstKm;
};
Across across(const Vec3& origin, const Vec3& first, const Vec3& second) {
  const Vec3 axis = first - origin;
  const double toFirst = length(axis);
  const Vec3 u = (1.0 / toFirst) * axis;
  const Vec3 fromOrigin = second - origin;
  const double along = dot(fromOrigin, u);
  const Vec3 off = fromOrigin - along * u;
  return {kKmPerAu * length(off), kKmPerAu * (along - toFirst), kKmPerAu * along, kKmPerAu * toFirst};
}
}  // namespace

MutualGeometry mutualGeometry(SlowPartsCache& cache, int first, int second, MutualKind kind, double utcDays) {
  MutualGeometry g;
  if (!validPair(first, second)) {
    const double nan = std::nan("");
    return {nan, nan, nan, nan, nan, nan};
  }
  const EarthView view = earthView(cache, utcDays);
  const MoonView a = moonView(view, first);
  const MoonView b = moonView(view, second);
  const double rA = kMoonFacts[first].radiusKm;
  g.targetRadiusKm = kMoonFacts[second].radiusKm;
  if (kind == MutualKind::occultation) {
    const Across s = across(view.earth.position, a.barycentric, b.barycentric);
    g.distanceKm = s.distanceKm;
    g.behindKm = s.behindKm;
    g.coreRadiusKm = rA * s.alongKm / s.originToFirstKm;
    g.penumbraRadiusKm = g.coreRadiusKm;
    return g;
  }
  // The sunlight that reaches the second moon when its light leaves for the
  // Earth passed the first moon one light time between them earlier.
  double t1 = b.tdb;
  Vec3 firstThen = moonAt(view, a, t1);
  for (int i = 0; i < kLightTimeSteps; ++i) {
    t1 = b.tdb - lightDays(length(b.barycentric - firstThen));
    firstThen = moonAt(view, a, t1);
  }
  double tSun = t1 - lightDays(length(firstThen - view.sun.position));
  for (int i = 0; i < kLightTimeSteps; ++i)
    tSun = t1 - lightDays(length(firstThen - bodyAt(view.sun, view.jupiterTdb, tSun)));
  const Vec3 sun = bodyAt(view.sun, view.jupiterTdb, tSun);
  const Across s = across(sun, firstThen, b.barycentric);
  const double x = s.behindKm;
  const double d = s.originToFirstKm;
  g.distanceKm = s.distanceKm;
  g.behindKm = x;
  g.coreRadiusKm = rA - x * (kSunRadiusKm - rA) / d;
  g.penumbraRadiusKm = rA + x * (kSunRadiusKm + rA) / d;
  g.sunScaleKm = kSunRadiusKm * x / d;
  return g;
}

MoonsAndViewers moonsAndViewers(SlowPartsCache& cache, double utcDays) {
  MoonsAndViewers m;
  const EarthView view = earthView(cache, utcDays);
  for (int i = 0; i < kMoonCount; ++i) {
    const State s = moonJovicentric(i, view.jupiterTdb);
    m.moons[i] = {kKmPerAu * s.position, kKmPerAu * s.velocity};
  }
  m.earth = kKmPerAu * (view.earth.position - view.jupiter.position);
  m.sun = kKmPerAu * (view.sun.position - view.jupiter.position);
  return m;
}

}  // namespace galilean::modern
