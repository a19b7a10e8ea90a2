// What the almanac lists: the bodies, the kinds of event, their edges, and
// whether an edge can be seen from the Earth.
#pragma once

#include <cstdint>

#include "state/constants.h"

namespace galilean {

// The satellites in the program's numbering, then the Red Spot.
enum class Body : std::int16_t { Io, Europa, Ganymede, Callisto, RedSpot };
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

// The number of a body or kind: its index in per-satellite and per-kind tables.
constexpr int toIndex(Body body) { return static_cast<int>(body); }
constexpr int toIndex(Kind kind) { return static_cast<int>(kind); }
constexpr Body moonBody(int moon) { return static_cast<Body>(moon); }  // moon 0 Io .. 3 Callisto

inline constexpr int kMoons = 4;
inline constexpr int kKinds = 5;

// Spans and tolerances in Julian centuries.
inline constexpr double kSecondToCenturies = 1 / constants::kSecondsPerCentury;
inline constexpr double kDayToCenturies = 1 / constants::kDaysPerCentury;

}  // namespace galilean
