// The mutual events of a season: every occultation and eclipse of the six
// pairs over the 550 days from 2026 June 1, with a fresh cache each time (as
// galilean-events starts), and one week of them; and the season of every
// kind galilean-events lists (the phenomena, the Red Spot, the mutual events).

#include <benchmark/benchmark.h>

#include "almanac/almanac.h"
#include "almanac/mutual_event_search.h"
#include "mutual_rows.h"

namespace galilean {
namespace {

constexpr double kSeasonStart = 9647.5;  // 2026 June 1, 0 h UTC, days from J2000.0

void season(benchmark::State& state) {
  const double days = double(state.range(0));
  std::size_t events = 0;
  for (auto _ : state) {
    modern::SlowPartsCache cache;
    const std::vector<MutualEvent> found = findMutualEvents(cache, kSeasonStart, kSeasonStart + days);
    events = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["events"] = double(events);
}
BENCHMARK(season)->Arg(550)->Arg(7)->Unit(benchmark::kMillisecond);

void seasonOfEveryKind(benchmark::State& state) {
  AlmanacRequest request;
  request.from = kSeasonStart / 36525.0;
  request.to = (kSeasonStart + 550.0) / 36525.0;
  std::size_t events = 0;
  for (auto _ : state) {
    const Almanac almanac = buildAlmanac(request);
    const auto mutual =
        events::findMutualRows(request.from, request.to, request.moons, false, Site{}, events::TableTheory::Design);
    events = almanac.events.size() + mutual.size();
    benchmark::DoNotOptimize(mutual.data());
  }
  state.counters["events"] = double(events);
}
BENCHMARK(seasonOfEveryKind)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galilean
