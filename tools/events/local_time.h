// The computer's time zone, for tables with local times: its offset from UT
// and its abbreviation at an instant, from the system's zone database
// through the C library (localtime_r), and its name.
#pragma once

#include <string>

namespace galilean::events {

struct ZoneOffset {
  int seconds = 0;           // east of Greenwich positive: CET is 3600
  std::string abbreviation;  // "CET", "EDT"; "UT" for none
};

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

}  // namespace galilean::events
