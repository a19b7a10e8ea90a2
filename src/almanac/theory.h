// What the almanac's searches ask of a theory of Jupiter and its moons. A
// theory is any type with these member functions (checked by the concepts
// below, no virtual functions): the program's own short theory
// (DesignTheory), and others with their own geometry beside it.
#pragma once

#include <concepts>

#include "almanac/event_types.h"

namespace galilean {

// The frame a moon's offsets are referred to: the Earth's direction, for
// occultations and transits; the Sun's, for eclipses and shadow transits.
enum class Reference { Earth, Sun };

// A moon's offsets from Jupiter's centre referred to the Earth or the Sun,
// in the theory's length unit: a along Jupiter's equator and b towards its
// north, both across the direction of the reference; z along it, positive on
// the reference's side of Jupiter; radius the moon's distance from Jupiter's
// centre.
struct MoonOffsets {
  double a = 0;
  double b = 0;
  double z = 0;
  double radius = 0;
};

// Jupiter's cross-section in the same unit: the semi-axes along its equator
// and along its axis. Inside means (a / equatorial)^2 + (b / polar)^2 < 1.
struct DiscAxes {
  double equatorial = 0;
  double polar = 0;
};

// A direction on the sky: right ascension and declination, radians, on the
// mean equator and equinox of J2000.0.
struct SkyDirection {
  double rightAscension = 0;
  double declination = 0;
};
// The geocentric directions of the Sun and of Jupiter.
struct SkyDirections {
  SkyDirection sun;
  SkyDirection jupiter;
};

// The phenomenon search: moonOffsets(centuries, moon, reference) for moons
// Io to Callisto at centuries from J2000.0, and disc().
template <class T>
concept MoonTheory = requires(const T& theory, double centuries, Body moon, Reference reference) {
  { theory.moonOffsets(centuries, moon, reference) } -> std::same_as<MoonOffsets>;
  { theory.disc() } -> std::same_as<DiscAxes>;
};

// The Red Spot's search: centralMeridian(centuries), the System II longitude
// of Jupiter's central meridian, radians.
template <class T>
concept MeridianTheory = requires(const T& theory, double centuries) {
  { theory.centralMeridian(centuries) } -> std::same_as<double>;
};

// The visibility from a site: skyDirections(centuries).
template <class T>
concept SkyTheory = requires(const T& theory, double centuries) {
  { theory.skyDirections(centuries) } -> std::same_as<SkyDirections>;
};

}  // namespace galilean
