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
// 1. The smooth quantity behind the disc test is the elliptical radius
//    rho^2 = (a / equatorial)^2 + (b / polar)^2 of the theory's offsets
//    referred to the Earth (occultation and transit) or the Sun (eclipse and
//    shadow), on its disc: the flag's disc test holds exactly when rho^2 < 1.
//    The edges are the roots of rho^2 - 1.
// 2. Bracketing by the satellite's motion: the offsets can be inside the
//    disc only near a conjunction, where the angle atan2(a, z) of the orbit
//    passes 0 (in front) or pi (behind). The search walks from conjunction
//    to conjunction by secant steps on that angle; near each one rho^2 has a
//    single minimum, and each edge lies between it and the instant where |a|
//    has grown past the equatorial radius.
// 3. The sign condition is decided as the flags decide it, on z at the
//    conjunction: z < 0 behind the disc (occultation), otherwise transit;
//    z <= 0 eclipse, otherwise shadow transit. z is near the orbit's radius
//    there and cannot change sign while the offsets are inside the disc.
// 4. A grazing passage, whose minimum of rho^2 comes near 1, is searched for
//    its minimum by golden section first, so a touch of a few seconds is
//    found; a miss is dropped.
// 5. Each side of the orbit keeps its last three conjunctions and the rate
//    its last passage implied: the theory's periodic terms come round almost
//    exactly once a turn, so the next conjunction is extrapolated to within
//    a fraction of a second and its edges guessed to within about a second.
// 6. phenomenon_search.cpp makes it for the program's own theory
//    (DesignTheory); a search of another theory includes its definition,
//    phenomenon_search_steps.h.
template <MoonTheory Theory>
std::vector<PhenomenonInterval> findPhenomena(const Theory& theory, Body moon, double from, double to);

}  // namespace galilean
