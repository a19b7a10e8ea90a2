// The command line of galilean-events: a table of options, each read by its
// own rule into EventsOptions.
#pragma once

#include <array>
#include <span>
#include <string>

#include "almanac/event_types.h"
#include "parsed.h"
#include "table_theory.h"

namespace galilean::events {

enum class Format { Text, Csv, Ics };

struct EventsOptions {
  bool help = false;
  std::string folder;           // empty: the current folder
  bool fromNow = true;          // --from now (the default)
  double fromCenturies = 0;     // otherwise the instant of --from
  double days = 7;
  std::array<bool, kMoons> moons{true, true, true, true};        // by moon number
  std::array<bool, kKinds> kinds{true, true, true, true, true};  // by toIndex(Kind)
  bool mutual = true;                                            // the moons' mutual events (--kind mutual)
  Format format = Format::Text;
  bool haveSite = false;
  double latitudeDegrees = 0;
  double longitudeDegrees = 0;  // east positive
  // Planning a night at the site:
  bool observableOnly = false;      // --observable: list only what can be seen
  double lowestAltitudeDegrees = 0; // --min-altitude: Jupiter higher than this
  double twilightDegrees = 6;       // --twilight: the Sun at least this far down
  bool local = false;               // --local: times in the computer's time zone
  TableTheory theory = TableTheory::Modern;  // --theory modern (the default) or design
};

// The longest span a table may cover, days: a century.
inline constexpr double kMaxDays = 36525;

// parseOptions: the options of `arguments` (argv[1..argc-1]), each at most
// once, as --name VALUE or --name=VALUE (a flag as --name alone); --help (or
// -h) ends the reading there. Refused with one sentence naming what is wrong
// (the caller adds the usage line), also for an option that needs --site
// given without it.
[[nodiscard]] Parsed<EventsOptions> parseOptions(std::span<const char* const> arguments);

// The options in brief, "[--dir DIR] [--from DATE] ... [--local]", for the
// usage line.
[[nodiscard]] std::string optionsSynopsis();

// The text of --help.
[[nodiscard]] std::string helpText();

}  // namespace galilean::events
