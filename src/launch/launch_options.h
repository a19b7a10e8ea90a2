// The command-line options both animation programs take (galilean and
// galilean-headless): how the run shows the sky and which theory computes
// it. Each program reads its own options besides these.
#pragma once

#include <string>
#include <string_view>

#include "sky/frame_sky.h"
#include "state/view_options.h"

namespace galilean {

struct LaunchOptions {
  ViewOptions view;
  Theory theory = Theory::Design;  // --theory design|modern
};

enum class LaunchOption {
  NotShared,  // not one of these options: the program's own, or an error
  Taken,      // read into the options
  Refused,    // one of these, with a bad or missing value: `problem` says why
};

// Reads the option at argv[i], with its value (the next argument, or after
// "="), when it is one of the shared options, and moves i to the last
// argument it took. A refusal's problem names the option and quotes the
// value (control bytes as \xHH).
[[nodiscard]] LaunchOption readLaunchOption(int argc, char** argv, int& i, LaunchOptions& options,
                                            std::string& problem);

// The lines of a --help text that describe the shared options, indented as
// the programs' help texts are.
std::string_view launchOptionsHelp();

}  // namespace galilean
