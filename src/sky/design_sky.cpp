#include "sky/design_sky.h"

#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"
#include "satellites/satellite_positions.h"
#include "state/bodies.h"

namespace galilean {

namespace {

// The work fields hold the last rotation and polar form a step made.
void keepToolkitWork(DesignSkyWork& work, const ToolkitWork& toolkit) {
  work.rotationMatrix = toolkit.rotation.matrix;
  work.rotateIn = toolkit.rotation.in;
  work.rotateTransposed = toolkit.rotation.transposed;
  work.rotateOut = toolkit.rotation.out;
  work.polarX = toolkit.polar.x;
  work.polarY = toolkit.polar.y;
  work.polarAngle = toolkit.polar.angle;
  work.polarRadius = toolkit.polar.radius;
}

// What the satellite theory takes of the last full redraw's ephemeris.
JovicentricAngles anglesOf(const DesignSkyWork& work, const FrameSky& sky) {
  return {sky.directions.earthLongitude, sky.directions.earthLatitude, sky.directions.sunLongitude,
          sky.directions.sunLatitude, work.equationOfCentre[1]};
}

}  // namespace

void designEphemeris(DesignSkyWork& work, FrameSky& sky, double centuries) {
  const JupiterPlace place = computeJupiterPlace(centuries);
  const Orbits& orbits = place.orbits;
  work.planetElements = orbits.planetElements;
  work.eccentricAnomaly = orbits.eccentricAnomaly;
  work.trueAnomaly = orbits.trueAnomaly;
  work.equationOfCentre = orbits.equationOfCentre;
  work.helioX = orbits.helioX;
  work.helioY = orbits.helioY;
  work.helioZ = orbits.helioZ;
  keepToolkitWork(work, place.work);

  sky.theory = Theory::Design;
  sky.jupiterDistance = place.jupiterDistance;
  sky.lightTime = place.lightTime;
  sky.directions = {place.jovEarthLongitude, place.jovEarthDeclination, place.jovSunLongitude,
                    place.jovSunDeclination};
  sky.distanceMagnitude = place.distanceMagnitude;
  sky.disc = DiscOutline{};
  for (int m = 0; m < 4; ++m) sky.moons[m].magnitude = kMoonFacts[m].unitMagnitude + place.distanceMagnitude;
}

// The order is the frame's: the arguments, then for each moon its offsets and
// (from the fourth frame after a start date on) its states. The view and Sun
// matrices, made from the ephemeris' directions, are set up once for all four.
void designSatellites(DesignSkyWork& work, FrameSky& sky, double centuries, bool southUp, bool updateStates) {
  sky.emissionDays = (centuries - sky.lightTime) * constants::kDaysPerCentury;
  const JovicentricAngles angles = anglesOf(work, sky);
  const SatelliteArguments arguments = computeArguments(sky.emissionDays, angles);
  work.moonArgument = arguments.moonArgument;
  work.moonCorrection = arguments.moonCorrection;
  work.argumentG = arguments.argumentG;
  work.argumentH = arguments.argumentH;
  sky.meridianII = arguments.meridianII;

  const SatelliteFrames frames = satelliteFrames(angles);
  for (std::int16_t moon = 0; moon < 4; ++moon) {
    work.currentMoon = moon;
    const SatellitePosition p = computeSatellite(arguments, moon, frames, southUp);
    MoonSky& m = sky.moons[moon];
    m.radius = p.seen.moonRadius;
    m.seen = {p.seen.moonX, p.seen.moonY, p.seen.moonZ};
    m.viewX = p.viewX;
    m.viewY = p.viewY;
    m.sun = {p.sun.sunX, p.sun.sunY, p.sun.sunZ};
    m.shadowX = p.shadowX;
    m.shadowY = p.shadowY;
    keepToolkitWork(work, p.work);
    if (updateStates) m.states = phenomenonStates(p.seen, p.sun);
  }
}

}  // namespace galilean
