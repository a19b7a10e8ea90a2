#include "almanac/modern_theory.h"

#include <algorithm>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/jupiter_as_seen.h"
#include "modern_ephemeris/phenomena_geometry.h"

namespace galilean {

namespace {

// The almanac counts kinds as the library counts its phenomena.
static_assert(int(modern::Phenomenon::occultation) == toIndex(Kind::Occultation));
static_assert(int(modern::Phenomenon::transit) == toIndex(Kind::Transit));
static_assert(int(modern::Phenomenon::eclipse) == toIndex(Kind::Eclipse));
static_assert(int(modern::Phenomenon::shadowTransit) == toIndex(Kind::ShadowTransit));

// The cast rests on the assertions above, which cover the four phenomena only; CentralMeridian
// must not be passed.
modern::Phenomenon phenomenonOf(Kind kind) { return modern::Phenomenon(toIndex(kind)); }

double utcDays(double centuries) { return centuries * modern::kDaysPerCentury; }

bool behind(Kind kind) { return kind == Kind::Occultation || kind == Kind::Eclipse; }

// The nodes a theory made for a span keeps beyond each end: the searches'
// reach and the light time, with room to spare.
constexpr double kSpanMarginDays = 7;

}  // namespace

ModernTheory::ModernTheory(double fromCenturies, double toCenturies, double nodeDays) {
  cache_.nodeDays = nodeDays;
  // The margin is added at both ends: a 30-day span is sized for 44 days.
  const double days = (toCenturies - fromCenturies) * modern::kDaysPerCentury + 2 * kSpanMarginDays;
  // slotsForSpan reads the cache, so nodeDays has to be set before this call.
  cache_.nodes.resize(modern::slotsForSpan(cache_, days));
}

MoonSample ModernTheory::moonSample(double centuries, Body moon, Kind kind) const {
  const modern::MoonScene scene = modern::moonScene(cache_, toIndex(moon), utcDays(centuries));
  MoonSample sample;
  sample.angle = modern::conjunctionAngle(scene, phenomenonOf(kind)) + (behind(kind) ? modern::kTruePi : 0.0);
  sample.quantity = modern::phenomenonQuantity(scene, phenomenonOf(kind));
  sample.radius = modern::kKmPerAu * modern::length(scene.moon.jovicentric.position);
  sample.acrossSquared = std::max(0.0, sample.quantity + 1.0);
  return sample;
}

double ModernTheory::edgeQuantity(double centuries, Body moon, Kind kind) const {
  // A search that needs only the edge skips the angle and radius of moonSample.
  return modern::phenomenonQuantity(cache_, toIndex(moon), phenomenonOf(kind), utcDays(centuries));
}

double ModernTheory::equatorialRadius() const { return modern::kJupiterEquatorialKm; }

bool ModernTheory::smoothNearEdges(Kind kind) const { return kind != Kind::ShadowTransit; }

double ModernTheory::centralMeridian(double centuries) const {
  return modern::centralMeridianII(cache_, utcDays(centuries));
}

double ModernTheory::meridianTurn() const { return modern::kFullTurn; }

SkyDirections ModernTheory::skyDirections(double centuries) const {
  const modern::SkyDirections sky = modern::skyDirections(cache_, utcDays(centuries));
  SkyDirections directions;
  directions.sun = {sky.sun.rightAscension, sky.sun.declination};
  directions.jupiter = {sky.jupiter.rightAscension, sky.jupiter.declination};
  directions.siderealTime = sky.greenwichSiderealTime;
  return directions;
}

}  // namespace galilean
