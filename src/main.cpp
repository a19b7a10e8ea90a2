// Galilean: an animated view of Jupiter and its four large moons.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/standard_streams.h"
#include "text/message_text.h"
#include "control/start_up.h"
#include "galilean_version.h"
#include "launch/launch_options.h"
#include "state/animation_commands.h"

namespace {

constexpr const char* kUsageHead = R"(Usage: galilean [--dir DIR | --user] [--theory design|modern] [--mirror]
                [--live | --at INSTANT] [--step SECONDS] [--south] [--labels]
       galilean --help | --version

Shows Jupiter and its four large moons, animated, in a window. Start it in a
folder holding EYEPIECE.TXT, OBJFL.TXT and GRS.TXT, or give the folder with
--dir, or use your own with --user. The start dialogue asks for D (a start
date), J (convert a Julian Day) or Q (quit).
)";
// The window's own options, after the shared ones.
constexpr const char* kWindowOptionsHelp =
    R"(  --labels      name the moons over the picture: each moon's initial (I, E,
                G, C) beside its dot, and N, S, E, W at the field's edges,
                the way the picture is turned. They are drawn in the window
                only, over the program's own pixels, which stay as they are.
)";
constexpr const char* kUsageTail = R"(See galilean(1).
)";

// The animation's keys, from the table of its commands, as one sentence
// wrapped at 78 columns: "During the animation Esc gives a new date, B backs
// up, ... and any other key pauses."
std::string keysSentence() {
  std::string sentence = "During the animation";
  const auto& rows = galilean::kCommandRows;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    sentence += i == 0 ? " " : i + 1 == std::size(rows) ? ", and " : ", ";
    sentence += std::string(rows[i].keyName) + " " + std::string(rows[i].help);
  }
  sentence += ".";
  std::string wrapped;
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < sentence.size();) {
    std::size_t end = sentence.find(' ', at);
    if (end == std::string::npos) end = sentence.size();
    const std::string word = sentence.substr(at, end - at);
    if (wrapped.size() - lineStart + word.size() + 1 > 78 && wrapped.size() > lineStart) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (wrapped.size() > lineStart) {
      wrapped += ' ';
    }
    wrapped += word;
    at = end + 1;
  }
  return wrapped + "\n";
}

std::string usage() {
  return std::string(kUsageHead) + keysSentence() + "\nOptions:\n" + std::string(galilean::launchOptionsHelp()) +
         kWindowOptionsHelp + kUsageTail;
}

// The command line is read before anything else: --help and --version answer
// on standard output and end at once, without reading the configuration files
// or opening the window; the shared options choose the theory, the view and
// the start, --labels names the moons in the window; any other argument is a
// usage error. Returns the status to end with, or -1 to run the program.
int handleArguments(int argc, char** argv, galilean::LaunchOptions& options) {
  if (argc <= 1) return -1;
  const std::string_view first = argv[1];
  const bool known = first == "--help" || first == "--version";
  if (known && argc == 2) {
    if (first == "--help") {
      std::fputs(usage().c_str(), stdout);
    } else {
      std::printf("galilean %s\n", galilean::kVersion);
    }
    // A help text that could not be written (a full disc, a closed pipe) is
    // no success.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  const char* unexpected = known ? argv[2] : nullptr;
  for (int i = 1; i < argc && unexpected == nullptr; ++i) {
    std::string problem;
    switch (galilean::readLaunchOption(argc, argv, i, options, problem)) {
      case galilean::LaunchOption::Taken: break;
      case galilean::LaunchOption::Refused:
        std::fprintf(stderr, "galilean: %s\n%s", problem.c_str(), usage().c_str());
        return 2;
      case galilean::LaunchOption::NotShared:
        if (std::string_view(argv[i]) == "--labels") {
          options.view.labels = true;
        } else {
          unexpected = argv[i];
        }
        break;
    }
  }
  if (unexpected == nullptr) return -1;
  std::fprintf(stderr, "galilean: unexpected argument '%s'\n%s", galilean::printable(unexpected).c_str(),
               usage().c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  galilean::openClosedStandardStreams();
  galilean::LaunchOptions options;
  if (const int status = handleArguments(argc, argv, options); status >= 0) return status;
  static galilean::Program program;
  program.source.theory = options.theory;
  program.start = galilean::runStartOf(options);
  if (!galilean::enterConfigurationFolderSaying(options, "galilean")) return 2;
  galilean::startUp(program, options.view);
  galilean::closeConsole();
  return galilean::exitStatus();
}
