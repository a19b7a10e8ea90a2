#include "control/start_up.h"

#include "configuration/configuration.h"
#include "console/console.h"
#include "control/program_steps.h"

namespace galilean {

// Constants and tables first, then the three files, all before the screen is
// switched to graphics, so a missing or short file ends the program with its
// message before any window opens. The start dialogue then leads into the
// animation; the step loop returns once the program is ending.
void startUp(Program& program, const ViewOptions& view) {
  setStartUpValues(program.state);
  program.sky.theory = program.source.theory;
  setViewOptionValues(program.state, view);
  readConfiguration(program.state);
  if (programEnding()) return;
  runProgram(program, program.start.direct ? Step::DirectStart : Step::StartDialogue, view);
}

}  // namespace galilean
