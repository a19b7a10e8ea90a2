// What the almanac lists: the bodies, the kinds of event, their edges, and
// whether an edge can be seen from the Earth.
#pragma once

#include <cstdint>

#include <array>

#include "state/bodies.h"
#include "state/constants.h"

namespace galilean {

// The bodies (Body: the moons of state/bodies.h, then the Red Spot) and
// their numbers (toIndex, moonBody) are the body table's.

// The four phenomena, numbered as PhenomenonKind numbers the animation's
// flags, then the Red Spot's transit of the central meridian.
enum class Kind : std::int16_t { Occultation, Transit, Eclipse, ShadowTransit, CentralMeridian };
enum class Edge : std::int16_t { Begins, Ends, Crosses };
// Whether an edge can be seen from the Earth, and if not, what hides it.
enum class Visibility : std::int16_t {
  Seen,
  BehindDisc,  // the satellite is occulted then
  InShadow,    // the satellite is eclipsed then
};

// The number of a kind: its index in per-kind tables.
constexpr int toIndex(Kind kind) { return static_cast<int>(kind); }
inline constexpr int kKinds = 5;

// The almanac counts the phenomena as the animation counts its flags.
static_assert(toIndex(Kind::Occultation) == kOcculted && toIndex(Kind::Transit) == kInTransit &&
              toIndex(Kind::Eclipse) == kEclipsed && toIndex(Kind::ShadowTransit) == kShadowOnDisc &&
              toIndex(Kind::CentralMeridian) == kPhenomenonKinds);

// A choice of moons, by number: every moon of the body table.
using MoonChoice = std::array<bool, kMoonCount>;
constexpr MoonChoice everyMoon() {
  MoonChoice chosen{};
  for (bool& moon : chosen) moon = true;
  return chosen;
}

// Spans and tolerances in Julian centuries.
inline constexpr double kSecondToCenturies = 1 / constants::kSecondsPerCentury;
inline constexpr double kDayToCenturies = 1 / constants::kDaysPerCentury;

}  // namespace galilean
