// The CSV form: one row per event, times in ISO 8601 (proleptic Gregorian).
#include "event_writers.h"
#include "utc_text.h"

namespace galilean::events {

std::string csvTable(const Almanac& almanac, const TableSpan& span) {
  std::string out = span.haveSite ? "utc,body,event,edge,observable,altitude\n" : "utc,body,event,edge,observable\n";
  for (const AlmanacEvent& event : almanac.events) {
    out += isoText(utcTime(event.centuries, Calendar::ProlepticGregorian)) + "," + bodyName(event.body) + "," +
           eventWord(event.kind) + "," + edgeWord(event.edge) + "," + (event.observable ? "yes" : "no");
    if (span.haveSite) {
      out += ',';
      out += degreesText(event.sky.jupiterAltitude, "%.1f");
    }
    out += "\n";
  }
  return out;
}

}  // namespace galilean::events
