// The computations of the animation's frames at the level of the program's
// steps: each takes its inputs from the record, calls the pure computation
// and stores what it returns into the record's fields, which the display,
// the other steps and the state dump read.
#pragma once

#include "satellites/satellite_positions.h"
#include "state/program_state.h"

namespace galilean {

// julianDay and startCenturies of calendarMonth, calendarDay, calendarYear
// and utClock.
void calendarToJulian(ProgramState& state);
// calendarMonth, calendarDay, calendarYear, utClock and utText of julianDay.
void julianToCalendar(ProgramState& state);

// Jupiter's ephemeris at centuries: the orbit step's fields, Jupiter's place
// and the toolkit's work fields as its last rotation and polar form left them.
void updateEphemeris(ProgramState& state);

// What the satellite theory takes of the record's ephemeris.
JovicentricAngles jovicentricAngles(const ProgramState& state);

// The satellite theory's angles at emissionDays.
void computeArguments(ProgramState& state);

// Element currentMoon of the satellite arrays (nothing for a currentMoon
// outside 0..3), and the toolkit's work fields as its shadow point left
// them. The frames are those of the record's jovicentric angles
// (satelliteFrames(jovicentricAngles(state))), set up once for all four.
void computeSatellite(ProgramState& state, const SatelliteFrames& frames);

// phenomenonFlags[kind][currentMoon] from the record's offsets of currentMoon
// (nothing for a currentMoon outside 0..3).
void updatePhenomena(ProgramState& state);

}  // namespace galilean
