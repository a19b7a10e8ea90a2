// galilean-events: the moons' phenomena and the Red Spot's transits for a
// span of days, as a table, CSV or iCalendar, on standard output.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "almanac/almanac.h"
#include "calendar/julian_day.h"
#include "calendar/utc_clock.h"
#include "console/console.h"
#include "console/message_text.h"
#include "event_writers.h"
#include "events_options.h"
#include "field_texts.h"
#include "grs_file.h"

namespace {

int usageError(const std::string& problem) {
  std::fprintf(stderr, "galilean-events: %s\nUsage: galilean-events %s (--help for more)\n", problem.c_str(),
               galilean::events::optionsSynopsis().c_str());
  return 2;
}

// The computer's clock, as the start dialogue reads it for "now": today's
// date and the time as a typed clock number, through the program's own
// conversion.
double nowCenturies() {
  const galilean::UtcInstant now = galilean::currentUtc();
  const double clock = galilean::events::numberValue(galilean::clockNumberText(now)).value_or(0);
  return galilean::calendarToJulian(now.month, now.day, now.year, clock).startCenturies;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace galilean;
  const events::Parsed<events::EventsOptions> parsed =
      events::parseOptions(std::span<const char* const>(argv + 1, argv + argc));
  if (!parsed.value) return usageError(parsed.problem);
  const events::EventsOptions& options = *parsed.value;
  if (options.help) {
    const std::string help = events::helpText();
    std::fputs(help.c_str(), stdout);
    return 0;
  }
  if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) {
    return usageError("cannot enter the folder " + events::inQuotes(options.folder) + ": " + std::strerror(errno));
  }

  const events::Parsed<RedSpot> spot = events::readRedSpot();
  if (programEnding()) return exitStatus();
  if (!spot.value) {
    std::fprintf(stderr, "galilean-events: %s\n", spot.problem.c_str());
    return 2;
  }

  const double now = nowCenturies();
  AlmanacRequest request;
  request.from = options.fromNow ? now : options.fromCenturies;
  request.to = request.from + options.days / constants::kDaysPerCentury;
  request.moons = options.moons;
  request.kinds = options.kinds;
  request.spot = *spot.value;
  request.haveSite = options.haveSite;
  request.site.latitude = options.latitudeDegrees * constants::kDegToRad;
  request.site.eastLongitude = options.longitudeDegrees * constants::kDegToRad;

  const Almanac almanac = buildAlmanac(request);

  events::TableSpan span;
  span.from = request.from;
  span.to = request.to;
  span.days = options.days;
  span.spot = *spot.value;
  span.haveSite = options.haveSite;
  span.latitudeDegrees = options.latitudeDegrees;
  span.longitudeDegrees = options.longitudeDegrees;
  span.stampCenturies = now;
  std::string table;
  switch (options.format) {
    case events::Format::Text: table = events::textTable(almanac, span); break;
    case events::Format::Csv: table = events::csvTable(almanac, span); break;
    case events::Format::Ics: table = events::icsCalendar(almanac, span); break;
  }
  if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "galilean-events: cannot write the table: %s\n", std::strerror(errno));
    return 2;
  }
  return 0;
}
