// The text around the picture: row 2 (instant, GRS Delta), rows 3-4
// (satellites, magnitudes, orientation, grid size), rows 27-28 (key help) and
// the key legend on rows 7-17.
#pragma once

#include "control/program_state.h"

namespace galilean {

void writeInstantLine(const ProgramState& state);
void writeSatelliteLines(const ProgramState& state);
void writeKeyLegend();
void drawColourDot(const ProgramState& state, int x, int y, int moon);

}  // namespace galilean
