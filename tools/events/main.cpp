// galilean-events: the moons' phenomena, their mutual events and the Red
// Spot's transits for a span of days, as a table, CSV or iCalendar, on
// standard output.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "almanac/almanac.h"
#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "calendar/julian_day.h"
#include "calendar/utc_clock.h"
#include "console/console.h"
#include "event_writers.h"
#include "events_options.h"
#include "field_texts.h"
#include "grs_file.h"
#include "table_output.h"
#include "table_span.h"

namespace {

int usageError(const std::string& problem) {
  std::fprintf(stderr, "galilean-events: %s\nUsage: galilean-events %s (--help for more)\n", problem.c_str(),
               galilean::events::optionsSynopsis().c_str());
  return 2;
}

// Writes the help or the table to standard output: status 0 when all of it
// was written, else a message and status 2.
int writeOut(const std::string& text, const char* what) {
  const galilean::events::WriteOutcome outcome = galilean::events::writeWhole(STDOUT_FILENO, text);
  if (outcome.written) return 0;
  std::fprintf(stderr, "galilean-events: cannot write %s: %s\n", what, std::strerror(outcome.error));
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
  // A reader that goes away gives a write error (and status 2), not death by signal.
  std::signal(SIGPIPE, SIG_IGN);
  const events::Parsed<events::EventsOptions> parsed =
      events::parseOptions(std::span<const char* const>(argv + 1, argv + argc));
  if (!parsed.value) return usageError(parsed.problem);
  const events::EventsOptions& options = *parsed.value;
  if (options.help) return writeOut(events::helpText(), "the help");
  if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) {
    const int error = errno;
    return usageError("cannot enter the folder " + events::inQuotes(options.folder) + ": " + std::strerror(error));
  }

  const events::Parsed<RedSpot> spot = events::readRedSpot();
  if (programEnding()) return exitStatus();
  if (!spot.value) {
    std::fprintf(stderr, "galilean-events: %s\n", spot.problem.c_str());
    return 2;
  }

  const events::Parsed<events::TableSpan> span = events::planSpan(options, *spot.value, nowCenturies());
  if (!span.value) return usageError(span.problem);
  const AlmanacRequest request = events::almanacRequest(options, *span.value);
  Almanac almanac = options.theory == events::TableTheory::Modern
                        ? buildAlmanac(ModernTheory(request.from, request.to), request)
                        : buildAlmanac(DesignTheory{}, request);
  events::keepListable(almanac);

  std::vector<events::MutualRow> mutual =
      options.mutual ? events::findMutualRows(span.value->from, span.value->to, options.moons, span.value->haveSite,
                                              span.value->site, options.theory)
                     : std::vector<events::MutualRow>{};
  events::keepListable(mutual);

  std::string table;
  switch (options.format) {
    case events::Format::Text: table = events::textTable(almanac, mutual, *span.value); break;
    case events::Format::Csv: table = events::csvTable(almanac, mutual, *span.value); break;
    case events::Format::Ics: table = events::icsCalendar(almanac, mutual, *span.value); break;
  }
  return writeOut(table, "the table");
}
