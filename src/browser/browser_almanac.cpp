// The web edition's almanac (WebAssembly): galilean-events' search, built
// from the same libraries into a module of its own, which the page loads
// when its events panel first opens. One request at a time, each answered
// whole before the next.
//
// galileanEvents(arguments, grs, grsLength): `arguments` are galilean-events'
// options, one a line (the page asks for --format csv --from
// YYYY-MM-DDTHH:MM:SSZ --days N, and --site LAT,LON for a site); `grs` is
// the text of the page's GRS.TXT, `grsLength` bytes of it (after a
// byte-order mark, at most the first MiB, as the program reads its files:
// a NUL byte is a byte of the text, as it is to the program), null when it
// has none. The answer is galilean-events' CSV for those options, then an
// empty line, then for each row of the CSV, in its order, the event as
// galilean-events' text table says it and why it cannot be seen (empty
// when it can), separated by a tab. A refusal is "!", what was refused
// ("site" when the options are refused for --site alone, "options" for any
// other, "GRS.TXT", "span"), a tab and the message galilean-events gives for
// it; the message is empty when the console ended on GRS.TXT, whose message
// ("File not found: GRS.TXT", "Input past end of file: GRS.TXT") went to
// standard error, which the page shows. The module has no file system: it
// reads nothing but these two texts.
//
// The times are UTC: the page writes them in the browser's time zone.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/text_files.h"
#include "event_writers.h"
#include "events_options.h"
#include "grs_file.h"
#include "mutual_rows.h"
#include "table_events.h"

namespace galilean::events {
namespace {

std::string answer;  // the last answer, read by the page before it asks again

// The sentence of each row and why it cannot be seen, in the CSV's order.
std::string rowWords(const TableEvents& found) {
  std::string out;
  auto add = [&out](const std::string& phrase, const std::string& reason) {
    out += phrase;
    out += '\t';
    out += reason;
    out += '\n';
  };
  inTimeOrder(
      found.almanac, found.mutual,
      [&](const AlmanacEvent& event) {
        if (listed(event, found.span)) add(eventPhrase(event), hiddenReason(event, found.span));
      },
      [&](const MutualRow& row) {
        if (listed(row, found.span)) add(mutualPhrase(row.event), mutualHiddenReason(row, found.span));
      });
  return out;
}

const char* refusal(const char* what, const std::string& problem) {
  answer = "!";
  answer += what;
  answer += '\t';
  answer += problem;
  return answer.c_str();
}

// The options without the pair "--site" and its value (or "--site=..."), to
// tell whether a refusal is the site's.
std::vector<const char*> withoutSite(const std::vector<const char*>& options) {
  std::vector<const char*> rest;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string_view option = options[i];
    if (option == "--site") {
      ++i;
      continue;
    }
    if (!option.starts_with("--site=")) rest.push_back(options[i]);
  }
  return rest;
}

}  // namespace
}  // namespace galilean::events

extern "C" EMSCRIPTEN_KEEPALIVE const char* galileanEvents(const char* arguments, const char* grs,
                                                          std::size_t grsLength) {
  using namespace galilean;
  using namespace galilean::events;
  resetConsole();  // a request after a missing GRS.TXT starts afresh
  std::vector<std::string> words;
  for (std::string_view rest = arguments; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    words.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  std::vector<const char*> pointers;
  for (const std::string& word : words) pointers.push_back(word.c_str());
  const Parsed<EventsOptions> options = parseOptions(std::span<const char* const>(pointers.data(), pointers.size()));
  if (!options.value) {
    const std::vector<const char*> rest = withoutSite(pointers);
    const bool site = rest.size() != pointers.size() && parseOptions(std::span<const char* const>(rest)).value;
    return refusal(site ? "site" : "options", options.problem);
  }
  if (grs == nullptr) {
    fatalFileError("File not found", "GRS.TXT");
    return refusal("GRS.TXT", "");
  }
  const std::string_view text(grs, std::min(grsLength, kMaxTextFileBytes));
  const Parsed<RedSpot> spot = readRedSpotFields(TextFieldReader{text});
  if (programEnding()) return refusal("GRS.TXT", "");
  if (!spot.value) return refusal("GRS.TXT", spot.problem);
  const Parsed<TableEvents> found = findTableEvents(*options.value, *spot.value, nowCenturies());
  if (!found.value) return refusal("span", found.problem);
  answer = csvTable(found.value->almanac, found.value->mutual, found.value->span);
  answer += '\n';
  answer += rowWords(*found.value);
  return answer.c_str();
}

int main() { return 0; }
