// The CSV form: one row per event, its time in ISO 8601 (proleptic
// Gregorian): in UT under the header utc, with --local in the computer's
// time zone, its offset written, under the header local.
#include "event_writers.h"
#include "table_times.h"

namespace galilean::events {

std::string csvTable(const Almanac& almanac, const TableSpan& span) {
  std::string out = span.local ? "local" : "utc";
  out += span.haveSite ? ",body,event,edge,observable,altitude\n" : ",body,event,edge,observable\n";
  for (const AlmanacEvent& event : almanac.events) {
    if (!listed(event, span)) continue;
    out += isoShownText(shownTime(event.centuries, span, Calendar::ProlepticGregorian), span) + "," +
           bodyName(event.body) + "," + eventWord(event.kind) + "," + edgeWord(event.edge) + "," +
           (event.observable ? "yes" : "no");
    if (span.haveSite) {
      out += ',';
      out += degreesText(event.sky.jupiterAltitude, "%.1f");
    }
    out += "\n";
  }
  return out;
}

}  // namespace galilean::events
