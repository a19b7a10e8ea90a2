// GRS.TXT for the almanac: the Red Spot's longitude, read as the main
// program reads it, and the two optional fields after it.
#pragma once

#include <string>

#include "almanac/red_spot.h"

namespace galilean::events {

// Outcomes of readRedSpot.
inline constexpr int kGrsRead = 0;
inline constexpr int kGrsFatal = 1;       // missing or short: the console wrote its message
inline constexpr int kGrsBadField = 2;    // a bad optional field: `problem` names it

// readRedSpot: reads GRS.TXT in the current folder.
//
// Field 1 is read through the console (openText, readReal) with the main
// program's rules: degrees to radians with kDegToRad; below 0, above 360 or
// not a number gives 77 degrees; a missing file or no field ends with "File
// not found" or "Input past end of file" (status 1, the message on standard
// error). The main program reads nothing more.
//
// Fields 2 to 5, optional: the drift in degrees per 30 days (positive to
// increasing longitude), then the date of the measurement as M, D, YYYY.
// Either all four are there or none; each must be a number (the date a
// calendar date); anything after them is ignored. Without them the spot
// stands still.
int readRedSpot(RedSpot& spot, std::string& problem);

}  // namespace galilean::events
