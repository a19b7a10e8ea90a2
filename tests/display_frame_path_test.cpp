// The per-frame display work allocates nothing: plotting the dots and
// rewriting row 2 run once a frame for as long as the animation runs, and so
// do the modern theory's comparison and rewriting of rows 3 and 4.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <new>

#include "allocation_counter.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "control/start_up_values.h"
#include "display_test_support.h"
#include "display/dots.h"
#include "display/picture.h"
#include "display/status_lines.h"


namespace galilean {
namespace {

TEST(FramePath, PlottingAndRowTwoAllocateNothing) {
  resetConsole();
  ProgramState state = test::dialogueView();
  FrameSky sky;
  state.grsLongitude = 1.3;
  sky.jupiterDistance = 4.2;
  redrawPicture(state, sky);
  resetDots(state);
  struct Row {
    double month, day, year, clock, meridian;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Row rows[] = {
      {12, 31, 1990, 23.59, 0.2}, {1, 1, 1991, 0, 6.2}, {7, 4, -4712, 12.3, 3}, {nan, nan, nan, nan, nan}};
  const long before = test::allocationCount();
  for (int frame = 0; frame < 400; ++frame) {
    for (int m = 0; m < 4; ++m) {
      sky.moons[m].viewX = (m + 1) * 60.0 * (frame % 7 - 3);
      sky.moons[m].viewY = frame % 5 - 2;
      sky.moons[m].shadowX = sky.moons[m].viewX + 3;
      sky.moons[m].shadowY = sky.moons[m].viewY;
      sky.moons[m].states[kShadowOnDisc] = static_cast<std::int16_t>(frame % 2);
    }
    state.trailsOn = frame % 3 == 0;
    const Row& row = rows[frame % 4];
    state.calendarMonth = row.month;
    state.calendarDay = row.day;
    state.calendarYear = row.year;
    state.utClock = row.clock;
    sky.meridianII = row.meridian;
    plotSatellites(state, sky);
    writeInstantLine(state, sky);
    advanceDots(state);
    FrameSky next = sky;
    for (int m = 0; m < 4; ++m) next.moons[m].magnitude = 5 + 0.004 * frame + m;
    if (magnitudeRowsChange(state, sky, next)) writeMagnitudeRows(state, next);
  }
  EXPECT_EQ(test::allocationCount() - before, 0);
}

}  // namespace
}  // namespace galilean
