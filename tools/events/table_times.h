// The times of a table as it shows them: in UT, or with --local in the
// computer's time zone, and the night each belongs to when a site is given.
#pragma once

#include <string>

#include "event_writers.h"
#include "local_time.h"
#include "utc_text.h"

namespace galilean::events {

struct ShownTime {
  UtcInstant clock;  // the date and time of day shown, to the second
  ZoneOffset zone;   // {0, "UTC"} or {0, "UT"} without a zone
};

// timeScaleName: "UTC" for the modern theory's table, whose instants are
// UTC; "UT" for the design theory's, which counts Universal Time.
[[nodiscard]] const char* timeScaleName(const TableSpan& span);

// shownTime: the instant `centuries` as the table shows it, its date in
// `calendar`: in UTC (UT for the design theory), or with span.local in the zone's time at that instant
// (so dates change at local midnight).
[[nodiscard]] ShownTime shownTime(double centuries, const TableSpan& span, Calendar calendar);

// isoShownText: the instant `centuries` in ISO 8601 (proleptic Gregorian),
// 2026-12-23T09:29:00Z in UT and 2026-12-23T10:29:00+01:00 in a zone, whose
// offset is written to the minute (isoOffsetSeconds) with the clock of that
// offset, as RFC 3339 takes it.
[[nodiscard]] std::string isoShownText(double centuries, const TableSpan& span);

// The night an instant belongs to, a night running from noon to noon: the
// dates of its evening and its morning, in the program's calendar.
struct Night {
  UtcInstant evening;
  UtcInstant morning;
};

// nightNumber: the night of the instant `centuries`, as the day of its
// evening counted from 2000 January 1: its noons by the zone's clock with
// span.local, else by the mean solar time of the site's longitude (UT plus
// 4 minutes a degree east). nightDates: the dates of that night.
[[nodiscard]] double nightNumber(double centuries, const TableSpan& span);
[[nodiscard]] Night nightDates(double number);

}  // namespace galilean::events
