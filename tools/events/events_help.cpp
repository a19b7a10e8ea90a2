// The text of galilean-events --help: the synopsis made from the option
// table, then what each option, calendar, limit and exit status means.
#include <string_view>

#include "events_options.h"

namespace galilean::events {

namespace {

constexpr std::string_view kProgram = "Usage: galilean-events ";
constexpr std::size_t kWidth = 80;

constexpr std::string_view kBody = R"(
Lists the phenomena of Jupiter's four large moons (occultations, transits,
eclipses, shadow transits) and the Great Red Spot's transits of the central
meridian for a span of days, in UT to the second, from the same theory that
Galilean animates. Every instant uses the full ephemeris at that instant.

  --dir DIR       the folder with GRS.TXT (default: the current folder)
  --from DATE     the start of the span: M,D,YYYY or M,D,YYYY,HH.MM (UT, the
                  time as a clock number: 21.3 is 21 h 30 min), or now (the
                  default, from the computer's clock)
  --days N        the length of the span in days, above 0 and at most 36525
                  (default 7)
  --moon NAMES    the moons, separated by commas: io, europa, ganymede,
                  callisto, or all (default)
  --kind KINDS    the kinds, separated by commas: occultation, transit,
                  eclipse, shadow (shadow transit), spot (the Red Spot on
                  the central meridian), or all (default)
  --format F      text (default): a table for the eyepiece; csv: the header
                  utc,body,event,edge,observable (and altitude with --site);
                  ics: an iCalendar file, one event per phenomenon and per
                  Red Spot transit
  --site LAT,LON  the observer's latitude and east longitude in degrees (west
                  negative): each event is then observable only with Jupiter
                  above the horizon and the Sun at least 6 degrees below it,
                  and Jupiter's altitude is given
Names, kinds, formats and now may be written in either case.

A phenomenon in progress at the start of the span is listed with its real
start, and one in progress at its end with its real end. An eclipse that
begins or ends while the moon is behind Jupiter (and a disappearance behind
Jupiter while the moon is eclipsed) is listed, marked as not observable.

GRS.TXT holds the Red Spot's System II longitude in degrees, and may hold
two more fields: its drift in degrees per 30 days and the date of the
measurement, M,D,YYYY (for example 88,1.2,11,1,2026).

Exit status: 0 the table was written; 1 GRS.TXT is missing or short (File not
found / Input past end of file); 2 a bad option or a bad field of GRS.TXT.
Output goes to standard output only, and only when it is complete.
)";

}  // namespace

std::string helpText() {
  // The synopsis, wrapped under its first option.
  std::string text(kProgram);
  std::size_t column = kProgram.size();
  const std::string synopsis = optionsSynopsis();
  std::size_t at = 0;
  while (at < synopsis.size()) {
    std::size_t end = synopsis.find("] ", at);
    end = end == std::string::npos ? synopsis.size() : end + 1;
    const std::string_view option = std::string_view(synopsis).substr(at, end - at);
    if (column > kProgram.size() && column + 1 + option.size() > kWidth) {
      text += "\n" + std::string(kProgram.size(), ' ');
      column = kProgram.size();
    } else if (column > kProgram.size()) {
      text += ' ';
      ++column;
    }
    text += option;
    column += option.size();
    at = end + 1;
  }
  text += "\n       galilean-events --help\n";
  text += kBody;
  return text;
}

}  // namespace galilean::events
