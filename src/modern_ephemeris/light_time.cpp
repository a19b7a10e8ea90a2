#include "modern_ephemeris/light_time.h"

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/moon_orbits.h"
#include "modern_ephemeris/time_scales.h"

namespace galilean::modern {

namespace {
constexpr int kLightTimeSteps = 3;  // each step gains a factor v / c ~ 1e-4
}  // namespace

double lightDays(double au) { return au / kAuPerLightDay; }

Vec3 bodyAt(const State& s, double stateTdb, double tdb) { return extrapolate(s, tdb - stateTdb); }

EarthView earthView(SlowPartsCache& cache, double utcDays) {
  EarthView view;
  view.ttDays = ttDaysFromUtc(utcDays);
  const SlowParts now = slowParts(cache, view.ttDays);
  view.earth = now.earth;
  // Jupiter carried back from the observation instant by its velocity finds
  // the departure to a few microseconds (its pull over 45 minutes bends the
  // path by a kilometre); the slow parts there, and one more step, finish it.
  double departure = view.ttDays;
  for (int i = 0; i < kLightTimeSteps; ++i)
    departure = view.ttDays - lightDays(length(bodyAt(now.jupiter, view.ttDays, departure) - view.earth.position));
  const SlowParts then = slowParts(cache, departure);
  const double refined = view.ttDays - lightDays(length(then.jupiter.position - view.earth.position));
  view.jupiterTdb = refined;
  view.jupiter = {bodyAt(then.jupiter, departure, refined), then.jupiter.velocity};
  view.sun = {bodyAt(then.sun, departure, refined), then.sun.velocity};
  view.pole = then.pole;
  return view;
}

MoonView moonView(const EarthView& view, int moon) {
  const State about = moonJovicentric(moon, view.jupiterTdb);
  MoonView m;
  m.tdb = view.jupiterTdb;
  for (int i = 0; i < kLightTimeSteps; ++i) {
    const double dt = m.tdb - view.jupiterTdb;
    const Vec3 position = bodyAt(view.jupiter, view.jupiterTdb, m.tdb) + extrapolate(about, dt);
    m.tdb = view.ttDays - lightDays(length(position - view.earth.position));
  }
  const double dt = m.tdb - view.jupiterTdb;
  m.jovicentric = {extrapolate(about, dt), about.velocity};
  m.barycentric = bodyAt(view.jupiter, view.jupiterTdb, m.tdb) + m.jovicentric.position;
  return m;
}

}  // namespace galilean::modern
