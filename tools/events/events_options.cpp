#include "events_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calendar/clock_numbers.h"
#include "utc_text.h"

namespace galilean::events {

const char* const kHelpText = R"(Usage: galilean-events [--dir DIR] [--from DATE] [--days N] [--moon NAMES]
                       [--kind KINDS] [--format text|csv|ics] [--site LAT,LON]
                       [--theory modern|design]
       galilean-events --help

Lists the phenomena of Jupiter's four large moons (occultations, transits,
eclipses, shadow transits) and the Great Red Spot's transits of the central
meridian for a span of days, to the second, from a modern ephemeris (the
default) or from the short theory that Galilean animates, and the moons'
mutual events.

  --dir DIR       the folder with GRS.TXT (default: the current folder)
  --from DATE     the start of the span: M,D,YYYY or M,D,YYYY,HH.MM (UTC, the
                  time as a clock number: 21.3 is 21 h 30 min), or now (the
                  default, from the computer's clock)
  --days N        the length of the span in days, above 0 and at most 36525
                  (default 7)
  --moon NAMES    the moons, separated by commas: io, europa, ganymede,
                  callisto, or all (default)
  --kind KINDS    the kinds, separated by commas: occultation, transit,
                  eclipse, shadow (shadow transit), spot (the Red Spot on
                  the central meridian), mutual (the moons' mutual events),
                  or all (default)
  --format F      text (default): a table for the eyepiece; csv: the header
                  utc,body,event,edge,observable (and altitude with --site),
                  with mutual events also maximum,end,penumbra_begins,
                  penumbra_end,drop,drop_mag,distance_km,distance_ratio,
                  kind_detail; ics: an iCalendar file, one event per
                  phenomenon, per mutual event and per Red Spot transit
  --site LAT,LON  the observer's latitude and east longitude in degrees (west
                  negative): each event is then observable only with Jupiter
                  above the horizon and the Sun at least 6 degrees below it,
                  and Jupiter's altitude is given
  --theory T      modern (the default): IMCCE's L1.2 theory of the moons,
                  VSOP87 Jupiter, the Earth and the time scales of ERFA
                  (leap seconds, Delta T), the IAU's pole and System II;
                  times in UTC (UT before 1960), each the moon's centre at
                  the limb, at the edge of Jupiter's shadow (a point Sun:
                  half light), or the centre of its shadow at the limb.
                  design: the program's own short theory, the table that
                  agrees with the animation frame by frame. It is not the
                  sky: its time is UT without Delta T (a minute late), its
                  moons lie in Jupiter's equator, and over 2008-2030 its
                  edges are off by up to 5.1 minutes for Io, 15 for Europa,
                  47 for Ganymede and 150 for Callisto; near Jupiter's
                  solstices it lists Callisto events that do not happen and
                  misses others

A phenomenon in progress at the start of the span is listed with its real
start, and one in progress at its end with its real end. An eclipse that
begins or ends while the moon is behind Jupiter (and a disappearance behind
Jupiter while the moon is eclipsed) is listed, marked as not observable.

Mutual events ("Europa occults Io", "Ganymede eclipses Callisto", seasons
every six years) come from the modern ephemeris (the L1.2 moons) and are
listed at their first contact, with the maximum (the least distance of the
centres), the last contact (for an eclipse, of the umbra), the drop in the two
moons' combined light at the maximum in magnitudes, and the kind: partial,
annular, total or penumbral (the penumbra's contacts then). An event involving
a moon given with --moon is listed; one whose dimmed moon is behind Jupiter or
in its shadow is marked not observable, and with --site the sky is that of
the maximum.

GRS.TXT holds the Red Spot's System II longitude in degrees, and may hold two
more fields: its drift in degrees per 30 days and the date of the
measurement, M,D,YYYY (for example 88,1.2,11,1,2026).

Exit status: 0 the table was written; 1 GRS.TXT is missing or short (File not
found / Input past end of file); 2 a bad option or a bad field of GRS.TXT.
Output goes to standard output only, and only when it is complete.
)";

