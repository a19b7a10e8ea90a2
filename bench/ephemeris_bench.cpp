// Speed of the astronomy of one frame: the satellite work every frame does
// (computeArguments, then computeSatellite and updatePhenomena for each of
// the four moons) and the ephemeris update of a full-redraw frame.
#include <benchmark/benchmark.h>

#include "control/start_up_values.h"
#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"
#include "satellites/satellite_positions.h"

namespace {

using galilean::ProgramState;

// One hour a frame, as an observer would animate it, from J2000.0.
constexpr double kStepCenturies = 3600.0 / 3155760000.0;

void satelliteFrame(benchmark::State& bench) {
  ProgramState state;
  galilean::setStartUpValues(state);
  state.centuries = 0.2;
  galilean::updateEphemeris(state);
  for (auto _ : bench) {
    state.centuries += kStepCenturies;
    state.emissionDays = (state.centuries - state.lightTime) * 36525;
    galilean::computeArguments(state);
    for (std::int16_t moon = 0; moon < 4; ++moon) {
      state.currentMoon = moon;
      galilean::computeSatellite(state);
      galilean::updatePhenomena(state);
    }
    benchmark::DoNotOptimize(state.shadowY);
    benchmark::DoNotOptimize(state.phenomenonFlags);
  }
}
BENCHMARK(satelliteFrame);

void ephemerisUpdate(benchmark::State& bench) {
  ProgramState state;
  galilean::setStartUpValues(state);
  state.centuries = 0.2;
  for (auto _ : bench) {
    state.centuries += kStepCenturies;
    galilean::updateEphemeris(state);
    benchmark::DoNotOptimize(state.jovSunLongitude);
    benchmark::DoNotOptimize(state.distanceMagnitude);
  }
}
BENCHMARK(ephemerisUpdate);

}  // namespace
