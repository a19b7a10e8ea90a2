// The computer's time zone, for tables with local times: its offset from UT
// and its abbreviation at an instant, from the system's zone database
// through the C library (localtime_r), and its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace galilean::events {

struct ZoneOffset {
  int seconds = 0;           // east of Greenwich positive: CET is 3600
  std::string abbreviation;  // "CET", "EDT"; "UT" for none; printable, as the zone file's bytes are not ours
};

// zoneRefusal: why the zone cannot give local times, nothing when it can.
// The zone is the one TZ names, else the system's (/etc/localtime).
//
// Notes
// 1. The C library quietly falls back on UTC, under a made-up name, for a
//    zone it cannot read: a misspelt name, a zone file that is missing or
//    is not one, a rule it cannot parse. So the zone is checked first, as
//    the C library would look for it: TZ ":NAME" names a zone file; any
//    other TZ names one if there is such a file, and is otherwise a POSIX
//    rule (isPosixZoneRule). A zone file is one when it reads as a TZif file
//    (RFC 8536: the magic, the counts, data as long as they say).
// 2. NAME is a path when it begins with "/", else under TZDIR (by default
//    /usr/share/zoneinfo), as the C library takes it.
// 3. TZ empty or ":" is UTC, and so are TZ "UTC", "GMT" and "UT" where no
//    zone file has that name, and a computer without /etc/localtime: the C
//    library's choice. An /etc/localtime that is there
//    but cannot be read (a link to a zone that is not installed) is refused.
[[nodiscard]] std::optional<std::string> zoneRefusal();

// isPosixZoneRule: whether `rule` is a time zone in the POSIX form
// std offset [dst [offset] [,start[/time],end[/time]]] (IEEE Std 1003.1,
// 8.3): names of three or more letters, or quoted in <> of letters, digits,
// "+" and "-"; offsets [+-]hh[:mm[:ss]] with hours 0 to 24 and minutes and
// seconds 0 to 59; dates Jn (1-365), n (0-365) or Mm.w.d; the times of the
// change with hours -167 to 167 (RFC 8536's extension, as zone files write
// their rules).
[[nodiscard]] bool isPosixZoneRule(std::string_view rule);

// zoneOffsetAt: the zone's offset at the instant `seconds` (whole seconds
// from 2000 January 1, 0 h UT, as wholeSeconds counts them). The zone is the
// one TZ names, else the system's (/etc/localtime); an instant the C library
// cannot convert gives UT.
[[nodiscard]] ZoneOffset zoneOffsetAt(double seconds);

// zoneName: TZ's value (without a leading colon), else the zone the system's
// /etc/localtime links to ("Europe/Berlin"), else "the computer's time zone";
// control bytes as \xHH (printable), as it goes into a heading.
[[nodiscard]] std::string zoneName();

// offsetText: "+01:00", "-04:00", "+05:30"; seconds when there are any, as in
// the local mean times of old dates ("+00:53:28").
[[nodiscard]] std::string offsetText(int seconds);

// isoOffsetSeconds: the offset as ISO 8601 and RFC 3339 can write it, to the
// minute: the local mean time of an old date, -04:56:02, is -04:56. A time
// written with it is the instant's UT plus that offset, so the instant stays
// exact; the clock is that of the offset written.
[[nodiscard]] int isoOffsetSeconds(int seconds);

}  // namespace galilean::events
