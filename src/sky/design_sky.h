// The program's own theory as the animation runs it: Jupiter's ephemeris
// from the built-in orbits at each full redraw, kept for the frames in
// between, and the short satellite theory at every frame.
#pragma once

#include <array>
#include <cstdint>

#include "sky/frame_sky.h"
#include "state/constants.h"

namespace galilean {

// What the theory keeps from one step to the next besides the sky it gives:
// the work fields of the vector toolkit as its last rotation and polar form
// left them, the orbit step of the last full redraw, and the satellite
// theory's angles of the last frame. The state dump shows them by these names.
struct DesignSkyWork {
  // The last rotation and polar form.
  Matrix3 rotationMatrix{};
  Vector3 rotateIn{};
  Vector3 rotateOut{};
  double rotateTransposed = 0;
  double polarX = 0;
  double polarY = 0;
  double polarAngle = 0;
  double polarRadius = 0;
  // The orbit step of the last full redraw (index 0 Earth, 1 Jupiter).
  std::array<std::array<double, 6>, 2> planetElements{};
  double eccentricAnomaly = 0;
  std::array<double, 2> trueAnomaly{};
  std::array<double, 2> equationOfCentre{};
  std::array<double, 2> helioX{};
  std::array<double, 2> helioY{};
  std::array<double, 2> helioZ{};
  // The satellite loop's moon and the theory's angles of the last frame.
  std::int16_t currentMoon = 0;
  PerMoon moonArgument{};
  PerMoon moonCorrection{};
  double argumentG = 0;
  double argumentH = 0;
};

// A full-redraw frame's ephemeris at `centuries`: the orbit step, Jupiter's
// distance, light time and the jovicentric directions of the Earth and the
// Sun, the distance term and with it each moon's magnitude (the satellite
// table's magnitude at unit distances plus the distance term). The moons'
// offsets and states stay as the last frame left them.
void designEphemeris(DesignSkyWork& work, FrameSky& sky, double centuries);

// One frame's satellites at `centuries` on the ephemeris of the last full
// redraw: the instant the light left Jupiter (emissionDays), the System II
// meridian, and each moon's offsets as seen, as drawn, referred to the Sun
// and its shadow point, Io to Callisto in turn; with updateStates, each moon's
// four states just after its offsets. Without it the states keep the values
// of the last frame that updated them.
void designSatellites(DesignSkyWork& work, FrameSky& sky, double centuries, bool southUp, bool updateStates);

}  // namespace galilean
