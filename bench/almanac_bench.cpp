// Speed of the almanac: one year and one century of every phenomenon of all
// four moons and the Red Spot's transits, from the modern theory and from the
// program's own side by side, and, for the ratio, the same year searched the
// slow way, by stepping the program's fresh-ephemeris frames one minute apart
// and watching the flags (which also misses anything shorter than a minute).
#include <benchmark/benchmark.h>

#include "almanac/almanac.h"
#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "satellites/phenomena.h"

namespace {

constexpr double kYear = 365.25 / 36525;  // centuries
constexpr double kFrom = 0.27;            // 2027 January

enum class Theory { design, modern };

// The whole table of a span, as galilean-events makes it: the modern theory
// is made afresh for each table, so its cache of the slow parts is part of
// the work.
void table(benchmark::State& bench, Theory theory, double span) {
  galilean::AlmanacRequest request;
  request.from = kFrom;
  request.to = kFrom + span;
  request.spot.longitude = galilean::constants::kDefaultGrsLongitude;
  std::size_t events = 0;
  for (auto _ : bench) {
    const galilean::Almanac almanac =
        theory == Theory::modern ? galilean::buildAlmanac(galilean::ModernTheory(request.from, request.to), request)
                                 : galilean::buildAlmanac(galilean::DesignTheory{}, request);
    benchmark::DoNotOptimize(almanac.events.data());
    events = almanac.events.size();
  }
  bench.counters["events"] = static_cast<double>(events);
}
BENCHMARK_CAPTURE(table, yearModern, Theory::modern, kYear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(table, yearDesign, Theory::design, kYear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(table, centuryModern, Theory::modern, 100 * kYear)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(table, centuryDesign, Theory::design, 100 * kYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same year by frames one minute apart, each with its own ephemeris, all
// four moons, the flags compared with the frame before.
void yearByMinuteFrames(benchmark::State& bench) {
  const double step = 60 / galilean::constants::kSecondsPerCentury;
  for (auto _ : bench) {
    int changes = 0;
    bool previous[4][4] = {};
    for (double t = kFrom; t < kFrom + kYear; t += step) {
      const galilean::DesignSky sky = galilean::designSkyAt(t);
      const auto arguments = galilean::computeArguments(sky.emissionDays, sky.angles);
      const galilean::SatelliteFrames frames = galilean::satelliteFrames(sky.angles);
      for (int moon = 0; moon < 4; ++moon) {
        const galilean::SatellitePosition p = galilean::computeSatellite(arguments, moon, frames, false);
        for (int kind = 0; kind < 4; ++kind) {
          const bool now = galilean::phenomenonHolds(kind, p.seen, p.sun);
          changes += now != previous[kind][moon] ? 1 : 0;
          previous[kind][moon] = now;
        }
      }
    }
    benchmark::DoNotOptimize(changes);
    bench.counters["edges"] = changes;
  }
}
BENCHMARK(yearByMinuteFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
