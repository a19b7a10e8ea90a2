// One instant's sky from the modern ephemeris, as the almanac's modern
// table sees it: the picture's flags change where the table's edges are, its
// GRS Delta is 0 where the table's Red Spot transits, and the magnitudes drop
// in the moons' mutual events as the table's photometry gives.
#pragma once

#include "modern_ephemeris/slow_parts_cache.h"
#include "sky/frame_sky.h"

namespace galilean {

// The theory's memory between frames: the slow parts (the Earth, the Sun,
// Jupiter, its pole) at nodes four days apart, computed once and interpolated.
struct ModernSkyWork {
  modern::SlowPartsCache cache;
};

// The sky at `centuries`, an instant of UTC in Julian centuries from J2000.0
// (the program's displayed instant, which it counts in UT).
//
// Notes
// 1. Time: TT from the leap seconds and Delta T (modern_ephemeris/time_scales.h).
//    Jupiter where it was when its light left it, each moon when its own light
//    left it; L1.2's moons with their latitudes, the IAU pole, Jupiter the
//    spheroid of 71,492 by 66,854 km.
// 2. Offsets are the central projection onto the plane through Jupiter's
//    centre across the line of sight (modern_ephemeris/spheroid.h,
//    discPosition), in disc units of 725.27 km (a second of arc at 1 AU):
//    seen x towards the celestial west (right with north up), y towards the
//    projected north pole, z towards the Earth; the Sun-referred ones the same
//    as seen from the Sun's centre, z towards the Sun. With south up the drawn
//    offsets are exactly the negated ones.
// 3. The shadow point is where the line from the Sun's centre through the
//    moon's meets the spheroid, seen from the Earth; the state "shadow on the
//    disc" holds only while that point is on the hemisphere turned to the
//    Earth. The four states are the almanac's: each quantity of
//    phenomena_geometry.h negative.
// 4. The disc is the limb's ellipse: the equatorial radius, and the polar
//    semi-axis sqrt(a^2 sin^2 B + b^2 cos^2 B) at the sub-Earth latitude B.
// 5. meridianII is the System II central meridian at the light time, as the
//    almanac's Red Spot transits take it (modern_ephemeris/jupiter_as_seen.h).
// 6. Magnitudes: each moon's mean opposition magnitude V0 reduced to unit
//    distances, plus 5 log10(r Delta) for Jupiter's distances now, plus the
//    light the moon loses in a mutual event in progress (its own light, as
//    modern_ephemeris/mutual_photometry.h gives it, for each moon that covers
//    or eclipses it). No phase term, and nothing for Jupiter's shadow: a moon
//    eclipsed by Jupiter is simply not drawn.
// 7. emissionDays is the TDB instant the light left Jupiter, days from
//    J2000.0; lightTime the light time in centuries.
FrameSky modernSky(ModernSkyWork& work, double centuries, bool southUp);

// Moon m's magnitude at unit distances from the Sun and the Earth (note 6):
// its mean opposition magnitude V0 less 5 log10(5.2026 x 4.2026), the
// distance term at Jupiter's mean opposition, so -1.68, -1.41, -2.09, -1.05.
double unitDistanceMagnitude(int m);

}  // namespace galilean
