// The per-frame satellite work at runaway instants: results are numbers or
// NaN, never infinities, and every phenomenon flag stays 0 or 1.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "control/start_up_values.h"
#include "ephemeris/jupiter_place.h"
#include "satellites/phenomena.h"
#include "satellites/satellite_positions.h"

namespace galilean {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(BadInput, SatellitesOfRunawayInstants) {
  for (double t : {1e6, -1e6, 1e12, kNaN, kInf, -kInf}) {
    for (std::int16_t south : {0, 1}) {
      ProgramState state;
      setStartUpValues(state);
      state.centuries = t;
      state.southUp = south;
      updateEphemeris(state);
      state.emissionDays = (state.centuries - state.lightTime) * constants::kDaysPerCentury;
      computeArguments(state);
      SCOPED_TRACE(::testing::Message() << "T " << t << " south " << south);
      for (double r : {state.argumentG, state.argumentH, state.meridianII}) EXPECT_FALSE(std::isinf(r)) << r;
      for (std::int16_t i = 0; i < 4; ++i) {
        state.currentMoon = i;
        computeSatellite(state);
        updatePhenomena(state);
        for (double r : {state.moonArgument[i], state.moonCorrection[i], state.moonRadius[i], state.moonX[i],
                         state.moonY[i], state.moonZ[i], state.viewX[i], state.viewY[i], state.sunX[i], state.sunY[i],
                         state.sunZ[i], state.shadowX[i], state.shadowY[i]})
          EXPECT_FALSE(std::isinf(r)) << "moon " << i << ": " << r;
        for (int kind = 0; kind < 4; ++kind) {
          const std::int16_t flag = state.phenomenonFlags[kind][i];
          EXPECT_TRUE(flag == 0 || flag == 1) << kind << " " << i << ": " << flag;
        }
      }
    }
  }
}

// Huge day counts straight into the theory, and a satellite number outside
// the table, which writes nothing.
TEST(BadInput, SatelliteTheoryOfExtremeDays) {
  for (double days : {3.6525e10, -3.6525e10, 1e300, kNaN, kInf}) {
    ProgramState state;
    setStartUpValues(state);
    state.emissionDays = days;
    computeArguments(state);
    for (std::int16_t i = 0; i < 4; ++i) {
      state.currentMoon = i;
      computeSatellite(state);
      updatePhenomena(state);
      EXPECT_FALSE(std::isinf(state.moonX[i])) << days;
      EXPECT_FALSE(std::isinf(state.shadowY[i])) << days;
    }
  }
  ProgramState state;
  setStartUpValues(state);
  for (std::int16_t moon : {-1, 4, 32767}) {
    state.currentMoon = moon;
    computeSatellite(state);
    updatePhenomena(state);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(state.moonRadius[i], 0) << i;
}

}  // namespace
}  // namespace galilean
