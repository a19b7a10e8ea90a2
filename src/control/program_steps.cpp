#include "control/program_steps.h"

#include "console/console.h"

namespace galilean {

Step runStep(ProgramState& state, Step step, const ViewOptions& view) {
  switch (step) {
    case Step::StartDialogue: return startDialogue(state);
    case Step::FullFrame: return fullFrame(state);
    case Step::PlainFrame: return plainFrame(state, view);
    case Step::PollCommands: return pollCommands(state);
    case Step::ChooseFrame: return chooseFrame(state);
    case Step::End: break;
  }
  return Step::End;
}

// Each step returns the next one here instead of calling it, so neither the
// number of frames nor of new start dates deepens the stack. The loop stops
// as soon as the program is ending (terminate, a fatal file error, the window
// closed, the headless script done).
void runProgram(ProgramState& state, Step first, const ViewOptions& view) {
  Step step = first;
  while (step != Step::End && !programEnding()) step = runStep(state, step, view);
}

}  // namespace galilean
