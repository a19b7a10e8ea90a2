// The table agrees with the animation: the phenomena it has in progress at an
// instant are the flags of the animation's own frame there, and each edge it
// gives is where those flags change, to a tenth of a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "almanac_animation_frame.h"

namespace galilean::test {
namespace {

// In-progress set at t by the table; false when t lies within `margin` of an edge.
bool tableFlags(const Almanac& almanac, double t, double margin, FlagTable& flags) {
  flags = {};
  for (const PhenomenonInterval& interval : almanac.intervals) {
    if (std::fabs(t - interval.begins) < margin || std::fabs(t - interval.ends) < margin) return false;
    if (interval.begins < t && t < interval.ends) flags[toIndex(interval.kind)][toIndex(interval.moon)] = 1;
  }
  return true;
}

TEST(AlmanacAgreement, InProgressSetIsTheAnimationsFlagsAtRandomInstants) {
  AnimationFrame frame;
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> centuries(-3.0, 3.0);  // 1700 to 2300
  int compared = 0;
  int busy = 0;  // instants with at least one phenomenon in progress
  int nearEdge = 0;
  for (int i = 0; i < 3000; ++i) {
    const double t = centuries(random);
    const auto almanac = tableFor(t - 0.25 * kDay, t + 0.25 * kDay);
    FlagTable want{};
    if (!tableFlags(*almanac, t, 1 * kSecond, want)) {
      ++nearEdge;
      continue;
    }
    const FlagTable got = frame.flagsAt(t);
    ++compared;
    bool any = false;
    for (int kind = 0; kind < 4; ++kind)
      for (int moon = 0; moon < 4; ++moon) {
        any = any || want[kind][moon] != 0;
        EXPECT_EQ(got[kind][moon], want[kind][moon]) << "kind " << kind << " moon " << moon << " at T = " << t;
      }
    busy += any ? 1 : 0;
  }
  EXPECT_GE(compared, 2990);
  EXPECT_LE(nearEdge, 10);
  // Some phenomenon is in progress about 30% of the time: the sets compared are not all empty.
  EXPECT_GT(busy, 600);
}

// Every edge of two months is where the animation's flag flips: off a tenth
// of a second on one side, on a tenth of a second on the other. Stepping the
// animation one minute at a time finds every flip the table has, and no more.
TEST(AlmanacAgreement, EdgesAreWhereTheFlagsChange) {
  AnimationFrame frame;
  const double from = centuriesOf(2461406.5);  // 2027 January 1, 0 h UT
  const double to = from + 60 * kDay;
  const auto almanac = tableFor(from, to);
  ASSERT_GT(almanac->intervals.size(), 200u);
  for (const PhenomenonInterval& interval : almanac->intervals) {
    const double edges[2] = {interval.begins, interval.ends};
    for (int edge = 0; edge < 2; ++edge) {
      const double before = edges[edge] - 0.1 * kSecond;
      const double after = edges[edge] + 0.1 * kSecond;
      const int want[2] = {edge == 0 ? 0 : 1, edge == 0 ? 1 : 0};
      const int kind = toIndex(interval.kind);
      const int moon = toIndex(interval.moon);
      EXPECT_EQ(frame.flagsAt(before)[kind][moon], want[0]) << "moon " << moon << " kind " << kind << " edge " << edge;
      EXPECT_EQ(frame.flagsAt(after)[kind][moon], want[1]) << "moon " << moon << " kind " << kind << " edge " << edge;
    }
  }

  // Minute steps over the first ten days: each flip lies within the minute
  // of a table edge of that moon and kind.
  int flips = 0;
  FlagTable previous = frame.flagsAt(from);
  for (double t = from + 60 * kSecond; t < from + 10 * kDay; t += 60 * kSecond) {
    const FlagTable now = frame.flagsAt(t);
    for (int kind = 0; kind < 4; ++kind)
      for (int moon = 0; moon < 4; ++moon) {
        if (now[kind][moon] == previous[kind][moon]) continue;
        ++flips;
        bool found = false;
        for (const PhenomenonInterval& interval : almanac->intervals) {
          if (toIndex(interval.moon) != moon || toIndex(interval.kind) != kind) continue;
          const double edge = now[kind][moon] == 1 ? interval.begins : interval.ends;
          found = found || (edge > t - 60 * kSecond && edge <= t);
        }
        EXPECT_TRUE(found) << "a flip of moon " << moon << " kind " << kind << " at T = " << t << " is not in the table";
      }
    previous = now;
  }
  int edgesInTenDays = 0;
  for (const PhenomenonInterval& interval : almanac->intervals) {
    edgesInTenDays += interval.begins > from && interval.begins < from + 10 * kDay - 60 * kSecond ? 1 : 0;
    edgesInTenDays += interval.ends > from && interval.ends < from + 10 * kDay - 60 * kSecond ? 1 : 0;
  }
  EXPECT_EQ(flips, edgesInTenDays);
}

}  // namespace
}  // namespace galilean::test
