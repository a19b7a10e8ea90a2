// The text around the picture: row 2 (instant, GRS Delta), rows 3-4
// (satellites, magnitudes, orientation, grid size), rows 27-28 (key help) and
// the key legend on rows 7-17.
#pragma once

#include "sky/frame_sky.h"
#include "state/program_state.h"

namespace galilean {

// Row 2: the instant's date and UT, and GRS Delta from the sky's meridian.
void writeInstantLine(const ProgramState& state, const FrameSky& sky);
// GRS Delta as row 2 gives it, degrees: (System II meridian - GRS longitude),
// unreduced.
double grsDelta(const ProgramState& state, const FrameSky& sky);
// Rows 3 and 4 (writeMagnitudeRows), then the key help on rows 27 and 28.
void writeSatelliteLines(const ProgramState& state, const FrameSky& sky);
// Rows 3 and 4: each moon with its colour dot and the sky's magnitude, the
// orientation and the grid size.
void writeMagnitudeRows(const ProgramState& state, const FrameSky& sky);
// Whether rows 3 and 4 of the sky `next` read differently from those of the
// sky `shown`: a magnitude or the grid size that shows differently.
bool magnitudeRowsChange(const ProgramState& state, const FrameSky& shown, const FrameSky& next);
void writeKeyLegend();
void drawColourDot(const ProgramState& state, int x, int y, int moon);

// The rows written after a redraw of the picture by a key (zoom, reset, grid
// off, eyepiece) or on leaving the eyepiece menu: writeInstantLine,
// writeSatelliteLines, writeKeyLegend, in that order.
void writeRowsAfterRedraw(const ProgramState& state, const FrameSky& sky);

}  // namespace galilean
