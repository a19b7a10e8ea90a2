// The options of galilean-events, one row of the table each: its name, the
// placeholder of its value, and the rule that reads the value.
#include "events_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "console/message_text.h"
#include "field_texts.h"

namespace galilean::events {

namespace {

// The words --moon and --kind take, by moon number and by toIndex(Kind);
// after the almanac's kinds, the moons' mutual events.
constexpr std::string_view kMoonNames[] = {"io", "europa", "ganymede", "callisto"};
constexpr std::string_view kKindNames[] = {"occultation", "transit", "eclipse", "shadow", "spot", "mutual"};
static_assert(std::size(kMoonNames) == kMoons && std::size(kKindNames) == kKinds + 1);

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
Parsed<std::array<bool, N>> chooseNames(std::string_view value, const std::string_view (&names)[N],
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

Parsed<std::array<bool, kMoons>> parseMoons(std::string_view value) { return chooseNames(value, kMoonNames, "moon"); }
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
  Reading (*read)(std::string_view value, EventsOptions options);
};

// In the order of the synopsis; --help is named there on a line of its own.
constexpr OptionRule kOptions[] = {
    {"--dir", "", "DIR", true, false, setField<&EventsOptions::folder, parseFolder>},
    {"--from", "", "DATE", true, false, readFrom},
    {"--days", "", "N", true, false, setField<&EventsOptions::days, parseDays>},
    {"--moon", "", "NAMES", true, false, setField<&EventsOptions::moons, parseMoons>},
    {"--kind", "", "KINDS", true, false, readKinds},
    {"--format", "", "text|csv|ics", true, false, setField<&EventsOptions::format, parseFormat>},
    {"--site", "", "LAT,LON", true, false, readSite},
    {"--observable", "", "", true, true, setFlag<&EventsOptions::observableOnly>},
    {"--min-altitude", "", "DEG", true, true, setField<&EventsOptions::lowestAltitudeDegrees, parseLowestAltitude>},
    {"--twilight", "", "DEG", true, true, setField<&EventsOptions::twilightDegrees, parseTwilight>},
    {"--local", "", "", true, false, setFlag<&EventsOptions::local>},
    {"--theory", "", "modern|design", true, false, setField<&EventsOptions::theory, parseTheory>},
    {"--help", "-h", "", false, false, setFlag<&EventsOptions::help>},
};
constexpr std::size_t kOptionCount = std::size(kOptions);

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

}  // namespace

Parsed<EventsOptions> parseOptions(std::span<const char* const> arguments) {
  EventsOptions options;
  std::array<bool, kOptionCount> seen{};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::size_t valueAt = std::string_view::npos;
    const OptionRule* rule = ruleFor(argument, valueAt);
    if (rule == nullptr) return refused("unknown argument " + inQuotes(argument));
    bool& given = seen[static_cast<std::size_t>(rule - kOptions)];
    if (given) return refused(std::string(rule->name) + " given twice");
    given = true;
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
    Reading next = rule->read(value, std::move(options));
    if (!next.value) return next;
    options = std::move(*next.value);
    if (options.help) return accepted(std::move(options));
  }
  for (std::size_t k = 0; k < kOptionCount; ++k)
    if (seen[k] && kOptions[k].needsSite && !options.haveSite)
      return refused(std::string(kOptions[k].name) + " needs --site");
  return accepted(std::move(options));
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
