#include "control/start_up_values.h"

namespace galilean {

// Constants first, in the order start-up gives them: kDegToRad is derived
// from the stored kPi before kRadToDeg, and kAxisRatio from the two radii.
// Then the element table, the satellite table (names, magnitudes, colours)
// and the tick tables.
void setStartUpValues(ProgramState& state) {
  state.kPi = constants::kPi;
  state.kDegToRad = state.kPi / 180;
  state.kRadToDeg = 1 / state.kDegToRad;
  state.kTwoPi = 2 * state.kPi;
  state.scale = constants::kStartScale;
  state.kObliquity = constants::kObliquity;
  state.orientationLabel[0] = tables::kOrientationLabels[0];
  state.orientationLabel[1] = tables::kOrientationLabels[1];
  state.kEquatorialRadius = constants::kEquatorialRadius;
  state.kPolarRadius = constants::kPolarRadius;
  state.kAxisRatio = state.kEquatorialRadius / state.kPolarRadius;
  for (int i = 0; i < 4; ++i) state.fieldFrame[i] = tables::kFieldFrame[i];
  state.poleRightAscension = constants::kPoleRightAscension;
  state.poleDeclination = constants::kPoleDeclination;

  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 6; ++k)
      for (int n = 0; n < 4; ++n) state.elementTable[p][k][n] = tables::kElements[p][k][n];
  for (int m = 0; m < 4; ++m) state.moonTable[m].name = kMoonFacts[m].rowName;
  for (int m = 0; m < 4; ++m) state.moonTable[m].magnitude = kMoonFacts[m].unitMagnitude;
  for (int m = 0; m < 4; ++m) state.moonTable[m].colour = kMoonFacts[m].colour;
  for (int i = 0; i < 9; ++i) state.tickX[i] = tables::kTickX[i];
  for (int i = 0; i < 7; ++i) state.tickY[i] = tables::kTickY[i];
}

void setViewOptionValues(ProgramState& state, const ViewOptions& view) {
  if (!view.mirrored) return;
  state.orientationLabel[0] = tables::kMirroredOrientationLabels[0];
  state.orientationLabel[1] = tables::kMirroredOrientationLabels[1];
}

}  // namespace galilean
