// The animation's own frame at an instant, for comparing the almanac with
// what the program shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "almanac_test_support.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "control/program_steps.h"
#include "control/start_up_values.h"
#include "state/program_state.h"

namespace galilean::test {

using FlagTable = std::array<std::array<std::int16_t, 4>, 4>;  // [kind][moon]

// The phenomenon flags the animation shows at instant t with a fresh
// ephemeris: a full-redraw frame entered at t (the start dialogue's view,
// north up), which continues as a plain frame at the same instant, past the
// first frames that leave the flags alone. The animation's own steps.
class AnimationFrame {
 public:
  AnimationFrame() : state_(std::make_unique<ProgramState>()) {
    setStartUpValues(*state_);
    state_->centreX = 416;
    state_->centreY = 240;
    state_->aspect = 1;
    setGraphicsMode();
  }
  ~AnimationFrame() { resetConsole(); }
  AnimationFrame(const AnimationFrame&) = delete;
  AnimationFrame& operator=(const AnimationFrame&) = delete;

  const ProgramState& at(double centuries) {
    state_->centuries = centuries;
    state_->lastRedrawCenturies = centuries;
    state_->stepCenturies = 60 * kSecond;
    state_->frameCount = 2;
    runStep(*state_, runStep(*state_, Step::FullFrame));  // fullFrame, then its plain frame
    return *state_;
  }
  FlagTable flagsAt(double centuries) { return at(centuries).phenomenonFlags; }
  const ProgramState& setup() const { return *state_; }

 private:
  std::unique_ptr<ProgramState> state_;
};

}  // namespace galilean::test
