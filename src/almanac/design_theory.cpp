/*
 * Computes moon offsets, the central meridian and sky directions from the built-in orbits, afresh
 * at every call. Moon and meridian requests go through designSkyAt, which places Jupiter, steps
 * back by the light time and derives the angles; sky directions need only the orbits. No state is
 * kept between calls, so instants may be asked for in any order.
 */
#include "almanac/design_theory.h"

#include <cmath>
#include <numbers>

#include "almanac/visibility.h"

namespace galilean {

namespace {

// Ecliptic (J2000.0) vector to right ascension and declination, by the turn
// about the x axis through the program's obliquity.
SkyDirection fromEcliptic(double x, double y, double z) {
  const double ce = std::cos(constants::kObliquity);
  const double se = std::sin(constants::kObliquity);
  const double ye = y * ce - z * se;
  const double ze = y * se + z * ce;
  SkyDirection direction;
  direction.rightAscension = std::atan2(ye, x);
  // atan2 gives -pi to pi; a negative angle gains a full turn, so -pi/2 becomes 3pi/2.
  if (direction.rightAscension < 0) direction.rightAscension += 2 * std::numbers::pi;
  direction.declination = std::atan2(ze, std::sqrt(x * x + ye * ye));
  return direction;
}

}  // namespace

DesignSky designSkyAt(double centuries) {
  DesignSky sky;
  sky.place = computeJupiterPlace(centuries);
  // The moons are seen where they stood when the light left, so the place must be computed first
  // to supply lightTime.
  sky.emissionDays = (centuries - sky.place.lightTime) * constants::kDaysPerCentury;
  sky.angles = jovicentricAngles(sky.place);
  return sky;
}

SkyDirection sunDirection(const Orbits& orbits) {
  return fromEcliptic(-orbits.helioX[0], -orbits.helioY[0], -orbits.helioZ[0]);
}

SkyDirection jupiterDirection(const Orbits& orbits) {
  return fromEcliptic(orbits.helioX[1] - orbits.helioX[0], orbits.helioY[1] - orbits.helioY[0],
                      orbits.helioZ[1] - orbits.helioZ[0]);
}

MoonOffsets DesignTheory::moonOffsets(double centuries, Body moon, Reference reference) const {
  const DesignSky sky = designSkyAt(centuries);
  const SatelliteArguments arguments = computeArguments(sky.emissionDays, sky.angles);
  const SeenOffsets seen = computeSeenOffsets(arguments, toIndex(moon), sky.angles.earthDeclination);
  if (reference == Reference::Earth) return {seen.moonX, seen.moonY, seen.moonZ, seen.moonRadius};
  // The Sun-referred offsets are derived from the seen ones, so the Earth step runs for either
  // reference; the radius is the same in both.
  const SunOffsets sun = computeSunOffsets(seen, satelliteFrames(sky.angles));
  return {sun.sunX, sun.sunY, sun.sunZ, seen.moonRadius};
}

double DesignTheory::centralMeridian(double centuries) const {
  const DesignSky sky = designSkyAt(centuries);
  return centralMeridianII(sky.emissionDays, sky.angles);
}

SkyDirections DesignTheory::skyDirections(double centuries) const {
  const Orbits orbits = computeOrbits(centuries);
  return {sunDirection(orbits), jupiterDirection(orbits),
          greenwichMeanSiderealTime(centuries * constants::kDaysPerCentury + constants::kJ2000)};
}

}  // namespace galilean
