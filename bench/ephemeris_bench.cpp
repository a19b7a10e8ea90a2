// Speed of the astronomy of one frame: the satellite work every frame does
// (computeArguments, the view and Sun matrices, then computeSatellite and the
// phenomenon states for each of the four moons) and the ephemeris update of
// a full-redraw frame, as pure computations.
#include <benchmark/benchmark.h>

#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"
#include "satellites/satellite_positions.h"

namespace {

// One hour a frame, as an observer would animate it, from J2000.0.
constexpr double kStepCenturies = 3600.0 / 3155760000.0;

void satelliteFrame(benchmark::State& bench) {
  double centuries = 0.2;
  const galilean::JupiterPlace place = galilean::computeJupiterPlace(centuries);
  const galilean::JovicentricAngles angles = galilean::jovicentricAngles(place);
  for (auto _ : bench) {
    centuries += kStepCenturies;
    const auto arguments = galilean::computeArguments((centuries - place.lightTime) * 36525, angles);
    const galilean::SatelliteFrames frames = galilean::satelliteFrames(angles);
    for (int moon = 0; moon < 4; ++moon) {
      const galilean::SatellitePosition p = galilean::computeSatellite(arguments, moon, frames, false);
      auto flags = galilean::phenomenonStates(p.seen, p.sun);
      benchmark::DoNotOptimize(p.shadowY);
      benchmark::DoNotOptimize(flags);
    }
  }
}
BENCHMARK(satelliteFrame);

void ephemerisUpdate(benchmark::State& bench) {
  double centuries = 0.2;
  for (auto _ : bench) {
    centuries += kStepCenturies;
    const galilean::JupiterPlace place = galilean::computeJupiterPlace(centuries);
    benchmark::DoNotOptimize(place.jovSunLongitude);
    benchmark::DoNotOptimize(place.distanceMagnitude);
  }
}
BENCHMARK(ephemerisUpdate);

}  // namespace
