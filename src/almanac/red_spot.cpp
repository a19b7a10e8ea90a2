#include "almanac/red_spot.h"

#include <cmath>

#include "almanac/instant.h"
#include "almanac/phenomenon_search.h"

namespace galilean {

namespace {
// A first step for estimating the rate of the central meridian: 0.001 day.
constexpr double kRateStep = 0.001 * kDayToCenturies;
constexpr double kSpotFirstStepAccepted = 0.5 / constants::kSecondsPerCentury;
}  // namespace

double redSpotLongitude(const RedSpot& spot, double centuries) {
  return spot.longitude + spot.driftPerDay * (centuries - spot.measuredCenturies) * constants::kDaysPerCentury;
}

double redSpotOffset(const ProgramState& work, const RedSpot& spot) {
  return std::remainder(work.meridianII - redSpotLongitude(spot, work.centuries), work.kTwoPi);
}

void findRedSpotTransits(ProgramState& work, const RedSpot& spot, double from, double to, std::vector<double>& found) {
  if (!(to > from)) return;
  auto offsetAt = [&](double t) {
    computeInstant(work, t, kNoMoon);
    return redSpotOffset(work, spot);
  };
  const double turn = work.kTwoPi;
  // Unwrapped offset near `near`.
  auto near = [turn](double offset, double target) { return offset + turn * std::round((target - offset) / turn); };

  double t = from;
  double offset = offsetAt(t);
  double rate = (near(offsetAt(t + kRateStep), offset) - offset) / kRateStep;  // radians per century
  if (!(rate > 0) || !std::isfinite(rate)) return;
  double target = offset < 0 ? 0.0 : turn;
  for (int guard = 0; guard < 100000000; ++guard) {
    double previousT = t;
    double previousOffset = offset;
    double crossing = t + (target - offset) / rate;
    for (int step = 0; step < 30; ++step) {
      const double now = near(offsetAt(crossing), target);
      const double slope = (now - previousOffset) / (crossing - previousT);
      if (std::isfinite(slope) && slope > 0) rate = slope;
      const double next = crossing + (target - now) / rate;
      previousT = crossing;
      previousOffset = now;
      // The meridian turns almost uniformly, so the secant's slope is good
      // to far better than a part in a thousand: a first step under half a
      // second lands within a millisecond of the root.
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
}

}  // namespace galilean