namespace {

std::vector<std::string> splitCommas(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A whole field that is a finite decimal number (no blanks, nothing after it).
bool numberField(const std::string& text, double& value) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

bool wholeNumberField(const std::string& text, double& value) {
  return numberField(text, value) && value == std::floor(value);
}

bool leapYear(double year, bool gregorian) {
  const long y = static_cast<long>(year);
  if (!gregorian) return y % 4 == 0;
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(double month, double year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int m = static_cast<int>(month);
  if (m == 2 && leapYear(year, year > 1582)) return 29;
  return kDays[m - 1];
}

// "HH.MM": hours 0 to 23, then optionally a point and one or two digits of
// minutes (0 to 59; one digit is tens, as the start dialogue reads 21.3).
bool clockField(const std::string& text, double& clock) {
  const std::size_t point = text.find('.');
  const std::string hours = text.substr(0, point);
  const std::string minutes = point == std::string::npos ? "" : text.substr(point + 1);
  auto digits = [](const std::string& s) {
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  if (hours.empty() || hours.size() > 2 || !digits(hours) || minutes.size() > 2 || !digits(minutes)) return false;
  if (point != std::string::npos && minutes.empty()) return false;
  const int h = std::atoi(hours.c_str());
  const int m = minutes.empty() ? 0 : std::atoi((minutes + std::string(2 - minutes.size(), '0')).c_str());
  if (h > 23 || m > 59) return false;
  clock = h + m / 100.0;
  return true;
}

// A comma-separated choice among `names` (or all), in either case: sets
// `chosen` for the names given and clears the rest.
template <std::size_t N>
bool chooseNames(const std::string& value, const std::array<const char*, N>& names, std::array<bool, N>& chosen,
                 const char* what, std::string& problem) {
  chosen.fill(false);
  for (const std::string& name : splitCommas(lowered(value))) {
    bool known = false;
    for (std::size_t k = 0; k < N; ++k)
      if (name == names[k] || name == "all") chosen[k] = known = true;
    if (!known) {
      std::string list;
      for (const char* n : names) list += std::string(n) + ", ";
      problem = std::string("unknown ") + what + " \"" + name + "\" (" + list + "or all)";
      return false;
    }
  }
  return true;
}

bool takeValue(int argc, const char* const* argv, int& i, std::string_view name, std::string& value,
               std::string& problem) {
  const std::string_view argument = argv[i];
  if (argument.size() > name.size() && argument[name.size()] == '=') {
    value = std::string(argument.substr(name.size() + 1));
    return true;
  }
  if (i + 1 >= argc) {
    problem = std::string(name) + " needs a value";
    return false;
  }
  value = argv[++i];
  return true;
}

}  // namespace

bool parseDate(const std::string& text, double& centuries, std::string& problem) {
  const std::vector<std::string> fields = splitCommas(text);
  double month = 0, day = 0, year = 0, clock = 0;
  const bool shapeOk = (fields.size() == 3 || fields.size() == 4) && wholeNumberField(fields[0], month) &&
                       wholeNumberField(fields[1], day) && wholeNumberField(fields[2], year) &&
                       (fields.size() == 3 || clockField(fields[3], clock));
  if (!shapeOk) {
    problem = "the date \"" + text + "\" does not parse: give M,D,YYYY or M,D,YYYY,HH.MM (UT) or now";
    return false;
  }
  if (year < 1 || year > 9999) {
    problem = "the year of \"" + text + "\" is outside 1 to 9999";
    return false;
  }
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year) ||
      (year == 1582 && month == 10 && day > 4 && day < 15)) {
    problem = "\"" + text + "\" is not a calendar date (month first: M,D,YYYY)";
    return false;
  }
  centuries = centuriesFromCalendar(month, day, year, clock);
  return true;
}

bool parseOptions(int argc, const char* const* argv, EventsOptions& options, std::string& problem) {
  bool seen[8] = {};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    auto is = [&argument](std::string_view name) {
      return argument == name || (argument.starts_with(name) && argument.size() > name.size() &&
                                  argument[name.size()] == '=');
    };
    auto once = [&](int index, std::string_view name) {
      if (seen[index]) {
        problem = std::string(name) + " given twice";
        return false;
      }
      seen[index] = true;
      return true;
    };
    std::string value;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      return true;
    }
    if (is("--dir")) {
      if (!once(0, "--dir") || !takeValue(argc, argv, i, "--dir", value, problem)) return false;
      if (value.empty()) {
        problem = "--dir needs a folder";
        return false;
      }
      options.folder = value;
    } else if (is("--from")) {
      if (!once(1, "--from") || !takeValue(argc, argv, i, "--from", value, problem)) return false;
      if (lowered(value) == "now") {
        options.fromNow = true;
      } else {
        if (!parseDate(value, options.fromCenturies, problem)) return false;
        options.fromNow = false;
      }
    } else if (is("--days")) {
      if (!once(2, "--days") || !takeValue(argc, argv, i, "--days", value, problem)) return false;
      if (!numberField(value, options.days)) {
        problem = "--days \"" + value + "\" is not a number";
        return false;
      }
      if (!(options.days > 0) || options.days > kMaxDays) {
        problem = "--days " + value + " is outside the span allowed (above 0, at most 36525 days)";
        return false;
      }
    } else if (is("--moon")) {
      static constexpr std::array<const char*, 4> kNames = {"io", "europa", "ganymede", "callisto"};
      if (!once(3, "--moon") || !takeValue(argc, argv, i, "--moon", value, problem) ||
          !chooseNames(value, kNames, options.moons, "moon", problem))
        return false;
    } else if (is("--kind")) {
      static constexpr std::array<const char*, 6> kNames = {"occultation", "transit", "eclipse",
                                                            "shadow",      "spot",    "mutual"};
      std::array<bool, 6> chosen{};
      if (!once(4, "--kind") || !takeValue(argc, argv, i, "--kind", value, problem) ||
          !chooseNames(value, kNames, chosen, "kind", problem))
        return false;
      std::copy(chosen.begin(), chosen.begin() + options.kinds.size(), options.kinds.begin());
      options.mutual = chosen.back();
    } else if (is("--format")) {
      if (!once(5, "--format") || !takeValue(argc, argv, i, "--format", value, problem)) return false;
      if (value == "text") {
        options.format = Format::Text;
      } else if (value == "csv") {
        options.format = Format::Csv;
      } else if (value == "ics") {
        options.format = Format::Ics;
      } else {
        problem = "unknown format \"" + value + "\" (text, csv or ics)";
        return false;
      }
    } else if (is("--site")) {
      if (!once(6, "--site") || !takeValue(argc, argv, i, "--site", value, problem)) return false;
      const std::vector<std::string> parts = splitCommas(value);
      if (parts.size() != 2 || !numberField(parts[0], options.latitudeDegrees) ||
          !numberField(parts[1], options.longitudeDegrees)) {
        problem = "--site \"" + value + "\" does not parse: give LAT,LON in degrees";
        return false;
      }
      if (options.latitudeDegrees < -90 || options.latitudeDegrees > 90) {
        problem = "the latitude " + parts[0] + " is outside -90 to 90 degrees";
        return false;
      }
      if (options.longitudeDegrees < -180 || options.longitudeDegrees > 360) {
        problem = "the longitude " + parts[1] + " is outside -180 to 360 degrees";
        return false;
      }
      options.haveSite = true;
    } else if (is("--theory")) {
      if (!once(7, "--theory") || !takeValue(argc, argv, i, "--theory", value, problem)) return false;
      if (value == "modern") {
        options.theory = TableTheory::Modern;
      } else if (value == "design") {
        options.theory = TableTheory::Design;
      } else {
        problem = "unknown theory \"" + value + "\" (modern or design)";
        return false;
      }
    } else {
      problem = "unknown argument \"" + std::string(argument) + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace galilean::events
