// The season's search of mutual events: against stepping the full geometry
// every 20 seconds, on worked cases of the 2026-27 season (a total eclipse,
// an annular occultation, a graze of under 0.01 magnitude, an event in
// progress at the span's start), and on spans it cannot search.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "almanac/mutual_event_search.h"
#include "almanac_mutual_support.h"
#include "modern_ephemeris/mutual_photometry.h"
#include "modern_ephemeris/phenomena_geometry.h"

namespace galilean {
namespace {

using modern::MutualGeometry;
using modern::MutualKind;
using namespace mutual_testing;

constexpr double kSecond = 1.0 / 86400.0;

MutualGeometry geometry(modern::SlowPartsCache& cache, const MutualEvent& e, double t) {
  return modern::mutualGeometry(cache, e.first, e.second, e.kind, t);
}

// The distance less the contact radius, negative while the discs (or the umbra, or the penumbra) overlap.
double inside(modern::SlowPartsCache& cache, const MutualEvent& e, double t, bool penumbra) {
  const MutualGeometry g = geometry(cache, e, t);
  return g.distanceKm - contactRadiusKm(g, e.kind, penumbra);
}

// Every contact is a change of sign within 0.05 s, and the maximum the least distance within a second.
void expectContactsAndMaximum(modern::SlowPartsCache& cache, const MutualEvent& e) {
  const bool umbral = e.shape != MutualShape::Penumbral;
  const bool listedPenumbra = e.kind == MutualKind::occultation || !umbral;
  for (const auto& [t, penumbra] : {std::pair{e.begins, listedPenumbra}, std::pair{e.ends, listedPenumbra},
                                    std::pair{e.penumbraBegins, true}, std::pair{e.penumbraEnds, true}}) {
    const double sign = t < e.maximum ? 1.0 : -1.0;
    EXPECT_GT(inside(cache, e, t - sign * 0.05 * kSecond, penumbra), 0.0) << stamp(t);
    EXPECT_LT(inside(cache, e, t + sign * 0.05 * kSecond, penumbra), 0.0) << stamp(t);
  }
  const double least = geometry(cache, e, e.maximum).distanceKm;
  EXPECT_NEAR(least, e.leastDistanceKm, 1e-6);
  EXPECT_GE(geometry(cache, e, e.maximum - kSecond).distanceKm, least - 1e-3);
  EXPECT_GE(geometry(cache, e, e.maximum + kSecond).distanceKm, least - 1e-3);
  EXPECT_LT(e.leastDistanceRatio, 1.0);
  EXPECT_NEAR(e.dropMagnitudes, modern::magnitudeDrop(e.drop), 1e-12);
}

struct Stepped {
  int first, second, kind;
  double from, to;
};

TEST(MutualSearch, FindsEveryEventThatSteppingFinds) {
  // Six days of the season's busiest month, every 20 s, every ordered pair and kind.
  const double from = utcDays(2026, 10, 10);
  const double to = from + 6.0;
  const double step = 20.0 * kSecond;
  modern::SlowPartsCache cache;
  std::vector<Stepped> stepped;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      for (int k = 0; k < 2 && a != b; ++k) {
        MutualEvent probe;
        probe.first = a;
        probe.second = b;
        probe.kind = MutualKind(k);
        bool in = false;
        for (double t = from; t < to; t += step) {
          const MutualGeometry g = geometry(cache, probe, t);
          const bool now = g.behindKm > 0 && g.distanceKm < contactRadiusKm(g, probe.kind, true);
          if (now && !in) stepped.push_back({a, b, k, t, t});
          if (now) stepped.back().to = t;
          in = now;
        }
      }
  const std::vector<MutualEvent> found = findMutualEvents(cache, from, to);
  EXPECT_GE(stepped.size(), 12u);
  for (const Stepped& s : stepped) {
    int partners = 0;
    for (const MutualEvent& e : found)
      if (e.first == s.first && e.second == s.second && int(e.kind) == s.kind && e.penumbraBegins <= s.from &&
          e.penumbraEnds >= s.to)
        ++partners;
    EXPECT_EQ(partners, 1) << kMoonNames[s.first] << (s.kind ? " eclipses " : " occults ") << kMoonNames[s.second]
                           << " at " << stamp(s.from);
  }
  // And each event the search finds that lasts a minute is seen by stepping.
  for (const MutualEvent& e : found) {
    if (e.penumbraEnds - e.penumbraBegins < 60.0 * kSecond || e.penumbraBegins < from || e.penumbraEnds > to) continue;
    bool seen = false;
    for (const Stepped& s : stepped)
      seen = seen || (e.first == s.first && e.second == s.second && int(e.kind) == s.kind && s.from < e.penumbraEnds &&
                      s.to > e.penumbraBegins);
    EXPECT_TRUE(seen) << stamp(e.maximum);
    expectContactsAndMaximum(cache, e);
  }
}

// The event of one pair and kind whose maximum is within an hour of an instant.
const MutualEvent* eventNear(const std::vector<MutualEvent>& events, int first, int second, MutualKind kind, double t) {
  for (const MutualEvent& e : events)
    if (e.first == first && e.second == second && e.kind == kind && std::fabs(e.maximum - t) < 1.0 / 24.0) return &e;
  return nullptr;
}

TEST(MutualSearch, WorkedCasesOfTheSeason) {
  modern::SlowPartsCache cache;
  const std::vector<MutualEvent> season = findMutualEvents(cache, utcDays(2026, 6, 1), utcDays(2026, 6, 1) + 550);

  // Ganymede eclipses Europa, 2027 August 10: Europa wholly in the umbra, all its light gone.
  const MutualEvent* total = eventNear(season, 2, 1, MutualKind::eclipse, utcDays(2027, 8, 10, 8, 37));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->shape, MutualShape::Total);
  EXPECT_NEAR(total->ownLightLost, 1.0, 1e-4);
  EXPECT_NEAR(total->drop, modern::shareOfPairLight(2, 1), 1e-4);
  EXPECT_LT(total->penumbraBegins, total->begins - 60 * kSecond);  // the penumbra comes first, minutes before
  expectContactsAndMaximum(cache, *total);

