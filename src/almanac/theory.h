// What the almanac's searches ask of a theory of Jupiter and its moons. A
// theory is any type with these member functions (checked by the concepts
// below, no virtual functions): the program's own short theory
// (DesignTheory), the modern ephemeris (ModernTheory), and others with their
// own geometry beside them. Each gives, per moon and kind, a smooth quantity
// whose roots are the edges and an angle whose conjunctions bracket them.
#pragma once

#include <concepts>

#include "almanac/event_types.h"

namespace galilean {

// The direction a pair of kinds is seen against: the Earth's, for
// occultations and transits; the Sun's, for eclipses and shadow transits.
enum class Reference { Earth, Sun };

// The reference of a phenomenon, and the phenomenon of a reference on the
// near side of Jupiter (transit, shadow transit) or the far side
// (occultation, eclipse).
constexpr Reference referenceOf(Kind kind) {
  return kind == Kind::Occultation || kind == Kind::Transit ? Reference::Earth : Reference::Sun;
}
constexpr Kind kindOf(Reference reference, bool behind) {
  if (reference == Reference::Earth) return behind ? Kind::Occultation : Kind::Transit;
  return behind ? Kind::Eclipse : Kind::ShadowTransit;
}

// One moon at one instant as the phenomenon search sees it, for the
// phenomena of one kind.
// - angle: the moon's angle about Jupiter from the reference's line, radians,
//   0 where it stands straight in front of Jupiter (on the reference's side),
//   pi straight behind; it turns through a whole turn each revolution.
// - quantity: the kind's edge quantity (edgeQuantity) at the instant.
// - radius: the moon's distance from Jupiter's centre, in the length unit of
//   equatorialRadius().
// - acrossSquared: the square of the moon's offset from the reference's
//   line towards Jupiter's poles, in the disc's polar radii: near a
//   conjunction, where the moon is nearest that line, the passage's chord
//   across the disc follows from it.
struct MoonSample {
  double angle = 0;
  double quantity = 0;
  double radius = 0;
  double acrossSquared = 0;
};

// A direction on the sky: right ascension and declination, radians, on the
// equator and equinox the theory works in (its own statement says which).
struct SkyDirection {
  double rightAscension = 0;
  double declination = 0;
};
// The geocentric directions of the Sun and of Jupiter, and the Greenwich
// mean sidereal time (radians, 0 up to 2 pi) on the same equinox.
struct SkyDirections {
  SkyDirection sun;
  SkyDirection jupiter;
  double siderealTime = 0;
};

// The phenomenon search, for moons Io to Callisto at centuries from J2000.0:
// - edgeQuantity(centuries, moon, kind): negative exactly while the
//   phenomenon holds, continuous, and smooth where it crosses zero (about
//   rho^2 - 1 of the moon's elliptical radius on the disc near an edge);
// - moonSample(centuries, moon, kind): the sample above, its quantity that
//   of edgeQuantity at the same instant;
// - equatorialRadius(): Jupiter's equatorial radius in the unit of the
//   sample's radius;
// - smoothNearEdges(kind): whether the kind's quantity is smooth all about
//   its zeros (then a short secant step ends the root finding), or may have
//   a corner near one (the larger of two conditions that both turn near
//   it: the edges are then bracketed to the tolerance, root_finding.h).
template <class T>
concept MoonTheory = requires(const T& theory, double centuries, Body moon, Kind kind) {
  { theory.edgeQuantity(centuries, moon, kind) } -> std::same_as<double>;
  { theory.moonSample(centuries, moon, kind) } -> std::same_as<MoonSample>;
  { theory.equatorialRadius() } -> std::same_as<double>;
  { theory.smoothNearEdges(kind) } -> std::same_as<bool>;
};

// The Red Spot's search: centralMeridian(centuries), the System II longitude
// of Jupiter's central meridian, radians, 0 up to meridianTurn(): the turn
// the theory reduces it by.
template <class T>
concept MeridianTheory = requires(const T& theory, double centuries) {
  { theory.centralMeridian(centuries) } -> std::same_as<double>;
  { theory.meridianTurn() } -> std::same_as<double>;
};

// The visibility from a site: skyDirections(centuries).
template <class T>
concept SkyTheory = requires(const T& theory, double centuries) {
  { theory.skyDirections(centuries) } -> std::same_as<SkyDirections>;
};

}  // namespace galilean
