#pragma once

// The light two moons lose in a mutual event, from the geometry of one
// instant (mutual_geometry.h).
//
// Assumptions (the usual first model of these events):
// 1. Each moon is a uniformly bright disc, fully lit (seen from Jupiter the
//    Earth is never more than 12 degrees from the Sun, so the moons are
//    nearly full): no limb darkening, no bright or dark regions, no phase.
// 2. The Sun is a uniformly bright disc as well: near the edge of the
//    penumbra this overstates the light lost by about a part in five of what
//    little is lost there; the umbra and its contacts do not depend on it.
// 3. Each moon's share of the pair's light comes from its mean opposition
//    magnitude (constants.h), which holds its size and its geometric albedo
//    together: Io and Europa are bright (albedo about 0.6), Ganymede 0.4,
//    Callisto 0.2.

#include "modern_ephemeris/mutual_geometry.h"

namespace galilean::modern {

// The area common to two discs of radii r1 and r2 (any unit, both >= 0)
// whose centres are d apart: 0 when they are apart, the smaller disc's area
// when one holds the other, otherwise the two circular segments
//   r1^2 acos(c1) + r2^2 acos(c2) - sqrt((-d + r1 + r2)(d + r1 - r2)(d - r1 + r2)(d + r1 + r2)) / 2,
//   c1 = (d^2 + r1^2 - r2^2) / (2 d r1), c2 = (d^2 + r2^2 - r1^2) / (2 d r2).
double discOverlapArea(double r1, double r2, double d);

// The fraction of the Sun's disc (radius sunRadius) that a moon's disc
// (moonRadius) hides when their centres are rho apart, all in the same unit.
double hiddenSunFraction(double sunRadius, double moonRadius, double rho);

// The fraction of the second moon's own light that is lost: the share of its
// disc the first moon covers (occultation), or the share of the sunlight on
// its disc that the first moon stops (eclipse, umbra and penumbra together).
// Notes:
// 1. Eclipse: the sunlight at a point rho from the shadow's axis is
//    1 - hiddenSunFraction(s, s + c, rho), s = sunScaleKm and c =
//    coreRadiusKm (mutual_geometry.h, note 2), averaged over the moon's
//    disc ring by ring about the axis: each ring's arc inside the disc,
//    summed by the midpoint rule on the pieces between the radii where the
//    integrand bends (error under 1e-4 of the moon's light).
// 2. A second moon not beyond the first (behindKm <= 0) loses nothing.
double ownLightLost(const MutualGeometry& g, MutualKind kind);

// The second moon's share of the light of the two, from their opposition magnitudes.
double shareOfPairLight(int first, int second);

// A drop in light as a fraction of the light before it, in magnitudes:
// -2.5 log10(1 - fraction) (infinite for a fraction of 1).
double magnitudeDrop(double fraction);

}  // namespace galilean::modern
