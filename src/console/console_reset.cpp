// resetConsole: every part of the console back to its state at program
// start, so that tests and whole sessions run one after another in a
// single process do not see each other's screen, keys, files or ending.
#include "console/console.h"
#include "console/console_backend.h"
#include "console/console_harness.h"
#include "console/ending.h"
#include "console/keyboard.h"
#include "console/surface.h"

namespace galilean {

void resetConsole() {
  closeAll();
  resetSurface();
  resetPictureMarks();
  resetKeyboard();
  resetEnding();
  backend::reset();
}

}  // namespace galilean
