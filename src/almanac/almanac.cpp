#include "almanac/almanac.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "almanac/instant.h"

namespace galilean {

namespace {

// The intervals of each moon and kind, in order of time (they never overlap).
using IntervalLists = std::array<std::array<std::vector<PhenomenonInterval>, 4>, 4>;

// Whether the satellite is in a phenomenon of `kind` at instant t (its edges
// excluded), by binary search on the list.
bool during(const std::vector<PhenomenonInterval>& list, double t) {
  auto after = std::upper_bound(list.begin(), list.end(), t,
                                [](double time, const PhenomenonInterval& x) { return time < x.begins; });
  if (after == list.begin()) return false;
  const PhenomenonInterval& last = *(after - 1);
  return last.begins < t && t < last.ends;
}

std::int16_t hiddenAt(const IntervalLists& lists, int moon, int kind, double t) {
  if (kind == kEclipsed && during(lists[moon][kOcculted], t)) return kHiddenBehindDisc;
  if (kind == kOcculted && during(lists[moon][kEclipsed], t)) return kHiddenInShadow;
  return kSeen;
}

}  // namespace

void buildAlmanac(const ProgramState& setup, const AlmanacRequest& request, Almanac& almanac) {
  almanac = Almanac{};
  auto work = std::make_unique<ProgramState>(setup);
  const double reach = 1 * kDayToCenturies;

  // Every kind of each asked-for moon, a day beyond each end of the span, so
  // that what hides an edge is known even when only some kinds are asked for.
  // About 4.2 phenomena and 2.4 Red Spot transits a day, all told.
  const double days = (request.to - request.from) * constants::kDaysPerCentury + 2;
  const auto expected = static_cast<std::size_t>(std::fmax(0.0, std::fmin(days, 1e6)) * 4.5) + 16;
  std::vector<PhenomenonInterval> all;
  all.reserve(expected);
  almanac.intervals.reserve(expected);
  almanac.events.reserve(3 * expected);
  for (int moon = 0; moon < 4; ++moon)
    if (request.moons[moon]) findPhenomena(*work, moon, request.from - reach, request.to + reach, all);

  auto lists = std::make_unique<IntervalLists>();
  for (const PhenomenonInterval& interval : all) (*lists)[interval.moon][interval.kind].push_back(interval);
  for (auto& moonLists : *lists)
    for (auto& list : moonLists)
      std::sort(list.begin(), list.end(),
                [](const PhenomenonInterval& x, const PhenomenonInterval& y) { return x.begins < y.begins; });

  for (const PhenomenonInterval& interval : all) {
    if (!request.kinds[interval.kind]) continue;
    if (!(interval.ends > request.from && interval.begins < request.to)) continue;
    almanac.intervals.push_back(interval);
    for (int edge = kBegins; edge <= kEnds; ++edge) {
      AlmanacEvent event;
      event.centuries = edge == kBegins ? interval.begins : interval.ends;
      event.body = interval.moon;
      event.kind = interval.kind;
      event.edge = static_cast<std::int16_t>(edge);
      event.hidden = hiddenAt(*lists, interval.moon, interval.kind, event.centuries);
      event.begins = interval.begins;
      event.ends = interval.ends;
      almanac.events.push_back(event);
    }
  }
  std::sort(almanac.intervals.begin(), almanac.intervals.end(),
            [](const PhenomenonInterval& x, const PhenomenonInterval& y) {
              return std::tie(x.begins, x.moon, x.kind) < std::tie(y.begins, y.moon, y.kind);
            });

  if (request.kinds[kCentralMeridian]) {
    findRedSpotTransits(*work, request.spot, request.from, request.to, almanac.spotTransits);
    for (double t : almanac.spotTransits) {
      AlmanacEvent event;
      event.centuries = t;
      event.body = kRedSpotBody;
      event.kind = kCentralMeridian;
      event.edge = kCrosses;
      event.begins = t;
      event.ends = t;
      almanac.events.push_back(event);
    }
  }

  for (AlmanacEvent& event : almanac.events) {
    event.observable = event.hidden == kSeen;
    if (request.haveSite) {
      event.sky = siteSky(*work, event.centuries, request.site);
      event.observable = event.observable && event.sky.observable;
    }
  }
  std::sort(almanac.events.begin(), almanac.events.end(), [](const AlmanacEvent& x, const AlmanacEvent& y) {
    return std::tie(x.centuries, x.body, x.kind, x.edge) < std::tie(y.centuries, y.body, y.kind, y.edge);
  });
}

}  // namespace galilean
