// The program's own theory for the almanac: the built-in orbits, Jupiter's
// pole and the short satellite theory, computed at each instant as a fresh
// full-redraw frame of the animation computes them, but with Jupiter's
// ephemeris recomputed for that very instant.
#pragma once

#include "almanac/disc_offsets.h"
#include "almanac/theory.h"
#include "ephemeris/jupiter_place.h"
#include "satellites/satellite_positions.h"

namespace galilean {

// The design theory's sky at one instant: Jupiter's ephemeris there, the
// instant the light now seen left Jupiter, and the angles the satellite
// theory takes.
struct DesignSky {
  JupiterPlace place;
  double emissionDays = 0;  // (centuries - lightTime) x 36525, days from J2000.0
  JovicentricAngles angles;
};
DesignSky designSkyAt(double centuries);

// The geocentric directions of the Sun (the reversed heliocentric vector of
// the Earth) and of Jupiter (Jupiter's minus the Earth's) from the orbit
// step, ecliptic to equator through kObliquity: on the equator and equinox
// of J2000.0. Geometric: no light time or aberration.
SkyDirection sunDirection(const Orbits& orbits);
SkyDirection jupiterDirection(const Orbits& orbits);

// The theory as the searches ask for it (theory.h).
//
// Notes
// 1. The road of a full-redraw frame at the instant, in the same order and
//    through the same operations, so the offsets are those of the picture
//    there to the last bit. The animation reuses Jupiter's ephemeris for up
//    to 18 days between full redraws; every instant here has its own.
// 2. Only what is asked for is computed: the seen offsets for the Earth's
//    kinds, the Sun-referred ones too for the Sun's, nothing drawn and no
//    shadow point; the central meridian alone for the Red Spot; the orbits
//    alone for the sky.
// 3. Offsets are in disc units (a second of arc at 1 AU), the disc is
//    kEquatorialRadius by kPolarRadius, the edge quantity rho^2 - 1 and the
//    angle atan2(a, z) of the offsets (disc_offsets.h); the meridian is
//    reduced to 0 up to kTwoPi. The instants are UT, taken as the uniform
//    time of the theory: no Delta T.
// 4. The sky is geometric, on the equator of J2000.0, with the mean
//    sidereal time of date (greenwichMeanSiderealTime): altitudes good to a
//    few tenths of a degree.
class DesignTheory {
 public:
  MoonOffsets moonOffsets(double centuries, Body moon, Reference reference) const;
  MoonSample moonSample(double centuries, Body moon, Kind kind) const {
    return offsetsSample(moonOffsets(centuries, moon, referenceOf(kind)), disc());
  }
  double edgeQuantity(double centuries, Body moon, Kind kind) const {
    return rhoSquaredLessOne(moonOffsets(centuries, moon, referenceOf(kind)), disc());
  }
  double equatorialRadius() const { return constants::kEquatorialRadius; }
  bool smoothNearEdges(Kind) const { return true; }
  double centralMeridian(double centuries) const;
  double meridianTurn() const { return constants::kTwoPi; }
  SkyDirections skyDirections(double centuries) const;
  DiscAxes disc() const { return {constants::kEquatorialRadius, constants::kPolarRadius}; }
};

}  // namespace galilean
