// The text form: a heading that says what the table covers, then one line
// per event, to read at the eyepiece.
#include <cmath>
#include <cstdio>

#include "event_writers.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

// 1582 October 15, 0 h UT: the program's calendar is Julian before it.
constexpr double kReformCenturies = (2299160.5 - constants::kJ2000) / constants::kDaysPerCentury;

// Whether the table shows a date before the reform: its start, an event or
// the day the spot was measured.
bool showsJulianDates(const Almanac& almanac, const TableSpan& span) {
  if (span.from < kReformCenturies) return true;
  if (!almanac.events.empty() && almanac.events.front().centuries < kReformCenturies) return true;
  return span.spot.driftPerDay != 0 && span.spot.measuredCenturies < kReformCenturies;
}

}  // namespace

std::string textTable(const Almanac& almanac, const TableSpan& span) {
  std::string out;
  const UtcInstant start = utcTime(span.from, Calendar::Program);
  char line[256];
  std::snprintf(line, sizeof line, "Jupiter's moons and Red Spot from %s %02d:%02d UT for %g day%s (times UT)\n",
                dateText(start).c_str(), start.hour, start.minute, span.days, span.days == 1 ? "" : "s");
  out += line;
  if (span.cutAtStart) {
    out += "Cut to begin at 0001-01-01 0 h UT (proleptic Gregorian; 0001-01-03 Julian): the tables list the years 1 "
           "to 9999\n";
  }
  if (span.cutAtEnd) out += "Cut to end at 9999-12-31 24 h UT: the tables list the years 1 to 9999\n";
  if (showsJulianDates(almanac, span)) out += "Dates before 1582 October 15 are in the Julian calendar\n";
  std::snprintf(line, sizeof line, "Red Spot at System II longitude %.1f degrees",
                span.spot.longitude * constants::kRadToDeg);
  out += line;
  if (span.spot.driftPerDay != 0) {
    std::snprintf(line, sizeof line, ", drifting %.2f degrees per 30 days from %s",
                  span.spot.driftPerDay * 30 * constants::kRadToDeg,
                  dateText(utcTime(span.spot.measuredCenturies, Calendar::Program)).c_str());
    out += line;
  }
  out += "\n";
  if (span.haveSite) {
    std::snprintf(line, sizeof line, "Site %.2f %s, %.2f %s: observable with Jupiter up and the Sun 6 degrees down\n",
                  std::fabs(span.latitudeDegrees), span.latitudeDegrees < 0 ? "S" : "N",
                  std::fabs(span.longitudeDegrees), span.longitudeDegrees < 0 ? "W" : "E");
    out += line;
  }
  out += "\n";
  out += span.haveSite ? "Date        UT        Jup alt  Event\n" : "Date        UT        Event\n";
  for (const AlmanacEvent& event : almanac.events) {
    const UtcInstant t = utcTime(event.centuries, Calendar::Program);
    std::string row = dateText(t) + "  " + clockText(t) + "  ";
    if (span.haveSite) row += degreesText(event.sky.jupiterAltitude, "%6.1f") + "   ";
    row += eventPhrase(event);
    const std::string reason = hiddenReason(event, span.haveSite);
    if (!reason.empty()) {
      if (row.size() < 66) row.append(66 - row.size(), ' ');
      row += "  not observable: " + reason;
    }
    out += row + "\n";
  }
  if (almanac.events.empty()) out += "(no events)\n";
  return out;
}

}  // namespace galilean::events
