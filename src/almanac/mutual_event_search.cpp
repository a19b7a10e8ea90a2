#include "almanac/mutual_event_search.h"

#include <algorithm>
#include <cmath>

#include "almanac/root_finding.h"
#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/mutual_photometry.h"
#include "modern_ephemeris/phenomena_geometry.h"
#include "modern_ephemeris/vector3.h"

namespace galilean {

using modern::MoonsAndViewers;
using modern::MutualGeometry;
using modern::MutualKind;
using modern::Vec3;

namespace {

constexpr double kSampleDays = 0.05;  // between the sampled scenes: Io turns 10 degrees
constexpr double kReachDays = 1.0;    // searched beyond each end, so that events in progress there are found whole
constexpr double kMarginKm = 1500.0;  // on the sampled separation: the light times between the moons it leaves out
constexpr double kWindowDays = 0.03;  // the least distance is sought this far either side of the sampled one
constexpr double kTimeTolerance = 0.01 / modern::kSecondsPerDay;  // maximum and contacts, 0.01 s
constexpr double kSpeedStepDays = 0.002;  // from the maximum, for the pair's speed across the line
constexpr int kCubicPoints = 16;          // points of the cubic model looked at between two samples
constexpr double kCubicTolerance = 1e-4;  // its least separation is found to this part of a sample (0.4 s)

// Moon j's offset from the line from the viewer through moon i, across that
// line (km), with its rate (km a day, the line's own turning left out), and
// how far moon j lies beyond moon i along it.
struct PairSample {
  Vec3 offset;
  Vec3 rate;
  double behindKm = 0.0;
  double viewerKm = 0.0;  // from the viewer to moon i
};

PairSample pairSample(const MoonsAndViewers& m, const Vec3& viewer, int i, int j) {
  const Vec3 line = m.moons[i].position - viewer;
  const double viewerKm = length(line);
  const Vec3 u = (1.0 / viewerKm) * line;
  const Vec3 relative = m.moons[j].position - m.moons[i].position;
  const Vec3 relativeRate = m.moons[j].velocity - m.moons[i].velocity;
  const double behind = dot(relative, u);
  return {relative - behind * u, relativeRate - dot(relativeRate, u) * u, behind, viewerKm};
}

// The cubic Hermite model of the offset between two samples h days apart, at s in [0, 1].
Vec3 cubicOffset(const PairSample& a, const PairSample& b, double h, double s) {
  return modern::hermitePoint(a.offset, a.rate, b.offset, b.rate, h, s);
}

// The farthest the offset may come from the line while a contact is possible.
double reachKm(const PairSample& p, int i, int j, MutualKind kind) {
  double reach = modern::kMoonRadiusKm[i] + modern::kMoonRadiusKm[j] + kMarginKm;
  if (kind == MutualKind::eclipse)
    reach += std::fabs(p.behindKm) * (modern::kSunRadiusKm + modern::kMoonRadiusKm[i]) / p.viewerKm;
  return reach;
}

struct Candidate {
  int i = 0;
  int j = 0;
  MutualKind kind = MutualKind::occultation;
  double t = 0.0;
  bool iInFront = true;
};

// Between two samples: a candidate where the separation has a minimum within reach.
void lookBetween(const PairSample& a, const PairSample& b, double t0, int i, int j, MutualKind kind,
                 std::vector<Candidate>& found) {
  // Far from any contact the offset cannot come within reach between the
  // samples: it moves by at most its rate over the interval (twice that
  // leaves room for the cubic's bend).
  const double reach = std::fmax(reachKm(a, i, j, kind), reachKm(b, i, j, kind));
  const double nearest = std::fmin(length(a.offset), length(b.offset));
  if (nearest - 2.0 * kSampleDays * std::fmax(length(a.rate), length(b.rate)) > reach) return;
  const double falling0 = dot(a.offset, a.rate);
  const double falling1 = dot(b.offset, b.rate);
  double best = HUGE_VAL;
  int bestK = 0;
  for (int k = 0; k <= kCubicPoints; ++k) {
    const double d = length(cubicOffset(a, b, kSampleDays, double(k) / kCubicPoints));
    if (d < best) {
      best = d;
      bestK = k;
    }
  }
  // The cubic's own least separation near the best of its points (a fast
  // pair moves thousands of km between them).
  auto cubicDistance = [&](double s) { return length(cubicOffset(a, b, kSampleDays, s)); };
  const double s = findMinimum(cubicDistance, std::fmax(0.0, double(bestK - 1) / kCubicPoints),
                               std::fmin(1.0, double(bestK + 1) / kCubicPoints), kCubicTolerance, best);
  // A minimum lies in [t0, t1) where the separation stops falling, or, for a
  // shallow dip that rises and falls again between the samples, inside.
  const bool turns = falling0 < 0 && falling1 >= 0;
  const bool dips = bestK > 0 && bestK < kCubicPoints && !turns && (falling0 < 0) == (falling1 < 0);
  if (!(turns || dips)) return;
  if (!(best < reach)) return;
  found.push_back({i, j, kind, t0 + s * kSampleDays, (s < 0.5 ? a.behindKm : b.behindKm) > 0});
}

struct Contacts {
  double begins = 0.0;
  double ends = 0.0;
};

// The two contacts about a maximum at tm with least distance dmin, for the
// umbra or the front disc (penumbra false) or the penumbra.
template <class Geometry>
Contacts findContacts(Geometry&& geometryAt, MutualKind kind, bool penumbra, double tm, const MutualGeometry& atMax,
                      double speedKmPerDay) {
  auto f = [&](double t) {
    const MutualGeometry g = geometryAt(t);
    return g.distanceKm - contactRadiusKm(g, kind, penumbra);
  };
  const double radius = contactRadiusKm(atMax, kind, penumbra);
  const double fInside = atMax.distanceKm - radius;
  const double half = std::sqrt(std::fmax(radius * radius - atMax.distanceKm * atMax.distanceKm, 0.0)) / speedKmPerDay;
  Contacts c;
  for (int side = -1; side <= 1; side += 2) {
    double reach = 1.5 * half + 0.005;
    for (int tries = 0; tries < 12 && f(tm + side * reach) < 0; ++tries) reach *= 2;
    const double seed = tm + side * std::fmin(half, 0.9 * reach);
    const double t = findCrossing(f, tm, fInside, tm + side * reach, seed, std::nan(""), kTimeTolerance, 0.0);
    (side < 0 ? c.begins : c.ends) = t;
  }
  return c;
}

MutualShape shapeAt(const MutualGeometry& g, MutualKind kind, bool umbral) {
  if (!umbral) return MutualShape::Penumbral;
  const double d = g.distanceKm;
  const double r = g.targetRadiusKm;
  const double core = g.coreRadiusKm;
  if (kind == MutualKind::eclipse && core < 0) {
    const double c = -core;
    return d + std::fmin(c, r) <= std::fmax(c, r) ? MutualShape::Annular : MutualShape::Partial;
  }
  if (d + r <= core) return MutualShape::Total;
  if (d + core <= r) return MutualShape::Annular;
  return MutualShape::Partial;
}

// The event about a candidate, on the full geometry; false for a miss.
bool refine(modern::SlowPartsCache& cache, const Candidate& c, MutualEvent& e) {
  const int first = c.iInFront ? c.i : c.j;
  const int second = c.iInFront ? c.j : c.i;
  auto geometryAt = [&](double t) { return modern::mutualGeometry(cache, first, second, c.kind, t); };
  auto distance = [&](double t) { return geometryAt(t).distanceKm; };
  double dmin = 0.0;
  const double tm = findMinimum(distance, c.t - kWindowDays, c.t + kWindowDays, kTimeTolerance, dmin);
  const MutualGeometry atMax = geometryAt(tm);
  if (!(atMax.behindKm > 0) || !(atMax.distanceKm < contactRadiusKm(atMax, c.kind, true))) return false;
  const bool umbral = atMax.distanceKm < contactRadiusKm(atMax, c.kind, false);
  const double later = distance(tm + kSpeedStepDays);
  const double speed =
      std::fmax(std::sqrt(std::fmax(later * later - atMax.distanceKm * atMax.distanceKm, 0.0)) / kSpeedStepDays, 1.0);
  e.first = first;
  e.second = second;
  e.kind = c.kind;
  e.shape = shapeAt(atMax, c.kind, umbral);
  e.maximum = tm;
  const Contacts outer = findContacts(geometryAt, c.kind, true, tm, atMax, speed);
  e.penumbraBegins = outer.begins;
  e.penumbraEnds = outer.ends;
  const Contacts listed =
      c.kind == MutualKind::eclipse && umbral ? findContacts(geometryAt, c.kind, false, tm, atMax, speed) : outer;
  e.begins = listed.begins;
  e.ends = listed.ends;
  e.leastDistanceKm = atMax.distanceKm;
  e.leastDistanceRatio = atMax.distanceKm / contactRadiusKm(atMax, c.kind, !umbral);
  e.ownLightLost = modern::ownLightLost(atMax, c.kind);
  e.drop = e.ownLightLost * modern::shareOfPairLight(first, second);
  e.dropMagnitudes = modern::magnitudeDrop(e.drop);
  if (modern::phenomenonQuantity(cache, second, modern::Phenomenon::occultation, tm) < 0)
    e.visibility = Visibility::BehindDisc;
  else if (modern::phenomenonQuantity(cache, second, modern::Phenomenon::eclipse, tm) < 0)
    e.visibility = Visibility::InShadow;
  return true;
}

}  // namespace

double contactRadiusKm(const MutualGeometry& g, MutualKind kind, bool penumbra) {
  if (kind == MutualKind::occultation) return g.coreRadiusKm + g.targetRadiusKm;
  return (penumbra ? g.penumbraRadiusKm : std::fabs(g.coreRadiusKm)) + g.targetRadiusKm;
}

std::vector<MutualEvent> findMutualEvents(modern::SlowPartsCache& cache, double fromUtcDays, double toUtcDays) {
  std::vector<MutualEvent> events;
  if (!std::isfinite(fromUtcDays) || !std::isfinite(toUtcDays) || !(toUtcDays >= fromUtcDays)) return events;
  std::vector<Candidate> candidates;
  constexpr int kPairs = 6;
  constexpr int kPairFirst[kPairs] = {0, 0, 0, 1, 1, 2};
  constexpr int kPairSecond[kPairs] = {1, 2, 3, 2, 3, 3};
  PairSample previous[kPairs][2];
  const double start = fromUtcDays - kReachDays;
  const double stop = toUtcDays + kReachDays;
  const auto steps = static_cast<long long>(std::ceil((stop - start) / kSampleDays));
  for (long long n = 0; n <= steps; ++n) {
    const double t = start + double(n) * kSampleDays;
    const MoonsAndViewers scene = modern::moonsAndViewers(cache, t);
    for (int p = 0; p < kPairs; ++p) {
      for (int k = 0; k < 2; ++k) {
        const auto kind = MutualKind(k);
        const Vec3& viewer = kind == MutualKind::occultation ? scene.earth : scene.sun;
        const PairSample now = pairSample(scene, viewer, kPairFirst[p], kPairSecond[p]);
        if (n > 0) lookBetween(previous[p][k], now, t - kSampleDays, kPairFirst[p], kPairSecond[p], kind, candidates);
        previous[p][k] = now;
      }
    }
  }
  for (const Candidate& c : candidates) {
    MutualEvent e;
    if (refine(cache, c, e) && e.ends > fromUtcDays && e.begins < toUtcDays) events.push_back(e);
  }
  std::sort(events.begin(), events.end(),
            [](const MutualEvent& a, const MutualEvent& b) { return a.maximum < b.maximum; });
  // Candidates of one pair whose contacts overlap are one event (a slow
  // passage may have two minima within one overlap): the deeper minimum is
  // its maximum.
  std::vector<MutualEvent> distinct;
  for (const MutualEvent& e : events) {
    auto same = std::find_if(distinct.rbegin(), distinct.rend(), [&](const MutualEvent& d) {
      return d.first == e.first && d.second == e.second && d.kind == e.kind && e.penumbraBegins < d.penumbraEnds;
    });
    if (same == distinct.rend()) {
      distinct.push_back(e);
      continue;
    }
    MutualEvent merged = e.leastDistanceKm < same->leastDistanceKm ? e : *same;
    merged.begins = std::fmin(e.begins, same->begins);
    merged.ends = std::fmax(e.ends, same->ends);
    merged.penumbraBegins = std::fmin(e.penumbraBegins, same->penumbraBegins);
    merged.penumbraEnds = std::fmax(e.penumbraEnds, same->penumbraEnds);
    *same = merged;
  }
  std::sort(distinct.begin(), distinct.end(),
            [](const MutualEvent& a, const MutualEvent& b) { return a.maximum < b.maximum; });
  return distinct;
}

}  // namespace galilean
