#include "modern_ephemeris/earth_and_jupiter.h"

#include "modern_ephemeris/erfa_calls.h"
#include "modern_ephemeris/jupiter_orientation.h"
#include "modern_ephemeris/jupiter_vsop87.h"

namespace galilean::modern {

// The Earth and the Sun come from one call (ERFA's eraEpv00), and Jupiter's
// barycentric place is its heliocentric VSOP87 place plus that Sun: another
// series for the Earth must give the Sun's barycentric place too, or Jupiter
// moves with it.
SlowParts slowPartsAt(double tdbDays) {
  const EarthAndSun bodies = earthAndSunBarycentric(tdbDays);
  const State jupiter = jupiterHeliocentric(tdbDays);
  SlowParts parts;
  parts.earth = bodies.earth;
  parts.sun = bodies.sun;
  // Jupiter's state is relative to the Sun, so the Sun's same-instant position and velocity are
  // both added.
  parts.jupiter = {jupiter.position + bodies.sun.position, jupiter.velocity + bodies.sun.velocity};
  parts.pole = jupiterPole(tdbDays);
  return parts;
}

}  // namespace galilean::modern
