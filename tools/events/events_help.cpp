// The text of galilean-events --help: the synopsis made from the option
// table, then what each option, calendar, limit and exit status means.
#include <string_view>

#include "events_options.h"

namespace galilean::events {

namespace {

// Assembles the help as one string in three parts: a usage line wrapped from the text of
// optionsSynopsis, a hand-written line for --help, and the fixed prose of kBody. The synopsis
// follows the option table by itself, while the prose has to be kept in step by hand. This prefix
// also sets the margin: its 23 characters, the trailing space included, are the indent of the
// continuation lines.
constexpr std::string_view kProgram = "Usage: galilean-events ";
// Limits the synopsis lines only, and a line of exactly 80 columns is kept. The 23-column margin
// leaves 57 for options. The prose is not wrapped by it, so its lines are broken by hand.
constexpr std::size_t kWidth = 80;

constexpr std::string_view kBody = R"(
Lists the phenomena of Jupiter's four large moons (occultations, transits,
eclipses, shadow transits) and the Great Red Spot's transits of the central
meridian for a span of days, to the second, from a modern ephemeris (the
default) or from the short theory that Galilean animates, and the moons'
mutual events. Every instant uses the full ephemeris at that instant.

  --dir DIR       the folder with GRS.TXT (default: the current folder)
  --user          GRS.TXT from your own folder, $XDG_CONFIG_HOME/galilean
                  (~/.config/galilean), made from the installed sample files
                  the first time, as one line on standard error says
  --no-config     leave the kept settings (below) out
  --from DATE     the start of the span: M,D,YYYY or M,D,YYYY,HH.MM (UTC, the
                  time as a clock number: 21.3 is 21 h 30 min; the program's
                  calendar, Julian before 1582 October 15), or YYYY-MM-DD,
                  YYYY-MM-DDTHH:MMZ or YYYY-MM-DDTHH:MM:SSZ (UTC, proleptic
                  Gregorian for every year, as the CSV writes it), or now
                  (the default, from the computer's clock)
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
                  phenomenon, per mutual event and per Red Spot transit (a
                  span without any holds one journal entry that says so)
  --site LAT,LON  the observer's latitude and east longitude in degrees (west
                  negative): each event is then observable only with Jupiter
                  above the horizon and the Sun at least 6 degrees below it,
                  and Jupiter's altitude is given; the text table groups its
                  lines by night, noon to noon
  --observable    list only what can be seen from the site (needs --site):
                  nothing behind the disc, in eclipse, below the altitude or
                  in daylight; in iCalendar, a phenomenon either of whose
                  edges can be seen
  --min-altitude DEG
                  Jupiter must stand higher than DEG degrees to be observable,
                  0 to 90 (default 0, the horizon; needs --site)
  --twilight DEG  the Sun must be at least DEG degrees below the horizon, 0 to
                  18 (default 6; 12 and 18 are the nautical and astronomical
                  choices; needs --site)
  --local         times in the computer's time zone (TZ, or the system's),
                  dates changing at local midnight: the text table names the
                  zone and its offsets in the heading, CSV writes them as
                  2026-12-23T10:29:00+01:00 under the header local (an
                  offset of local mean time to the minute, with the clock of
                  that offset), and iCalendar keeps its UTC times and gives
                  the local ones in each description; nights run noon to
                  noon by that clock. A zone that cannot be read (a name not
                  in the zone database, a file that is not a zone file, a
                  rule that does not parse or is 25 hours or more off UT) is
                  refused, not taken for UTC
  --theory T      modern (the default): IMCCE's L1.2 theory of the moons,
                  VSOP87 Jupiter, the Earth and the time scales of ERFA
                  (leap seconds, Delta T), the IAU's pole and System II;
                  times in UTC (UT before 1960), each the moon's centre at
                  the limb, at the edge of Jupiter's shadow (a point Sun:
                  half light), or the centre of its shadow at the limb;
                  good to a minute from 1800 to 2069, and extrapolations
                  outside those years, as the heading then says, with how
                  uncertain Delta T alone makes them.
                  design: the program's own short theory, the table that
                  agrees with the animation frame by frame, in UT. It is not
                  the sky: its time is UT without Delta T (a minute late),
                  its moons lie in Jupiter's equator, and over 2008-2030 its
                  edges are off by up to 5.0 minutes for Io, 15 for Europa,
                  47 for Ganymede and 150 for Callisto; near Jupiter's
                  solstices it lists Callisto events that do not happen and
                  misses others. Mutual events always come from the modern
                  ephemeris.
Names, kinds, formats and now may be written in either case; numbers are
decimal (no hexadecimal, inf or nan).

Each time is that of a centre: the moon's (or its shadow's) at the edge of
Jupiter's disc or shadow, the Red Spot's on the central meridian; a mutual
event stands at its first contact.

