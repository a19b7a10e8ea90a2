// The options of galilean-events, one row of the table each: its name, the
// placeholder of its value, and the rule that reads the value.
#include "events_options.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/message_text.h"
#include "field_texts.h"

namespace galilean::events {

namespace {

// The words --moon and --kind take: the body table's words of the moons, by
// moon number; the kinds by toIndex(Kind), the Red Spot's transit by the
// spot's word, and after the almanac's kinds the moons' mutual events.
constexpr std::array<std::string_view, kMoonCount> moonWords() {
  std::array<std::string_view, kMoonCount> words{};
  for (int m = 0; m < kMoonCount; ++m) words[m] = kMoonFacts[m].word;
  return words;
}
constexpr std::array<std::string_view, kMoonCount> kMoonNames = moonWords();
constexpr std::array<std::string_view, kKinds + 1> kKindNames = {"occultation", "transit", "eclipse",
                                                                  "shadow",      kRedSpot.word, "mutual"};
static_assert(toIndex(Kind::CentralMeridian) == 4, "the spot's word stands at the Red Spot's kind");

struct FormatName {
  std::string_view name;
  Format format;
};
constexpr FormatName kFormatNames[] = {{"text", Format::Text}, {"csv", Format::Csv}, {"ics", Format::Ics}};

inline constexpr double kHighestAltitude = 90;   // degrees: --min-altitude below the zenith
inline constexpr double kDeepestTwilight = 18;   // degrees: the Sun no darker below astronomical twilight
inline constexpr double kLowestLatitude = -90;   // degrees
inline constexpr double kHighestLatitude = 90;
inline constexpr double kLowestLongitude = -180;  // west longitudes may also be given east, up to 360
inline constexpr double kHighestLongitude = 360;

using Reading = Parsed<EventsOptions>;

// A comma-separated choice among `names`, or all, in either case: true for
// the names given, false for the rest.
template <std::size_t N>
Parsed<std::array<bool, N>> chooseNames(std::string_view value, const std::array<std::string_view, N>& names,
                                        std::string_view what) {
  std::array<bool, N> chosen{};
  const std::string words = lowered(value);
  for (const std::string_view word : splitCommas(words)) {
    bool known = false;
    for (std::size_t k = 0; k < N; ++k)
      if (word == names[k] || word == "all") chosen[k] = known = true;
    if (!known) {
      std::string list;
      for (const std::string_view name : names) list += std::string(name) + ", ";
      return refused("unknown " + std::string(what) + " " + inQuotes(word) + " (" + list + "or all)");
    }
  }
  return accepted(chosen);
}

// The readers of the table. A flag sets its field; a value is parsed by its
// own rule into its field, or refused with that rule's problem.
template <bool EventsOptions::*Field>
Reading setFlag(std::string_view, EventsOptions options) {
  options.*Field = true;
  return accepted(std::move(options));
}

template <auto Field, auto Parse>
Reading setField(std::string_view value, EventsOptions options) {
  auto parsed = Parse(value);
  if (!parsed.value) return refused(std::move(parsed.problem));
  options.*Field = std::move(*parsed.value);
  return accepted(std::move(options));
}

Parsed<std::string> parseFolder(std::string_view value) {
  if (value.empty()) return refused("--dir needs a folder");
  return accepted(std::string(value));
}

Reading readFrom(std::string_view value, EventsOptions options) {
  if (lowered(value) == "now") {
    options.fromNow = true;
    return accepted(std::move(options));
  }
  Parsed<double> from = isIsoForm(value) ? parseIsoInstant(value) : parseDate(value, DateForm::DayOrTime);
  if (!from.value) return refused(std::move(from.problem));
  options.fromNow = false;
  options.fromCenturies = *from.value;
  return accepted(std::move(options));
}

Parsed<double> parseDays(std::string_view value) {
  const std::optional<double> days = numberValue(value);
  if (!days) return refused("--days " + inQuotes(value) + " is not a number");
  if (!(*days > 0) || *days > kMaxDays) {
    return refused("--days " + printable(value) + " is outside the span allowed (above 0, at most 36525 days)");
  }
  return accepted(*days);
}

Parsed<MoonChoice> parseMoons(std::string_view value) { return chooseNames(value, kMoonNames, "moon"); }
Reading readKinds(std::string_view value, EventsOptions options) {
  Parsed<std::array<bool, kKinds + 1>> kinds = chooseNames(value, kKindNames, "kind");
  if (!kinds.value) return refused(std::move(kinds.problem));
  std::copy(kinds.value->begin(), kinds.value->begin() + kKinds, options.kinds.begin());
  options.mutual = kinds.value->back();
  return accepted(std::move(options));
}

Parsed<Format> parseFormat(std::string_view value) {
  const std::string word = lowered(value);
  for (const FormatName& format : kFormatNames)
    if (word == format.name) return accepted(format.format);
  return refused("unknown format " + inQuotes(value) + " (text, csv or ics)");
}

Reading readSite(std::string_view value, EventsOptions options) {
  const std::vector<std::string_view> parts = splitCommas(value);
  const std::optional<double> latitude = parts.size() == 2 ? numberValue(parts[0]) : std::nullopt;
  const std::optional<double> longitude = parts.size() == 2 ? numberValue(parts[1]) : std::nullopt;
  if (!latitude || !longitude) return refused("--site " + inQuotes(value) + " does not parse: give LAT,LON in degrees");
  if (*latitude < kLowestLatitude || *latitude > kHighestLatitude) {
    return refused("the latitude " + printable(parts[0]) + " is outside -90 to 90 degrees");
  }
  if (*longitude < kLowestLongitude || *longitude > kHighestLongitude) {
    return refused("the longitude " + printable(parts[1]) + " is outside -180 to 360 degrees");
  }
  options.haveSite = true;
  options.latitudeDegrees = *latitude;
  options.longitudeDegrees = *longitude;
  return accepted(std::move(options));
}

// A number of degrees from `lowest` to `highest`, both included, for `name`.
Parsed<double> degreesBetween(std::string_view value, std::string_view name, double lowest, double highest,
                              std::string_view range) {
  const std::optional<double> degrees = numberValue(value);
  if (!degrees) return refused(std::string(name) + " " + inQuotes(value) + " is not a number of degrees");
  if (!(*degrees >= lowest && *degrees <= highest)) {
    return refused(std::string(name) + " " + printable(value) + " is outside " + std::string(range) + " degrees");
  }
  return accepted(*degrees);
}

Parsed<double> parseLowestAltitude(std::string_view value) {
  return degreesBetween(value, "--min-altitude", 0, kHighestAltitude, "0 to 90");
}

Parsed<double> parseTwilight(std::string_view value) {
  return degreesBetween(value, "--twilight", 0, kDeepestTwilight, "0 to 18");
}

struct TheoryName {
  std::string_view name;
  TableTheory theory;
};
constexpr TheoryName kTheoryNames[] = {{"modern", TableTheory::Modern}, {"design", TableTheory::Design}};

Parsed<TableTheory> parseTheory(std::string_view value) {
  const std::string word = lowered(value);
  for (const TheoryName& theory : kTheoryNames)
    if (word == theory.name) return accepted(theory.theory);
  return refused("unknown theory " + inQuotes(value) + " (modern or design)");
}

struct OptionRule {
  std::string_view name;         // --name
  std::string_view alias;        // another spelling, or empty
  std::string_view placeholder;  // what the value stands for; empty: a flag, which takes none
  bool inSynopsis;               // named in the synopsis of the usage line
  bool needsSite;                // meaningful only with --site
  bool inSettings;               // may stand in the settings file
  std::string_view setting;      // what it sets: options that set the same thing exclude each other
  Reading (*read)(std::string_view value, EventsOptions options);
};

// In the order of the synopsis; --help is named there on a line of its own.
// --dir and --user both set the folder GRS.TXT is read from.
constexpr OptionRule kOptions[] = {
    {"--dir", "", "DIR", true, false, true, "folder", setField<&EventsOptions::folder, parseFolder>},
    {"--user", "", "", true, false, true, "folder", setFlag<&EventsOptions::user>},
    {"--no-config", "", "", true, false, false, "no-config", setFlag<&EventsOptions::noSettings>},
    {"--from", "", "DATE", true, false, true, "from", readFrom},
    {"--days", "", "N", true, false, true, "days", setField<&EventsOptions::days, parseDays>},
    {"--moon", "", "NAMES", true, false, true, "moon", setField<&EventsOptions::moons, parseMoons>},
    {"--kind", "", "KINDS", true, false, true, "kind", readKinds},
    {"--format", "", "text|csv|ics", true, false, true, "format", setField<&EventsOptions::format, parseFormat>},
    {"--site", "", "LAT,LON", true, false, true, "site", readSite},
    {"--observable", "", "", true, true, true, "observable", setFlag<&EventsOptions::observableOnly>},
    {"--min-altitude", "", "DEG", true, true, true, "min-altitude",
     setField<&EventsOptions::lowestAltitudeDegrees, parseLowestAltitude>},
    {"--twilight", "", "DEG", true, true, true, "twilight", setField<&EventsOptions::twilightDegrees, parseTwilight>},
    {"--local", "", "", true, false, true, "local", setFlag<&EventsOptions::local>},
    {"--theory", "", "modern|design", true, false, true, "theory", setField<&EventsOptions::theory, parseTheory>},
    {"--help", "-h", "", false, false, false, "help", setFlag<&EventsOptions::help>},
};

// The rule of an argument "--name", "--name=VALUE" or its alias, and where
// its value starts when it is joined by "="; nullptr for an unknown argument.
const OptionRule* ruleFor(std::string_view argument, std::size_t& valueAt) {
  for (const OptionRule& rule : kOptions) {
    valueAt = std::string_view::npos;
    if (argument == rule.name || (!rule.alias.empty() && argument == rule.alias)) return &rule;
    if (argument.starts_with(rule.name) && argument.size() > rule.name.size() && argument[rule.name.size()] == '=') {
      valueAt = rule.name.size() + 1;
      return &rule;
    }
  }
  return nullptr;
}

std::size_t indexOf(const OptionRule& rule) { return static_cast<std::size_t>(&rule - kOptions); }

// The name as the settings file writes it: without the leading dashes.
std::string_view bareName(const OptionRule& rule) { return rule.name.substr(2); }

// An option given earlier in the same place that sets what `rule` sets, or nullptr.
const GivenOption* earlierSetting(const GivenOptions& given, const OptionRule& rule) {
  for (const GivenOption& option : given.options)
    if (kOptions[option.rule].setting == rule.setting) return &option;
  return nullptr;
}

// Reads the value by the rule into a scratch record, for its problem.
std::string problemOf(const OptionRule& rule, std::string_view value, EventsOptions& scratch) {
  Reading next = rule.read(value, std::move(scratch));
  if (!next.value) return next.problem.empty() ? "refused" : next.problem;
  scratch = std::move(*next.value);
  return {};
}

// A line of the settings file without its comment, its line end and the
// blanks around it: "#" at the start or after a blank begins a comment.
std::string_view settingText(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
      line = line.substr(0, at);
      break;
    }
  }
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = line.find_last_not_of(" \t");
  return line.substr(first, last - first + 1);
}

}  // namespace

