// The program's control hands on from step to step by returning the next
// step to a loop, never by nested calls, so the call depth stays the same for
// any number of frames and of new start dates.
#pragma once

#include "control/program.h"
#include "state/program_state.h"
#include "state/view_options.h"

namespace galilean {

enum class Step {
  StartDialogue,  // ask for the start instant, increment and orientation
  DirectStart,    // the start the run chose instead of the dialogue
  FullFrame,      // new ephemeris, picture redrawn, then a plain frame
  PlainFrame,     // advance the instant, move the dots, rewrite row 2
  PollCommands,   // one keystroke, one command
  ChooseFrame,    // full redraw when the instant has drifted far enough
  End,            // the program has ended (terminate, fatal error, window closed)
};

Step startDialogue(ProgramState& state);  // -> FullFrame, or End
// The start the run chose, in place of the dialogue: the screen switched to
// graphics and cleared, and the record set as the dialogue leaves it
// (Jupiter's centre, the calendar date of the instant, the step, the
// orientation, trails off, frameCount -1), then the animation with a full
// redraw. The run follows the clock when its start asks for real time.
Step directStart(Program& program);       // -> FullFrame
Step fullFrame(Program& program);         // -> PlainFrame
Step plainFrame(Program& program, const ViewOptions& view = {});  // -> PollCommands
Step pollCommands(Program& program);      // -> ChooseFrame, StartDialogue (Escape), or End
Step chooseFrame(ProgramState& state);    // -> FullFrame or PlainFrame

// Runs one step and gives the next; the view's options reach the steps that draw the sky.
Step runStep(Program& program, Step step, const ViewOptions& view = {});
// Runs steps from `first` until the program ends.
void runProgram(Program& program, Step first, const ViewOptions& view = {});

}  // namespace galilean
