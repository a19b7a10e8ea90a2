// The animation's own frame at an instant, for comparing the almanac with
// what the program shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "almanac_test_support.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "control/program.h"
#include "control/program_steps.h"
#include "control/start_up_values.h"
#include "sky/state_dump_fields.h"
#include "state/program_state.h"

namespace galilean::test {

using FlagTable = std::array<std::array<std::int16_t, 4>, 4>;  // [kind][moon]

// The phenomenon flags the animation shows at instant t with a fresh
// ephemeris: a full-redraw frame entered at t (the start dialogue's view,
// north up), which continues as a plain frame at the same instant, past the
// first frames that leave the flags alone. The animation's own steps.
class AnimationFrame {
 public:
  AnimationFrame() : program_(std::make_unique<Program>()) {
    ProgramState& state = program_->state;
    setStartUpValues(state);
    state.centreX = 416;
    state.centreY = 240;
    state.aspect = 1;
    setGraphicsMode();
  }
  ~AnimationFrame() { resetConsole(); }
  AnimationFrame(const AnimationFrame&) = delete;
  AnimationFrame& operator=(const AnimationFrame&) = delete;

  const Program& at(double centuries) {
    ProgramState& state = program_->state;
    state.centuries = centuries;
    state.lastRedrawCenturies = centuries;
    state.stepCenturies = 60 * kSecond;
    state.frameCount = 2;
    runStep(*program_, runStep(*program_, Step::FullFrame));  // fullFrame, then its plain frame
    return *program_;
  }
  FlagTable flagsAt(double centuries) { return phenomenonFlags(at(centuries).sky); }
  const ProgramState& setup() const { return program_->state; }

 private:
  std::unique_ptr<Program> program_;
};

}  // namespace galilean::test
