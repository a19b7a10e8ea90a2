// galilean-events: the moons' phenomena, their mutual events and the Red
// Spot's transits for a span of days, as a table, CSV or iCalendar, on
// standard output.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "almanac/almanac.h"
#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "console/console.h"
#include "event_writers.h"
#include "events_options.h"
#include "grs_file.h"

namespace {

int usageError(const std::string& problem) {
  std::fprintf(stderr, "galilean-events: %s\nUsage: galilean-events [--dir DIR] [--from DATE] [--days N] "
               "[--moon NAMES] [--kind KINDS] [--format text|csv|ics] [--site LAT,LON] [--theory modern|design] "
               "(--help for more)\n",
               problem.c_str());
  return 2;
}

// The computer's clock as centuries from J2000.0 (the Unix epoch is JD 2440587.5).
double nowCenturies() {
  const double seconds = static_cast<double>(std::time(nullptr));
  return (seconds / 86400 + 2440587.5 - galilean::constants::kJ2000) / galilean::constants::kDaysPerCentury;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace galilean;
  events::EventsOptions options;
  std::string problem;
  if (!events::parseOptions(argc, argv, options, problem)) return usageError(problem);
  if (options.help) {
    std::fputs(events::kHelpText, stdout);
    return 0;
  }
  if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) {
    return usageError("cannot enter the folder " + options.folder + ": " + std::strerror(errno));
  }

  RedSpot spot;
  const int read = events::readRedSpot(spot, problem);
  if (read == events::kGrsFatal) return exitStatus();
  if (read == events::kGrsBadField) {
    std::fprintf(stderr, "galilean-events: %s\n", problem.c_str());
    return 2;
  }

  const double now = nowCenturies();
  AlmanacRequest request;
  request.from = options.fromNow ? now : options.fromCenturies;
  request.to = request.from + options.days / constants::kDaysPerCentury;
  request.moons = options.moons;
  request.kinds = options.kinds;
  request.spot = spot;
  request.haveSite = options.haveSite;
  request.site.latitude = options.latitudeDegrees * constants::kDegToRad;
  request.site.eastLongitude = options.longitudeDegrees * constants::kDegToRad;

  const bool modern = options.theory == events::TableTheory::Modern;
  const Almanac almanac =
      modern ? buildAlmanac(ModernTheory(request.from, request.to), request) : buildAlmanac(DesignTheory{}, request);
  const std::vector<events::MutualRow> mutual =
      options.mutual ? events::findMutualRows(request.from, request.to, options.moons, request.haveSite, request.site,
                                              options.theory)
                     : std::vector<events::MutualRow>{};

  events::TableSpan span;
  span.theory = options.theory;
  span.from = request.from;
  span.to = request.to;
  span.days = options.days;
  span.spot = spot;
  span.haveSite = options.haveSite;
  span.latitudeDegrees = options.latitudeDegrees;
  span.longitudeDegrees = options.longitudeDegrees;
  span.stampCenturies = now;
  span.mutual = options.mutual;
  std::string table;
  switch (options.format) {
    case events::Format::Text: table = events::textTable(almanac, mutual, span); break;
    case events::Format::Csv: table = events::csvTable(almanac, mutual, span); break;
    case events::Format::Ics: table = events::icsCalendar(almanac, mutual, span); break;
  }
  if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "galilean-events: cannot write the table: %s\n", std::strerror(errno));
    return 2;
  }
  return 0;
}
