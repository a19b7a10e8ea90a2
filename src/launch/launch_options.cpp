#include "launch/launch_options.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "calendar/iso_instant.h"
#include "calendar/utc_clock.h"
#include "configuration/user_folder.h"
#include "text/decimal_number.h"
#include "text/message_text.h"

namespace galilean {

namespace {

// The value of an option written "--name VALUE" or "--name=VALUE": whether
// argv[i] is the option, and its value, moving i past a separate value.
// `missing` is set when the option stands last without its value.
bool optionValue(int argc, char** argv, int& i, std::string_view name, std::string_view& value, bool& missing) {
  const std::string_view argument = argv[i];
  missing = false;
  if (argument == name) {
    if (i + 1 >= argc) {
      missing = true;
      return true;
    }
    value = argv[++i];
    return true;
  }
  if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
    value = argument.substr(name.size() + 1);
    return true;
  }
  return false;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

LaunchOption readLaunchOption(int argc, char** argv, int& i, LaunchOptions& options, std::string& problem) {
  const std::string_view argument = argv[i];
  if (argument == "--mirror") {
    options.view.mirrored = true;
    return LaunchOption::Taken;
  }
  if (argument == "--live") {
    options.live = true;
    return LaunchOption::Taken;
  }
  if (argument == "--south") {
    options.south = true;
    return LaunchOption::Taken;
  }
  if (argument == "--user") {
    if (!options.folder.empty()) {
      problem = "--dir and --user both name the folder of the files: give one of them";
      return LaunchOption::Refused;
    }
    options.user = true;
    return LaunchOption::Taken;
  }
  std::string_view value;
  bool missing = false;
  if (optionValue(argc, argv, i, "--dir", value, missing)) {
    if (missing || value.empty()) {
      problem = "--dir needs a folder";
    } else if (!options.folder.empty()) {
      problem = "--dir given twice";
    } else if (options.user) {
      problem = "--dir and --user both name the folder of the files: give one of them";
    } else {
      options.folder = std::string(value);
      return LaunchOption::Taken;
    }
    return LaunchOption::Refused;
  }
  if (optionValue(argc, argv, i, "--at", value, missing)) {
    if (missing) {
      problem = "--at needs an instant: 2027-01-03T21:27:00Z, 2027-01-03T22:27+01:00 or now";
      return LaunchOption::Refused;
    }
    options.at = true;
    options.atNow = lowered(value) == "now";
    if (!options.atNow) {
      const std::optional<double> instant = parseIsoInstant(value);
      if (!instant) {
        problem = "--at \"" + printable(value) +
                  "\" is not an instant: give an ISO 8601 date and time with Z or an offset, from the years "
                  "0001 to 9999 (2027-01-03T21:27:00Z, 2027-01-03T22:27+01:00), or now";
        return LaunchOption::Refused;
      }
      options.atCenturies = *instant;
    }
    return LaunchOption::Taken;
  }
  if (optionValue(argc, argv, i, "--step", value, missing)) {
    const std::optional<double> seconds = missing ? std::nullopt : numberValue(value);
    if (!seconds) {
      problem = missing ? "--step needs the seconds of the sky a frame shows"
                        : "--step \"" + printable(value) + "\" is not a number of seconds";
      return LaunchOption::Refused;
    }
    options.step = true;
    options.stepSeconds = *seconds;
    return LaunchOption::Taken;
  }
  if (optionValue(argc, argv, i, "--theory", value, missing)) {
    const std::string word = lowered(value);
    if (!missing && word == "design") {
      options.theory = Theory::Design;
    } else if (!missing && word == "modern") {
      options.theory = Theory::Modern;
    } else {
      problem = missing ? "--theory needs a theory: modern or design"
                        : "--theory \"" + printable(value) + "\" is not a theory: give modern or design";
      return LaunchOption::Refused;
    }
    return LaunchOption::Taken;
  }
  return LaunchOption::NotShared;
}

RunStart runStartOf(const LaunchOptions& options) {
  RunStart start;
  start.direct = options.live || options.at || options.step || options.south;
  if (!start.direct) return start;
  start.centuries = options.at && !options.atNow ? options.atCenturies : clockCenturies();
  start.realTime = !options.step;
  start.stepCenturies = options.step ? options.stepSeconds / constants::kSecondsPerCentury : kRealTimeStepCenturies;
  start.southUp = options.south;
  return start;
}

bool enterConfigurationFolder(const LaunchOptions& options, std::string& note, std::string& problem) {
  std::string folder = options.folder;
  if (options.user) {
    UserFolder user;
    if (!prepareUserFolder(installedSampleFolder(), user, problem)) return false;
    note = user.note;
    folder = user.path;
  }
  if (folder.empty() || ::chdir(folder.c_str()) == 0) return true;
  problem = "cannot enter the folder " + printable(folder) + ": " + std::strerror(errno);
  return false;
}

bool enterConfigurationFolderSaying(const LaunchOptions& options, const char* program) {
  std::string note;
  std::string problem;
  if (!enterConfigurationFolder(options, note, problem)) {
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    return false;
  }
  if (!note.empty()) std::fprintf(stderr, "%s: %s\n", program, note.c_str());
  return true;
}

std::string_view launchOptionsHelp() {
  return R"(  --theory design|modern
                the theory the sky is computed with. design (the default):
                the program's own short theory, as it has always drawn the
                moons. modern: the sky as galilean-events lists it (the
                L1.2 moons, ERFA's Earth and time scales, each body at its
                own light time): the picture's phenomena begin and end
                within a second of the almanac's times, GRS Delta is 0 at
                its Red Spot transits, and the magnitudes of rows 3 and 4
                drop during mutual events.
  --dir DIR     the folder EYEPIECE.TXT, OBJFL.TXT and GRS.TXT are read
                from (default: the current folder).
  --user        read them from your own folder, $XDG_CONFIG_HOME/galilean
                (~/.config/galilean), made the first time from the sample
                files installed with the programs.
  --mirror      the view through a star diagonal: east and west exchanged
                (the moons and their shadows at -X about Jupiter's centre),
                and row 4 says "NORTH IS UP, MIRRORED" (or SOUTH). The text
                rows, the frame, the disc and the grid stay as they are.
  --live        open on the computer's clock, in real time, without the
                start dialogue: each frame shows the clock's own instant.
  --at INSTANT  open on INSTANT and follow real time from there: ISO 8601
                with Z or an offset (2027-01-03T21:27:00Z,
                2027-01-03T22:27+01:00), or now.
  --step SECONDS
                seconds of the sky a frame instead of real time (60: a
                minute a frame); with neither --live nor --at, from now.
  --south       the south pole at the top (as most telescopes show it).
                Any of --live, --at, --step and --south skips the start
                dialogue; Esc gives it, as always. From real time, F and S
                double and halve the pace of the sky (2, 4, ... times real
                time, or a half, a quarter...) and B reverses it, each from
                the instant shown: the picture goes on from where it is.
)";
}

}  // namespace galilean
