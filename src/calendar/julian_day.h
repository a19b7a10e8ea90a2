// Julian Day from and to calendar date and Universal Time (Julian calendar
// before 1582 October 15, Gregorian from it on).
#pragma once

#include "state/program_state.h"

namespace galilean {

// Reads calendarMonth, calendarDay, calendarYear, utClock; writes julianDay, startCenturies.
void calendarToJulian(ProgramState& state);
// Reads julianDay; writes calendarMonth, calendarDay, calendarYear, utClock, utText.
void julianToCalendar(ProgramState& state);

}  // namespace galilean
