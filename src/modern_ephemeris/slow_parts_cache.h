#pragma once

// A cache of the slow parts (earth_and_jupiter.h), a value its caller owns:
// they are computed in full at nodes a few days apart and interpolated
// between, so that a search through a year asks ERFA about a hundred times
// instead of tens of thousands.
//
// Interpolation: cubic Hermite in each coordinate from the positions and
// velocities at the two nodes around the instant; the pole linearly, then
// made a unit vector again. With nodes 4 days apart the Earth's place is
// good to about 25 km (the Moon's pull is what limits it), Jupiter's and the
// Sun's to well under 1 km, the pole to 1e-10 rad: together they move a
// phenomenon's instant by about 2 ms at most (measured in the tests against
// the full computation).

#include <cstdint>
#include <vector>

#include "modern_ephemeris/earth_and_jupiter.h"

namespace galilean::modern {

inline constexpr double kSlowPartsNodeDays = 4.0;  // days between the cache's nodes

struct SlowPartsCache {
  // Days between nodes; 0 computes every instant in full (no interpolation).
  double nodeDays = kSlowPartsNodeDays;
  struct Node {
    std::int64_t index = INT64_MIN;  // the node's time is index * nodeDays (TDB days from J2000.0)
    SlowParts parts;
  };
  // The last nodes used, each in the slot of its index modulo the number of
  // slots: a search that moves on through time computes every node once,
  // and so does one that sweeps a span again and again (the almanac, moon by
  // moon) when the caller gives it a slot for every node of the span
  // (slotsForSpan). No slots: every instant in full.
  std::vector<Node> nodes = std::vector<Node>(4);
};

// The slow parts at a TDB instant, interpolated from the cache's nodes
// (computed and kept as needed), or in full where nodeDays is 0, there are
// no slots or the instant is not finite.
SlowParts slowParts(SlowPartsCache& cache, double tdbDays);

// The slots a cache with nodes nodeDays apart needs to keep every node of a
// span of `days` days (at least 4, at most kMaxSlowPartsSlots).
inline constexpr std::size_t kMaxSlowPartsSlots = 1 << 16;  // 700 years of nodes 4 days apart, 11 MB
std::size_t slotsForSpan(const SlowPartsCache& cache, double days);

}  // namespace galilean::modern
