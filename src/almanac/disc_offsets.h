// A theory that gives each moon as offsets from Jupiter's centre on a fixed
// elliptical disc (the program's own): its edge quantity and sample for the
// search (theory.h), from the offsets alone.
#pragma once

#include <cmath>

#include "almanac/theory.h"

namespace galilean {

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

// rhoSquaredLessOne: the elliptical radius of the offsets on the disc,
// squared, less 1: (a / equatorial)^2 + (b / polar)^2 - 1, negative exactly
// inside the disc. Whether the moon is in front or behind is the sign of z,
// which the search decides by the conjunction it is at.
inline double rhoSquaredLessOne(const MoonOffsets& o, const DiscAxes& disc) {
  const double x = o.a / disc.equatorial;
  const double y = o.b / disc.polar;
  return x * x + y * y - 1;
}

// offsetsSample: the search's sample of the offsets: the angle atan2(a, z)
// (0 in front, pi behind), rho^2 - 1, the radius, and (b / polar)^2.
inline MoonSample offsetsSample(const MoonOffsets& o, const DiscAxes& disc) {
  MoonSample sample;
  sample.angle = std::atan2(o.a, o.z);
  sample.quantity = rhoSquaredLessOne(o, disc);
  sample.radius = o.radius;
  sample.acrossSquared = (o.b / disc.polar) * (o.b / disc.polar);
  return sample;
}

}  // namespace galilean
