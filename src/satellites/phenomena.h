// Occultation, transit, eclipse and shadow-on-disc states of a satellite.
#pragma once

#include "state/program_state.h"

namespace galilean {

void updatePhenomena(ProgramState& state);  // for state.currentMoon

// Whether (a, b) lies strictly inside Jupiter's cross-section, the ellipse of
// semi-axes equatorialRadius along a and polarRadius along b (the rim is outside).
bool insideDisc(double a, double b, double equatorialRadius, double polarRadius);
// Whether phenomenon kind (0 occulted, 1 in transit, 2 eclipsed, 3 shadow on
// the disc) holds for satellite moon (0..3) by its current offsets: the one
// test updatePhenomena sets the flags with, and the event search uses.
bool phenomenonHolds(const ProgramState& state, int kind, int moon);

}  // namespace galilean
