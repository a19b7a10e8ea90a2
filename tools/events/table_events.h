// The events a table lists, as galilean-events finds them: the span planned
// from the options, the almanac of its phenomena and Red Spot transits, and
// its mutual events, each kept only where the tables can list it. The
// program and the web edition's almanac both make their tables from this.
#pragma once

#include <vector>

#include "almanac/almanac.h"
#include "events_options.h"
#include "mutual_rows.h"
#include "parsed.h"
#include "event_writers.h"

namespace galilean::events {

struct TableEvents {
  TableSpan span;
  Almanac almanac;
  std::vector<MutualRow> mutual;  // empty unless the options ask for them
};

// findTableEvents: the events of `options` with the Red Spot of GRS.TXT;
// `now` (centuries) is the instant of --from now and the table's stamp.
// Refused as planSpan refuses a span.
[[nodiscard]] Parsed<TableEvents> findTableEvents(const EventsOptions& options, const RedSpot& spot, double now);

// The computer's clock, as the start dialogue reads it for "now": today's
// date and the time as a typed clock number, through the program's own
// conversion; centuries from J2000.0.
[[nodiscard]] double nowCenturies();

}  // namespace galilean::events
