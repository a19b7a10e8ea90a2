// The fields of the state dump (galilean-headless's `state` lines), each
// named once, in the order the dump writes them: the one list the dump and
// its tests are made from. The names and units are an interface; scripts
// read them.
//
// GALILEAN_STATE_DUMP_FIELDS(RECORD, WORK, SKY, MOON) expands, field by field,
//   RECORD(name)         the record's field `name` (ProgramState),
//   WORK(name)           the design theory's work field `name` (DesignSkyWork),
//   SKY(name, value)     a value of the instant's sky, `sky` (FrameSky),
//   MOON(name, value)    a table of four values, Io to Callisto, each a value
//                        of that moon's sky, `moon` (MoonSky).
// The compiler counts the members of ProgramState and DesignSkyWork and
// refuses a list that is one short or one too long of either, so a new field
// cannot drop out of the dump unnoticed.
//
// Units: lengths in disc units (a second of arc at 1 AU) in the picture's
// frame (sky/frame_sky.h): viewX, shadowX along Jupiter's projected equator,
// +X to the right with north up; viewY, shadowY along its projected north
// pole; moonZ towards the Earth. jupiterDistance in AU, lightTime in
// centuries, angles in radians, julianDay UT's. phenomenonFlags[kind][moon]:
// kind 0 occulted, 1 in transit, 2 eclipsed, 3 shadow on the disc.
#pragma once

#include <array>
#include <cstdint>

#include "sky/design_sky.h"
#include "sky/frame_sky.h"
#include "state/program_state.h"
#include "state/program_state_fields.h"

// clang-format off
#define GALILEAN_STATE_DUMP_FIELDS(RECORD, WORK, SKY, MOON) \
  /* constants set by start-up */ \
  RECORD(kPi) RECORD(kDegToRad) RECORD(kRadToDeg) RECORD(kTwoPi) RECORD(kObliquity) \
  RECORD(kEquatorialRadius) RECORD(kPolarRadius) RECORD(kAxisRatio) RECORD(poleRightAscension) \
  RECORD(poleDeclination) RECORD(fieldFrame) RECORD(orientationLabel) \
  /* built-in tables */ \
  RECORD(elementTable) RECORD(moonTable) RECORD(tickX) RECORD(tickY) \
  /* configuration */ \
  RECORD(eyepieceCount) RECORD(eyepieceTable) RECORD(objectiveFocalLength) RECORD(grsLongitude) \
  /* time */ \
  RECORD(centuries) RECORD(julianDay) RECORD(stepCenturies) RECORD(lastRedrawCenturies) \
  RECORD(frameCount) SKY(emissionDays, sky.emissionDays) RECORD(startCenturies) \
  /* calendar */ \
  RECORD(calendarMonth) RECORD(calendarDay) RECORD(calendarYear) RECORD(utClock) RECORD(utText) \
  /* view */ \
  RECORD(scale) RECORD(centreX) RECORD(centreY) RECORD(aspect) RECORD(southUp) RECORD(trailsOn) \
  RECORD(gridOn) \
  /* dialogue and keys */ \
  RECORD(keyText) RECORD(startTitle) \
  /* vector toolkit work fields */ \
  WORK(rotationMatrix) WORK(rotateIn) WORK(rotateOut) WORK(rotateTransposed) WORK(polarX) \
  WORK(polarY) WORK(polarAngle) WORK(polarRadius) \
  /* heliocentric orbits (index 0 Earth, 1 Jupiter) */ \
  WORK(planetElements) WORK(eccentricAnomaly) WORK(trueAnomaly) WORK(equationOfCentre) \
  WORK(helioX) WORK(helioY) WORK(helioZ) \
  /* Jupiter's apparent place */ \
  SKY(jupiterDistance, sky.jupiterDistance) SKY(lightTime, sky.lightTime) \
  SKY(jovEarthDeclination, sky.directions.earthLatitude) SKY(jovEarthLongitude, sky.directions.earthLongitude) \
  SKY(jovSunDeclination, sky.directions.sunLatitude) SKY(jovSunLongitude, sky.directions.sunLongitude) \
  SKY(distanceMagnitude, sky.distanceMagnitude) \
  /* satellites (index 0 Io, 1 Europa, 2 Ganymede, 3 Callisto) */ \
  WORK(currentMoon) WORK(moonArgument) WORK(moonCorrection) WORK(argumentG) WORK(argumentH) \
  SKY(meridianII, sky.meridianII) MOON(moonRadius, moon.radius) MOON(moonX, moon.seen.x) \
  MOON(moonY, moon.seen.y) MOON(moonZ, moon.seen.z) MOON(viewX, moon.viewX) MOON(viewY, moon.viewY) \
  MOON(sunX, moon.sun.x) MOON(sunY, moon.sun.y) MOON(sunZ, moon.sun.z) MOON(shadowX, moon.shadowX) \
  MOON(shadowY, moon.shadowY) \
  /* phenomena */ \
  SKY(phenomenonFlags, ::galilean::phenomenonFlags(sky)) \
  /* dot memory */ \
  RECORD(moonDots) RECORD(shadowDots)
// clang-format on

namespace galilean {

// The moons' states as one table, [kind][moon].
inline std::array<std::array<std::int16_t, 4>, kPhenomenonKinds> phenomenonFlags(const FrameSky& sky) {
  std::array<std::array<std::int16_t, 4>, kPhenomenonKinds> flags{};
  for (int kind = 0; kind < kPhenomenonKinds; ++kind)
    for (int m = 0; m < 4; ++m) flags[kind][m] = sky.moons[m].states[kind];
  return flags;
}

namespace record_fields {
#define GALILEAN_COUNT_FIELD(name) +1
#define GALILEAN_COUNT_NOT(name)
#define GALILEAN_COUNT_NOT_VALUE(name, value)
inline constexpr std::size_t kRecordFieldsDumped =
    0 GALILEAN_STATE_DUMP_FIELDS(GALILEAN_COUNT_FIELD, GALILEAN_COUNT_NOT, GALILEAN_COUNT_NOT_VALUE,
                                 GALILEAN_COUNT_NOT_VALUE);
static_assert(memberCount<ProgramState>() == kRecordFieldsDumped,
              "every field of ProgramState must stand once in GALILEAN_STATE_DUMP_FIELDS");
inline constexpr std::size_t kWorkFieldsDumped =
    0 GALILEAN_STATE_DUMP_FIELDS(GALILEAN_COUNT_NOT, GALILEAN_COUNT_FIELD, GALILEAN_COUNT_NOT_VALUE,
                                 GALILEAN_COUNT_NOT_VALUE);
static_assert(memberCount<DesignSkyWork>() == kWorkFieldsDumped,
              "every field of DesignSkyWork must stand once in GALILEAN_STATE_DUMP_FIELDS");
#undef GALILEAN_COUNT_NOT_VALUE
#undef GALILEAN_COUNT_NOT
#undef GALILEAN_COUNT_FIELD
}  // namespace record_fields

}  // namespace galilean
