// Worked spans: a double shadow transit, a graze shorter than a minute, a
// phenomenon in progress at either end of the span, what cannot be seen, and
// the Red Spot at 0 and 360 degrees and drifting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "almanac/design_theory.h"
#include "almanac_animation_frame.h"

namespace galilean::test {
namespace {

const PhenomenonInterval* findInterval(const Almanac& almanac, Body moon, Kind kind, double around) {
  for (const PhenomenonInterval& interval : almanac.intervals)
    if (interval.moon == moon && interval.kind == kind && interval.begins < around && around < interval.ends)
      return &interval;
  return nullptr;
}

// 2026 December 4, about 19:33 UT: Europa's shadow joins Io's on the disc
// for about 19 minutes.
TEST(AlmanacWorkedCases, DoubleShadowTransit) {
  const double from = centuriesOf(2461379.5);  // 2026 December 5, 0 h UT
  const auto almanac = tableFor(from - 1 * kDay, from + 1 * kDay);
  const PhenomenonInterval* io = nullptr;
  const PhenomenonInterval* europa = nullptr;
  for (const PhenomenonInterval& a : almanac->intervals)
    for (const PhenomenonInterval& b : almanac->intervals)
      if (a.kind == Kind::ShadowTransit && b.kind == Kind::ShadowTransit && a.moon == Body::Io && b.moon == Body::Europa &&
          a.begins < b.ends &&
          b.begins < a.ends) {
        io = &a;
        europa = &b;
      }
  ASSERT_NE(io, nullptr);
  ASSERT_NE(europa, nullptr);
  const double overlapStart = std::fmax(io->begins, europa->begins);
  const double overlapEnd = std::fmin(io->ends, europa->ends);
  EXPECT_NEAR((overlapEnd - overlapStart) / kSecond / 60, 18.8, 0.5);
  AnimationFrame frame;
  const FlagTable middle = frame.flagsAt(0.5 * (overlapStart + overlapEnd));
  EXPECT_EQ(middle[kShadowOnDisc][0], 1);
  EXPECT_EQ(middle[kShadowOnDisc][1], 1);
  // Both shadows are drawn: two black dots on the disc, where the frame put them.
  const ProgramState& state = frame.at(0.5 * (overlapStart + overlapEnd)).state;
  for (int moon = 0; moon < 2; ++moon) {
    const auto& dot = state.shadowDots[moon];
    EXPECT_EQ(getPixel(dot.currentX, dot.currentY), colours::kBlack) << "moon " << moon;
    EXPECT_LT(std::hypot(dot.currentX - 416.0, dot.currentY - 240.0), 98.47 * state.scale);
  }
}

// 2073 January 15, 18:13 UT: Callisto's shadow grazes Jupiter's pole for 24 seconds. A search by
// minute steps would miss it; the root finding brackets it between the
// minimum of the elliptical radius and the edges.
TEST(AlmanacWorkedCases, GrazingShadowTransitUnderAMinute) {
  const double around = centuriesOf(2478223.2597);
  const auto almanac = tableFor(around - 0.5 * kDay, around + 0.5 * kDay);
  const PhenomenonInterval* graze = findInterval(*almanac, Body::Callisto, Kind::ShadowTransit, around);
  ASSERT_NE(graze, nullptr);
  const double seconds = (graze->ends - graze->begins) / kSecond;
  EXPECT_GT(seconds, 10);
  EXPECT_LT(seconds, 60);
  AnimationFrame frame;
  EXPECT_EQ(frame.flagsAt(0.5 * (graze->begins + graze->ends))[kShadowOnDisc][3], 1);
  EXPECT_EQ(frame.flagsAt(graze->begins - 0.1 * kSecond)[kShadowOnDisc][3], 0);
  EXPECT_EQ(frame.flagsAt(graze->ends + 0.1 * kSecond)[kShadowOnDisc][3], 0);
  EXPECT_EQ(frame.flagsAt(graze->begins + 0.1 * kSecond)[kShadowOnDisc][3], 1);
}

// A span that starts in the middle of a phenomenon lists it with its real
// start, and one that ends in the middle of one lists its real end.
TEST(AlmanacWorkedCases, InProgressAtTheStartAndTheEnd) {
  const double from = centuriesOf(2461397.5);
  const auto wide = tableFor(from, from + 3 * kDay);
  ASSERT_GT(wide->intervals.size(), 6u);
  const PhenomenonInterval chosen = wide->intervals[5];
  const double middle = 0.5 * (chosen.begins + chosen.ends);

  const auto starting = tableFor(middle, middle + 1 * kDay);
  const PhenomenonInterval* atStart = findInterval(*starting, chosen.moon, chosen.kind, middle);
  ASSERT_NE(atStart, nullptr);
  // The same edges, to the tolerance of the root finding, whatever the span.
  EXPECT_NEAR(atStart->begins, chosen.begins, 0.02 * kSecond);
  EXPECT_NEAR(atStart->ends, chosen.ends, 0.02 * kSecond);
  ASSERT_FALSE(starting->events.empty());
  EXPECT_LT(starting->events.front().centuries, middle);  // the real start comes first

  const auto ending = tableFor(middle - 1 * kDay, middle);
  const PhenomenonInterval* atEnd = findInterval(*ending, chosen.moon, chosen.kind, middle);
  ASSERT_NE(atEnd, nullptr);
  EXPECT_NEAR(atEnd->begins, chosen.begins, 0.02 * kSecond);
  EXPECT_NEAR(atEnd->ends, chosen.ends, 0.02 * kSecond);
  EXPECT_GT(ending->events.back().centuries, middle);  // the real end comes last

  // Every beginning has its end.
  for (const auto* table : {starting.get(), ending.get()}) {
    int begins = 0;
    int ends = 0;
    for (const AlmanacEvent& event : table->events) {
      begins += event.edge == Edge::Begins ? 1 : 0;
      ends += event.edge == Edge::Ends ? 1 : 0;
    }
    EXPECT_EQ(begins, ends);
  }
}

// 2026 December 23: Io enters eclipse, is occulted while dark, reappears from
// eclipse behind the disc and then from behind the disc. The two middle
// events cannot be seen; they are listed and marked.
TEST(AlmanacWorkedCases, EdgesThatCannotBeSeenAreMarked) {
  const double from = centuriesOf(2461397.5);  // 2026 December 23, 0 h UT
  const auto almanac = tableFor(from, from + 1 * kDay);
  AnimationFrame frame;
  int hidden = 0;
  for (const AlmanacEvent& event : almanac->events) {
    if (event.body != Body::Io || event.centuries > from + 0.6 * kDay) continue;
    const FlagTable flags = frame.flagsAt(event.centuries + 2 * kSecond);
    const bool seen = event.visibility == Visibility::Seen;
    const int edge = static_cast<int>(event.edge);
    if (event.kind == Kind::Eclipse) {
      EXPECT_EQ(!seen, flags[kOcculted][0] == 1) << "eclipse edge " << edge;
      EXPECT_EQ(event.observable, seen);
      if (!seen) {
        EXPECT_EQ(event.visibility, Visibility::BehindDisc);
      }
    }
    if (event.kind == Kind::Occultation) {
      EXPECT_EQ(!seen, flags[kEclipsed][0] == 1) << "occultation edge " << edge;
      if (!seen) {
        EXPECT_EQ(event.visibility, Visibility::InShadow);
      }
    }
    hidden += seen ? 0 : 1;
  }
  EXPECT_EQ(hidden, 2);
}

// The Red Spot's transits for a spot at 0 and at 360 degrees are the same
// instants, where the central meridian passes through 0; near them GRS
// Delta as the status line computes it changes sign.
TEST(AlmanacWorkedCases, RedSpotAtZeroAndThreeSixty) {
  const DesignTheory theory;
  const double from = centuriesOf(2461397.5);
  struct Case {
    double degrees;
    const char* label;
  };
  const Case cases[] = {{0, "0"}, {360, "360"}, {359.99, "359.99"}, {0.01, "0.01"}, {77, "77"}};
  std::vector<std::vector<double>> transits;
  for (const Case& c : cases) {
    RedSpot spot;
    spot.longitude = c.degrees * constants::kDegToRad;
    const std::vector<double> found = findRedSpotTransits(theory, spot, from, from + 2 * kDay);
    ASSERT_EQ(found.size(), 5u) << c.label;  // 2 days at 9 h 55 min a turn
    for (double t : found) {
      const double before =
          redSpotOffset(theory.centralMeridian(t - 0.1 * kSecond), spot, t - 0.1 * kSecond, theory.meridianTurn());
      const double after =
          redSpotOffset(theory.centralMeridian(t + 0.1 * kSecond), spot, t + 0.1 * kSecond, theory.meridianTurn());
      EXPECT_LT(before, 0) << c.label;
      EXPECT_GT(after, 0) << c.label;
    }
    transits.push_back(found);
  }
  for (std::size_t i = 0; i < transits[0].size(); ++i) {
    EXPECT_NEAR(transits[0][i], transits[1][i], 0.01 * kSecond);
    // 0.01 degree of System II turns in 0.99 s (870.27 degrees a day).
    EXPECT_NEAR((transits[0][i] - transits[2][i]) / kSecond, 0.993, 0.005);
    EXPECT_NEAR((transits[3][i] - transits[0][i]) / kSecond, 0.993, 0.005);
  }
  // For a spot at 77 degrees, the frame's GRS Delta goes through zero.
  AnimationFrame frame;
  const double t = transits[4][0];
  const double deltaBefore = (frame.at(t - 0.1 * kSecond).sky.meridianII - 77 * constants::kDegToRad) * constants::kRadToDeg;
  const double deltaAfter = (frame.at(t + 0.1 * kSecond).sky.meridianII - 77 * constants::kDegToRad) * constants::kRadToDeg;
  EXPECT_LT(deltaBefore, 0);
  EXPECT_GT(deltaAfter, 0);
  EXPECT_LT(deltaAfter - deltaBefore, 0.0025);  // 0.2 s of 870 degrees a day
}

// A drifting spot: 1.2 degrees per 30 days, measured 60 days before. It now
// stands 2.4 degrees further on (and a little more as the day goes on), so it
// reaches the central meridian about 2.4 / 870.27 days (4.0 min) later than
// one that stands still.
TEST(AlmanacWorkedCases, RedSpotDrift) {
  const DesignTheory theory;
  const double from = centuriesOf(2461397.5);
  RedSpot still;
  still.longitude = 88 * constants::kDegToRad;
  RedSpot drifting = still;
  drifting.driftPerDay = 1.2 / 30 * constants::kDegToRad;
  drifting.measuredCenturies = from - 60 * kDay;
  EXPECT_NEAR(redSpotLongitude(drifting, from), 90.4 * constants::kDegToRad, 1e-12);
  const std::vector<double> a = findRedSpotTransits(theory, still, from, from + 1 * kDay);
  const std::vector<double> b = findRedSpotTransits(theory, drifting, from, from + 1 * kDay);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double ahead = (redSpotLongitude(drifting, a[i]) - still.longitude) * constants::kRadToDeg;
    EXPECT_NEAR((b[i] - a[i]) / kSecond / 60, ahead / 870.27 * 1440, 0.02);
  }
}

// At the fastest drift allowed, either way, and with the measurement at the
// other end of the years the almanac lists (so the spot has moved by
// millions of degrees), the search finds what a plain scan finds: every
// rising zero of GRS Delta, stepped a minute at a time and bisected.
TEST(AlmanacWorkedCases, RedSpotAtTheDriftBoundAgreesWithAScan) {
  const DesignTheory theory;
  struct Case {
    double from;      // JD
    double measured;  // JD
    double drift;     // degrees per 30 days
  };
  const Case cases[] = {
      {2461376.5, 2461345.5, kMaxSpotDriftDegreesPer30Days},
      {2461376.5, 2461345.5, -kMaxSpotDriftDegreesPer30Days},
      {5373470.5, 1721425.5, kMaxSpotDriftDegreesPer30Days},
      {1721430.5, 5373480.5, -kMaxSpotDriftDegreesPer30Days},
  };
  int compared = 0;
  for (const Case& c : cases) {
    RedSpot spot;
    spot.longitude = 88 * constants::kDegToRad;
    spot.driftPerDay = c.drift / 30 * constants::kDegToRad;
    spot.measuredCenturies = centuriesOf(c.measured);
    ASSERT_EQ(spot.driftPerDay, c.drift < 0 ? -kMaxSpotDriftPerDay : kMaxSpotDriftPerDay);
    const double from = centuriesOf(c.from);
    const double to = from + 10 * kDay;
    const std::vector<double> found = findRedSpotTransits(theory, spot, from, to);
    auto offset = [&](double t) { return redSpotOffset(theory.centralMeridian(t), spot, t, theory.meridianTurn()); };
    std::vector<double> scanned;
    const double step = 60 * kSecond;
    for (double t = from; t < to; t += step) {
      const double a = offset(t);
      const double b = offset(t + step);
      if (!(a < 0 && b >= 0 && b - a < 1)) continue;  // a rising zero, not the wrap at half a turn
      double low = t;
      double high = t + step;
      while (high - low > 1e-4 * kSecond) {
        const double middle = 0.5 * (low + high);
        (offset(middle) < 0 ? low : high) = middle;
      }
      if (low < to) scanned.push_back(low);
    }
    ASSERT_EQ(found.size(), scanned.size()) << c.from << " drift " << c.drift;
    ASSERT_GE(found.size(), 24u);  // 10 days at 2.42 turns a day
    ASSERT_LE(found.size(), 25u);
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i], scanned[i], 0.01 * kSecond) << c.from << " drift " << c.drift << " transit " << i;
      ++compared;
    }
  }
  EXPECT_GE(compared, 4 * 24);

  // Beyond the bound, or not a number, nothing is searched.
  for (const double drift : {kMaxSpotDriftPerDay * 1.0000001, -1e8 * constants::kDegToRad, double(NAN)}) {
    RedSpot spot;
    spot.driftPerDay = drift;
    EXPECT_TRUE(findRedSpotTransits(theory, spot, centuriesOf(2461376.5), centuriesOf(2461386.5)).empty()) << drift;
  }
}

}  // namespace
}  // namespace galilean::test
