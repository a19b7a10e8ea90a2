// The command-line options both animation programs take (galilean and
// galilean-headless): how the run shows the sky, which theory computes it,
// and where the animation starts. Each program reads its own options besides
// these.
#pragma once

#include <string>
#include <string_view>

#include "control/real_time.h"
#include "sky/frame_sky.h"
#include "state/view_options.h"

namespace galilean {

struct LaunchOptions {
  ViewOptions view;                // --mirror
  Theory theory = Theory::Design;  // --theory design|modern
  // Where the animation starts, without the start dialogue: --live (now, in
  // real time), --at INSTANT (that instant, in real time), --step SECONDS
  // (seconds of the sky a frame instead of real time), --south (south up).
  // Any of them skips the dialogue; without them the run starts with it.
  bool live = false;
  bool at = false;
  bool atNow = false;         // --at now
  double atCenturies = 0;     // --at INSTANT
  bool step = false;
  double stepSeconds = 0;
  bool south = false;
  // Where the configuration files are read: --dir DIR, or --user (the
  // user's own folder, made from the installed samples the first time);
  // the current folder without either.
  std::string folder;
  bool user = false;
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

// The start the options ask for, read once all of them are: the dialogue
// when none of --live, --at, --step and --south is given; otherwise the
// instant (--at's, or the clock's now: the computer's, or galilean-headless's
// --now), real time unless --step is given, and the orientation.
[[nodiscard]] RunStart runStartOf(const LaunchOptions& options);

// Enters the folder the configuration files are read from: --user's (made
// the first time from the samples installed with the programs: `note` is
// then the line for standard error that says so) or --dir's; nothing
// without either. False, with the problem in one sentence, when the folder
// cannot be made or entered.
[[nodiscard]] bool enterConfigurationFolder(const LaunchOptions& options, std::string& note, std::string& problem);

// The same for a program's main: the note or the problem goes to standard
// error behind "<program>: ".
[[nodiscard]] bool enterConfigurationFolderSaying(const LaunchOptions& options, const char* program);

// The lines of a --help text that describe the shared options, indented as
// the programs' help texts are.
std::string_view launchOptionsHelp();

}  // namespace galilean
