// The calendar's computations at the level of the program's steps: each
// takes its inputs from the record, calls the pure conversion and stores
// what it returns into the record's fields, which the dialogue, the rows and
// the state dump read.
#pragma once

#include "state/program_state.h"

namespace galilean {

// julianDay and startCenturies of calendarMonth, calendarDay, calendarYear
// and utClock.
void calendarToJulian(ProgramState& state);
// calendarMonth, calendarDay, calendarYear, utClock and utText of julianDay.
void julianToCalendar(ProgramState& state);

}  // namespace galilean
