// The per-frame satellite work at runaway instants: results are numbers or
// NaN, never infinities, and every phenomenon flag stays 0 or 1.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"
#include "satellites/satellite_positions.h"

namespace galilean {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each instant runs the whole chain of a frame: Jupiter's place, the angles from it, the
// arguments, then the four moons and their flags. A NaN or infinity let through by one stage
// therefore reaches all the later ones.
TEST(BadInput, SatellitesOfRunawayInstants) {
  for (double t : {1e6, -1e6, 1e12, kNaN, kInf, -kInf}) {
    for (const bool south : {false, true}) {
      const JupiterPlace place = computeJupiterPlace(t);
      const JovicentricAngles angles = jovicentricAngles(place);
      // The light time is in centuries like t, so it comes off before the product turns the
      // difference into days; T 1e6 gives about 3.65e10 days.
      const SatelliteArguments a = computeArguments((t - place.lightTime) * constants::kDaysPerCentury, angles);
      SCOPED_TRACE(::testing::Message() << "T " << t << " south " << south);
      // isinf is false for NaN, so NaN passes here and in the checks below; only an infinity
      // fails.
      for (double r : {a.argumentG, a.argumentH, a.meridianII}) EXPECT_FALSE(std::isinf(r)) << r;
      for (int i = 0; i < 4; ++i) {
        const SatellitePosition p = computeSatellite(a, i, satelliteFrames(angles), south);
        for (double r : {a.moonArgument[i], a.moonCorrection[i], p.seen.moonRadius, p.seen.moonX, p.seen.moonY,
                         p.seen.moonZ, p.viewX, p.viewY, p.sun.sunX, p.sun.sunY, p.sun.sunZ, p.shadowX, p.shadowY})
          EXPECT_FALSE(std::isinf(r)) << "moon " << i << ": " << r;
        const auto flags = phenomenonStates(p.seen, p.sun);
        for (int kind = 0; kind < 4; ++kind) {
          const std::int16_t flag = flags[kind];
          // NaN coordinates are allowed, but the flags made from them must still be plain 0 or 1.
          EXPECT_TRUE(flag == 0 || flag == 1) << kind << " " << i << ": " << flag;
        }
      }
    }
  }
}

// Huge day counts straight into the theory: the offsets are numbers or NaN,
// each state 0 or 1, and a moon whose day count is not a number stands
// nowhere, so it is in no phenomenon. A satellite number outside the table
// computes nothing.
TEST(BadInput, SatelliteTheoryOfExtremeDays) {
  const SatelliteFrames frames = satelliteFrames({});
  for (double days : {3.6525e10, -3.6525e10, 1e300, kNaN, kInf}) {
    const SatelliteArguments a = computeArguments(days, {});
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message() << "days " << days << " moon " << i);
      const SatellitePosition p = computeSatellite(a, i, frames, false);
      EXPECT_FALSE(std::isinf(p.seen.moonX));
      EXPECT_FALSE(std::isinf(p.shadowY));
      const auto states = phenomenonStates(p.seen, p.sun);
      for (const std::int16_t state : states) EXPECT_TRUE(state == 0 || state == 1) << state;
      if (!std::isfinite(days)) {
        EXPECT_TRUE(std::isnan(p.seen.moonX));
        EXPECT_EQ(states, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
      } else {
        EXPECT_EQ(states[kOcculted] + states[kInTransit] <= 1 && states[kEclipsed] + states[kShadowOnDisc] <= 1, true);
      }
    }
  }
  const SatelliteArguments a = computeArguments(1234.5, {});
  for (int moon : {-1, 4, 32767, -32768}) {
    EXPECT_EQ(computeSatellite(a, moon, frames, true).seen.moonRadius, 0) << moon;
    EXPECT_EQ(computeSeenOffsets(a, moon, 0).moonRadius, 0) << moon;
  }
}

}  // namespace
}  // namespace galilean
