/*
 * Turns an instant into a node index and a fraction, fetches the two nodes around it and blends
 * them. Fetching can overwrite slots in the caller's cache, so concurrent calls on one cache need
 * a lock. slotsForSpan only works out a size and resizes nothing.
 */
#include "modern_ephemeris/slow_parts_cache.h"

#include <algorithm>
#include <cmath>

namespace galilean::modern {

namespace {
const SlowParts& node(SlowPartsCache& cache, std::int64_t index) {
  const auto slots = std::int64_t(cache.nodes.size());
  // The second modulo brings indices before J2000.0 into range: with 4 slots, index -1 gives -1,
  // then 3.
  const auto slot = std::size_t(((index % slots) + slots) % slots);
  SlowPartsCache::Node& n = cache.nodes[slot];
  if (n.index != index) {
    n.parts = slowPartsAt(double(index) * cache.nodeDays);
    n.index = index;
  }
  return n.parts;
}

// Cubic Hermite interpolation of a state between two nodes h days apart,
// at s = (t - t0) / h in [0, 1]: the position and its derivative.
State hermite(const State& a, const State& b, double s, double h) {
  const double s2 = s * s;
  const double d00 = 6.0 * s2 - 6.0 * s;
  const double d10 = 3.0 * s2 - 4.0 * s + 1.0;
  const double d11 = 3.0 * s2 - 2.0 * s;
  const Vec3 position = hermitePoint(a.position, a.velocity, b.position, b.velocity, h, s);
  // Slopes in s are divided by h to become rates; in the velocity terms that cancels their own
  // factor h.
  const Vec3 velocity =
      (d00 / h) * a.position + d10 * a.velocity + (-d00 / h) * b.position + d11 * b.velocity;
  return {position, velocity};
}
}  // namespace

SlowParts slowParts(SlowPartsCache& cache, double tdbDays) {
  const double h = cache.nodeDays;
  // The negated test also sends a NaN spacing to the full computation; the 1e15 bound keeps the
  // index within int64_t.
  if (!(h > 0.0) || cache.nodes.empty() || !std::isfinite(tdbDays) || std::fabs(tdbDays / h) > 1e15)
    return slowPartsAt(tdbDays);
  const double position = tdbDays / h;
  const double floorPosition = std::floor(position);
  const std::int64_t index = std::int64_t(floorPosition);
  const double s = position - floorPosition;
  const SlowParts& a = node(cache, index);
  const SlowParts& b = node(cache, index + 1);
  SlowParts result;
  result.earth = hermite(a.earth, b.earth, s, h);
  result.sun = hermite(a.sun, b.sun, s, h);
  result.jupiter = hermite(a.jupiter, b.jupiter, s, h);
  // A linear blend of two unit vectors falls short of length 1.
  result.pole = unit((1.0 - s) * a.pole + s * b.pole);
  return result;
}

std::size_t slotsForSpan(const SlowPartsCache& cache, double days) {
  constexpr std::size_t kFewest = 4;
  if (!(cache.nodeDays > 0.0) || !(days > 0.0)) return kFewest;
  // Two more for the nodes either side of the ends.
  const double wanted = std::ceil(days / cache.nodeDays) + 2.0;
  // Compared before the cast, which a huge or NaN count would make undefined. For 365 days at
  // 4-day nodes, wanted is 92 + 2 = 94.
  if (!(wanted < double(kMaxSlowPartsSlots))) return kMaxSlowPartsSlots;
  return std::max(kFewest, std::size_t(wanted));
}

}  // namespace galilean::modern
