#include "sky/modern_sky.h"

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/jupiter_orientation.h"
#include "modern_ephemeris/light_time.h"
#include "modern_ephemeris/mutual_photometry.h"
#include "modern_ephemeris/phenomena_geometry.h"

namespace galilean {

namespace {

using modern::DiscPosition;
using modern::Vec3;

// A disc unit: the length that subtends one second of arc at 1 AU.
constexpr double kKmPerDiscUnit = modern::kKmPerAu * modern::kTruePi / 648000.0;  // 725.27 km

// Jupiter at its mean opposition, a = 5.2026 AU from the Sun and a - 1 from the
// Earth: the distances at which the moons' mean opposition magnitudes V0 hold.
constexpr double kMeanOppositionSun = 5.2026;
constexpr double kMeanOppositionEarth = kMeanOppositionSun - 1.0;

// A disc position in the picture's frame: x towards the celestial west (the
// position's east negated), y north, z towards the viewer (behind negated).
SkyOffsets offsetsOf(const DiscPosition& d) {
  return {-d.equatorKm / kKmPerDiscUnit, d.poleKm / kKmPerDiscUnit, -d.behindKm / kKmPerDiscUnit};
}

// A direction from Jupiter's centre as the design's frames state it: the
// planetocentric latitude, and the longitude in Jupiter's equator frame whose
// y axis is the ascending node of Jupiter's equator on the Earth's (ICRS)
// equator, z the pole and x = y cross z, from 0 up to a turn.
void jovicentric(const Vec3& pole, const Vec3& toward, double& longitude, double& latitude) {
  const Vec3 node = modern::unit(modern::cross(Vec3{0.0, 0.0, 1.0}, pole));
  const Vec3 x = modern::cross(node, pole);
  const double angle = std::atan2(modern::dot(toward, node), modern::dot(toward, x));
  longitude = angle < 0.0 ? angle + modern::kFullTurn : angle;
  latitude = modern::subViewerLatitude(pole, toward);
}

// Whether moon a can stand in front of moon b (seen from the viewer of these
// positions: the Earth, or the Sun) closer than `reach` km from their
// centres' line: a cheap test on the projected places before the light
// times between the two are worked out.
bool mayCover(const DiscPosition& a, const DiscPosition& b, double reach) {
  if (!(b.behindKm > a.behindKm)) return false;
  return std::hypot(a.equatorKm - b.equatorKm, a.poleKm - b.poleKm) < reach;
}

// The fraction of moon b's own light left by the mutual events in progress:
// for each moon in front of it, seen from the Earth (an occultation) or from
// the Sun (an eclipse, the umbra and penumbra of the solar disc), the light
// the almanac's photometry says it loses. Only pairs whose projected places
// come near enough are worked out in full.
double ownLightLeft(modern::SlowPartsCache& cache, const modern::MoonPicture (&pictures)[4], double sunKm, int b,
                    double utcDays) {
  constexpr double kMarginKm = 2000;  // the moons' motion over the light times between them, and more
  double left = 1.0;
  for (int a = 0; a < 4; ++a) {
    if (a == b) continue;
    const double radii = kMoonFacts[a].radiusKm + kMoonFacts[b].radiusKm;
    if (mayCover(pictures[a].fromEarth, pictures[b].fromEarth, radii + kMarginKm)) {
      const auto g = modern::mutualGeometry(cache, a, b, modern::MutualKind::occultation, utcDays);
      left *= 1.0 - modern::ownLightLost(g, modern::MutualKind::occultation);
    }
    // The penumbra widens behind moon a by (R_sun + r_a) / D for each km along the sunlight.
    const double beyond = pictures[b].fromSun.behindKm - pictures[a].fromSun.behindKm;
    const double penumbra = beyond * (modern::kSunRadiusKm + kMoonFacts[a].radiusKm) / sunKm;
    if (mayCover(pictures[a].fromSun, pictures[b].fromSun, radii + penumbra + kMarginKm)) {
      const auto g = modern::mutualGeometry(cache, a, b, modern::MutualKind::eclipse, utcDays);
      left *= 1.0 - modern::ownLightLost(g, modern::MutualKind::eclipse);
    }
  }
  return left;
}

}  // namespace

double unitDistanceMagnitude(int m) {
  return kMoonFacts[m].oppositionMagnitude - 5.0 * std::log10(kMeanOppositionSun * kMeanOppositionEarth);
}

FrameSky modernSky(ModernSkyWork& work, double centuries, bool southUp) {
  const double utcDays = centuries * modern::kDaysPerCentury;
  const modern::EarthView view = modern::earthView(work.cache, utcDays);
  const Vec3 towardEarth = view.earth.position - view.jupiter.position;  // AU
  const Vec3 towardSun = view.sun.position - view.jupiter.position;

  FrameSky sky;
  sky.theory = Theory::Modern;
  sky.jupiterDistance = modern::length(towardEarth);
  sky.lightTime = (view.ttDays - view.jupiterTdb) / modern::kDaysPerCentury;
  sky.emissionDays = view.jupiterTdb;
  sky.distanceMagnitude = 5.0 * std::log10(modern::length(towardSun) * sky.jupiterDistance);
  jovicentric(view.pole, towardEarth, sky.directions.earthLongitude, sky.directions.earthLatitude);
  jovicentric(view.pole, towardSun, sky.directions.sunLongitude, sky.directions.sunLatitude);
  sky.meridianII = modern::centralMeridianLongitude(view.pole, towardEarth, modern::systemIIAngle(view.jupiterTdb));

  modern::MoonPicture pictures[4];
  for (int m = 0; m < 4; ++m) {
    const modern::MoonScene scene{view, modern::moonView(view, m)};
    pictures[m] = modern::moonPicture(scene);
    MoonSky& moon = sky.moons[m];
    moon.radius = modern::kKmPerAu * modern::length(scene.moon.jovicentric.position) / kKmPerDiscUnit;
    moon.seen = offsetsOf(pictures[m].fromEarth);
    moon.sun = offsetsOf(pictures[m].fromSun);
    const SkyOffsets shadow = offsetsOf(pictures[m].shadow);
    const double turn = southUp ? -1.0 : 1.0;
    moon.viewX = turn * moon.seen.x;
    moon.viewY = turn * moon.seen.y;
    moon.shadowX = turn * shadow.x;
    moon.shadowY = turn * shadow.y;
    for (int kind = 0; kind < kPhenomenonKinds; ++kind) moon.states[kind] = pictures[m].quantity[kind] < 0 ? 1 : 0;
  }
  const double sinB = std::sin(sky.directions.earthLatitude);
  const double a = modern::kJupiterEquatorialKm;
  const double b = modern::kJupiterPolarKm;
  sky.disc = {a / kKmPerDiscUnit, std::sqrt(a * a * sinB * sinB + b * b * (1.0 - sinB * sinB)) / kKmPerDiscUnit};

  const double sunKm = modern::kKmPerAu * modern::length(towardSun);
  for (int m = 0; m < 4; ++m) {
    const double left = ownLightLeft(work.cache, pictures, sunKm, m, utcDays);
    sky.moons[m].magnitude = unitDistanceMagnitude(m) + sky.distanceMagnitude + modern::magnitudeDrop(1.0 - left);
  }
  return sky;
}

}  // namespace galilean
