#pragma once

// The slowly changing parts of the scene at one TDB instant: the Earth, the
// Sun and Jupiter (barycentric, on the ICRS axes, AU and AU a day) and
// Jupiter's pole. Everything else (the moons) is built on them.

#include "modern_ephemeris/vector3.h"

namespace galilean::modern {

struct SlowParts {
  State earth;    // the Earth's centre (eraEpv00)
  State sun;      // the Sun's centre (eraEpv00)
  State jupiter;  // Jupiter's centre: heliocentric VSOP87 (jupiter_vsop87.h) plus the Sun
  Vec3 pole;      // Jupiter's north pole, unit vector (IAU WGCCRE 2015)
};

// The slow parts at a TDB instant (days from J2000.0), computed in full.
SlowParts slowPartsAt(double tdbDays);

}  // namespace galilean::modern
