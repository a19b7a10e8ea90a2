// Galilean: an animated view of Jupiter and its four large moons.
#include "console/console.h"
#include "console/standard_streams.h"
#include "control/program_state.h"
#include "control/start_up.h"

int main() {
  galilean::openClosedStandardStreams();
  static galilean::ProgramState state;
  galilean::startUp(state);
  galilean::closeConsole();
  return galilean::exitStatus();
}
