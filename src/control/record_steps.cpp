/*
 * Moves values between the shared program record and the pure calculations: each step reads its
 * inputs from the record, calls the calculation and copies the results back. The frame steps build
 * on each other through those fields. updateEphemeris leaves the angles that computeArguments
 * reads, computeArguments leaves the arguments for computeSatellite, and updatePhenomena judges
 * the offsets computeSatellite stored, so running them out of order mixes values of different
 * instants. The last two work on the one satellite that currentMoon selects.
 */
#include "control/record_steps.h"

#include <utility>

#include "calendar/julian_day.h"
#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"

namespace galilean {

namespace {

// The work fields hold the last rotation and polar form a step made.
void storeToolkitWork(ProgramState& state, const RotationWork& rotation, const PolarWork& polar) {
  state.rotationMatrix = rotation.matrix;
  state.rotateIn = rotation.in;
  state.rotateTransposed = rotation.transposed;
  state.rotateOut = rotation.out;
  state.polarX = polar.x;
  state.polarY = polar.y;
  state.polarAngle = polar.angle;
  state.polarRadius = polar.radius;
}

// Guards the unchecked indexing of the four-element satellite arrays: a currentMoon of -1 or 4
// would read and write outside them.
bool isMoon(int moon) { return moon >= 0 && moon <= 3; }

}  // namespace

void calendarToJulian(ProgramState& state) {
  // The four separate arguments select the pure overload of the same name, so this is not
  // recursion. Only startCenturies is set here; the displayed instant, centuries, stays as it was.
  const JulianDate date = calendarToJulian(state.calendarMonth, state.calendarDay, state.calendarYear, state.utClock);
  state.julianDay = date.julianDay;
  state.startCenturies = date.startCenturies;
}

void julianToCalendar(ProgramState& state) {
  // Not const, because utText is moved out of it below; from a const object the move would
  // silently become a copy.
  CalendarDate date = julianToCalendar(state.julianDay);
  state.calendarMonth = date.calendarMonth;
  state.calendarDay = date.calendarDay;
  state.calendarYear = date.calendarYear;
  state.utClock = date.utClock;
  state.utText = std::move(date.utText);
}

void updateEphemeris(ProgramState& state) {
  const JupiterPlace place = computeJupiterPlace(state.centuries);
  const Orbits& orbits = place.orbits;
  state.planetElements = orbits.planetElements;
  state.eccentricAnomaly = orbits.eccentricAnomaly;
  state.trueAnomaly = orbits.trueAnomaly;
  state.equationOfCentre = orbits.equationOfCentre;
  state.helioX = orbits.helioX;
  state.helioY = orbits.helioY;
  state.helioZ = orbits.helioZ;
  state.jupiterDistance = place.jupiterDistance;
  state.lightTime = place.lightTime;
  state.jovEarthDeclination = place.jovEarthDeclination;
  state.jovEarthLongitude = place.jovEarthLongitude;
  state.jovSunDeclination = place.jovSunDeclination;
  state.jovSunLongitude = place.jovSunLongitude;
  state.distanceMagnitude = place.distanceMagnitude;
  storeToolkitWork(state, place.work.rotation, place.work.polar);
}

// The values go by position, longitude before declination, the reverse of their order in the
// record. Index 1 of equationOfCentre is Jupiter.
JovicentricAngles jovicentricAngles(const ProgramState& state) {
  return {state.jovEarthLongitude, state.jovEarthDeclination, state.jovSunLongitude, state.jovSunDeclination,
          state.equationOfCentre[1]};
}

void computeArguments(ProgramState& state) {
  // emissionDays is not set by updateEphemeris, so the caller must have brought it up to date
  // first.
  const SatelliteArguments arguments = computeArguments(state.emissionDays, jovicentricAngles(state));
  state.moonArgument = arguments.moonArgument;
  state.moonCorrection = arguments.moonCorrection;
  state.argumentG = arguments.argumentG;
  state.argumentH = arguments.argumentH;
  state.meridianII = arguments.meridianII;
}

void computeSatellite(ProgramState& state, const SatelliteFrames& frames) {
  const int i = state.currentMoon;
  if (!isMoon(i)) return;
  const SatelliteArguments arguments{state.moonArgument, state.moonCorrection, state.argumentG, state.argumentH,
                                     state.meridianII};
  const SatellitePosition p = computeSatellite(arguments, i, frames, state.southUp);
  state.moonRadius[i] = p.seen.moonRadius;
  state.moonX[i] = p.seen.moonX;
  state.moonY[i] = p.seen.moonY;
  state.moonZ[i] = p.seen.moonZ;
  state.viewX[i] = p.viewX;
  state.viewY[i] = p.viewY;
  state.sunX[i] = p.sun.sunX;
  state.sunY[i] = p.sun.sunY;
  state.sunZ[i] = p.sun.sunZ;
  state.shadowX[i] = p.shadowX;
  state.shadowY[i] = p.shadowY;
  storeToolkitWork(state, p.work.rotation, p.work.polar);
}

void updatePhenomena(ProgramState& state) {
  const int i = state.currentMoon;
  if (!isMoon(i)) return;
  const auto states = phenomenonStates({state.moonRadius[i], state.moonX[i], state.moonY[i], state.moonZ[i]},
                                       {state.sunX[i], state.sunY[i], state.sunZ[i]});
  // The enum's values index both arrays, so their order must match that of the returned states.
  // All four kinds are rewritten, so no flag lingers from an earlier frame.
  for (int kind = kOcculted; kind < kPhenomenonKinds; ++kind) state.phenomenonFlags[kind][i] = states[kind];
}

}  // namespace galilean
