// Rotations, polar form and angle reduction shared by all the geometry.
// Each operation works on the named work fields of ProgramState.
#pragma once

#include "state/program_state.h"

namespace galilean {

void rotate(ProgramState& state);     // rotateOut = A rotateIn (A transposed when rotateTransposed > 0)
void toPolar(ProgramState& state);    // (polarX, polarY) -> polarAngle, polarRadius
void fromPolar(ProgramState& state);  // (polarAngle, polarRadius) -> polarX, polarY
double normalizeAngle(double angle);  // reduced to 0 up to kTwoPi
void setOrbitMatrix(ProgramState& state, double perihelionArgument, double node, double inclination);
void setPoleMatrix(ProgramState& state);
void setViewMatrix(ProgramState& state);
void setSunMatrix(ProgramState& state);

}  // namespace galilean
