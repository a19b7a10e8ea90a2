#pragma once

// Constants of the modern ephemeris, one a line, with where each comes from.

#include "state/bodies.h"

namespace galilean::modern {

// Pi itself, and a full turn of it: the modern ephemeris works with the true
// value, where the program's own theory keeps the stored decimal 3.14159265
// (constants::kPi, and its constants::kTwoPi).
inline constexpr double kTruePi = 3.141592653589793238462643;
inline constexpr double kFullTurn = 2.0 * kTruePi;
inline constexpr double kRadiansPerDegree = kTruePi / 180.0;

inline constexpr double kJ2000 = 2451545.0;             // Julian Day of J2000.0, 2000 January 1, 12 h
inline constexpr double kSecondsPerDay = 86400.0;       // SI seconds in a day of any uniform scale
inline constexpr double kDaysPerCentury = 36525.0;      // Julian century
inline constexpr double kDaysPerYear = 365.2425;        // Gregorian mean year, for the decimal year of Delta T

inline constexpr double kTtMinusTaiSeconds = 32.184;    // TT - TAI, exact by definition (IAU 1991)
inline constexpr double kKmPerAu = 149597870.7;         // astronomical unit, exact (IAU 2012 Resolution B2)
inline constexpr double kLightKmPerSecond = 299792.458; // speed of light, exact (SI)
inline constexpr double kAuPerLightDay = kLightKmPerSecond * kSecondsPerDay / kKmPerAu;  // c in AU a day, 173.14...

inline constexpr double kJupiterEquatorialKm = 71492.0; // equatorial radius at 1 bar (IAU WGCCRE 2015)
inline constexpr double kJupiterPolarKm = 66854.0;      // polar radius at 1 bar (IAU WGCCRE 2015)

// The moons (their count, numbering, radii and mean opposition magnitudes) are
// the body table's: state/bodies.h.
inline constexpr double kSunRadiusKm = 695700.0;         // nominal solar radius (IAU 2015 Resolution B3)

}  // namespace galilean::modern
