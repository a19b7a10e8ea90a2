// The options of galilean-events, one row of the table each: its name, the
// placeholder of its value, and the rule that reads the value.
#include "events_options.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "console/message_text.h"
#include "field_texts.h"

namespace galilean::events {

namespace {

// The words --moon and --kind take, by moon number and by toIndex(Kind).
constexpr std::string_view kMoonNames[] = {"io", "europa", "ganymede", "callisto"};
constexpr std::string_view kKindNames[] = {"occultation", "transit", "eclipse", "shadow", "spot"};
static_assert(std::size(kMoonNames) == kMoons && std::size(kKindNames) == kKinds);

struct FormatName {
  std::string_view name;
  Format format;
};
constexpr FormatName kFormatNames[] = {{"text", Format::Text}, {"csv", Format::Csv}, {"ics", Format::Ics}};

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

Reading readHelp(std::string_view, EventsOptions options) {
  options.help = true;
  return accepted(std::move(options));
}

Reading readFolder(std::string_view value, EventsOptions options) {
  if (value.empty()) return refused("--dir needs a folder");
  options.folder = std::string(value);
  return accepted(std::move(options));
}

Reading readFrom(std::string_view value, EventsOptions options) {
  if (lowered(value) == "now") {
    options.fromNow = true;
    return accepted(std::move(options));
  }
  Parsed<double> from = parseDate(value, DateForm::DayOrTime);
  if (!from.value) return refused(std::move(from.problem));
  options.fromNow = false;
  options.fromCenturies = *from.value;
  return accepted(std::move(options));
}

Reading readDays(std::string_view value, EventsOptions options) {
  const std::optional<double> days = numberValue(value);
  if (!days) return refused("--days " + inQuotes(value) + " is not a number");
  if (!(*days > 0) || *days > kMaxDays) {
    return refused("--days " + printable(value) + " is outside the span allowed (above 0, at most 36525 days)");
  }
  options.days = *days;
  return accepted(std::move(options));
}

Reading readMoons(std::string_view value, EventsOptions options) {
  Parsed<std::array<bool, kMoons>> moons = chooseNames(value, kMoonNames, "moon");
  if (!moons.value) return refused(std::move(moons.problem));
  options.moons = *moons.value;
  return accepted(std::move(options));
}

Reading readKinds(std::string_view value, EventsOptions options) {
  Parsed<std::array<bool, kKinds>> kinds = chooseNames(value, kKindNames, "kind");
  if (!kinds.value) return refused(std::move(kinds.problem));
  options.kinds = *kinds.value;
  return accepted(std::move(options));
}

Reading readFormat(std::string_view value, EventsOptions options) {
  const std::string word = lowered(value);
  for (const FormatName& format : kFormatNames) {
    if (word != format.name) continue;
    options.format = format.format;
    return accepted(std::move(options));
  }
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

struct OptionRule {
  std::string_view name;         // --name
  std::string_view alias;        // another spelling, or empty
  std::string_view placeholder;  // what the value stands for; empty: the option takes none
  Reading (*read)(std::string_view value, EventsOptions options);
};

// In the order of the synopsis; --help is named there on a line of its own.
constexpr OptionRule kOptions[] = {
    {"--dir", "", "DIR", readFolder},
    {"--from", "", "DATE", readFrom},
    {"--days", "", "N", readDays},
    {"--moon", "", "NAMES", readMoons},
    {"--kind", "", "KINDS", readKinds},
    {"--format", "", "text|csv|ics", readFormat},
    {"--site", "", "LAT,LON", readSite},
    {"--help", "-h", "", readHelp},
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
    if (options.help) break;
  }
  return accepted(std::move(options));
}

std::string optionsSynopsis() {
  std::string synopsis;
  for (const OptionRule& rule : kOptions) {
    if (rule.placeholder.empty()) continue;
    if (!synopsis.empty()) synopsis += ' ';
    synopsis += "[" + std::string(rule.name) + " " + std::string(rule.placeholder) + "]";
  }
  return synopsis;
}

}  // namespace galilean::events
