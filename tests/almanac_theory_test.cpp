// The searches take their positions from any theory with the members
// theory.h asks for. A theory of another geometry, whose edges are known in
// closed form: one moon on a circle turning uniformly, seen at a fixed tilt,
// a disc in kilometres, and a central meridian turning uniformly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "almanac/disc_offsets.h"
#include "almanac/phenomenon_search_steps.h"
#include "almanac/red_spot.h"
#include "almanac_test_support.h"

namespace galilean::test {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Io's orbit as a circle: 421700 km, a turn in 1.769138 days, seen 0.05 rad
// above its plane; Jupiter's disc 71492 by 66854 km. The Sun stands 0.2 rad
// from the Earth as seen from Jupiter, so the Sun-referred angle runs ahead.
struct CircleTheory {
  double radius = 421700;
  double rate = kTurn / (1.769138 * kDay);  // radians per century
  double epoch = 0.27;                       // centuries: the angle is 0 here
  double tilt = 0.05;
  double sunAhead = 0.2;
  double meridianRate = kTurn / (0.41354 * kDay);

  double angle(double centuries, Reference reference) const {
    return rate * (centuries - epoch) + (reference == Reference::Sun ? sunAhead : 0);
  }
  MoonOffsets moonOffsets(double centuries, Reference reference) const {
    const double u = angle(centuries, reference);
    return {radius * std::sin(u), -radius * std::cos(u) * std::sin(tilt), radius * std::cos(u) * std::cos(tilt),
            radius};
  }
  DiscAxes disc() const { return {71492, 66854}; }
  MoonSample moonSample(double centuries, Body, Kind kind) const {
    return offsetsSample(moonOffsets(centuries, referenceOf(kind)), disc());
  }
  double edgeQuantity(double centuries, Body, Kind kind) const {
    return rhoSquaredLessOne(moonOffsets(centuries, referenceOf(kind)), disc());
  }
  double equatorialRadius() const { return disc().equatorial; }
  bool smoothNearEdges(Kind) const { return true; }
  double centralMeridian(double centuries) const { return meridianRate * (centuries - epoch); }
  double meridianTurn() const { return kTurn; }
};

// Where the circle leaves the disc: sin^2 u (r^2 / E^2 - r^2 s^2 / P^2) = 1 - r^2 s^2 / P^2.
double edgeAngle(const CircleTheory& theory) {
  const DiscAxes d = theory.disc();
  const double r = theory.radius;
  const double s = std::sin(theory.tilt);
  const double across = r * r * s * s / (d.polar * d.polar);
  return std::asin(std::sqrt((1 - across) / (r * r / (d.equatorial * d.equatorial) - across)));
}

// The passages of a kind in [from, to]: centred where the angle is `centre`
// (0 in front, pi behind) plus whole turns.
std::vector<PhenomenonInterval> expected(const CircleTheory& theory, Reference reference, double centre, Kind kind,
                                         double from, double to) {
  const double half = edgeAngle(theory) / theory.rate;
  const double shift = reference == Reference::Sun ? theory.sunAhead : 0;
  std::vector<PhenomenonInterval> passages;
  for (int k = -10; k < 20; ++k) {
    const double middle = theory.epoch + (centre - shift + k * kTurn) / theory.rate;
    if (middle + half > from && middle - half < to) passages.push_back({Body::Io, kind, middle - half, middle + half});
  }
  return passages;
}

TEST(AlmanacTheory, PhenomenaOfAnotherGeometryAtTheirClosedFormEdges) {
  const CircleTheory theory;
  const double from = theory.epoch + 0.3 * kDay;
  const double to = from + 6 * kDay;
  const std::vector<PhenomenonInterval> found = findPhenomena(theory, Body::Io, from, to);
  std::vector<PhenomenonInterval> want;
  for (const auto& [reference, centre, kind] :
       {std::tuple{Reference::Earth, 0.0, Kind::Transit}, std::tuple{Reference::Earth, std::numbers::pi, Kind::Occultation},
        std::tuple{Reference::Sun, 0.0, Kind::ShadowTransit}, std::tuple{Reference::Sun, std::numbers::pi, Kind::Eclipse}}) {
    const auto some = expected(theory, reference, centre, kind, from, to);
    want.insert(want.end(), some.begin(), some.end());
  }
  ASSERT_EQ(want.size(), 14u);  // three or four passages of each kind in 6 days
  ASSERT_EQ(found.size(), want.size());
  for (const PhenomenonInterval& w : want) {
    int matches = 0;
    for (const PhenomenonInterval& f : found) {
      if (f.kind != w.kind || std::fabs(f.begins - w.begins) > 0.01 * kSecond) continue;
      EXPECT_NEAR(f.ends, w.ends, 0.01 * kSecond) << "kind " << toIndex(w.kind);
      EXPECT_EQ(f.moon, Body::Io);
      ++matches;
    }
    EXPECT_EQ(matches, 1) << "kind " << toIndex(w.kind) << " at " << w.begins;
  }
}

TEST(AlmanacTheory, RedSpotTransitsOfAUniformMeridian) {
  const CircleTheory theory;
  RedSpot spot;
  spot.longitude = 1.0;
  const double from = theory.epoch + 0.1 * kDay;
  const std::vector<double> found = findRedSpotTransits(theory, spot, from, from + 2 * kDay);
  std::vector<double> want;
  for (int n = 0; n < 10; ++n) {
    const double t = theory.epoch + (spot.longitude + n * constants::kTwoPi) / theory.meridianRate;
    if (t >= from && t < from + 2 * kDay) want.push_back(t);
  }
  ASSERT_EQ(want.size(), 4u);  // 2 days at 0.41354 days a turn
  ASSERT_EQ(found.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(found[i], want[i], 0.01 * kSecond) << i;
}

}  // namespace
}  // namespace galilean::test
