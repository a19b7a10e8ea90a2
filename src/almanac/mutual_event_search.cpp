#include "almanac/mutual_event_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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
constexpr double kProbeTolerance = 60.0 / modern::kSecondsPerDay;  // a first look inside a candidate's passage
// Each passage is walked on a finer grid, at whole multiples of this from
// J2000.0 (2.9 minutes): minima of one passage further apart than this are
// told apart, and so are two passages with a gap longer than this between.
constexpr double kScanDays = 0.002;
constexpr double kVertexStepDays = 1.0 / modern::kSecondsPerDay;  // the maximum's parabola: a second either side
constexpr std::int64_t kMaxScanSteps = 1000;  // either way: two days, longer than any passage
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
  double reach = kMoonFacts[i].radiusKm + kMoonFacts[j].radiusKm + kMarginKm;
  if (kind == MutualKind::eclipse)
    reach += std::fabs(p.behindKm) * (modern::kSunRadiusKm + kMoonFacts[i].radiusKm) / p.viewerKm;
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

// One event's passage walked on the scan grid (instants k * kScanDays): the
// geometry at each grid instant from the last one before the discs (or the
// penumbra) first meet to the first one after they part, so that every
// instant strictly between lies inside.
struct Passage {
  std::int64_t firstIndex = 0;  // outside the penumbra, as is firstIndex + size - 1
  std::vector<MutualGeometry> grid;
  double at(std::size_t n) const { return double(firstIndex + std::int64_t(n)) * kScanDays; }
};

// The distance less the radius of a contact: negative while the discs, the
// umbra or the penumbra overlap the second moon.
double overlap(const MutualGeometry& g, MutualKind kind, bool penumbra) {
  return g.distanceKm - contactRadiusKm(g, kind, penumbra);
}

// A local minimum of the centres' distance: its instant, and the geometry there.
struct Minimum {
  double t = 0.0;
  MutualGeometry g;
};

template <class Geometry>
Passage walkPassage(Geometry&& geometryAt, MutualKind kind, double inside) {
  const auto start = static_cast<std::int64_t>(std::floor(inside / kScanDays));
  std::vector<MutualGeometry> before;  // from start downwards
  std::int64_t k = start;
  for (;; --k) {
    before.push_back(geometryAt(double(k) * kScanDays));
    if (!(overlap(before.back(), kind, true) < 0) || start - k >= kMaxScanSteps) break;
  }
  Passage p;
  p.firstIndex = k;
  p.grid.assign(before.rbegin(), before.rend());
  for (k = start + 1;; ++k) {
    p.grid.push_back(geometryAt(double(k) * kScanDays));
    if (!(overlap(p.grid.back(), kind, true) < 0) || k - start >= kMaxScanSteps) break;
  }
  return p;
}

// Every local minimum of the distance along a passage: each one the grid
// shows, refined between its neighbours; a passage shorter than a step of
// the grid has one, between its two instants.
template <class Geometry>
std::vector<Minimum> passageMinima(Geometry&& geometryAt, const Passage& p) {
  auto distance = [&](double t) { return geometryAt(t).distanceKm; };
  std::vector<Minimum> minima;
  auto refineBetween = [&](double low, double high) {
    double least = 0.0;
    double t = findMinimum(distance, low, high, kTimeTolerance, least);
    // Near a slow minimum the distance changes by less over a few
    // hundredths of a second than the rounding of the positions it comes
    // from (millimetres): the parabola through the distances a second
    // either side places it to a few thousandths of a second. For a fast
    // pair, whose distance is sharper than a parabola, the step towards
    // the vertex is shorter than the golden section's own error.
    const double before = distance(t - kVertexStepDays);
    const double after = distance(t + kVertexStepDays);
    const double bend = before - 2.0 * least + after;
    if (bend > 0) {
      const double vertex = t - kVertexStepDays * (after - before) / (2.0 * bend);
      if (std::fabs(vertex - t) < kVertexStepDays) t = vertex;
    }
    minima.push_back({t, geometryAt(t)});
  };
  const std::size_t last = p.grid.size() - 1;
  for (std::size_t n = 1; n < last; ++n) {
    const double d = p.grid[n].distanceKm;
    if (d <= p.grid[n - 1].distanceKm && d < p.grid[n + 1].distanceKm) refineBetween(p.at(n - 1), p.at(n + 1));
  }
  if (minima.empty()) refineBetween(p.at(0), p.at(last));
  return minima;
}

