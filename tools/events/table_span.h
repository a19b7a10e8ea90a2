// The span a table covers, and the instants its formats can write: every
// date of the years 1 to 9999 of the proleptic Gregorian calendar, as ISO
// 8601 and iCalendar write four-digit years.
#pragma once

#include "almanac/almanac.h"
#include "event_writers.h"
#include "events_options.h"
#include "parsed.h"

namespace galilean::events {

// The first instant listed, 0001-01-01 0 h UT in the proleptic Gregorian
// calendar (January 3 of year 1 in the Julian calendar), and the end of the
// last day, 9999-12-31 24 h UT; Julian Days.
inline constexpr double kFirstListedJulianDay = 1721425.5;
inline constexpr double kEndListedJulianDay = 5373484.5;

// listable: whether an instant (centuries), rounded to the second, lies in
// the listed years: in UT, and with `local` also by the computer's clock
// (its own offset and the one ISO 8601 writes, isoOffsetSeconds), so that
// no local date has a year of five digits or none.
[[nodiscard]] bool listable(double centuries, bool local = false);

// planSpan: the span of the table: from --from (or `now`, centuries, for
// --from now) for --days, cut to the listed years, with the spot and site
// to head the table with and `now` as the calendar's time stamp.
//
// Refused when the start is now and now lies outside the listed years, and
// when nothing of the span is left inside them (a span that ends before
// 0001-01-01). With --local the years are those of the local clock too.
// The zone itself is checked before (zoneRefusal, in galilean-events' main:
// the C library reads it at the first conversion of a time); the web
// edition's almanac has the browser's zone and no --local.
[[nodiscard]] Parsed<TableSpan> planSpan(const EventsOptions& options, const RedSpot& spot, double now);

// almanacRequest: what the almanac is asked for that span.
[[nodiscard]] AlmanacRequest almanacRequest(const EventsOptions& options, const TableSpan& span);

// keepListable: the almanac without the events that fall outside the listed
// years once rounded to the second (by the local clock with `local`): a Red
// Spot transit there, and both edges of a phenomenon that begins or ends there.
void keepListable(Almanac& almanac, bool local);

}  // namespace galilean::events
