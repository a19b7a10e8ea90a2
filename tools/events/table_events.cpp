#include "table_events.h"

#include <utility>

#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "calendar/julian_day.h"
#include "calendar/utc_clock.h"
#include "field_texts.h"
#include "table_span.h"

namespace galilean::events {

Parsed<TableEvents> findTableEvents(const EventsOptions& options, const RedSpot& spot, double now) {
  Parsed<TableSpan> span = planSpan(options, spot, now);
  if (!span.value) return refused(std::move(span.problem));
  TableEvents found{*span.value, {}, {}};
  const AlmanacRequest request = almanacRequest(options, found.span);
  found.almanac = options.theory == TableTheory::Modern ? buildAlmanac(ModernTheory(request.from, request.to), request)
                                                        : buildAlmanac(DesignTheory{}, request);
  keepListable(found.almanac, options.local);
  if (options.mutual) {
    found.mutual = findMutualRows(found.span.from, found.span.to, options.moons, found.span.haveSite, found.span.site,
                                  options.theory);
    keepListable(found.mutual, options.local);
  }
  return accepted(std::move(found));
}

double nowCenturies() {
  const UtcInstant now = currentUtc();
  // A clock text that does not read as a number counts as 0.
  const double clock = numberValue(clockNumberText(now)).value_or(0);
  return calendarToJulian(now.month, now.day, now.year, clock).startCenturies;
}

}  // namespace galilean::events