A phenomenon in progress at the start of the span is listed with its real
start, and one in progress at its end with its real end. An eclipse that
begins or ends while the moon is behind Jupiter (and a disappearance behind
Jupiter while the moon is eclipsed) is listed, marked as not observable.

Dates: the text table writes them in the program's calendar, Julian before
1582 October 15 and Gregorian from then on (its heading says so when it
shows an earlier date); CSV and iCalendar write every date in the proleptic
Gregorian calendar, as ISO 8601 and RFC 5545 take it. Every event listed
lies in the years 1 to 9999 (0001-01-01 to 9999-12-31 UT, proleptic
Gregorian, and with --local by the local clock too): a span reaching beyond
is cut there, as its heading says, and a phenomenon that begins or ends
beyond is left out.

Mutual events ("Europa occults Io", "Ganymede eclipses Callisto", seasons
every six years) come from the modern ephemeris (the L1.2 moons) and are
listed at their first contact, with the maximum (the least distance of the
centres), the last contact (for an eclipse, of the umbra), the drop in the two
moons' combined light at the maximum in magnitudes, and the kind: partial,
annular, total or penumbral (the penumbra's contacts then). A slow passage
that brings the two moons closest twice is one event, at its deepest maximum,
from its first contact to its last. Every event is the same whatever span
holds it. An event involving
a moon given with --moon is listed; one whose dimmed moon is behind Jupiter or
in its shadow is marked not observable, and with --site the sky is that of
the maximum.

Kept settings: galilean-events.conf in your own folder, when it is there,
holds options one a line as on the command line without the dashes, a value
after a blank or "=", "#" beginning a comment at the start of a line or
after a blank; the command line wins, and the text table's heading names
what came from the file. For example, GRS.TXT from your own folder, and
tonight at Amsterdam in local time with Jupiter 15 degrees up:
  user
  site 52.37,4.90   # Amsterdam
  local
  min-altitude 15

GRS.TXT holds the Red Spot's System II longitude in degrees, and may hold
two more fields: its drift in degrees per 30 days, at most 30 either way
(the spot has drifted a few degrees a month at most), and the date of the
measurement, M,D,YYYY (for example 88,1.2,11,1,2026).

Exit status:
  0  the table was written whole
  1  GRS.TXT cannot be read: File not found, Cannot read GRS.TXT (with the
     reason: no permission, a folder, a named pipe, a device) or Input past
     end of file (it holds no field)
  2  a bad option, a bad line of the kept settings (the message names the
     file and the line), a bad optional field of GRS.TXT, a DIR that cannot
     be entered, your own folder that cannot be found, made or entered, the
     computer's clock outside the years 1 to 9999 with --from now, a time
     zone that cannot be read with --local, or standard output that cannot
     be written (the table or this help, also for a file size limit); the
     message on standard error says which
The table is made whole before anything is written, so after any error but
the last nothing reaches standard output. It is then written at once; if
that fails part way (a full disc, a file size limit, a reader that went
away), a regular file is put back as it was (cut to its length, and what it
held where the table was written over it, as with 1<> file, written back),
while a pipe or terminal keeps the part it was given already.
)";

}  // namespace

// Takes the options one at a time and breaks the line before one that would not fit, so a
// bracketed option is never split. From the margin of 23, --dir brings the line to 34 columns,
// --from to 48, --days to 59 and --moon to 74; --kind would make it 89, so it opens the second
// line.
std::string helpText() {
  // The synopsis, wrapped under its first option.
  std::string text(kProgram);
  // Characters on the current line so far. A value equal to the margin means that no option stands
  // on the line yet, which both tests in the loop rely on.
  std::size_t column = kProgram.size();
  const std::string synopsis = optionsSynopsis();
  std::size_t at = 0;
  while (at < synopsis.size()) {
    // Searches for the bracket together with its space, as a space alone also stands inside an
    // option, such as [--dir DIR].
    std::size_t end = synopsis.find("] ", at);
    // Moves past the bracket to keep it in the option: for [--dir DIR] it is found at 10 and end
    // becomes 11. The last option has no space after it, so it runs to the end of the text.
    end = end == std::string::npos ? synopsis.size() : end + 1;
    const std::string_view option = std::string_view(synopsis).substr(at, end - at);
    // The 1 is the space before the option. The first test lets an option wider than the free
    // columns overrun its line instead of leaving a blank line before it.
    if (column > kProgram.size() && column + 1 + option.size() > kWidth) {
      text += "\n" + std::string(kProgram.size(), ' ');
      // Back at the margin, so the option follows the indent without a further space.
      column = kProgram.size();
    } else if (column > kProgram.size()) {
      text += ' ';
      ++column;
    }
    text += option;
    column += option.size();
    // Skips the space between options. After the last one this is one past the size, which ends
    // the loop.
    at = end + 1;
  }
  // Written by hand because the --help row has inSynopsis false; the seven spaces put the name
  // under the one after "Usage: ".
  text += "\n       galilean-events --help\n";
  text += kBody;
  return text;
}

}  // namespace galilean::events
