#include "launch/launch_options.h"

#include <cctype>

#include "console/message_text.h"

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
  std::string_view value;
  bool missing = false;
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
  --mirror      the view through a star diagonal: east and west exchanged
                (the moons and their shadows at -X about Jupiter's centre),
                and row 4 says "NORTH IS UP, MIRRORED" (or SOUTH). The text
                rows, the frame, the disc and the grid stay as they are.
)";
}

}  // namespace galilean
