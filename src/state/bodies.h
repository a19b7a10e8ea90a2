// The bodies the program knows: the Galilean moons, in the order every
// per-moon table counts them, and the Great Red Spot on its own. A moon is
// one row of GALILEAN_MOONS; the numbering (Body), the count, the names and
// the figures all follow from the rows, so a fifth moon is a row (and the
// data of a theory that can place it).
#pragma once

#include <cstdint>
#include <string_view>

#include "state/constants.h"

// clang-format off
// MOON(enumerator, name, word, rowName, colour, unitMagnitude, radiusKm, oppositionMagnitude)
// - name: as the almanac writes it; word: as galilean-events' --moon takes it;
// - rowName: the name on rows 3 and 4 of the animation, with the stored blanks
//   that set the rows' columns (6, 6, 9, 8 characters);
// - colour: the dot's palette number;
// - unitMagnitude: the mean visual magnitude at 1 AU from the Sun and the Earth,
//   as the animation's table holds it;
// - radiusKm: the mean radius (JPL Solar System Dynamics, "Planetary Satellite
//   Physical Parameters"; Europa, Ganymede and Callisto as IAU WGCCRE 2015);
// - oppositionMagnitude: the mean opposition magnitude V0 (the same JPL table),
//   whose differences give each moon's share of a pair's light.
#define GALILEAN_MOONS(MOON)                                                                        \
  MOON(Io,       "Io",       "io",       "Io    ",    colours::kRed,        -1.68, 1821.6, 5.02)   \
  MOON(Europa,   "Europa",   "europa",   "Europa",    colours::kLightBlue,  -1.41, 1560.8, 5.29)   \
  MOON(Ganymede, "Ganymede", "ganymede", "Ganymede ", colours::kLightGreen, -2.09, 2631.2, 4.61)   \
  MOON(Callisto, "Callisto", "callisto", "Callisto",  colours::kWhite,      -1.05, 2410.3, 5.65)
// clang-format on

namespace galilean {

struct MoonFacts {
  std::string_view name;
  std::string_view word;
  std::string_view rowName;
  std::int16_t colour;
  double unitMagnitude;
  double radiusKm;
  double oppositionMagnitude;
};

#define GALILEAN_MOON_FACTS(id, name, word, rowName, colour, unitMagnitude, radiusKm, opposition) \
  MoonFacts{name, word, rowName, colour, unitMagnitude, radiusKm, opposition},
inline constexpr MoonFacts kMoonFacts[] = {GALILEAN_MOONS(GALILEAN_MOON_FACTS)};
#undef GALILEAN_MOON_FACTS
inline constexpr int kMoonCount = static_cast<int>(std::size(kMoonFacts));

// The bodies by number: the moons in the rows' order (0 Io, 1 Europa, ...),
// then the Red Spot.
#define GALILEAN_MOON_ENUMERATOR(id, ...) id,
enum class Body : std::int16_t { GALILEAN_MOONS(GALILEAN_MOON_ENUMERATOR) RedSpot };
#undef GALILEAN_MOON_ENUMERATOR
static_assert(static_cast<int>(Body::RedSpot) == kMoonCount, "the Red Spot stands after every moon");

// The Great Red Spot, as the almanac names it and galilean-events' --kind takes it.
struct RedSpotFacts {
  std::string_view name = "Red Spot";
  std::string_view word = "spot";
};
inline constexpr RedSpotFacts kRedSpot{};

// The number of a body: its index in the per-moon tables (the Red Spot's is kMoonCount).
constexpr int toIndex(Body body) { return static_cast<int>(body); }
constexpr Body moonBody(int moon) { return static_cast<Body>(moon); }
constexpr bool isMoon(Body body) { return toIndex(body) >= 0 && toIndex(body) < kMoonCount; }

// A body's name: a moon's, or the Red Spot's.
constexpr std::string_view bodyName(Body body) {
  return isMoon(body) ? kMoonFacts[toIndex(body)].name : kRedSpot.name;
}

}  // namespace galilean
