// resetConsole: every part of the console back to its state at program
// start, so that tests and whole sessions run one after another in a
// single process do not see each other's screen, keys, files or ending.
#include "console/console_reset.h"

#include "console/console.h"
#include "console/console_inspection.h"
#include "console/ending.h"
#include "console/keyboard.h"
#include "console/surface.h"

namespace galilean {
namespace {

int resets = 0;

}  // namespace

int consoleResets() { return resets; }

void resetConsole() {
  closeAll();
  resetSurface();
  resetKeyboard();
  resetEnding();
  ++resets;  // the backend drops its driver state when it sees this change
}

}  // namespace galilean
