// galilean-events: the moons' phenomena, their mutual events and the Red
// Spot's transits for a span of days, as a table, CSV or iCalendar, on
// standard output.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "console/console.h"
#include "event_writers.h"
#include "events_options.h"
#include "field_texts.h"
#include "grs_file.h"
#include "local_time.h"
#include "table_events.h"
#include "table_output.h"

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

}  // namespace

int main(int argc, char** argv) {
  using namespace galilean;
  // A reader that goes away, or a file size limit, gives a write error (and
  // status 2, the file put back as it was), not death by signal half way.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const events::Parsed<events::EventsOptions> parsed =
      events::parseOptions(std::span<const char* const>(argv + 1, argv + argc));
  if (!parsed.value) return usageError(parsed.problem);
  const events::EventsOptions& options = *parsed.value;
  if (options.help) return writeOut(events::helpText(), "the help");
  if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) {
    const int error = errno;
    return usageError("cannot enter the folder " + events::inQuotes(options.folder) + ": " + std::strerror(error));
  }

  // The C library reads the time zone the first time it converts a time,
  // gmtime_r as well, and would wait for ever on a zone that is a pipe: with
  // --local the zone is checked first, and without it none is read at all.
  if (options.local) {
    if (std::optional<std::string> problem = events::zoneRefusal()) return usageError(*problem);
  } else {
    ::setenv("TZ", "UTC0", 1);
  }

  const events::Parsed<RedSpot> spot = events::readRedSpot();
  if (programEnding()) return exitStatus();
  if (!spot.value) {
    std::fprintf(stderr, "galilean-events: %s\n", spot.problem.c_str());
    return 2;
  }

  const events::Parsed<events::TableEvents> found = events::findTableEvents(options, *spot.value, events::nowCenturies());
  if (!found.value) return usageError(found.problem);
  const events::TableEvents& e = *found.value;

  std::string table;
  switch (options.format) {
    case events::Format::Text: table = events::textTable(e.almanac, e.mutual, e.span); break;
    case events::Format::Csv: table = events::csvTable(e.almanac, e.mutual, e.span); break;
    case events::Format::Ics: table = events::icsCalendar(e.almanac, e.mutual, e.span); break;
  }
  return writeOut(table, "the table");
}
