#pragma once

// Jupiter's heliocentric state from the truncated VSOP87 series (jupiter_vsop87_series.h).

#include "modern_ephemeris/vector3.h"

namespace galilean::modern {

// Jupiter's heliocentric position (AU) and velocity (AU a day) at a TDB
// instant (days from J2000.0), on the ICRS axes.
// Notes:
// 1. The velocity is the series' own derivative: d/dt of t^p A cos(B + C t)
//    is p t^(p-1) A cos(B + C t) - t^p A C sin(B + C t).
// 2. Chosen over ERFA's plan94, whose Jupiter differs from VSOP87 by 12 to 37
//    arc seconds over 1992-2025 (measured): up to 300 km in Callisto's offset
//    across the line of sight, half a minute of its motion.
State jupiterHeliocentric(double tdbDays);

}  // namespace galilean::modern
