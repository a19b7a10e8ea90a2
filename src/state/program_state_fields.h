// The fields of the record, each named once, in the order ProgramState
// declares them: the one list that the state dump of galilean-headless and
// its test reader are made from. GALILEAN_PROGRAM_STATE_FIELDS(FIELD) expands
// FIELD(name) for every field; the lists of the records inside the tables
// follow. The compiler counts the members of each record and refuses a list
// that is one short or one too long, so a new field cannot drop out of the
// dump unnoticed.
#pragma once

#include <cstddef>
#include <utility>

#include "state/program_state.h"

// clang-format off
#define GALILEAN_PROGRAM_STATE_FIELDS(FIELD) \
  /* constants set by start-up */ \
  FIELD(kPi) FIELD(kDegToRad) FIELD(kRadToDeg) FIELD(kTwoPi) FIELD(kObliquity) \
  FIELD(kEquatorialRadius) FIELD(kPolarRadius) FIELD(kAxisRatio) FIELD(poleRightAscension) \
  FIELD(poleDeclination) FIELD(fieldFrame) FIELD(orientationLabel) \
  /* built-in tables */ \
  FIELD(elementTable) FIELD(moonTable) FIELD(tickX) FIELD(tickY) \
  /* configuration */ \
  FIELD(eyepieceCount) FIELD(eyepieceTable) FIELD(objectiveFocalLength) FIELD(grsLongitude) \
  /* time */ \
  FIELD(centuries) FIELD(julianDay) FIELD(stepCenturies) FIELD(lastRedrawCenturies) \
  FIELD(frameCount) FIELD(emissionDays) FIELD(startCenturies) \
  /* calendar */ \
  FIELD(calendarMonth) FIELD(calendarDay) FIELD(calendarYear) FIELD(utClock) FIELD(utText) \
  /* view */ \
  FIELD(scale) FIELD(centreX) FIELD(centreY) FIELD(aspect) FIELD(southUp) FIELD(trailsOn) \
  FIELD(gridOn) \
  /* dialogue and keys */ \
  FIELD(keyText) FIELD(startTitle) \
  /* vector toolkit work fields */ \
  FIELD(rotationMatrix) FIELD(rotateIn) FIELD(rotateOut) FIELD(rotateTransposed) FIELD(polarX) \
  FIELD(polarY) FIELD(polarAngle) FIELD(polarRadius) \
  /* heliocentric orbits (index 0 Earth, 1 Jupiter) */ \
  FIELD(planetElements) FIELD(eccentricAnomaly) FIELD(trueAnomaly) FIELD(equationOfCentre) \
  FIELD(helioX) FIELD(helioY) FIELD(helioZ) \
  /* Jupiter's apparent place */ \
  FIELD(jupiterDistance) FIELD(lightTime) FIELD(jovEarthDeclination) FIELD(jovEarthLongitude) \
  FIELD(jovSunDeclination) FIELD(jovSunLongitude) FIELD(distanceMagnitude) \
  /* satellites (index 0 Io, 1 Europa, 2 Ganymede, 3 Callisto) */ \
  FIELD(currentMoon) FIELD(moonArgument) FIELD(moonCorrection) FIELD(argumentG) FIELD(argumentH) \
  FIELD(meridianII) FIELD(moonRadius) FIELD(moonX) FIELD(moonY) FIELD(moonZ) FIELD(viewX) \
  FIELD(viewY) FIELD(sunX) FIELD(sunY) FIELD(sunZ) FIELD(shadowX) FIELD(shadowY) \
  /* phenomena */ \
  FIELD(phenomenonFlags) \
  /* dot memory */ \
  FIELD(moonDots) FIELD(shadowDots)

#define GALILEAN_MOON_TABLE_ROW_FIELDS(FIELD) FIELD(name) FIELD(magnitude) FIELD(colour)
#define GALILEAN_EYEPIECE_ENTRY_FIELDS(FIELD) FIELD(eyepieceName) FIELD(apparentField) FIELD(focalLength)
#define GALILEAN_DOT_TRACK_FIELDS(FIELD) \
  FIELD(previousX) FIELD(previousY) FIELD(currentX) FIELD(currentY) FIELD(savedColour)
// clang-format on

namespace galilean::record_fields {

// The count of members of an aggregate: the largest n for which T can be
// initialised from n values (a value that converts to any member type).
struct AnyMember {
  template <typename T>
  operator T() const;  // never defined: only asked about, never called
};

template <typename T, std::size_t... I>
constexpr bool initialisableFrom(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyMember{})...}; };
}

template <typename T, std::size_t N = 0>
constexpr std::size_t memberCount() {
  if constexpr (initialisableFrom<T>(std::make_index_sequence<N + 1>{})) {
    return memberCount<T, N + 1>();
  } else {
    return N;
  }
}

#define GALILEAN_COUNT_FIELD(name) +1
inline constexpr std::size_t kProgramStateFields = 0 GALILEAN_PROGRAM_STATE_FIELDS(GALILEAN_COUNT_FIELD);
static_assert(memberCount<ProgramState>() == kProgramStateFields,
              "every field of ProgramState must stand in GALILEAN_PROGRAM_STATE_FIELDS");
static_assert(memberCount<MoonTableRow>() == 0 GALILEAN_MOON_TABLE_ROW_FIELDS(GALILEAN_COUNT_FIELD));
static_assert(memberCount<EyepieceEntry>() == 0 GALILEAN_EYEPIECE_ENTRY_FIELDS(GALILEAN_COUNT_FIELD));
static_assert(memberCount<DotTrack>() == 0 GALILEAN_DOT_TRACK_FIELDS(GALILEAN_COUNT_FIELD));
#undef GALILEAN_COUNT_FIELD

}  // namespace galilean::record_fields
