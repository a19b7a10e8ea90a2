#pragma once

// The moons' phenomena as pure functions of one observation instant: UTC,
// days from J2000.0, the instant the light reaches the Earth's centre.
//
// Definitions (each instant is the moon's centre, or its shadow's centre;
// a moon takes minutes to disappear, Callisto up to about a quarter of an hour):
// - occultation: the moon's centre is behind the limb, seen from the Earth's
//   centre; the moon where it was when its light left it, Jupiter where it was
//   when its light left it;
// - transit: the moon's centre is in front of the disc, inside the limb, seen
//   the same way;
// - eclipse: the moon's centre is inside the shadow Jupiter casts from the
//   Sun's centre (a point Sun: the instant of half light; the umbra of the
//   solar disc begins and ends minutes either side for Callisto); the moon
//   when the light that reaches the Earth left it, Jupiter when the sunlight
//   that reached the moon then passed it, the Sun when that light left it;
// - shadow transit: the centre of the moon's shadow (where the line from the
//   Sun's centre through the moon's centre meets the spheroid) is on Jupiter and
//   on the side of it that faces the Earth, inside the limb seen from the
//   Earth's centre; Jupiter when its light left it, the moon when the sunlight
//   it stops would have reached Jupiter then.

#include "modern_ephemeris/light_time.h"
#include "modern_ephemeris/slow_parts_cache.h"
#include "modern_ephemeris/spheroid.h"

namespace galilean::modern {

enum class Phenomenon { occultation = 0, transit = 1, eclipse = 2, shadowTransit = 3 };

// A quantity negative exactly while the phenomenon holds for moon m (0 Io ..
// 3 Callisto), continuous in time and smooth where it crosses zero, so that a
// root finder finds the edges.
// Notes:
// 1. Occultation, transit and eclipse: the squared distance, in Jupiter's
//    scaled space (spheroid.h), from Jupiter's centre to the line of sight or
//    of sunlight, less 1. Near an edge it changes by about 2 / (the minutes
//    the moon's centre takes to cross a radius); far from Jupiter it grows as
//    the square of the moon's distance in Jupiter radii.
// 2. Shadow transit: the larger of the shadow's quantity (the sunlight's line
//    past the moon meets Jupiter) and the shadow point's visibility from the
//    Earth (hiddenFromViewer), so that it is negative only when both hold;
//    it has corners where the two swap. Near opposition both turn together
//    at the limb (the shadow leaves Jupiter where it leaves the Earth's
//    view), so a corner can lie within a fraction of a second of a zero: a
//    root finder should bracket it rather than trust a secant's short step.
double phenomenonQuantity(SlowPartsCache& cache, int moon, Phenomenon kind, double utcDays);

// One moon's scene at one observation instant: the Earth's view (Jupiter at
// its light time) and the moon at its own. Every quantity and angle of the
// moon's four phenomena at that instant follows from it, so a search that
// wants several of them at one instant solves the light times once.
struct MoonScene {
  EarthView earth;
  MoonView moon;
};
MoonScene moonScene(SlowPartsCache& cache, int moon, double utcDays);
double phenomenonQuantity(const MoonScene& scene, Phenomenon kind);
double conjunctionAngle(const MoonScene& scene, Phenomenon kind);

// A moon as a picture of one observation instant shows it, from one solution
// of the light times: its centre on the disc seen from the Earth's centre (as
// for occultations and transits), its centre seen from the Sun's (as for
// eclipses), its shadow's centre on the disc seen from the Earth (as for
// shadow transits: where the line from the Sun through the moon meets the
// spheroid, or the point of the spheroid nearest that line where it misses),
// and the four phenomena's quantities, indexed by Phenomenon, each the same
// as phenomenonQuantity gives.
struct MoonPicture {
  DiscPosition fromEarth;
  DiscPosition fromSun;
  DiscPosition shadow;
  double quantity[4] = {};
};
MoonPicture moonPicture(const MoonScene& scene);

// The moon's angle about Jupiter, in radians (-pi, pi], from the conjunction
// where the phenomenon can happen: measured in Jupiter's equator in the sense
// of the orbits, zero where the moon is straight behind Jupiter (occultation:
// seen from the Earth; eclipse: from the Sun) or straight in front (transit:
// from the Earth; shadow transit: from the Sun). It grows through zero once a
// revolution; every phenomenon lies within a fraction of a radian of a zero.
double conjunctionAngle(SlowPartsCache& cache, int moon, Phenomenon kind, double utcDays);

// The moon's centre on the disc seen from the Earth's centre (light time as
// for occultations), and seen from the Sun's centre (as for eclipses).
DiscPosition moonFromEarth(SlowPartsCache& cache, int moon, double utcDays);
DiscPosition moonFromSun(SlowPartsCache& cache, int moon, double utcDays);

// The centre of the moon's shadow on the disc seen from the Earth's centre:
// where the line from the Sun through the moon meets the spheroid (or, where
// it misses, the point of the spheroid nearest that line).
DiscPosition shadowFromEarth(SlowPartsCache& cache, int moon, double utcDays);

}  // namespace galilean::modern
