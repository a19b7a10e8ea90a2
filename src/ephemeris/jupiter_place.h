// Jupiter's distance, light time, the jovicentric directions of the Earth and
// the Sun, and the distance term of the satellites' magnitudes.
#pragma once

#include "ephemeris/orbits.h"
#include "ephemeris/vector_toolkit.h"

namespace galilean {

// What an ephemeris update gives: the orbit step's results and Jupiter's place.
struct JupiterPlace {
  Orbits orbits;
  double jupiterDistance = 0;      // Earth to Jupiter, AU
  double lightTime = 0;            // centuries
  double jovEarthDeclination = 0;  // radians
  double jovEarthLongitude = 0;
  double jovSunDeclination = 0;
  double jovSunLongitude = 0;
  double distanceMagnitude = 0;    // 5 log10(r Delta)
  ToolkitWork work;                // the last rotation and polar form it made
};

JupiterPlace computeJupiterPlace(double centuries);

}  // namespace galilean
