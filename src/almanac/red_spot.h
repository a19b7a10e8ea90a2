// Transits of the Great Red Spot across Jupiter's central meridian.
#pragma once

#include <vector>

#include "state/program_state.h"

namespace galilean {

// The Red Spot's System II longitude as measured, and how it drifts.
struct RedSpot {
  double longitude = 0;         // radians, System II, at the measurement
  double driftPerDay = 0;       // radians per day; positive to increasing longitude
  double measuredCenturies = 0; // the instant of the measurement, centuries from J2000.0
};

// redSpotLongitude: the spot's longitude at centuries T, radians, not
// reduced: longitude + driftPerDay x (T - measuredCenturies) x 36525.
double redSpotLongitude(const RedSpot& spot, double centuries);

// redSpotOffset: GRS Delta at the instant computeInstant left in work, in
// radians, reduced to one turn about zero: meridianII - longitude, taken
// modulo kTwoPi (the turn meridianII is reduced by) into -kPi..kPi. It is
// continuous where meridianII wraps, so a spot at 0 or 360 degrees crosses
// zero like any other.
double redSpotOffset(const ProgramState& work, const RedSpot& spot);

// findRedSpotTransits: appends to `found` every instant from `from` up to
// (not including) `to`, centuries, where the spot stands on the central
// meridian: redSpotOffset crosses zero, rising, as Jupiter turns. Secant
// steps on the offset from one crossing to the next, each to better than
// 0.01 s; every instant has its own full ephemeris.
void findRedSpotTransits(ProgramState& work, const RedSpot& spot, double from, double to, std::vector<double>& found);

}  // namespace galilean