  // Europa occults Ganymede, 2026 October 16, almost centrally: Europa's disc inside Ganymede's.
  const MutualEvent* annular = eventNear(season, 1, 2, MutualKind::occultation, utcDays(2026, 10, 16, 17, 27));
  ASSERT_NE(annular, nullptr);
  EXPECT_EQ(annular->shape, MutualShape::Annular);
  const MutualGeometry g = geometry(cache, *annular, annular->maximum);
  EXPECT_NEAR(annular->ownLightLost, (g.coreRadiusKm / g.targetRadiusKm) * (g.coreRadiusKm / g.targetRadiusKm), 1e-12);
  EXPECT_LT(annular->leastDistanceRatio, 0.01);
  expectContactsAndMaximum(cache, *annular);

  // Ganymede grazes Io, 2026 November 18: under a hundredth of a magnitude.
  const MutualEvent* graze = eventNear(season, 2, 0, MutualKind::occultation, utcDays(2026, 11, 18, 8, 8));
  ASSERT_NE(graze, nullptr);
  EXPECT_EQ(graze->shape, MutualShape::Partial);
  EXPECT_LT(graze->dropMagnitudes, 0.01);
  EXPECT_GT(graze->dropMagnitudes, 0.0);
  EXPECT_GT(graze->leastDistanceRatio, 0.95);
  expectContactsAndMaximum(cache, *graze);

