// GRS.TXT for the almanac, read once: the Red Spot's longitude, by the main
// program's rule, and the optional fields after it.
#pragma once

#include "almanac/red_spot.h"
#include "console/text_files.h"
#include "parsed.h"

namespace galilean::events {

// readRedSpot: reads GRS.TXT in the current folder, whole, once.
//
// Field 1 is the longitude in degrees, read as the main program reads it
// (fieldToReal, grsLongitudeFromDegrees): below 0, above 360 or not a
// number gives 77 degrees. A file that is missing, cannot be read or holds
// no field ends the program through the console (File not found: GRS.TXT,
// Cannot read GRS.TXT: REASON, Input past end of file: GRS.TXT; status 1,
// the message on standard error): the result is then refused with no
// problem of its own, and programEnding() tells.
//
// Fields 2 to 5, optional: the drift in degrees per 30 days (positive to
// increasing longitude), at most kMaxSpotDriftDegreesPer30Days either way,
// then the date of the measurement as M, D, YYYY.
// Either all four are there or none; the drift must be a number, the date a
// date of the program's calendar; anything after them is ignored. A bad one
// is refused, the problem naming it. Without them the spot stands still.
[[nodiscard]] Parsed<RedSpot> readRedSpot();

// readRedSpotFields: the same from the fields of GRS.TXT's text as read
// (the web edition's almanac, which has the page's text and no files).
[[nodiscard]] Parsed<RedSpot> readRedSpotFields(TextFieldReader reader);

}  // namespace galilean::events
