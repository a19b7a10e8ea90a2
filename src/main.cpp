// Galilean: an animated view of Jupiter and its four large moons.
#include <cstdio>
#include <string_view>

#include "console/console.h"
#include "console/standard_streams.h"
#include "control/start_up.h"
#include "galilean_version.h"
#include "state/program_state.h"
#include "state/view_options.h"

namespace {

constexpr const char* kUsage = R"(Usage: galilean [--mirror]
       galilean --help | --version

Shows Jupiter and its four large moons, animated, in a window. Start it in a
folder holding EYEPIECE.TXT, OBJFL.TXT and GRS.TXT. The start dialogue asks
for D (a start date), J (convert a Julian Day) or Q (quit); during the
animation Esc gives a new date, B backs up, F/S go faster/slower, Z/M zoom
in/out, T trails, R resets the scale, G the grid, E the eyepiece view, and any
other key pauses. --mirror shows the field as a star diagonal does, east and
west exchanged. See galilean(1).
)";

// The command line is read before anything else: --help and --version answer
// on standard output and end at once, without reading the configuration files
// or opening the window; --mirror chooses the mirrored view; any other
// argument is a usage error. Returns the status to end with, or -1 to run
// the program.
int handleArguments(int argc, char** argv, galilean::ViewOptions& view) {
  if (argc <= 1) return -1;
  const std::string_view first = argv[1];
  const bool known = first == "--help" || first == "--version";
  if (known && argc == 2) {
    if (first == "--help") {
      std::fputs(kUsage, stdout);
    } else {
      std::printf("galilean %s\n", galilean::kVersion);
    }
    // A help text that could not be written (a full disc, a closed pipe) is
    // no success.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  const char* unexpected = known ? argv[2] : nullptr;
  for (int i = 1; i < argc && unexpected == nullptr; ++i) {
    if (std::string_view(argv[i]) == "--mirror") {
      view.mirrored = true;
    } else {
      unexpected = argv[i];
    }
  }
  if (unexpected == nullptr) return -1;
  std::fprintf(stderr, "galilean: unexpected argument '%s'\n%s", unexpected, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  galilean::openClosedStandardStreams();
  galilean::ViewOptions view;
  if (const int status = handleArguments(argc, argv, view); status >= 0) return status;
  static galilean::ProgramState state;
  galilean::startUp(state, view);
  galilean::closeConsole();
  return galilean::exitStatus();
}