// The contact on one side (-1 before, +1 after) of a minimum inside the
// disc, umbra or penumbra (penumbra): the root of overlap between the last
// grid instant inside, or the minimum itself, and the first one outside.
template <class Geometry>
double contactBeside(Geometry&& geometryAt, const Passage& p, MutualKind kind, bool penumbra, const Minimum& m,
                     int side) {
  auto f = [&](double t) { return overlap(geometryAt(t), kind, penumbra); };
  // The grid instants on that side of the minimum, nearest first.
  const auto nearest = static_cast<std::int64_t>(std::floor(m.t / kScanDays)) - p.firstIndex + (side > 0 ? 1 : 0);
  double inside = m.t;
  double fInside = overlap(m.g, kind, penumbra);
  for (std::int64_t n = nearest; n >= 0 && n < std::int64_t(p.grid.size()); n += side) {
    const double fn = overlap(p.grid[std::size_t(n)], kind, penumbra);
    const double tn = p.at(std::size_t(n));
    if (!(fn < 0)) {
      // Between the last instant inside and this one, from where the
      // straight line through their values crosses 0, kept off the ends.
      const double part = std::clamp(fInside / (fInside - fn), 0.05, 0.95);
      return findCrossing(f, inside, fInside, tn, inside + part * (tn - inside), std::nan(""), kTimeTolerance, 0.0);
    }
    inside = tn;
    fInside = fn;
  }
  return std::nan("");  // not reached: the passage ends outside the penumbra on both sides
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

// The event about a candidate, on the full geometry; false for a miss. The
// passage is walked on the fixed scan grid from wherever the candidate's
// least distance lies in it, so every candidate of one event gives the same
// event, to the last bit, whatever the span; `window` gets its first and
// last grid instants.
bool refine(modern::SlowPartsCache& cache, const Candidate& c, MutualEvent& e, double window[2]) {
  const int first = c.iInFront ? c.i : c.j;
  const int second = c.iInFront ? c.j : c.i;
  auto geometryAt = [&](double t) { return modern::mutualGeometry(cache, first, second, c.kind, t); };
  auto distance = [&](double t) { return geometryAt(t).distanceKm; };
  // A passage of minutes is found inside by a coarse search for the least
  // distance; only a graze shorter than that needs the fine one.
  double dmin = 0.0;
  double probe = findMinimum(distance, c.t - kWindowDays, c.t + kWindowDays, kProbeTolerance, dmin);
  MutualGeometry atProbe = geometryAt(probe);
  if (!(overlap(atProbe, c.kind, true) < 0)) {
    probe = findMinimum(distance, probe - kProbeTolerance, probe + kProbeTolerance, kTimeTolerance, dmin);
    atProbe = geometryAt(probe);
  }
  if (!(atProbe.behindKm > 0) || !(overlap(atProbe, c.kind, true) < 0)) return false;
  const Passage p = walkPassage(geometryAt, c.kind, probe);
  window[0] = p.at(0);
  window[1] = p.at(p.grid.size() - 1);
  const std::vector<Minimum> minima = passageMinima(geometryAt, p);
  // The deepest minimum is the maximum; the contacts are the first and the
  // last of the passage: outside the first minimum inside the disc (umbra,
  // penumbra) and outside the last one.
  const Minimum* deepest = &minima.front();
  for (const Minimum& m : minima)
    if (m.g.distanceKm < deepest->g.distanceKm) deepest = &m;
  const MutualGeometry& atMax = deepest->g;
  if (!(atMax.behindKm > 0) || !(overlap(atMax, c.kind, true) < 0)) return false;
  const bool umbral = overlap(atMax, c.kind, false) < 0;
  auto contacts = [&](bool penumbra, double& begins, double& ends) {
    const Minimum* firstInside = nullptr;
    const Minimum* lastInside = nullptr;
    for (const Minimum& m : minima) {
      if (!(overlap(m.g, c.kind, penumbra) < 0)) continue;
      if (firstInside == nullptr) firstInside = &m;
      lastInside = &m;
    }
    if (firstInside == nullptr) firstInside = lastInside = deepest;  // not reached: the deepest is inside
    begins = contactBeside(geometryAt, p, c.kind, penumbra, *firstInside, -1);
    ends = contactBeside(geometryAt, p, c.kind, penumbra, *lastInside, +1);
  };
  e.first = first;
  e.second = second;
  e.kind = c.kind;
  e.shape = shapeAt(atMax, c.kind, umbral);
  e.maximum = deepest->t;
  contacts(true, e.penumbraBegins, e.penumbraEnds);
  if (c.kind == MutualKind::eclipse && umbral) {
    contacts(false, e.begins, e.ends);
  } else {
    e.begins = e.penumbraBegins;
    e.ends = e.penumbraEnds;
  }
  e.leastDistanceKm = atMax.distanceKm;
  e.leastDistanceRatio = atMax.distanceKm / contactRadiusKm(atMax, c.kind, !umbral);
  e.ownLightLost = modern::ownLightLost(atMax, c.kind);
  e.drop = e.ownLightLost * modern::shareOfPairLight(first, second);
  e.dropMagnitudes = modern::magnitudeDrop(e.drop);
  const double tm = e.maximum;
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
  // Every pair of moons of the body table, the lower number first.
  constexpr int kPairs = kMoonCount * (kMoonCount - 1) / 2;
  constexpr auto kPairMoons = [] {
    std::array<std::array<int, 2>, kPairs> pairs{};
    int p = 0;
    for (int first = 0; first < kMoonCount; ++first)
      for (int second = first + 1; second < kMoonCount; ++second) pairs[p++] = {first, second};
    return pairs;
  }();
  constexpr auto kPairFirst = [&] {
    std::array<int, kPairs> firsts{};
    for (int p = 0; p < kPairs; ++p) firsts[p] = kPairMoons[p][0];
    return firsts;
  }();
  constexpr auto kPairSecond = [&] {
    std::array<int, kPairs> seconds{};
    for (int p = 0; p < kPairs; ++p) seconds[p] = kPairMoons[p][1];
    return seconds;
  }();
  PairSample previous[kPairs][2];
  // The samples stand at whole multiples of kSampleDays from J2000.0, not
  // at the span's start: a span that holds an event samples it at the same
  // instants as any other.
  const auto first = static_cast<std::int64_t>(std::floor((fromUtcDays - kReachDays) / kSampleDays));
  const auto last = static_cast<std::int64_t>(std::ceil((toUtcDays + kReachDays) / kSampleDays));
  for (std::int64_t n = first; n <= last; ++n) {
    const double t = double(n) * kSampleDays;
    const MoonsAndViewers scene = modern::moonsAndViewers(cache, t);
    for (int p = 0; p < kPairs; ++p) {
      for (int k = 0; k < 2; ++k) {
        const auto kind = MutualKind(k);
        const Vec3& viewer = kind == MutualKind::occultation ? scene.earth : scene.sun;
        const PairSample now = pairSample(scene, viewer, kPairFirst[p], kPairSecond[p]);
        if (n > first) {
          lookBetween(previous[p][k], now, double(n - 1) * kSampleDays, kPairFirst[p], kPairSecond[p], kind,
                      candidates);
        }
        previous[p][k] = now;
      }
    }
  }
  // Candidates of one passage (a slow one may show two minima, each found
  // from its own samples) walk to the same event: each is refined once.
  struct Found {
    MutualEvent event;
    double window[2];
  };
  std::vector<Found> found;
  for (const Candidate& c : candidates) {
    const bool known = std::any_of(found.begin(), found.end(), [&](const Found& f) {
      return f.event.kind == c.kind && ((f.event.first == c.i && f.event.second == c.j) ||
                                        (f.event.first == c.j && f.event.second == c.i)) &&
             c.t > f.window[0] && c.t < f.window[1];
    });
    if (known) continue;
    Found f;
    if (refine(cache, c, f.event, f.window)) found.push_back(f);
  }
  for (const Found& f : found)
    if (f.event.ends > fromUtcDays && f.event.begins < toUtcDays) events.push_back(f.event);
  std::sort(events.begin(), events.end(),
            [](const MutualEvent& a, const MutualEvent& b) { return a.maximum < b.maximum; });
  return events;
}

}  // namespace galilean
