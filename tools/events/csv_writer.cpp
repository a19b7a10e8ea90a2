// The CSV form: one row per event, its time in ISO 8601 (proleptic
// Gregorian): in UT under the header utc, with --local in the computer's
// time zone, its offset written, under the header local. With mutual events,
// their further columns, empty on the other rows.
#include <cstdio>

#include "event_writers.h"
#include "table_times.h"

namespace galilean::events {

std::string csvTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span) {
  std::string out = span.local ? "local" : "utc";
  out += span.haveSite ? ",body,event,edge,observable,altitude" : ",body,event,edge,observable";
  constexpr const char* kMutualColumns =
      ",maximum,end,penumbra_begins,penumbra_end,drop,drop_mag,distance_km,distance_ratio,kind_detail";
  constexpr const char* kNoMutualColumns = ",,,,,,,,,";
  if (span.mutual) out += kMutualColumns;
  out += '\n';
  auto iso = [&span](double centuries) { return isoShownText(centuries, span); };
  // The columns every row has. Appended piece by piece (GCC 12 at -O3
  // mistakes "," + text for an overlapping copy).
  auto common = [&](double centuries, std::string_view body, const std::string& event, std::string_view edge,
                    bool observable, double altitude) {
    out += iso(centuries);
    for (const std::string_view field : {body, std::string_view(event), edge, std::string_view(observable ? "yes" : "no")}) {
      out += ',';
      out += field;
    }
    if (span.haveSite) {
      out += ',';
      out += degreesText(altitude, "%.1f");
    }
  };
  inTimeOrder(
      almanac, mutual,
      [&](const AlmanacEvent& event) {
        if (!listed(event, span)) return;
        common(event.centuries, bodyName(event.body), eventWord(event.kind), edgeWord(event.edge), event.observable,
               event.sky.jupiterAltitude);
        if (span.mutual) out += kNoMutualColumns;
        out += '\n';
      },
      [&](const MutualRow& m) {
        if (!listed(m, span)) return;
        const MutualEvent& e = m.event;
        common(m.begins, bodyName(moonBody(e.first)), mutualEventWord(e), edgeWord(Edge::Begins), m.observable,
               m.sky.jupiterAltitude);
        const bool eclipse = e.kind == modern::MutualKind::eclipse;
        const double days = constants::kDaysPerCentury;
        char figures[160];
        std::snprintf(figures, sizeof figures, ",%.4f,%.3f,%.0f,%.3f,%s", e.drop, e.dropMagnitudes, e.leastDistanceKm,
                      e.leastDistanceRatio, mutualShapeWord(e.shape));
        for (const double t : {m.maximum, m.ends}) {
          out += ',';
          out += iso(t);
        }
        for (const double t : {e.penumbraBegins / days, e.penumbraEnds / days}) {
          out += ',';
          if (eclipse) out += iso(t);
        }
        out += figures;
        out += '\n';
      });
  return out;
}

}  // namespace galilean::events
