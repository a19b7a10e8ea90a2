// The observer's three files, read once at start-up: EYEPIECE.TXT (a count,
// then name, apparent field in degrees and focal length in mm per eyepiece),
// OBJFL.TXT (objective focal length in inches) and GRS.TXT (the Great Red
// Spot's System II longitude in degrees).
#pragma once

#include "state/program_state.h"

namespace galilean {

// Sets eyepieceCount, eyepieceTable, objectiveFocalLength (mm) and
// grsLongitude (rad) with their limits and defaults. A missing or short file
// is fatal (the console records the end); reading stops there. A file that is
// not there is followed by the note of where the installed sample files are
// (user_folder.h), when they are.
void readConfiguration(ProgramState& state);

// GRS.TXT's first field, the spot's longitude in radians with its limits (77
// degrees for a value below 0, above 360 or not a number). A missing or empty
// file is fatal; the result is then 0. galilean-events reads the file itself,
// its first field by the same rule (grsLongitudeFromDegrees) and the fields
// after it.
double readGrsLongitude();

// grsLongitudeFromDegrees: the longitude that GRS.TXT's first field, read as
// the number `degrees`, gives: radians, 0 to 2 pi both included, 77 degrees
// for a value below 0, above 360 or not a number.
double grsLongitudeFromDegrees(double degrees);

}  // namespace galilean
