// The modern ephemeris as a theory for the almanac (theory.h): ERFA's time
// scales and Earth, VSOP87 Jupiter, the IAU pole and System II, the L1.2
// moons, each body at its own light time, Jupiter a spheroid
// (modern_ephemeris/phenomena_geometry.h).
#pragma once

#include "almanac/theory.h"
#include "modern_ephemeris/slow_parts_cache.h"

namespace galilean {

// The theory as the searches ask for it.
//
// Notes
// 1. Instants are UTC, centuries from J2000.0 (JD 2451545.0); the theory
//    runs on TT (TT - UTC from the leap seconds, Delta T outside them).
// 2. Each edge is the moon's centre: at the limb seen from the Earth's
//    centre (occultation, transit), at the edge of the shadow Jupiter casts
//    from the Sun's centre (eclipse), and the centre of the moon's shadow at
//    the limb (shadow transit). The quantity and the conjunction angle are
//    the library's (phenomenonQuantity, conjunctionAngle) from one solution
//    of the light times per instant; the angle of the far side is turned by
//    a half turn so that it stands at pi there, as the search counts it.
// 3. The sample's radius is the moon's distance from Jupiter's centre in
//    km, equatorialRadius() 71,492 km, and its acrossSquared the
//    quantity + 1: near a conjunction the squared distance of the line of
//    sight (or of sunlight) from the centre, in Jupiter's scaled space, where
//    the spheroid is the unit sphere.
// 4. The shadow transit's quantity is the larger of two (the shadow falls on
//    Jupiter; its centre is on the side the Earth sees), which near
//    opposition turn together at the limb: its edges are bracketed to the
//    tolerance (smoothNearEdges). The other three are smooth.
// 5. The Red Spot: the System II central meridian seen from the Earth's
//    centre at the light time, reduced to 0 up to 2 pi. The sky: the
//    apparent directions of Jupiter and the Sun on the mean equator of
//    date and the mean sidereal time (modern_ephemeris/jupiter_as_seen.h).
// 6. The theory keeps the slow parts (the Earth, the Sun, Jupiter, its pole)
//    in its own cache, interpolated between nodes four days apart
//    (nodeDays; 0 computes every instant in full). The almanac sweeps its
//    span once for each moon and reference: a theory made for the span keeps
//    every node of it (a week more at either end) and computes each once; a
//    theory made without one keeps the last four. The cache is the theory's
//    memory, not its state: any of these gives the same instants to a few
//    milliseconds.
class ModernTheory {
 public:
  ModernTheory() = default;
  ModernTheory(double fromCenturies, double toCenturies, double nodeDays = modern::kSlowPartsNodeDays);

  MoonSample moonSample(double centuries, Body moon, Kind kind) const;
  double edgeQuantity(double centuries, Body moon, Kind kind) const;
  double equatorialRadius() const;
  bool smoothNearEdges(Kind kind) const;
  double centralMeridian(double centuries) const;
  double meridianTurn() const;
  SkyDirections skyDirections(double centuries) const;

 private:
  mutable modern::SlowPartsCache cache_;
};

}  // namespace galilean
