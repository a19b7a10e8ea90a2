// The observer's almanac: every phenomenon edge and Red Spot transit of a
// span, in order of time, with whether each can be seen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "almanac/phenomenon_search.h"
#include "almanac/red_spot.h"
#include "almanac/visibility.h"
#include "state/program_state.h"

namespace galilean {

// Bodies: the satellites 0 to 3 as everywhere, then the Red Spot.
inline constexpr int kRedSpotBody = 4;
// Kinds: the four phenomena (PhenomenonKind), then the Red Spot's.
inline constexpr int kCentralMeridian = 4;
// Edges.
inline constexpr int kBegins = 0;
inline constexpr int kEnds = 1;
inline constexpr int kCrosses = 2;
// Why an edge cannot be seen from the Earth.
inline constexpr int kSeen = 0;
inline constexpr int kHiddenBehindDisc = 1;  // the satellite is occulted then
inline constexpr int kHiddenInShadow = 2;    // the satellite is eclipsed then

struct AlmanacRequest {
  double from = 0;  // centuries from J2000.0
  double to = 0;
  std::array<bool, 4> moons{true, true, true, true};
  std::array<bool, 5> kinds{true, true, true, true, true};  // occultation .. shadow transit, central meridian
  RedSpot spot;
  bool haveSite = false;
  Site site;
};

struct AlmanacEvent {
  double centuries = 0;
  std::int16_t body = 0;
  std::int16_t kind = 0;
  std::int16_t edge = 0;
  std::int16_t hidden = kSeen;  // kSeen, kHiddenBehindDisc or kHiddenInShadow
  double begins = 0;            // the phenomenon's interval (both the transit instant for the Red Spot)
  double ends = 0;
  SiteSky sky;                  // only with a site
  bool observable = true;       // seen from the Earth, and from the site when there is one
};

struct Almanac {
  std::vector<PhenomenonInterval> intervals;  // the asked-for phenomena in progress in the span, by start
  std::vector<double> spotTransits;           // the Red Spot's transits in the span
  std::vector<AlmanacEvent> events;           // every edge of both, sorted by time
};

// buildAlmanac: the phenomena of the asked-for moons and kinds in progress at
// some instant of [from, to] (each with its real start and end), and the Red
// Spot's transits in [from, to), as events sorted by time (ties by body,
// then kind, then edge).
//
// `setup` carries the constants and tables its caller's start-up set; it is
// copied once into a work record and not changed.
//
// Notes
// 1. An eclipse that begins or ends while the satellite is occulted, and an
//    occultation that begins or ends while it is eclipsed, cannot be seen:
//    the satellite is out of sight (or dark) at that instant. They are kept
//    and marked hidden, with what hides them.
// 2. With a site, every event also carries the altitudes of Jupiter and the
//    Sun there, and is observable only when it can be seen from the Earth,
//    Jupiter is above the horizon and the Sun at least 6 degrees below it.
void buildAlmanac(const ProgramState& setup, const AlmanacRequest& request, Almanac& almanac);

}  // namespace galilean
