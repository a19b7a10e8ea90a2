// Heliocentric orbits of the Earth (planet 0) and Jupiter (planet 1) from
// the built-in mean elements.
#pragma once

#include <array>

#include "ephemeris/vector_toolkit.h"
#include "state/constants.h"

namespace galilean {

double evaluateElement(int planet, int element, double centuries);
double solveKepler(double meanAnomaly, double eccentricity);
// The position comes out as the rotation's output, with the orbit matrix and
// the position in the orbital plane that made it.
RotationWork orbitPosition(double a, double e, double eccentric, double perihelionArgument, double node,
                           double inclination);

// What the orbit step gives, index 0 Earth, 1 Jupiter.
struct Orbits {
  std::array<std::array<double, 6>, 2> planetElements{};  // a (AU), e, L, i, node, perihelion (radians)
  double eccentricAnomaly = 0;                            // Jupiter's, the last planet placed
  std::array<double, 2> trueAnomaly{};
  std::array<double, 2> equationOfCentre{};
  std::array<double, 2> helioX{};  // AU, ecliptic and equinox of J2000.0
  std::array<double, 2> helioY{};
  std::array<double, 2> helioZ{};
  RotationWork rotation;  // Jupiter's orbitPosition, the step's last rotation
};
Orbits computeOrbits(double centuries);

}  // namespace galilean
