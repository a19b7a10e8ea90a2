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
#include <vector>

#include "configuration/user_folder.h"
#include "console/console.h"
#include "text/message_text.h"
#include "console/text_files.h"
#include "event_writers.h"
#include "events_options.h"
#include "field_texts.h"
#include "grs_file.h"
#include "local_time.h"
#include "table_events.h"
#include "table_output.h"

namespace {

// Paths in messages and in the heading: long enough for any real one.
constexpr std::size_t kPathShown = 256;

int usageError(const std::string& problem) {
  std::fprintf(stderr, "galilean-events: %s\nUsage: galilean-events %s (--help for more)\n", problem.c_str(),
               galilean::events::optionsSynopsis().c_str());
  return 2;
}

// A problem that is not the command line's: one message, status 2.
int problemError(const std::string& problem) {
  std::fprintf(stderr, "galilean-events: %s\n", problem.c_str());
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

// The kept settings: galilean-events.conf in the user's folder, when there
// is one there. Its name as messages show it goes into `shownName`. False
// after a message when it is there but cannot be read or holds a bad line.
bool readKeptSettings(std::optional<galilean::events::GivenOptions>& settings, std::string& shownName, int& status) {
  std::string folder;
  std::string problem;
  if (!galilean::userFolderPath(folder, problem)) return true;  // no folder of the user's: no settings
  const std::string name = folder + "/" + std::string(galilean::events::kSettingsFileName);
  shownName = galilean::printable(name, kPathShown);
  std::string text;
  const char* reason = "";
  bool missing = false;
  if (!galilean::readWholeFile(name, text, reason, missing)) {
    if (missing) return true;
    status = problemError("cannot read " + shownName + ": " + reason);
    return false;
  }
  galilean::events::Parsed<galilean::events::GivenOptions> read = galilean::events::readSettings(text, shownName);
  if (!read.value) {
    status = problemError(read.problem);
    return false;
  }
  settings = std::move(*read.value);
  return true;
}

// The text table with a line at the end of its heading that names the
// settings taken from the file.
std::string withSettingsLine(std::string table, const std::vector<std::string>& names, const std::string& file) {
  if (names.empty()) return table;
  std::string line = "Settings from " + file + ":";
  for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? " " : ", ") + names[i];
  const std::size_t headingEnd = table.find("\n\n");
  table.insert(headingEnd == std::string::npos ? 0 : headingEnd + 1, line + "\n");
  return table;
}

bool fromSettings(const galilean::events::EventsOptions& options, const char* name) {
  for (const std::string& setting : options.fromSettings)
    if (setting == name) return true;
  return false;
}

// Enters the folder GRS.TXT is read from: --user's, made the first time
// from the installed samples (with a line that says so), or --dir's.
bool enterFolder(const galilean::events::EventsOptions& options, const std::string& settingsName, int& status) {
  std::string folder = options.folder;
  if (options.user) {
    galilean::UserFolder user;
    std::string problem;
    if (!galilean::prepareUserFolder(galilean::installedSampleFolder(), user, problem)) {
      status = problemError(problem);
      return false;
    }
    if (!user.note.empty()) std::fprintf(stderr, "galilean-events: %s\n", user.note.c_str());
    folder = user.path;
  }
  if (folder.empty() || ::chdir(folder.c_str()) == 0) return true;
  const int error = errno;
  const std::string problem = "cannot enter the folder " + galilean::events::inQuotes(folder) + ": " +
                              std::strerror(error);
  if (fromSettings(options, "dir")) {
    status = problemError(problem + " (dir in " + settingsName + ")");
  } else {
    status = options.user ? problemError(problem) : usageError(problem);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace galilean;
  // A reader that goes away, or a file size limit, gives a write error (and
  // status 2, the file put back as it was), not death by signal half way.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  const events::Parsed<events::GivenOptions> given =
      events::readArguments(std::span<const char* const>(argv + 1, argv + argc));
  if (!given.value) return usageError(given.problem);
  if (given.value->help) return writeOut(events::helpText(), "the help");

  std::optional<events::GivenOptions> settings;
  std::string settingsName;
  int status = 0;
  if (!given.value->noSettings && !readKeptSettings(settings, settingsName, status)) return status;
  const events::CombinedOptions combined =
      events::combineOptions(*given.value, settings ? &*settings : nullptr, settingsName);
  if (!combined.parsed.value) {
    return combined.settingsAtFault ? problemError(combined.parsed.problem) : usageError(combined.parsed.problem);
  }
  const events::EventsOptions& options = *combined.parsed.value;
  if (!enterFolder(options, settingsName, status)) return status;

  // The C library reads the time zone the first time it converts a time,
  // gmtime_r as well, and would wait for ever on a zone that is a pipe: with
  // --local the zone is checked first, and without it none is read at all.
  if (options.local) {
    if (std::optional<std::string> problem = events::zoneRefusal()) return problemError(*problem);
  } else {
    ::setenv("TZ", "UTC0", 1);
  }

  const events::Parsed<RedSpot> spot = events::readRedSpot();
  if (programEnding()) {
    noteMissingFile("GRS.TXT");
    return exitStatus();
  }
  if (!spot.value) {
    std::fprintf(stderr, "galilean-events: %s\n", spot.problem.c_str());
    return 2;
  }

  const events::Parsed<events::TableEvents> found = events::findTableEvents(options, *spot.value, events::nowCenturies());
  if (!found.value) return usageError(found.problem);
  const events::TableEvents& e = *found.value;

  std::string table;
  switch (options.format) {
    case events::Format::Text:
      table = withSettingsLine(events::textTable(e.almanac, e.mutual, e.span), options.fromSettings, settingsName);
      break;
    case events::Format::Csv: table = events::csvTable(e.almanac, e.mutual, e.span); break;
    case events::Format::Ics: table = events::icsCalendar(e.almanac, e.mutual, e.span); break;
  }
  return writeOut(table, "the table");
}
