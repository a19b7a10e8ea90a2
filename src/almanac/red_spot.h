// Transits of the Great Red Spot across Jupiter's central meridian.
#pragma once

#include <cmath>
#include <vector>

#include "almanac/phenomenon_search.h"
#include "almanac/theory.h"

namespace galilean {

// The Red Spot's System II longitude as measured, and how it drifts.
struct RedSpot {
  double longitude = 0;         // radians, System II, at the measurement
  double driftPerDay = 0;       // radians per day; positive to increasing longitude
  double measuredCenturies = 0; // the instant of the measurement, centuries from J2000.0
};

// redSpotLongitude: the spot's longitude at centuries T, radians, not
// reduced: longitude + driftPerDay x (T - measuredCenturies) x 36525.
double redSpotLongitude(const RedSpot& spot, double centuries);

// redSpotOffset: GRS Delta at centuries T for a central meridian (System II,
// radians) at T, in radians, reduced to one turn about zero: meridian -
// longitude, taken modulo `turn` (the turn the theory's meridian is reduced
// by: kTwoPi for the design theory, 2 pi for the modern one) into
// -turn / 2..turn / 2. It is continuous where the meridian wraps, so a spot
// at 0 or 360 degrees crosses zero like any other.
double redSpotOffset(double centralMeridian, const RedSpot& spot, double centuries, double turn);

// The fastest drift of the spot that the transit search is made for, and
// that galilean-events takes from GRS.TXT: 30 degrees per 30 days.
//
// Notes
// 1. The Red Spot's System II longitude has moved by a few degrees a month
//    at most in the record: Simon et al. (2018, AJ 155, 151) measure its
//    westward drift in System III at 0.26 degrees a day in the 1980s and
//    0.36 today, and System III turns 0.266 degrees a day faster than
//    System II (870.536 against 870.270), so in System II the drift has
//    stayed within about 0.1 degree a day, 3 degrees a month. The bound
//    is ten times that, so no measured drift is refused.
// 2. Within it the offset (meridian minus spot) always grows at 869 to 871
//    degrees a day, so every crossing is a simple root one turn after the
//    last (findRedSpotTransits).
inline constexpr double kMaxSpotDriftDegreesPer30Days = 30;
inline constexpr double kMaxSpotDriftPerDay = kMaxSpotDriftDegreesPer30Days / 30 * constants::kDegToRad;

namespace red_spot_search {
// A first step for estimating the rate of the central meridian: 0.001 day.
inline constexpr double kRateStep = 0.001 * kDayToCenturies;
// The meridian turns almost uniformly, so the secant's slope is good to far
// better than a part in a thousand: a first step under half a second lands
// within a millisecond of the root.
inline constexpr double kSpotFirstStepAccepted = 0.5 / constants::kSecondsPerCentury;
// At most this many secant steps to one crossing, and this many crossings.
inline constexpr int kCrossingSteps = 30;
inline constexpr int kMaxCrossings = 100000000;
}  // namespace red_spot_search

// findRedSpotTransits: every instant from `from` up to (not including) `to`,
// centuries, where the spot stands on the theory's central meridian:
// redSpotOffset crosses zero, rising, as Jupiter turns. Secant steps on the
// offset from one crossing to the next, each to better than 0.01 s.
//
// Made for a spot drifting by at most kMaxSpotDriftPerDay either way; a
// faster one (or a drift that is not a number) gives no transits.
template <MeridianTheory Theory>
std::vector<double> findRedSpotTransits(const Theory& theory, const RedSpot& spot, double from, double to) {
  using namespace red_spot_search;
  std::vector<double> found;
  if (!(to > from) || !(std::fabs(spot.driftPerDay) <= kMaxSpotDriftPerDay)) return found;
  const double turn = theory.meridianTurn();
  auto offsetAt = [&](double t) { return redSpotOffset(theory.centralMeridian(t), spot, t, turn); };
  // Unwrapped offset near `near`.
  auto near = [turn](double offset, double target) { return offset + turn * std::round((target - offset) / turn); };

  double t = from;
  double offset = offsetAt(t);
  double rate = (near(offsetAt(t + kRateStep), offset) - offset) / kRateStep;  // radians per century
  if (!(rate > 0) || !std::isfinite(rate)) return found;
  double target = offset < 0 ? 0.0 : turn;
  for (int guard = 0; guard < kMaxCrossings; ++guard) {
    double previousT = t;
    double previousOffset = offset;
    double crossing = t + (target - offset) / rate;
    for (int step = 0; step < kCrossingSteps; ++step) {
      const double now = near(offsetAt(crossing), target);
      const double slope = (now - previousOffset) / (crossing - previousT);
      if (std::isfinite(slope) && slope > 0) rate = slope;
      const double next = crossing + (target - now) / rate;
      previousT = crossing;
      previousOffset = now;
      const double accepted = step == 0 ? kSpotFirstStepAccepted : kEdgeTolerance;
      const bool done = std::fabs(next - crossing) < accepted;
      crossing = next;
      if (done) break;
    }
    if (crossing >= to) break;
    if (crossing >= from) found.push_back(crossing);
    t = crossing;
    offset = target;
    target = target + turn;
  }
  return found;
}

}  // namespace galilean
