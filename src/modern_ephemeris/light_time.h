#pragma once

// What the Earth's centre sees at one observation instant: each body where
// it was when the light that arrives then left it.
//
// Instants: utcDays is the observation instant on UTC, days from J2000.0;
// everything else is TDB (taken equal to TT), days from J2000.0. Positions are
// barycentric on the ICRS axes, AU; velocities AU a day.

#include "modern_ephemeris/earth_and_jupiter.h"
#include "modern_ephemeris/slow_parts_cache.h"

namespace galilean::modern {

// The Earth at the observation instant and Jupiter at the instant its light left it.
struct EarthView {
  double ttDays = 0.0;      // the observation instant
  State earth;              // at ttDays
  double jupiterTdb = 0.0;  // when the light from Jupiter's centre left it
  State jupiter;            // at jupiterTdb
  State sun;                // at jupiterTdb
  Vec3 pole;                // Jupiter's north pole at jupiterTdb
};
// Notes:
// 1. Light time iterated to convergence (three steps leave under a microsecond).
// 2. The Sun is interpolated with the rest; where a body is wanted a few
//    seconds or minutes from jupiterTdb it is carried on by its velocity
//    (bodyAt), which over minutes is good to metres.
EarthView earthView(SlowPartsCache& cache, double utcDays);

// A body's barycentric position at a TDB instant near the one its state holds.
Vec3 bodyAt(const State& s, double stateTdb, double tdb);

// A moon as the Earth sees it: at the instant its own light left it.
struct MoonView {
  double tdb = 0.0;   // when the light from the moon's centre left it
  Vec3 barycentric;   // the moon's centre then, AU
  State jovicentric;  // the moon's state about Jupiter then (ICRS axes, AU, AU a day)
};
// Notes:
// 1. The moon's series is evaluated once, at jupiterTdb; its state is carried
//    to its own departure instant (at most 6.3 s away, for Callisto) with its
//    velocity, which leaves well under a metre.
MoonView moonView(const EarthView& view, int moon);

// The light time, in days, across a distance in AU.
double lightDays(double au);

}  // namespace galilean::modern
