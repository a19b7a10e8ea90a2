// Heliocentric orbits of the Earth (planet 0) and Jupiter (planet 1).
#pragma once

#include "state/program_state.h"

namespace galilean {

double evaluateElement(const ProgramState& state, int planet, int element, double centuries);
double solveKepler(double meanAnomaly, double eccentricity);
void orbitPosition(ProgramState& state, double a, double e, double eccentric, double perihelionArgument,
                   double node, double inclination);
// Fills planetElements, eccentricAnomaly, trueAnomaly, equationOfCentre, helioX/Y/Z at centuries.
void updateOrbits(ProgramState& state);

}  // namespace galilean
