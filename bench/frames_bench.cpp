// Speed of the animation's frames on the headless console, from a record that
// the start dialogue has prepared (1992 December 16, 0 h UT, north up):
//
//   plainFrame      the satellites, their phenomena, the eight dots and row 2
//   plainCycle      plainFrame, then the keyboard poll that finds nothing and
//                   the choice of the next frame, as the step loop runs them
//   fullFrame       Jupiter's ephemeris, the disc and the field frame, rows 3,
//                   4, 7-17, 27 and 28, then the plain frame it hands on to
//
// and the parts of a full redraw one by one.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/headless.h"
#include "control/animation_cycle.h"
#include "control/program_steps.h"
#include "control/record_steps.h"
#include "control_test_support.h"
#include "display/dots.h"
#include "display/picture.h"
#include "display/status_lines.h"

namespace {

using galilean::ProgramState;
using galilean::Step;

// Runs the start dialogue on the headless console with the typed increment and
// leaves the record ready for the first full-redraw frame. Afterwards no
// driver is set, so every poll finds no key and never ends the program.
void enterAnimation(ProgramState& state, const char* seconds, char orientation = 'n') {
  galilean::test::prepareState(state);
  galilean::test::Session session;
  session.state = &state;
  session.startDate("12,16,1992", "0", seconds, orientation);
  galilean::headless::setDriver(galilean::test::driveSession, &session);
  const Step next = galilean::startDialogue(state);
  galilean::headless::setDriver(nullptr, nullptr);
  if (next != Step::FullFrame || galilean::programEnding()) std::abort();
  // The first frames, so the phenomena are updated from here on.
  galilean::fullFrame(state);
  for (int i = 0; i < 4; ++i) {
    galilean::plainFrame(state);
    galilean::pollCommands(state);
  }
}

void plainFrame(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::plainFrame(state);
    benchmark::DoNotOptimize(state.moonDots);
  }
  bench.counters["frameCount"] = state.frameCount;
}
BENCHMARK(plainFrame);

void plainCycle(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::plainFrame(state);
    galilean::pollCommands(state);
    // Hold the instant within the redraw span so every frame stays plain.
    state.lastRedrawCenturies = state.centuries;
    benchmark::DoNotOptimize(galilean::chooseFrame(state));
  }
}
BENCHMARK(plainCycle);

// The full-redraw frame takes the step off and its plain frame adds it back,
// so the instant stays where it is from one iteration to the next.
void fullFrame(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::fullFrame(state);
    galilean::plainFrame(state);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(fullFrame);

// A full redraw after one zoom in: twice the strokes of the disc.
void fullFrameZoomed(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  state.scale *= 2;
  for (auto _ : bench) {
    galilean::fullFrame(state);
    galilean::plainFrame(state);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(fullFrameZoomed);

// --- the parts -----------------------------------------------------------------

void satellites(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::computeArguments(state);
    const galilean::SatelliteFrames frames = galilean::satelliteFrames(galilean::jovicentricAngles(state));
    for (std::int16_t moon = 0; moon < 4; ++moon) {
      state.currentMoon = moon;
      galilean::computeSatellite(state, frames);
      galilean::updatePhenomena(state);
    }
    benchmark::DoNotOptimize(state.phenomenonFlags);
  }
}
BENCHMARK(satellites);

void plotSatellites(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::plotSatellites(state);
    galilean::advanceDots(state);
    benchmark::DoNotOptimize(state.moonDots);
  }
}
BENCHMARK(plotSatellites);

void writeInstantLine(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::writeInstantLine(state);
    benchmark::DoNotOptimize(galilean::surface().cells.data());
  }
}
BENCHMARK(writeInstantLine);

void updateEphemeris(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::updateEphemeris(state);
    benchmark::DoNotOptimize(state.jupiterDistance);
  }
}
BENCHMARK(updateEphemeris);

void clearScreen(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::clearScreen();
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(clearScreen);

void drawJupiterDisc(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) benchmark::DoNotOptimize(galilean::drawJupiterDisc(state));
}
BENCHMARK(drawJupiterDisc);

void drawFieldFrame(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::drawFieldFrame(state);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(drawFieldFrame);

void writeSatelliteLines(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::writeSatelliteLines(state);
    benchmark::DoNotOptimize(galilean::surface().cells.data());
  }
}
BENCHMARK(writeSatelliteLines);

void writeKeyLegend(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    galilean::writeKeyLegend();
    benchmark::DoNotOptimize(galilean::surface().cells.data());
  }
}
BENCHMARK(writeKeyLegend);

// The grid's sixteen lines, drawn by the G key.
void drawGrid(benchmark::State& bench) {
  ProgramState state;
  enterAnimation(state, "3600");
  for (auto _ : bench) {
    state.gridOn = false;
    galilean::toggleGrid(state);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(drawGrid);

}  // namespace
