// The modern ephemeris per instant: one moon's quantity for one kind with the
// slow parts cached and computed in full, the parts themselves, and the
// evaluations a year's search of every event needs (about 20,000 of the
// moons' quantities and 3,000 of the central meridian, in time order).

#include <benchmark/benchmark.h>

#include "modern_ephemeris/earth_and_jupiter.h"
#include "modern_ephemeris/jupiter_as_seen.h"
#include "modern_ephemeris/moon_orbits.h"
#include "modern_ephemeris/phenomena_geometry.h"

namespace galilean::modern {
namespace {

constexpr double kStart = 9497.0;  // 2026 January 1, UTC days from J2000.0

void quantityCached(benchmark::State& state) {
  SlowPartsCache cache;
  const auto kind = Phenomenon(state.range(0));
  double t = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(phenomenonQuantity(cache, 2, kind, t));
    t += 1.0 / 1440.0;  // a minute on: a search moving through time
  }
}
BENCHMARK(quantityCached)->DenseRange(0, 3);

void quantityUncached(benchmark::State& state) {
  SlowPartsCache cache;
  cache.nodeDays = 0.0;
  double t = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(phenomenonQuantity(cache, 2, Phenomenon::eclipse, t));
    t += 1.0 / 1440.0;
  }
}
BENCHMARK(quantityUncached);

void conjunctionAngleCached(benchmark::State& state) {
  SlowPartsCache cache;
  double t = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(conjunctionAngle(cache, 0, Phenomenon::occultation, t));
    t += 1.0 / 24.0;
  }
}
BENCHMARK(conjunctionAngleCached);

void centralMeridianCached(benchmark::State& state) {
  SlowPartsCache cache;
  double t = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(centralMeridianII(cache, t));
    t += 1.0 / 1440.0;
  }
}
BENCHMARK(centralMeridianCached);

void slowPartsInFull(benchmark::State& state) {
  double t = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(slowPartsAt(t));
    t += 0.37;
  }
}
BENCHMARK(slowPartsInFull);

void moonSeries(benchmark::State& state) {
  double t = kStart;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moonJovicentric(3, t));
    t += 0.01;
  }
}
BENCHMARK(moonSeries);

// A year's worth of evaluations in time order, for `years` years.
void evaluationsOfYears(benchmark::State& state) {
  const int years = int(state.range(0));
  constexpr int kMoonEvaluations = 20000;
  constexpr int kMeridianEvaluations = 3000;
  for (auto _ : state) {
    SlowPartsCache cache;
    double sum = 0.0;
    for (int y = 0; y < years; ++y) {
      const double from = kStart + 365.25 * y;
      for (int i = 0; i < kMoonEvaluations; ++i)
        sum += phenomenonQuantity(cache, i % 4, Phenomenon((i / 4) % 4), from + 365.25 * i / kMoonEvaluations);
      for (int i = 0; i < kMeridianEvaluations; ++i) sum += centralMeridianII(cache, from + 365.25 * i / kMeridianEvaluations);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(evaluationsOfYears)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galilean::modern