  // Every event of the season holds together, and its second moon is hidden
  // when its centre is inside the limb behind Jupiter, or inside Jupiter's shadow.
  int shapes[4] = {};
  int visibilities[3] = {};
  for (const MutualEvent& e : season) {
    ++shapes[int(e.shape)];
    ++visibilities[int(e.visibility)];
    const modern::DiscPosition earth = modern::moonFromEarth(cache, e.second, e.maximum);
    const modern::DiscPosition sun = modern::moonFromSun(cache, e.second, e.maximum);
    const bool behind = modern::insideLimb(earth) < 0 && earth.behindKm > 0;
    const bool shadowed = modern::insideLimb(sun) < 0 && sun.behindKm > 0;
    EXPECT_EQ(e.visibility, behind     ? Visibility::BehindDisc
                            : shadowed ? Visibility::InShadow
                                       : Visibility::Seen)
        << stamp(e.maximum);
    EXPECT_TRUE(e.penumbraBegins <= e.begins && e.begins < e.maximum && e.maximum < e.ends && e.ends <= e.penumbraEnds)
        << stamp(e.maximum);
    EXPECT_TRUE(e.drop > 0.0 && e.drop < 1.0) << stamp(e.maximum);
    EXPECT_EQ(e.shape == MutualShape::Penumbral,
              e.kind == MutualKind::eclipse && e.leastDistanceRatio > 0 && e.begins == e.penumbraBegins)
        << stamp(e.maximum);
  }
  for (int s = 0; s < 4; ++s) EXPECT_GT(shapes[s], 0) << s;
  for (int v = 0; v < 3; ++v) EXPECT_GT(visibilities[v], 0) << v;
}

TEST(MutualSearch, EventInProgressAtTheStartIsListedWhole) {
  modern::SlowPartsCache cache;
  // Europa occults Callisto on 2026 October 15 for 27 minutes.
  const std::vector<MutualEvent> whole = findMutualEvents(cache, utcDays(2026, 10, 14), utcDays(2026, 10, 17));
  const MutualEvent* e = eventNear(whole, 1, 3, MutualKind::occultation, utcDays(2026, 10, 15, 2, 34));
  ASSERT_NE(e, nullptr);
  const double start = 0.5 * (e->begins + e->maximum);
  const std::vector<MutualEvent> later = findMutualEvents(cache, start, start + 0.5);
  ASSERT_FALSE(later.empty());
  const MutualEvent& first = later.front();
  EXPECT_EQ(first.first, e->first);
  EXPECT_EQ(first.second, e->second);
  EXPECT_EQ(first.kind, e->kind);
  EXPECT_LT(first.begins, start);
  EXPECT_NEAR(first.begins, e->begins, 0.02 * kSecond);
  EXPECT_NEAR(first.maximum, e->maximum, 0.02 * kSecond);
  EXPECT_NEAR(first.ends, e->ends, 0.02 * kSecond);
  // A span of one instant lists what is in progress then.
  EXPECT_EQ(findMutualEvents(cache, start, start).size(), 1u);
}

// Slow passages whose distance has two minima, each case searched from
// spans that begin at several instants around it: one event with its
// deepest maximum, its first and last contacts, the same to the last bit
// from every span (the rows the issue reports, and astronomy-engine's
// contacts for the first, reference_events.txt).
// An instant written as stamp writes it.
double instant(const char* text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
  return utcDays(year, month, day, hour, minute, second);
}

struct SlowPassage {
  const char* label;
  int first, second;
  MutualKind kind;
  std::vector<double> starts;  // spans of 2 days from these instants
  const char *begins, *maximum, *ends, *penumbraBegins, *penumbraEnds;
  MutualShape shape;
};

TEST(MutualSearch, SlowPassageIsOneEventWithItsDeepestMaximumWhateverTheSpan) {
  const std::vector<SlowPassage> cases = {
      {"Io eclipses Ganymede 2027-03-02, leaving the umbra for six minutes", 0, 2, MutualKind::eclipse,
       {utcDays(2027, 3, 2, 16, 30), utcDays(2027, 3, 2, 16, 0), utcDays(2027, 3, 2, 17, 40),
        utcDays(2027, 3, 1, 17, 7)},
       "2027-03-02 16:26:41", "2027-03-02 16:46:46", "2027-03-02 18:17:36", "2027-03-02 16:11:43",
       "2027-03-02 18:40:01", MutualShape::Partial},
      {"Europa occults Io 2014-12-12, the deeper minimum two hours after the first", 1, 0, MutualKind::occultation,
       {utcDays(2014, 12, 11, 21, 6), utcDays(2014, 12, 11, 20, 0), utcDays(2014, 12, 12, 23, 30),
        utcDays(2014, 12, 13, 1, 0)},
       "2014-12-12 23:12:32", "2014-12-13 01:51:56", "2014-12-13 02:20:02", "2014-12-12 23:12:32",
       "2014-12-13 02:20:02", MutualShape::Partial},
      {"Ganymede eclipses Io 2015-05-21, a second minimum in the penumbra only", 2, 0, MutualKind::eclipse,
       {utcDays(2015, 5, 20, 0, 24), utcDays(2015, 5, 20, 0, 0), utcDays(2015, 5, 20, 0, 48),
        utcDays(2015, 5, 21, 7, 0)},
       "2015-05-21 06:31:41", "2015-05-21 06:50:11", "2015-05-21 07:21:24", "2015-05-21 06:16:00",
       "2015-05-21 08:42:39", MutualShape::Partial},
  };
  modern::SlowPartsCache cache;
  for (const SlowPassage& c : cases) {
    std::vector<MutualEvent> seen;
    for (const double start : c.starts) {
      const std::vector<MutualEvent> events = findMutualEvents(cache, start, start + 2.0);
      int matching = 0;
      for (const MutualEvent& e : events) {
        if (e.first != c.first || e.second != c.second || e.kind != c.kind) continue;
        if (!(std::fabs(e.maximum - instant(c.maximum)) < 0.25)) continue;
        ++matching;
        seen.push_back(e);
      }
      ASSERT_EQ(matching, 1) << c.label << " from " << stamp(start);
      const MutualEvent& e = seen.back();
      EXPECT_EQ(stamp(e.begins), c.begins) << c.label << " from " << stamp(start);
      EXPECT_EQ(stamp(e.maximum), c.maximum) << c.label << " from " << stamp(start);
      EXPECT_EQ(stamp(e.ends), c.ends) << c.label << " from " << stamp(start);
      EXPECT_EQ(stamp(e.penumbraBegins), c.penumbraBegins) << c.label << " from " << stamp(start);
      EXPECT_EQ(stamp(e.penumbraEnds), c.penumbraEnds) << c.label << " from " << stamp(start);
      EXPECT_EQ(e.shape, c.shape) << c.label << " from " << stamp(start);
      expectContactsAndMaximum(cache, e);
    }
    for (const MutualEvent& e : seen) {
      EXPECT_EQ(e.begins, seen.front().begins) << c.label;
      EXPECT_EQ(e.maximum, seen.front().maximum) << c.label;
      EXPECT_EQ(e.ends, seen.front().ends) << c.label;
      EXPECT_EQ(e.drop, seen.front().drop) << c.label;
      EXPECT_EQ(e.leastDistanceKm, seen.front().leastDistanceKm) << c.label;
    }
  }
}

TEST(MutualSearch, SpansItCannotSearchGiveNothing) {
  modern::SlowPartsCache cache;
  const double t = utcDays(2027, 1, 1);
  EXPECT_TRUE(findMutualEvents(cache, t, t - 1.0).empty());
  EXPECT_TRUE(findMutualEvents(cache, std::nan(""), t).empty());
  EXPECT_TRUE(findMutualEvents(cache, t, HUGE_VAL).empty());
}

}  // namespace
}  // namespace galilean
