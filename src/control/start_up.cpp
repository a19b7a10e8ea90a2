#include "control/start_up.h"

#include "configuration/configuration.h"
#include "console/console.h"
#include "control/program_steps.h"

namespace galilean {

// Constants and tables first, then the three files, all before the screen is
// switched to graphics, so a missing or short file ends the program with its
// message before any window opens. The start dialogue then leads into the
// animation; the step loop returns once the program is ending.
void startUp(ProgramState& state, const ViewOptions& view) {
  setStartUpValues(state);
  setViewOptionValues(state, view);
  readConfiguration(state);
  if (programEnding()) return;
  runProgram(state, Step::StartDialogue, view);
}

}  // namespace galilean
