#pragma once

// The geometry of two moons at one observation instant (UTC, days from
// J2000.0, the instant the light reaches the Earth's centre): how far the
// disc of one stands from the other, for a mutual occultation (one moon
// passes in front of the other, seen from the Earth's centre) and a mutual
// eclipse (one moon passes through the other's shadow, cast by the Sun's disc).
//
// Everything is measured in the plane through the second moon's centre
// perpendicular to the line that matters (the line of sight past the first
// moon, or the axis of its shadow), in km, so that the two discs, the umbra
// and the penumbra can be compared there directly.

#include "modern_ephemeris/slow_parts_cache.h"
#include "state/bodies.h"

namespace galilean::modern {

enum class MutualKind { occultation = 0, eclipse = 1 };

struct MutualGeometry {
  double distanceKm = 0.0;      // the second moon's centre from the line through the first's
  double targetRadiusKm = 0.0;  // the second moon's radius
  // Occultation: the first moon's disc carried onto the plane (its radius
  // times the ratio of the two moons' distances from the Earth).
  // Eclipse: the radius of the umbra there (negative beyond its tip, where
  // the antumbra's radius is its size).
  double coreRadiusKm = 0.0;
  double penumbraRadiusKm = 0.0;  // eclipse: the penumbra's radius there; occultation: coreRadiusKm
  double behindKm = 0.0;          // how far the second moon lies beyond the first along the line (positive: behind)
  double sunScaleKm = 0.0;        // eclipse: the Sun's disc carried onto the plane, R_sun x / D (see notes)
};

// The geometry of moon `first` in front of moon `second` (0 Io .. 3 Callisto).
//
// Occultation: each moon where it was when the light that reaches the Earth
// then left it (two light times, seconds apart); the line from the Earth's
// centre through the first moon's centre; distanceKm is the second moon's
// centre from that line, perpendicular to it.
//
// Eclipse: following the light that reaches the Earth from the second moon:
// the second moon when that light left it (t2); the first moon earlier by the
// light time between them (t1 = t2 - |r2(t2) - r1(t1)| / c, when the
// sunlight that reaches the second moon passed the first); the Sun's centre
// when that sunlight left it. The shadow's axis runs from the Sun's centre
// through the first moon's centre.
//
// Notes:
// 1. Eclipse: with D the distance from the Sun's centre to the first moon and
//    x = behindKm the second moon's distance beyond the first along the axis,
//    the cones of the shadow have the radii (to first order in the solar
//    disc's angular size, a part in a thousand)
//      umbra    r_A - x (R_sun - r_A) / D
//      penumbra r_A + x (R_sun + r_A) / D.
// 2. Eclipse: a point of the plane at a distance rho from the axis sees the
//    Sun's disc and the first moon's with the radii and separation, scaled
//    by x (x + D) / D onto the plane, sunScaleKm = R_sun x / D,
//    r_A (x + D) / D and rho: the photometry (mutual_photometry.h) works
//    with these.
// 3. All positions are the library's: barycentric on the ICRS axes, each moon
//    carried to its own instant by its velocity from the series evaluated at
//    the instant Jupiter's light left it (seconds away, well under a metre).
// 4. For the same moon twice, or a moon outside 0..3, every field is NaN.
MutualGeometry mutualGeometry(SlowPartsCache& cache, int first, int second, MutualKind kind, double utcDays);

// The scene a search samples at one observation instant, without the light
// times between the moons: the four moons' jovicentric states at the instant
// Jupiter's light left it, and the Earth's and the Sun's centres then (ICRS
// axes, km and km a day, from Jupiter's centre). A moon's distance from the
// line from a viewer through another is the geometry above to within the
// moons' motion during the light times between them (a few hundred km at most).
struct MoonsAndViewers {
  State moons[kMoonCount];  // the body table's moons, in its order
  Vec3 earth;
  Vec3 sun;
};
MoonsAndViewers moonsAndViewers(SlowPartsCache& cache, double utcDays);

}  // namespace galilean::modern
