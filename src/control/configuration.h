// The observer's three files, read once at start-up: EYEPIECE.TXT (a count,
// then name, apparent field in degrees and focal length in mm per eyepiece),
// OBJFL.TXT (objective focal length in inches) and GRS.TXT (the Great Red
// Spot's System II longitude in degrees).
#pragma once

#include "control/program_state.h"

namespace galilean {

// Sets eyepieceCount, eyepieceTable, objectiveFocalLength (mm) and
// grsLongitude (rad) with their limits and defaults. A missing or short file
// is fatal (the console records the end); reading stops there.
void readConfiguration(ProgramState& state);

}  // namespace galilean
