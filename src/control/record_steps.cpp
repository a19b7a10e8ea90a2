#include "control/record_steps.h"

#include <utility>

#include "calendar/julian_day.h"

namespace galilean {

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

}  // namespace galilean