Parsed<GivenOptions> readArguments(std::span<const char* const> arguments) {
  GivenOptions given;
  EventsOptions scratch;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::size_t valueAt = std::string_view::npos;
    const OptionRule* rule = ruleFor(argument, valueAt);
    if (rule == nullptr) return refused("unknown argument " + inQuotes(argument));
    if (const GivenOption* earlier = earlierSetting(given, *rule)) {
      if (earlier->rule == indexOf(*rule)) return refused(std::string(rule->name) + " given twice");
      return refused(std::string(kOptions[earlier->rule].name) + " and " + std::string(rule->name) +
                     " both name the folder of GRS.TXT: give one");
    }
    std::string_view value;
    if (rule->placeholder.empty()) {
      if (valueAt != std::string_view::npos) return refused(std::string(rule->name) + " takes no value");
    } else if (valueAt != std::string_view::npos) {
      value = argument.substr(valueAt);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      return refused(std::string(rule->name) + " needs a value");
    }
    if (std::string problem = problemOf(*rule, value, scratch); !problem.empty()) return refused(std::move(problem));
    given.options.push_back(GivenOption{indexOf(*rule), std::string(value), 0});
    given.noSettings = scratch.noSettings;
    if (scratch.help) {
      given.help = true;
      break;
    }
  }
  return accepted(std::move(given));
}

