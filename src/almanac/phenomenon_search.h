// The start and end of every occultation, transit, eclipse and shadow
// transit of one satellite, found by root finding on a theory's offsets.
#pragma once

#include <vector>

#include "almanac/event_types.h"
#include "almanac/theory.h"

namespace galilean {

// One phenomenon from its first to its last instant, in Julian centuries
// from J2000.0: the animation's flag of kind for moon is 1 between begins
// and ends.
struct PhenomenonInterval {
  Body moon = Body::Io;
  Kind kind = Kind::Occultation;
  double begins = 0;
  double ends = 0;
};

// The edges are found to this tolerance (0.01 s, in centuries): ten times
// better than the tenth of a second asked of them.
inline constexpr double kEdgeTolerance = 0.01 / constants::kSecondsPerCentury;

// findPhenomena: every phenomenon of satellite `moon` (Io to Callisto) that
// is in progress at some instant between `from` and `to` (centuries), with
// its real start and end even when these lie outside the span; in order of
// time for each kind, the Earth's kinds first.
//
// Notes
// 1. The edges are the roots of the theory's edge quantity for each kind
//    (theory.h), negative exactly while the phenomenon holds: for the
//    program's own theory the elliptical radius rho^2 - 1 of its offsets
//    on its disc (disc_offsets.h), referred to the Earth (occultation and
//    transit) or the Sun (eclipse and shadow), whose sign is the flag's disc
//    test; for the modern theory the geometry of the moon's centre at the
//    limb or the shadow's edge.
// 2. Bracketing by the satellite's motion: the moon can be in a phenomenon
//    only near a conjunction, where the theory's angle passes 0 (in front
//    of Jupiter) or pi (behind). The search walks, for the Earth's kinds
//    and then the Sun's, from conjunction to conjunction by secant steps on
//    that angle; near each one the quantity has a single minimum, and each
//    edge lies between it and the instant where the moon has moved past
//    the disc's equatorial radius.
// 3. The kind is the side of Jupiter the conjunction is on: behind, the
//    occultation or the eclipse; in front, the transit or the shadow
//    transit. For the program's own theory this is the flags' sign
//    condition on z, which is near the orbit's radius at a conjunction and
//    cannot change sign while the offsets are inside the disc.
// 4. A grazing passage, whose minimum of the quantity comes near 0, is
//    searched for its minimum by golden section first, so a touch of a few
//    seconds is found; a miss is dropped.
// 5. Each side of the orbit keeps its last three conjunctions and the rate
//    its last passage implied: the theory's periodic terms come round almost
//    exactly once a turn, so the next conjunction is extrapolated to within
//    a fraction of a second and its edges guessed to within about a second.
// 6. phenomenon_search.cpp makes it for the program's own theory,
//    modern_almanac.cpp for the modern one; a search of another theory
//    includes its definition, phenomenon_search_steps.h.
template <MoonTheory Theory>
std::vector<PhenomenonInterval> findPhenomena(const Theory& theory, Body moon, double from, double to);

}  // namespace galilean
