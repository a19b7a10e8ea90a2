// Positions of the four Galilean satellites, their shadow points and the
// System II central meridian: pure functions of the instant's day count and
// of Jupiter's jovicentric angles. Satellites are numbered 0 Io, 1 Europa,
// 2 Ganymede, 3 Callisto; offsets are in disc units.
#pragma once

#include "ephemeris/jupiter_place.h"
#include "ephemeris/vector_toolkit.h"
#include "state/constants.h"

namespace galilean {

// What the satellite theory takes of Jupiter's ephemeris (radians).
struct JovicentricAngles {
  double earthLongitude = 0;    // jovEarthLongitude
  double earthDeclination = 0;  // jovEarthDeclination
  double sunLongitude = 0;      // jovSunLongitude
  double sunDeclination = 0;    // jovSunDeclination
  double equationOfCentre = 0;  // Jupiter's, equationOfCentre[1]
};
JovicentricAngles jovicentricAngles(const JupiterPlace& place);

// computeArguments' results, radians.
struct SatelliteArguments {
  PerMoon moonArgument{};
  PerMoon moonCorrection{};
  double argumentG = 0;
  double argumentH = 0;
  double meridianII = 0;
};
SatelliteArguments computeArguments(double emissionDays, const JovicentricAngles& angles);
// The System II central meridian alone, as computeArguments gives it.
double centralMeridianII(double emissionDays, const JovicentricAngles& angles);

// The two turns every satellite's Sun-referred offsets and shadow point go
// through, set up once from the jovicentric angles: the view matrix
// (setViewMatrix of the Earth's direction) and the Sun matrix (setSunMatrix of
// the Sun's), with the Earth's declination the seen offsets use.
struct SatelliteFrames {
  double earthDeclination = 0;
  Matrix3 viewMatrix{};
  Matrix3 sunMatrix{};
};
SatelliteFrames satelliteFrames(const JovicentricAngles& angles);

// A satellite as seen from the Earth: its distance from Jupiter's centre and
// its offsets across (moonX, moonY) and along (moonZ) the line of sight.
struct SeenOffsets {
  double moonRadius = 0;
  double moonX = 0;
  double moonY = 0;
  double moonZ = 0;
};
// Its offsets in the Sun-referred frame: sunZ towards the Sun.
struct SunOffsets {
  double sunX = 0;
  double sunY = 0;
  double sunZ = 0;
};
// Everything computeSatellite gives for one satellite.
struct SatellitePosition {
  SeenOffsets seen;
  double viewX = 0;  // the seen offsets as drawn
  double viewY = 0;
  SunOffsets sun;
  double shadowX = 0;  // the shadow point as drawn
  double shadowY = 0;
  ToolkitWork work;  // the last rotation and polar form it made
};

SatellitePosition computeSatellite(const SatelliteArguments& arguments, int moon, const SatelliteFrames& frames,
                                   bool southUp);
// The parts of computeSatellite that the phenomenon tests read, for a search
// that needs nothing drawn: the seen offsets, then those referred to the Sun.
SeenOffsets computeSeenOffsets(const SatelliteArguments& arguments, int moon, double earthDeclination);
SunOffsets computeSunOffsets(const SeenOffsets& seen, const SatelliteFrames& frames);

}  // namespace galilean
