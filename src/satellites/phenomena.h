// Occultation, transit, eclipse and shadow-on-disc states of a satellite,
// from its offsets alone.
#pragma once

#include <array>
#include <cstdint>

#include "satellites/satellite_positions.h"

namespace galilean {

// Whether (a, b) lies strictly inside Jupiter's cross-section, the ellipse of
// semi-axes equatorialRadius along a and polarRadius along b (the rim is outside).
bool insideDisc(double a, double b, double equatorialRadius, double polarRadius);
// Whether phenomenon kind (a PhenomenonKind: 0 occulted, 1 in transit,
// 2 eclipsed, 3 shadow on the disc) holds for a satellite with these offsets.
bool phenomenonHolds(int kind, const SeenOffsets& seen, const SunOffsets& sun);
// The four states of a satellite, 1 or 0, indexed by PhenomenonKind.
std::array<std::int16_t, kPhenomenonKinds> phenomenonStates(const SeenOffsets& seen, const SunOffsets& sun);

}  // namespace galilean
