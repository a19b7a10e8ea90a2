// Speed of the almanac: one year and one century of every phenomenon of all
// four moons and the Red Spot's transits, and, for the ratio, the same year
// searched the slow way, by stepping fresh-ephemeris frames one minute apart
// and watching the flags (which also misses anything shorter than a minute).
#include <benchmark/benchmark.h>

#include <memory>

#include "almanac/almanac.h"
#include "almanac/instant.h"
#include "control/start_up_values.h"
#include "satellites/phenomena.h"

namespace {

using galilean::ProgramState;

constexpr double kYear = 365.25 / 36525;  // centuries
constexpr double kFrom = 0.27;            // 2027 January

std::unique_ptr<ProgramState> startedState() {
  auto state = std::make_unique<ProgramState>();
  galilean::setStartUpValues(*state);
  return state;
}

void tableFor(benchmark::State& bench, double span) {
  const auto setup = startedState();
  galilean::AlmanacRequest request;
  request.from = kFrom;
  request.to = kFrom + span;
  request.spot.longitude = galilean::constants::kDefaultGrsLongitude;
  auto almanac = std::make_unique<galilean::Almanac>();
  for (auto _ : bench) {
    galilean::buildAlmanac(*setup, request, *almanac);
    benchmark::DoNotOptimize(almanac->events.data());
  }
  bench.counters["events"] = static_cast<double>(almanac->events.size());
}

void yearOfEvents(benchmark::State& bench) { tableFor(bench, kYear); }
BENCHMARK(yearOfEvents)->Unit(benchmark::kMillisecond);

void centuryOfEvents(benchmark::State& bench) { tableFor(bench, 100 * kYear); }
BENCHMARK(centuryOfEvents)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same year by frames one minute apart, each with its own ephemeris, all
// four moons, the flags compared with the frame before.
void yearByMinuteFrames(benchmark::State& bench) {
  auto work = startedState();
  const double step = 60 / galilean::constants::kSecondsPerCentury;
  for (auto _ : bench) {
    int changes = 0;
    bool previous[4][4] = {};
    for (double t = kFrom; t < kFrom + kYear; t += step) {
      galilean::computeInstant(*work, t, galilean::kAllMoons);
      for (int moon = 0; moon < 4; ++moon)
        for (int kind = 0; kind < 4; ++kind) {
          const bool now = galilean::phenomenonHolds(*work, kind, moon);
          changes += now != previous[kind][moon] ? 1 : 0;
          previous[kind][moon] = now;
        }
    }
    benchmark::DoNotOptimize(changes);
    bench.counters["edges"] = changes;
  }
}
BENCHMARK(yearByMinuteFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
