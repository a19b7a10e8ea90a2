// The definition of buildAlmanac (almanac.h), a template over the theory:
// almanac.cpp makes it for the program's own theory, modern_almanac.cpp for
// the modern one. Include it only to make it for a theory.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "almanac/almanac.h"

namespace galilean {

namespace almanac_steps {

// The search reaches a day beyond each end of the span, so that what hides
// an edge is known even when only some kinds are asked for.
inline constexpr double kHidingReach = 1 * kDayToCenturies;

// The intervals of each moon and kind, in order of time (they never overlap).
using IntervalLists = std::array<std::array<std::vector<PhenomenonInterval>, kKinds>, kMoonCount>;

// Whether the satellite is in a phenomenon of the list at instant t (its
// edges excluded), by binary search on the list.
inline bool during(const std::vector<PhenomenonInterval>& list, double t) {
  auto after = std::upper_bound(list.begin(), list.end(), t,
                                [](double time, const PhenomenonInterval& x) { return time < x.begins; });
  if (after == list.begin()) return false;
  const PhenomenonInterval& last = *(after - 1);
  return last.begins < t && t < last.ends;
}

inline Visibility visibilityAt(const IntervalLists& lists, Body moon, Kind kind, double t) {
  const auto& moonLists = lists[toIndex(moon)];
  if (kind == Kind::Eclipse && during(moonLists[toIndex(Kind::Occultation)], t)) return Visibility::BehindDisc;
  if (kind == Kind::Occultation && during(moonLists[toIndex(Kind::Eclipse)], t)) return Visibility::InShadow;
  return Visibility::Seen;
}

inline AlmanacEvent eventAt(double centuries, Body body, Kind kind, Edge edge, double begins, double ends) {
  AlmanacEvent event;
  event.centuries = centuries;
  event.body = body;
  event.kind = kind;
  event.edge = edge;
  event.begins = begins;
  event.ends = ends;
  return event;
}

}  // namespace almanac_steps

template <class Theory>
  requires MoonTheory<Theory> && MeridianTheory<Theory> && SkyTheory<Theory>
Almanac buildAlmanac(const Theory& theory, const AlmanacRequest& request) {
  using namespace almanac_steps;
  Almanac almanac;

  // Every kind of each asked-for moon, beyond each end of the span. About
  // 4.2 phenomena and 2.4 Red Spot transits a day, all told.
  const double days = (request.to - request.from) * constants::kDaysPerCentury + 2;
  const auto expected = static_cast<std::size_t>(std::fmax(0.0, std::fmin(days, 1e6)) * 4.5) + 16;
  std::vector<PhenomenonInterval> all;
  all.reserve(expected);
  almanac.intervals.reserve(expected);
  almanac.events.reserve(3 * expected);
  for (int moon = 0; moon < kMoonCount; ++moon) {
    if (!request.moons[moon]) continue;
    const std::vector<PhenomenonInterval> found =
        findPhenomena(theory, moonBody(moon), request.from - kHidingReach, request.to + kHidingReach);
    all.insert(all.end(), found.begin(), found.end());
  }

  auto lists = std::make_unique<IntervalLists>();
  for (const PhenomenonInterval& interval : all)
    (*lists)[toIndex(interval.moon)][toIndex(interval.kind)].push_back(interval);
  for (auto& moonLists : *lists)
    for (auto& list : moonLists)
      std::sort(list.begin(), list.end(),
                [](const PhenomenonInterval& x, const PhenomenonInterval& y) { return x.begins < y.begins; });

  for (const PhenomenonInterval& interval : all) {
    if (!request.kinds[toIndex(interval.kind)]) continue;
    if (!(interval.ends > request.from && interval.begins < request.to)) continue;
    almanac.intervals.push_back(interval);
    for (const Edge edge : {Edge::Begins, Edge::Ends}) {
      const double t = edge == Edge::Begins ? interval.begins : interval.ends;
      AlmanacEvent event = eventAt(t, interval.moon, interval.kind, edge, interval.begins, interval.ends);
      event.visibility = visibilityAt(*lists, interval.moon, interval.kind, t);
      almanac.events.push_back(event);
    }
  }
  std::sort(almanac.intervals.begin(), almanac.intervals.end(),
            [](const PhenomenonInterval& x, const PhenomenonInterval& y) {
              return std::tie(x.begins, x.moon, x.kind) < std::tie(y.begins, y.moon, y.kind);
            });

  if (request.kinds[toIndex(Kind::CentralMeridian)]) {
    almanac.spotTransits = findRedSpotTransits(theory, request.spot, request.from, request.to);
    for (double t : almanac.spotTransits)
      almanac.events.push_back(eventAt(t, Body::RedSpot, Kind::CentralMeridian, Edge::Crosses, t, t));
  }

  for (AlmanacEvent& event : almanac.events) {
    event.observable = event.visibility == Visibility::Seen;
    if (request.haveSite) {
      event.sky = siteSky(theory.skyDirections(event.centuries), request.site);
      event.observable = event.observable && event.sky.observable;
    }
  }
  std::sort(almanac.events.begin(), almanac.events.end(), [](const AlmanacEvent& x, const AlmanacEvent& y) {
    return std::tie(x.centuries, x.body, x.kind, x.edge) < std::tie(y.centuries, y.body, y.kind, y.edge);
  });
  return almanac;
}

}  // namespace galilean
