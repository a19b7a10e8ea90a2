// The text around the picture: row 2 (instant, GRS Delta), rows 3-4
// (satellites, magnitudes, orientation, grid size), rows 27-28 (key help) and
// the key legend on rows 7-17.
#pragma once

#include "state/program_state.h"

namespace galilean {

void writeInstantLine(const ProgramState& state);
void writeSatelliteLines(const ProgramState& state);
void writeKeyLegend();
void drawColourDot(const ProgramState& state, int x, int y, int moon);

// The rows written after a redraw of the picture by a key (zoom, reset, grid
// off, eyepiece) or on leaving the eyepiece menu: writeInstantLine,
// writeSatelliteLines, writeKeyLegend, in that order.
void writeRowsAfterRedraw(const ProgramState& state);

}  // namespace galilean
