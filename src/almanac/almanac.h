// The observer's almanac: every phenomenon edge and Red Spot transit of a
// span, in order of time, with whether each can be seen.
#pragma once

#include <array>
#include <vector>

#include "almanac/event_types.h"
#include "almanac/phenomenon_search.h"
#include "almanac/red_spot.h"
#include "almanac/visibility.h"

namespace galilean {

struct AlmanacRequest {
  double from = 0;  // centuries from J2000.0
  double to = 0;
  MoonChoice moons = everyMoon();                                       // by toIndex(Body)
  std::array<bool, kKinds> kinds{true, true, true, true, true};        // by toIndex(Kind)
  RedSpot spot;
  bool haveSite = false;
  Site site;
};

struct AlmanacEvent {
  double centuries = 0;
  Body body = Body::Io;
  Kind kind = Kind::Occultation;
  Edge edge = Edge::Begins;
  Visibility visibility = Visibility::Seen;  // from the Earth
  double begins = 0;                         // the phenomenon's interval (both the transit instant for the Red Spot)
  double ends = 0;
  SiteSky sky;                               // only with a site
  bool observable = true;                    // seen from the Earth, and from the site when there is one
};

struct Almanac {
  std::vector<PhenomenonInterval> intervals;  // the asked-for phenomena in progress in the span, by start
  std::vector<double> spotTransits;           // the Red Spot's transits in the span
  std::vector<AlmanacEvent> events;           // every edge of both, sorted by time
};

// buildAlmanac: the phenomena of the asked-for moons and kinds in progress at
// some instant of [from, to] (each with its real start and end), and the Red
// Spot's transits in [from, to), as events sorted by time (ties by body,
// then kind, then edge), from a theory (theory.h); without one, from the
// program's own (DesignTheory).
//
// Notes
// 1. An eclipse that begins or ends while the satellite is occulted, and an
//    occultation that begins or ends while it is eclipsed, cannot be seen:
//    the satellite is out of sight (or dark) at that instant. They are kept
//    and marked with what hides them.
// 2. With a site, every event also carries the altitudes of Jupiter and the
//    Sun there, and is observable only when it can be seen from the Earth,
//    Jupiter stands above the site's lowest altitude (the horizon) and the
//    Sun at or below its highest (6 degrees below the horizon).
// 3. Defined for the program's own theory (almanac.cpp) and the modern one
//    (modern_almanac.cpp, in galilean_almanac_modern).
template <class Theory>
  requires MoonTheory<Theory> && MeridianTheory<Theory> && SkyTheory<Theory>
Almanac buildAlmanac(const Theory& theory, const AlmanacRequest& request);
Almanac buildAlmanac(const AlmanacRequest& request);

}  // namespace galilean