Parsed<GivenOptions> readSettings(std::string_view text, std::string_view fileName) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  GivenOptions given;
  EventsOptions scratch;
  int number = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = settingText(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++number;
    if (line.empty()) continue;
    const std::string where = std::string(fileName) + " line " + std::to_string(number) + ": ";
    if (line.front() == '-') {
      const std::size_t bare = std::min(line.size(), line.find_first_not_of('-'));
      return refused(where + "write the option without its dashes (" + inQuotes(line.substr(bare)) + ")");
    }
    const std::size_t nameEnd = line.find_first_of(" \t=");
    const std::string_view name = line.substr(0, nameEnd);
    std::string_view value;
    bool haveValue = false;
    if (nameEnd != std::string_view::npos) {
      haveValue = true;
      value = line.substr(nameEnd + 1);
      if (line[nameEnd] != '=') value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t")));
    }
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : kOptions)
      if (bareName(candidate) == name) rule = &candidate;
    if (rule == nullptr) {
      return refused(where + "unknown setting " + inQuotes(name) +
                     " (an option of the command line without its dashes, as site 52.37,4.90)");
    }
    if (!rule->inSettings) return refused(where + std::string(name) + " has no place in the settings file");
    if (const GivenOption* earlier = earlierSetting(given, *rule)) {
      const std::string first = " (line " + std::to_string(earlier->line) + ")";
      if (earlier->rule == indexOf(*rule)) return refused(where + std::string(name) + " given twice" + first);
      return refused(where + std::string(bareName(kOptions[earlier->rule])) + first + " and " + std::string(name) +
                     " both name the folder of GRS.TXT: give one");
    }
    if (rule->placeholder.empty() && haveValue) return refused(where + std::string(name) + " takes no value");
    if (!rule->placeholder.empty() && !haveValue) return refused(where + std::string(name) + " needs a value");
    if (std::string problem = problemOf(*rule, value, scratch); !problem.empty()) {
      // The rules name their option as the command line writes it.
      if (std::string_view(problem).starts_with(rule->name)) problem.erase(0, 2);
      return refused(where + problem);
    }
    given.options.push_back(GivenOption{indexOf(*rule), std::string(value), number});
  }
  return accepted(std::move(given));
}

