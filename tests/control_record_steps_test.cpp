// The program's steps store what the computations return: every field as the
// computation gives it, the toolkit's work fields as its last rotation and
// polar form left them, and only the current moon's elements.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "calendar/julian_day.h"
#include "control/record_steps.h"
#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"

namespace galilean {
namespace {

// The work fields hold the rotation and the polar form kept.
void expectWorkFields(const ProgramState& state, const ToolkitWork& work) {
  EXPECT_EQ(state.rotationMatrix, work.rotation.matrix);
  EXPECT_EQ(state.rotateIn, work.rotation.in);
  EXPECT_EQ(state.rotateTransposed, work.rotation.transposed);
  EXPECT_EQ(state.rotateOut, work.rotation.out);
  EXPECT_EQ(state.polarX, work.polar.x);
  EXPECT_EQ(state.polarY, work.polar.y);
  EXPECT_EQ(state.polarAngle, work.polar.angle);
  EXPECT_EQ(state.polarRadius, work.polar.radius);
}

TEST(RecordSteps, UpdateEphemerisStoresThePlaceAndItsLastWork) {
  ProgramState state;
  state.centuries = 0.27;
  updateEphemeris(state);
  const JupiterPlace place = computeJupiterPlace(0.27);
  EXPECT_EQ(state.planetElements, place.orbits.planetElements);
  EXPECT_EQ(state.eccentricAnomaly, place.orbits.eccentricAnomaly);
  EXPECT_EQ(state.trueAnomaly, place.orbits.trueAnomaly);
  EXPECT_EQ(state.equationOfCentre, place.orbits.equationOfCentre);
  EXPECT_EQ(state.helioZ, place.orbits.helioZ);
  EXPECT_EQ(state.jupiterDistance, place.jupiterDistance);
  EXPECT_EQ(state.lightTime, place.lightTime);
  EXPECT_EQ(state.jovEarthDeclination, place.jovEarthDeclination);
  EXPECT_EQ(state.jovSunLongitude, place.jovSunLongitude);
  EXPECT_EQ(state.distanceMagnitude, place.distanceMagnitude);
  expectWorkFields(state, place.work);
  // The last polar form is the toPolar of the Sun's direction.
  EXPECT_EQ(state.polarAngle, state.jovSunLongitude);
}

TEST(RecordSteps, ComputeSatelliteStoresOnlyTheCurrentMoon) {
  for (const std::int16_t south : {0, 1}) {
    ProgramState state;
    state.centuries = 0.27;
    state.southUp = south;
    updateEphemeris(state);
    state.emissionDays = (state.centuries - state.lightTime) * constants::kDaysPerCentury;
    computeArguments(state);
    const SatelliteArguments arguments = computeArguments(state.emissionDays, jovicentricAngles(state));
    EXPECT_EQ(state.moonArgument, arguments.moonArgument);
    EXPECT_EQ(state.meridianII, arguments.meridianII);
    const SatelliteFrames frames = satelliteFrames(jovicentricAngles(state));
    state.currentMoon = 2;
    computeSatellite(state, frames);
    const SatellitePosition p = computeSatellite(arguments, 2, frames, south == 1);
    SCOPED_TRACE(south);
    EXPECT_EQ(state.moonRadius[2], p.seen.moonRadius);
    EXPECT_EQ(state.moonZ[2], p.seen.moonZ);
    EXPECT_EQ(state.viewX[2], p.viewX);
    EXPECT_EQ(state.sunY[2], p.sun.sunY);
    EXPECT_EQ(state.shadowX[2], p.shadowX);
    EXPECT_EQ(state.shadowY[2], p.shadowY);
    expectWorkFields(state, p.work);
    for (const int other : {0, 1, 3}) EXPECT_EQ(state.moonRadius[other], 0) << other;
  }
}

// A currentMoon outside 0..3 writes nothing, neither offsets nor work fields
// nor flags.
TEST(RecordSteps, AMoonOutsideTheTableWritesNothing) {
  ProgramState state;
  for (auto& kind : state.phenomenonFlags) kind.fill(1);
  const SatelliteFrames frames = satelliteFrames(jovicentricAngles(state));
  for (const std::int16_t moon : {-1, 4, 32767}) {
    state.currentMoon = moon;
    computeSatellite(state, frames);
    updatePhenomena(state);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(state.moonRadius[i], 0) << i;
  EXPECT_EQ(state.rotationMatrix, Matrix3{});
  EXPECT_EQ(state.polarRadius, 0);
  for (const auto& kind : state.phenomenonFlags) EXPECT_EQ(kind, (std::array<std::int16_t, 4>{1, 1, 1, 1}));
}

// Every entry is decided anew: flags left at 1 from an earlier animation are
// cleared when the satellite has moved away, and only the current moon's
// column is touched.
TEST(RecordSteps, StaleFlagsAreRecomputed) {
  constexpr double kFar = 500;  // well off the disc
  ProgramState state;
  for (auto& kind : state.phenomenonFlags) kind.fill(1);
  state.currentMoon = 0;
  state.moonX[0] = kFar;
  state.sunX[0] = kFar;
  updatePhenomena(state);
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_EQ(state.phenomenonFlags[kind][0], 0) << kind;
    for (int moon = 1; moon < 4; ++moon) EXPECT_EQ(state.phenomenonFlags[kind][moon], 1) << kind << " " << moon;
  }
  // In front of the centre, behind it from the Sun: transit and eclipse.
  state.currentMoon = 3;
  state.moonX[3] = 0;
  state.moonZ[3] = 10;
  state.sunX[3] = 0;
  state.sunZ[3] = -10;
  updatePhenomena(state);
  const std::array<std::int16_t, 4> want{0, 1, 1, 0};
  for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(state.phenomenonFlags[kind][3], want[kind]) << kind;
}

TEST(RecordSteps, CalendarStepsStoreTheConversions) {
  ProgramState state;
  state.calendarMonth = 12;
  state.calendarDay = 16;
  state.calendarYear = 1992;
  state.utClock = 21.3;
  calendarToJulian(state);
  const JulianDate date = calendarToJulian(12, 16, 1992, 21.3);
  EXPECT_EQ(state.julianDay, date.julianDay);
  EXPECT_EQ(state.startCenturies, date.startCenturies);
  EXPECT_EQ(state.calendarMonth, 12);  // the date stays as typed

  state.julianDay = 2436116.31;
  julianToCalendar(state);
  EXPECT_EQ(state.calendarMonth, 10);
  EXPECT_EQ(state.calendarDay, 4);
  EXPECT_EQ(state.calendarYear, 1957);
  EXPECT_EQ(state.utClock, 19.26);
  EXPECT_EQ(state.utText, " 19.26");
}

}  // namespace
}  // namespace galilean
