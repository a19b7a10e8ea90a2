#include "control/program_steps.h"

#include "console/console.h"

namespace galilean {

Step runStep(Program& program, Step step, const ViewOptions& view) {
  switch (step) {
    case Step::StartDialogue:
      // A new start date leaves the clock: the dialogue's increment is a step a frame.
      program.realTime.following = false;
      setPollPurpose(PollPurpose::SteppedFrames);
      showPictureMarks({});  // no picture, nothing to name over it
      return startDialogue(program.state);
    case Step::DirectStart: return directStart(program);
    case Step::FullFrame: return fullFrame(program);
    case Step::PlainFrame: return plainFrame(program, view);
    case Step::PollCommands: return pollCommands(program);
    case Step::ChooseFrame: return chooseFrame(program.state);
    case Step::End: break;
  }
  return Step::End;
}

// Each step returns the next one here instead of calling it, so neither the
// number of frames nor of new start dates deepens the stack. The loop stops
// as soon as the program is ending (terminate, a fatal file error, the window
// closed, the headless script done).
void runProgram(Program& program, Step first, const ViewOptions& view) {
  Step step = first;
  while (step != Step::End && !programEnding()) step = runStep(program, step, view);
}

}  // namespace galilean
