// Speed of the animation's frames on the headless console, from a record that
// the start dialogue has prepared (1992 December 16, 0 h UT, north up), in
// the program's own theory and (the ...Modern ones) in the modern theory:
//
//   plainFrame      the sky of the instant (the satellites and their
//                   phenomena; the modern theory's whole sky), the eight dots
//                   and row 2
//   plainCycle      plainFrame, then the keyboard poll that finds nothing and
//                   the choice of the next frame, as the step loop runs them
//   fullFrame       Jupiter's ephemeris, the disc and the field frame, rows 3,
//                   4, 7-17, 27 and 28, then the plain frame it hands on to
//   lookAhead       in real time, the next second's frames looked at for the
//                   first that shows otherwise (how long the picture holds)
//
// and the parts of a frame one by one.
#include <benchmark/benchmark.h>

#include "calendar/utc_clock.h"
#include "console/console.h"
#include "headless/headless.h"
#include "control/animation_cycle.h"
#include "control/picture_hold.h"
#include "control/program_steps.h"
#include "control/real_time.h"
#include "control_test_support.h"
#include "display/dots.h"
#include "display/picture.h"
#include "display/status_lines.h"
#include "sky/design_sky.h"
#include "sky/modern_sky.h"

namespace {

using galilean::Program;
using galilean::ProgramState;
using galilean::Step;
using galilean::Theory;

// Runs the start dialogue on the headless console with the typed increment and
// leaves the record ready for the first full-redraw frame. Afterwards no
// driver is set, so every poll finds no key and never ends the program.
void enterAnimation(Program& program, const char* seconds, Theory theory = Theory::Design) {
  galilean::test::prepareState(program);
  program.source.theory = theory;
  galilean::test::Session session;
  session.program = &program;
  session.startDate("12,16,1992", "0", seconds, 'n');
  galilean::headless::setDriver(galilean::test::driveSession, &session);
  const Step next = galilean::startDialogue(program.state);
  galilean::headless::setDriver(nullptr, nullptr);
  if (next != Step::FullFrame || galilean::programEnding()) std::abort();
  // The first frames, so the phenomena are updated from here on.
  galilean::fullFrame(program);
  for (int i = 0; i < 4; ++i) {
    galilean::plainFrame(program);
    galilean::pollCommands(program);
  }
}

void plainFrame(benchmark::State& bench, Theory theory) {
  static Program program;
  enterAnimation(program, "3600", theory);
  for (auto _ : bench) {
    galilean::plainFrame(program);
    benchmark::DoNotOptimize(program.state.moonDots);
  }
  bench.counters["frameCount"] = program.state.frameCount;
}
BENCHMARK_CAPTURE(plainFrame, design, Theory::Design);
BENCHMARK_CAPTURE(plainFrame, modern, Theory::Modern);

void plainCycle(benchmark::State& bench, Theory theory) {
  static Program program;
  enterAnimation(program, "3600", theory);
  for (auto _ : bench) {
    galilean::plainFrame(program);
    galilean::pollCommands(program);
    // Hold the instant within the redraw span so every frame stays plain.
    program.state.lastRedrawCenturies = program.state.centuries;
    benchmark::DoNotOptimize(galilean::chooseFrame(program.state));
  }
}
BENCHMARK_CAPTURE(plainCycle, design, Theory::Design);
BENCHMARK_CAPTURE(plainCycle, modern, Theory::Modern);

// The full-redraw frame takes the step off and its plain frame adds it back,
// so the instant stays where it is from one iteration to the next.
void fullFrame(benchmark::State& bench, Theory theory) {
  static Program program;
  enterAnimation(program, "3600", theory);
  for (auto _ : bench) {
    galilean::fullFrame(program);
    galilean::plainFrame(program);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK_CAPTURE(fullFrame, design, Theory::Design);
BENCHMARK_CAPTURE(fullFrame, modern, Theory::Modern);

// A full redraw after one zoom in: twice the strokes of the disc.
void fullFrameZoomed(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  program.state.scale *= 2;
  for (auto _ : bench) {
    galilean::fullFrame(program);
    galilean::plainFrame(program);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(fullFrameZoomed);

// The look-ahead of a frame that follows the clock: the 60 frames of the
// next second, each the sky of its instant and its look, when none of them
// shows otherwise (counter holdSeconds: 1.001 when that is so). In real time
// it runs about once a second.
void lookAhead(benchmark::State& bench, Theory theory) {
  static Program program;
  enterAnimation(program, "0", theory);
  galilean::fixUtc({12, 16, 1992, 0, 0, 0, 0});
  galilean::followClockFrom(program.realTime, program.state.centuries, galilean::kRealTimeStepCenturies);
  program.state.stepCenturies = galilean::kRealTimeStepCenturies;
  for (int i = 0; i < 2; ++i) galilean::plainFrame(program);
  double seconds = 0;
  for (auto _ : bench) {
    galilean::forgetLookAhead(program.hold);
    seconds = galilean::pictureHoldSeconds(program, {});
    benchmark::DoNotOptimize(seconds);
  }
  bench.counters["holdSeconds"] = seconds;
  galilean::releaseUtc();
}
BENCHMARK_CAPTURE(lookAhead, design, Theory::Design);
BENCHMARK_CAPTURE(lookAhead, modern, Theory::Modern);

// --- the parts -----------------------------------------------------------------

// The sky of one frame: the design theory's satellites and states on the
// last redraw's ephemeris, the modern theory's whole sky (the slow parts
// interpolated from the cache, the moons, their light times, quantities and
// shadows, the mutual events' test).
void designSatellites(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    galilean::designSatellites(program.source.design, program.sky, program.state.centuries, false, true);
    benchmark::DoNotOptimize(program.sky);
  }
}
BENCHMARK(designSatellites);

void modernSky(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600", Theory::Modern);
  double centuries = program.state.centuries;
  for (auto _ : bench) {
    centuries += 60 / galilean::constants::kSecondsPerCentury;  // a minute a frame
    benchmark::DoNotOptimize(galilean::modernSky(program.source.modern, centuries, false));
  }
}
BENCHMARK(modernSky);

void plotSatellites(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    galilean::plotSatellites(program.state, program.sky);
    galilean::advanceDots(program.state);
    benchmark::DoNotOptimize(program.state.moonDots);
  }
}
BENCHMARK(plotSatellites);

void writeInstantLine(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    galilean::writeInstantLine(program.state, program.sky);
    benchmark::DoNotOptimize(galilean::surface().cells.data());
  }
}
BENCHMARK(writeInstantLine);

void designEphemeris(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    galilean::designEphemeris(program.source.design, program.sky, program.state.centuries);
    benchmark::DoNotOptimize(program.sky.jupiterDistance);
  }
}
BENCHMARK(designEphemeris);

void clearScreen(benchmark::State& bench) {
  for (auto _ : bench) {
    galilean::clearScreen();
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(clearScreen);

void drawJupiterDisc(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) benchmark::DoNotOptimize(galilean::drawJupiterDisc(program.state, program.sky.disc));
}
BENCHMARK(drawJupiterDisc);

void drawFieldFrame(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    galilean::drawFieldFrame(program.state);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(drawFieldFrame);

void writeSatelliteLines(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    galilean::writeSatelliteLines(program.state, program.sky);
    benchmark::DoNotOptimize(galilean::surface().cells.data());
  }
}
BENCHMARK(writeSatelliteLines);

void writeKeyLegend(benchmark::State& bench) {
  for (auto _ : bench) {
    galilean::writeKeyLegend();
    benchmark::DoNotOptimize(galilean::surface().cells.data());
  }
}
BENCHMARK(writeKeyLegend);

// The grid's sixteen lines, drawn by the G key.
void drawGrid(benchmark::State& bench) {
  static Program program;
  enterAnimation(program, "3600");
  for (auto _ : bench) {
    program.state.gridOn = false;
    galilean::toggleGrid(program);
    benchmark::DoNotOptimize(galilean::surface().pixels.data());
  }
}
BENCHMARK(drawGrid);

}  // namespace
