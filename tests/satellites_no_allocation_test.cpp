// The astronomy of a frame runs without touching the heap: every operator
// new in this program is counted, and the frame paths must add none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "allocation_counter.h"
#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"
#include "satellites/satellite_positions.h"

namespace galilean {
namespace {

TEST(NoAllocation, EphemerisAndSatelliteFrames) {
  const long before = test::allocationCount();
  JupiterPlace place;
  for (int frame = 0; frame < 50; ++frame) {
    const double centuries = 0.2 + frame * 1e-6;
    if (frame % 10 == 0) place = computeJupiterPlace(centuries);
    const JovicentricAngles angles = jovicentricAngles(place);
    const SatelliteArguments arguments =
        computeArguments((centuries - place.lightTime) * constants::kDaysPerCentury, angles);
    const SatelliteFrames frames = satelliteFrames(angles);
    for (int moon = 0; moon < 4; ++moon) {
      const SatellitePosition p = computeSatellite(arguments, moon, frames, false);
      phenomenonStates(p.seen, p.sun);
    }
  }
  EXPECT_EQ(test::allocationCount() - before, 0);
  // The counter does count: a vector-sized allocation shows.
  const long probe = test::allocationCount();
  double* volatile block = new double[4];
  const long after = test::allocationCount();
  delete[] block;
  EXPECT_EQ(after - probe, 1);
}

}  // namespace
}  // namespace galilean
