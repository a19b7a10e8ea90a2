// An instant written as ISO 8601 and RFC 3339 write one, with its offset
// from UTC: 2027-01-03T21:27:00Z, 2027-01-03T22:27+01:00,
// 2027-01-03T21:27:00.25-05:00 (galilean --at).
#pragma once

#include <optional>
#include <string_view>

namespace galilean {

// parseIsoInstant: the instant in Julian centuries from J2000.0 (UTC taken
// as UT), or nothing for a text that is not one.
//
// Notes
// 1. The form is YYYY-MM-DDTHH:MM, then optionally :SS and a decimal fraction
//    of the second, then Z or an offset +HH:MM or -HH:MM (also written
//    +HHMM or +HH). T may be written t or a blank, Z also z.
// 2. The date is of the proleptic Gregorian calendar, as ISO 8601 counts every
//    date, and a real one (2027-02-29 is refused); the years run from 0001
//    to 9999, and so must the date in UTC, after the offset.
// 3. Hours 00-23, minutes and seconds 00-59 (a leap second 60 is refused:
//    the program has no instant for it); the offset's hours 00-23 and its
//    minutes 00-59.
[[nodiscard]] std::optional<double> parseIsoInstant(std::string_view text);

}  // namespace galilean
