// The command line of galilean-events.
#pragma once

#include <array>
#include <string>

#include "almanac/visibility.h"
#include "table_theory.h"

namespace galilean::events {

enum class Format { Text, Csv, Ics };

struct EventsOptions {
  bool help = false;
  std::string folder;           // empty: the current folder
  bool fromNow = true;          // --from now (the default)
  double fromCenturies = 0;     // otherwise the instant of --from
  double days = 7;
  std::array<bool, 4> moons{true, true, true, true};
  std::array<bool, 5> kinds{true, true, true, true, true};  // occultation, transit, eclipse, shadow, spot
  bool mutual = true;           // the moons' mutual events (--kind mutual)
  Format format = Format::Text;
  bool haveSite = false;
  double latitudeDegrees = 0;
  double longitudeDegrees = 0;  // east positive
  TableTheory theory = TableTheory::Modern;  // --theory modern (the default) or design
};

// The longest span a table may cover, days: a century.
inline constexpr double kMaxDays = 36525;

// parseOptions: the options of argv[1..argc-1]. False with `problem` set to
// one sentence naming what is wrong (the caller adds the usage line).
bool parseOptions(int argc, const char* const* argv, EventsOptions& options, std::string& problem);

// parseDate: "M,D,YYYY" or "M,D,YYYY,HH.MM" (UT clock number, as the main
// program's start dialogue takes it: 21.3 is 21 h 30 min). False with
// `problem` set when it does not parse or is not a date of years 1 to 9999.
bool parseDate(const std::string& text, double& centuries, std::string& problem);

// The help text.
extern const char* const kHelpText;

}  // namespace galilean::events
