#pragma once

// Constants of the modern ephemeris, one a line, with where each comes from.

namespace galilean::modern {

inline constexpr double kPi = 3.141592653589793238462643;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kRadiansPerDegree = kPi / 180.0;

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

inline constexpr int kMoonCount = 4;                    // Io, Europa, Ganymede, Callisto, numbered 0 to 3

// The moons' mean radii, km, Io to Callisto (JPL Solar System Dynamics, "Planetary Satellite
// Physical Parameters"; Europa, Ganymede and Callisto as IAU WGCCRE 2015).
inline constexpr double kMoonRadiusKm[kMoonCount] = {1821.6, 1560.8, 2631.2, 2410.3};
inline constexpr double kSunRadiusKm = 695700.0;         // nominal solar radius (IAU 2015 Resolution B3)
// The moons' mean opposition magnitudes V0, Io to Callisto (the same JPL table): only their
// differences are used, for each moon's share of a pair's light.
inline constexpr double kMoonOppositionMagnitude[kMoonCount] = {5.02, 5.29, 4.61, 5.65};

}  // namespace galilean::modern
