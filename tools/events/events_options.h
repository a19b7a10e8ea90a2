// The command line of galilean-events and its kept settings: a table of
// options, each read by its own rule into EventsOptions, from the command
// line and from the lines of galilean-events.conf, the command line winning.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/event_types.h"
#include "parsed.h"
#include "table_theory.h"

namespace galilean::events {

enum class Format { Text, Csv, Ics };

struct EventsOptions {
  bool help = false;
  std::string folder;           // empty: the current folder
  bool user = false;            // --user: GRS.TXT from the user's folder
  bool noSettings = false;      // --no-config: galilean-events.conf is not read
  bool fromNow = true;          // --from now (the default)
  double fromCenturies = 0;     // otherwise the instant of --from
  double days = 7;
  MoonChoice moons = everyMoon();                                // by moon number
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
  // The settings that came from galilean-events.conf, by name, in its order
  // (those the command line gave too are not among them).
  std::vector<std::string> fromSettings;
};

// The longest span a table may cover, days: a century.
inline constexpr double kMaxDays = 36525;

// The file of kept settings, in the user's folder.
inline constexpr std::string_view kSettingsFileName = "galilean-events.conf";

// One option as given, its value as text: where the table has it (an index
// of the table), and the line of the settings file (0: the command line).
struct GivenOption {
  std::size_t rule = 0;
  std::string value;
  int line = 0;
};

// The options given in one place, each read and checked but not yet put
// together with the other place's.
struct GivenOptions {
  std::vector<GivenOption> options;
  bool help = false;        // --help: the reading ended there
  bool noSettings = false;  // --no-config
};

// readArguments: the options of `arguments` (argv[1..argc-1]), each at most
// once, as --name VALUE or --name=VALUE (a flag as --name alone); --help (or
// -h) ends the reading there. --dir and --user name the same folder, so only
// one of them may be given. Refused with one sentence naming what is wrong
// (the caller adds the usage line).
[[nodiscard]] Parsed<GivenOptions> readArguments(std::span<const char* const> arguments);

// readSettings: the lines of galilean-events.conf, `text`, named `fileName`
// in messages. One option a line, as on the command line without its leading
// dashes, its value after a blank or "=" (site 52.37,4.90; local;
// min-altitude 15); blank lines are skipped, and "#" at the start of a line
// or after a blank begins a comment. A UTF-8 byte-order mark at the start and
// CR before a line end are dropped. Every option may stand there once but
// --help and --no-config. Refused with one sentence that starts with
// "FILE line N: ".
[[nodiscard]] Parsed<GivenOptions> readSettings(std::string_view text, std::string_view fileName);

// What combineOptions gives, and for a refusal whose place is at fault.
struct CombinedOptions {
  Parsed<EventsOptions> parsed;
  bool settingsAtFault = false;  // a line of the settings file, not the command line
};

// combineOptions: the options of the command line, over those of the
// settings file (nullptr: none) for whatever the command line does not give
// (--dir and --user counting as one), with fromSettings naming what the file
// gave. Refused when an option that needs a site has none from either place.
[[nodiscard]] CombinedOptions combineOptions(const GivenOptions& commandLine, const GivenOptions* settings,
                                             std::string_view fileName);

// parseOptions: the command line alone, read and combined; refused as
// readArguments and combineOptions refuse it.
[[nodiscard]] Parsed<EventsOptions> parseOptions(std::span<const char* const> arguments);

// The options in brief, "[--dir DIR] [--from DATE] ... [--local]", for the
// usage line.
[[nodiscard]] std::string optionsSynopsis();

// The text of --help.
[[nodiscard]] std::string helpText();

}  // namespace galilean::events