CombinedOptions combineOptions(const GivenOptions& commandLine, const GivenOptions* settings,
                               std::string_view fileName) {
  EventsOptions options;
  std::vector<const GivenOption*> applied;
  auto apply = [&](const GivenOption& option) {
    Reading next = kOptions[option.rule].read(option.value, std::move(options));
    options = std::move(*next.value);  // read once already: it takes its value
    applied.push_back(&option);
  };
  if (settings != nullptr) {
    for (const GivenOption& option : settings->options) {
      if (earlierSetting(commandLine, kOptions[option.rule]) != nullptr) continue;  // the command line wins
      apply(option);
      options.fromSettings.emplace_back(bareName(kOptions[option.rule]));
    }
  }
  for (const GivenOption& option : commandLine.options) apply(option);
  if (options.help) return CombinedOptions{accepted(std::move(options)), false};
  for (const GivenOption* option : applied) {
    const OptionRule& rule = kOptions[option->rule];
    if (!rule.needsSite || options.haveSite) continue;
    if (option->line == 0) return CombinedOptions{refused(std::string(rule.name) + " needs --site"), false};
    return CombinedOptions{refused(std::string(fileName) + " line " + std::to_string(option->line) + ": " +
                                   std::string(bareName(rule)) + " needs a site: a line site LAT,LON, or --site"),
                           true};
  }
  return CombinedOptions{accepted(std::move(options)), false};
}

Parsed<EventsOptions> parseOptions(std::span<const char* const> arguments) {
  Parsed<GivenOptions> given = readArguments(arguments);
  if (!given.value) return refused(std::move(given.problem));
  return combineOptions(*given.value, nullptr, "").parsed;
}

std::string optionsSynopsis() {
  std::string synopsis;
  for (const OptionRule& rule : kOptions) {
    if (!rule.inSynopsis) continue;
    if (!synopsis.empty()) synopsis += ' ';
    synopsis += '[';
    synopsis += rule.name;
    if (!rule.placeholder.empty()) {
      synopsis += ' ';
      synopsis += rule.placeholder;
    }
    synopsis += ']';
  }
  return synopsis;
}

}  // namespace galilean::events
