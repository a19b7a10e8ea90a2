// One instant's sky as the picture shows it: Jupiter's distance and the
// orientation of its disc, the Red Spot's central meridian, and for each moon
// its offsets, its shadow on the disc, its four phenomena and its magnitude.
// A theory computes it from the instant (design_sky.h, modern_sky.h); the
// picture, the dots, the text rows and the state dump read it.
//
// Lengths are disc units: a disc unit subtends one second of arc at 1 AU, so
// an offset in disc units divided by jupiterDistance is an angle in arc
// seconds. The picture's frame has X along Jupiter's projected equator, +X to
// the right with north up (towards the celestial west), Y along its projected
// north pole, and Z along the line of sight, positive towards the Earth.
#pragma once

#include <array>
#include <cstdint>

#include "state/constants.h"

namespace galilean {

// The theories a sky can come from: the program's own short theory (UT taken
// as its uniform time, the built-in orbits, the moons in Jupiter's equator)
// and the modern ephemeris (UTC to TT, ERFA's Earth, VSOP87 Jupiter, the IAU
// pole, the L1.2 moons, each body at its own light time, Jupiter a spheroid).
enum class Theory { Design, Modern };

// A moon's offsets from Jupiter's centre in one frame: x and y across the
// line the frame is referred to, z along it, positive on the referred side.
struct SkyOffsets {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Jupiter's outline on the sky: the semi-axes of its disc along the
// projected equator and along the projected pole, disc units.
struct DiscOutline {
  double equatorialRadius = constants::kEquatorialRadius;
  double polarRadius = constants::kPolarRadius;
};

// Where the Earth and the Sun stand as seen from Jupiter's centre, relative
// to Jupiter's equator: planetocentric latitudes (north positive) and
// longitudes in Jupiter's equator frame (z the pole, y the ascending node of
// Jupiter's equator on the Earth's equator, x = y cross z), radians.
struct JovicentricDirections {
  double earthLongitude = 0;
  double earthLatitude = 0;
  double sunLongitude = 0;
  double sunLatitude = 0;
};

struct MoonSky {
  double radius = 0;  // the distance from Jupiter's centre
  SkyOffsets seen;    // referred to the Earth: the picture's frame (z its depth, towards the Earth)
  SkyOffsets sun;     // referred to the Sun: z towards the Sun
  double viewX = 0;   // the seen offsets as drawn: turned a half turn with south up
  double viewY = 0;
  double shadowX = 0;  // the moon's shadow point on the disc, as drawn
  double shadowY = 0;
  // 1 while the phenomenon holds, indexed by PhenomenonKind: occulted, in
  // transit, eclipsed, shadow on the disc.
  std::array<std::int16_t, kPhenomenonKinds> states{};
  double magnitude = 0;  // the visual magnitude row 3 or 4 shows
};

struct FrameSky {
  Theory theory = Theory::Design;
  double jupiterDistance = 0;    // the Earth to Jupiter, AU
  double lightTime = 0;          // from Jupiter to the Earth, Julian centuries
  double emissionDays = 0;       // days from J2000.0 to the instant the light now seen left Jupiter
  double distanceMagnitude = 0;  // 5 log10(r Delta), r and Delta Jupiter's distances from the Sun and the Earth
  JovicentricDirections directions;
  DiscOutline disc;
  double meridianII = 0;  // System II longitude of the central meridian, radians, 0 up to a turn
  std::array<MoonSky, 4> moons{};
};

}  // namespace galilean
