// The program's calendar steps store what the conversions return.
#include <gtest/gtest.h>

#include "calendar/julian_day.h"
#include "control/record_steps.h"

namespace galilean {
namespace {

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
