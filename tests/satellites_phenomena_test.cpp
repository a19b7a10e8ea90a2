// Occultation, transit, eclipse and shadow-on-disc states: the rim of the
// disc and the zero planes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "satellites/phenomena.h"

namespace galilean {
namespace {

using Flags = std::array<std::int16_t, 4>;  // occulted, transit, eclipsed, shadow on disc

// The order of the fields matters: the cases fill them by position, the moon's offsets first and
// then those for the sun's view.
struct Offsets {
  double moonX, moonY, moonZ, sunX, sunY, sunZ;
};

// Beyond 98.47 in x no depth can raise a flag, so a case can put one view at kFar and test the
// other alone.
constexpr double kFar = 500;  // well off the disc
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Gets all four flags in one call, then asks for each kind singly with the same offsets, so every
// case also checks that the two functions agree. The leading 0 is the same in both calls.
Flags phenomenaOf(const Offsets& o) {
  const Flags flags = phenomenonStates({0, o.moonX, o.moonY, o.moonZ}, {o.sunX, o.sunY, o.sunZ});
  for (int kind = 0; kind < 4; ++kind)
    EXPECT_EQ(flags[kind], phenomenonHolds(kind, {0, o.moonX, o.moonY, o.moonZ}, {o.sunX, o.sunY, o.sunZ}) ? 1 : 0);
  return flags;
}

// The rim itself counts as outside. Depth 0 goes opposite ways in the two views: moonZ 0 is in
// front, a transit, while sunZ 0 is in the shadow, eclipsed.
TEST(PhenomenonStates, RimAndZeroPlanes) {
  struct Case {
    Offsets offsets;
    Flags want;
    const char* label;
  };
  // At moonX = 50 the rim lies at 91.91 sqrt(1 - (50 / 98.47)^2) = 79.1799.
  const Case cases[] = {
      {{50, 79.1, -10, kFar, 0, 10}, {1, 0, 0, 0}, "x 50, y 79.1 behind: occulted"},
      {{50, 79.2, -10, kFar, 0, 10}, {0, 0, 0, 0}, "x 50, y 79.2: off the disc"},
      {{50, 79.1799 - 5e-5, -10, kFar, 0, 10}, {1, 0, 0, 0}, "just inside the rim at x 50"},
      {{50, 79.1799 + 5e-5, -10, kFar, 0, 10}, {0, 0, 0, 0}, "just outside the rim at x 50"},
      {{-50, -79.1, 10, kFar, 0, 10}, {0, 1, 0, 0}, "x -50, y -79.1 in front: transit"},
      {{0, 91.91, -1, kFar, 0, 10}, {0, 0, 0, 0}, "on the pole: the rim is outside"},
      {{0, -91.91, 1, kFar, 0, 10}, {0, 0, 0, 0}, "on the south pole: outside"},
      {{0, 91.9, -1, kFar, 0, 10}, {1, 0, 0, 0}, "just below the pole: inside"},
      {{98.47, 0, -1, kFar, 0, 10}, {0, 0, 0, 0}, "x at the equatorial radius: outside"},
      {{-98.47, 0, 1, kFar, 0, 10}, {0, 0, 0, 0}, "x at minus the equatorial radius: outside"},
      {{98.4699, 0, -1, kFar, 0, 10}, {1, 0, 0, 0}, "x just inside the equatorial radius"},
      {{10, 20, 0, kFar, 0, 10}, {0, 1, 0, 0}, "moonZ 0 inside: transit"},
      {{kFar, 0, 10, 10, 20, 0}, {0, 0, 1, 0}, "sunZ 0 inside: eclipsed"},
      {{kFar, 0, 10, 10, 20, 5}, {0, 0, 0, 1}, "sunZ > 0 inside: shadow on the disc"},
      {{kFar, 0, 10, -60, 70, -5}, {0, 0, 1, 0}, "sunZ < 0 inside: eclipsed"},
      {{0, 0, -300, 0, 0, -300}, {1, 0, 1, 0}, "behind and in the shadow"},
      {{0, 0, 300, 0, 0, 300}, {0, 1, 0, 1}, "in front and shadow on the disc"},
      {{100, 0, 10, -99, 0, -5}, {0, 0, 0, 0}, "beyond 98.47 both ways: nothing"},
      {{kNaN, 0, -1, 0, kNaN, -1}, {0, 0, 0, 0}, "NaN offsets: nothing"},
      {{0, 0, kNaN, 0, 0, kNaN}, {0, 0, 0, 0}, "NaN depth: nothing"},
  };
  for (const Case& c : cases) {
    const Flags got = phenomenaOf(c.offsets);
    EXPECT_EQ(got, c.want) << c.label << ": got " << got[0] << got[1] << got[2] << got[3] << ", want " << c.want[0]
                           << c.want[1] << c.want[2] << c.want[3];
  }
}

// Kinds 0 and 1, and kinds 2 and 3, never hold together, over a sweep of
// offsets through and around the disc.
TEST(PhenomenonStates, PairsExcludeEachOther) {
  // Counts the hits, so that a sweep in which no flag was ever raised cannot pass.
  int inside = 0;
  for (double a = -120; a <= 120; a += 7.5)
    for (double b = -100; b <= 100; b += 6.25)
      for (double depth : {-3.0, 0.0, 3.0}) {
        // Both views get the same offsets, so one point tests both pairs: depth -3 inside the disc
        // gives occulted and eclipsed, 0 transit and eclipsed, 3 transit and shadow on disc.
        const Flags f = phenomenaOf({a, b, depth, a, b, depth});
        EXPECT_LE(f[0] + f[1], 1) << a << " " << b << " " << depth;
        EXPECT_LE(f[2] + f[3], 1) << a << " " << b << " " << depth;
        // The ellipse worked out apart from the tested code, with depth left out. At a = 60, b =
        // 68.75 the sum is about 0.93, inside; at b = 75 it is about 1.04, outside.
        const bool onDisc = a * a / (98.47 * 98.47) + b * b / (91.91 * 91.91) < 1;
        // Stronger than the limit of 1 above: on the disc exactly one of the first pair must hold
        // at any depth, and off it neither.
        EXPECT_EQ(f[0] + f[1], onDisc ? 1 : 0) << a << " " << b;
        inside += f[0] + f[1];
      }
  EXPECT_GT(inside, 100);
}

}  // namespace
}  // namespace galilean
