// The steps of the phenomenon search (phenomenon_search.h), as templates
// over the theory searched: phenomenon_search.cpp makes them for the
// program's own theory; a file that searches another theory includes this.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "almanac/phenomenon_search.h"
#include "almanac/root_finding.h"

namespace galilean {

namespace phenomenon_search {

// The search reaches this far outside the span (centuries), so that a
// phenomenon in progress at either end is found whole: a day is longer than
// any of them (Callisto's longest lasts under six hours).
inline constexpr double kReach = 1 * kDayToCenturies;
// The conjunction is found to this angle (radians), and one more secant
// step taken: rho^2 there is then within far less than 1e-6 of its minimum.
inline constexpr double kAngleTolerance = 1e-4;
// At most this many secant steps towards one conjunction.
inline constexpr int kConjunctionSteps = 20;
// A first step for estimating the angular rate (centuries): 0.01 day.
inline constexpr double kRateStep = 0.01 * kDayToCenturies;
// A passage's bracket reaches from its conjunction kReachFactor times as far
// as the orbit, taken as a circle turning at the rate found, takes to carry
// the moon to kDiscMargin equatorial radii across the line of the reference:
// room enough for the orbit's tilt and the theory's periodic terms.
inline constexpr double kReachFactor = 1.3;
inline constexpr double kDiscMargin = 1.05;
// A passage whose rho^2 at conjunction lies above 1 - kGrazeMargin has its
// minimum searched for: it may be a graze, or a miss.
inline constexpr double kGrazeMargin = 0.05;
// Near a graze, rho^2 is first taken kParabolaStep of the reach on either
// side of the conjunction, for the parabola through the three points; its
// minimum is then searched for within kMinimumWindow of the reach either way.
inline constexpr double kParabolaStep = 0.02;
inline constexpr double kMinimumWindow = 0.05;
// A passage whose parabola of rho^2 has its vertex above 1 + kClearMiss
// misses the disc: rho^2 is that parabola to far better than this near the
// conjunction.
inline constexpr double kClearMiss = 0.01;
// The first guess of an edge stays within kSeedLimit of the reach, strictly
// inside the bracket.
inline constexpr double kSeedLimit = 0.9;
// A first Newton step along the model's slope shorter than this (a second,
// in centuries) is taken as the edge: see findCrossing. With the rates the
// walk learns, the slope is good to a part in a thousand or better; over a
// year of edges the result stays within 0.001 s of the converged root.
inline constexpr double kFirstStepAccepted = 1.0 / constants::kSecondsPerCentury;
// The walk gives up after this many conjunctions (far more than any span).
inline constexpr int kMaxConjunctions = 10000000;

inline constexpr double kHalfTurn = std::numbers::pi;

// One moon's phenomena of one reference (the Earth's kinds or the Sun's)
// from a theory: its samples and its edge quantity for the kind of the side
// of Jupiter the search is at.
template <class Theory>
struct Search {
  const Theory& theory;
  Body moon = Body::Io;
  Reference reference = Reference::Earth;

  MoonSample sample(double centuries, int side) const {
    return theory.moonSample(centuries, moon, kindOf(reference, side == 1));
  }
  double edgeQuantity(double centuries, Kind kind) const { return theory.edgeQuantity(centuries, moon, kind); }
};

// An angle taken as near to `near` as whole turns allow.
inline double angleNear(double angle, double near) {
  const double turn = 2 * std::numbers::pi;
  return angle + turn * std::round((near - angle) / turn);
}

// Where the walk stands (its last conjunction, or its start), the angle's
// rate, and the angle of the next conjunction; and what it has learnt of
// each side of the orbit (0 in front, 1 behind): the last three
// conjunctions there, and the rate that the last passage's edges imply. The
// theory's periodic terms go round almost exactly once a turn, so one turn
// repeats the last closely.
struct Walk {
  double t = 0;
  double angle = 0;
  double rate = 0;  // radians per century
  double target = 0;
  double history[2][3] = {};
  int known[2] = {0, 0};
  double learntRate[2] = {0, 0};
};

// A conjunction found: its instant, the sample at the last instant
// evaluated on the way, and its side of the orbit.
struct Conjunction {
  double t = 0;
  MoonSample at;
  int side = 0;
};

// A passage at a conjunction, ready for its edges: the kind, the middle
// (the conjunction, or the minimum of a graze) and the quantity there, the
// bracket's reach, the first guess of the half-width with the slope of
// the quantity at the edge and the first step's acceptance, the half-angle
// phi of the circle's chord (0 for a graze), and whether the quantity may
// have corners near its zeros (theory.h).
struct Passage {
  Kind kind = Kind::Occultation;
  double middle = 0;
  double gMiddle = 0;
  double reach = 0;
  double half = 0;
  double slope = 0;
  double accepted = 0;
  double phi = 0;
  bool graze = false;
  bool corners = false;
};

// The angle and its rate at the start of the walk, a reach before `from`;
// nothing when the orbit does not turn (or not as a number).
template <class Theory>
std::optional<Walk> startWalk(const Search<Theory>& search, double from) {
  Walk walk;
  walk.t = from - kReach;
  walk.angle = search.sample(walk.t, 0).angle;
  const double laterAngle = angleNear(search.sample(walk.t + kRateStep, 0).angle, walk.angle);
  walk.rate = (laterAngle - walk.angle) / kRateStep;
  if (!(walk.rate != 0) || !std::isfinite(walk.rate)) return std::nullopt;
  walk.target = walk.rate > 0 ? (std::floor(walk.angle / kHalfTurn) + 1) * kHalfTurn
                              : (std::ceil(walk.angle / kHalfTurn) - 1) * kHalfTurn;
  return walk;
}

// The next conjunction: secant steps on the angle towards the target, from a
// guess extrapolated over the last turns on the same side; the walk moves on
// to it and aims at the one after.
template <class Theory>
Conjunction nextConjunction(const Search<Theory>& search, Walk& walk) {
  Conjunction found;
  found.side = static_cast<int>(std::fabs(std::fmod(std::round(walk.target / kHalfTurn), 2.0)));
  double* const last = walk.history[found.side];
  const int known = walk.known[found.side];
  double previousT = walk.t;
  double previousAngle = walk.angle;
  double tc = walk.t + (walk.target - walk.angle) / walk.rate;
  if (known >= 3) {
    tc = 3 * last[0] - 3 * last[1] + last[2];
  } else if (known == 2) {
    tc = 2 * last[0] - last[1];
  }
  for (int step = 0; step < kConjunctionSteps; ++step) {
    found.at = search.sample(tc, found.side);
    const double a = angleNear(found.at.angle, walk.target);
    const double slope = (a - previousAngle) / (tc - previousT);
    if (std::isfinite(slope) && slope * walk.rate > 0) walk.rate = slope;
    previousT = tc;
    previousAngle = a;
    tc = tc + (walk.target - a) / walk.rate;
    // The last step is taken without evaluating again: its own error is
    // a small part of a step this short.
    if (std::fabs(walk.target - a) < kAngleTolerance) break;
  }
  found.t = tc;
  walk.t = tc;
  walk.angle = walk.target;
  last[2] = last[1];
  last[1] = last[0];
  last[0] = tc;
  walk.known[found.side] = known < 3 ? known + 1 : 3;
  walk.target = walk.target + (walk.rate > 0 ? kHalfTurn : -kHalfTurn);
  return found;
}

// The passage at a conjunction: its kind by the side of Jupiter the
// conjunction is on, and the first guesses of its edges; nothing for a
// miss. The guesses come from the orbit as a circle turning at the rate
// found, seen at the tilt it shows at conjunction, where a = r sin(phi) and
// b = b_c cos(phi) with phi = w (t - tc). It leaves the disc where
// sin^2(phi) = (1 - (b_c / P)^2) / ((r / E)^2 - (b_c / P)^2).
template <class Theory>
std::optional<Passage> classifyPassage(const Search<Theory>& search, const Walk& walk, const Conjunction& c) {
  Passage passage;
  passage.kind = kindOf(search.reference, c.side == 1);
  auto edgeQuantity = [&search, &passage](double t) { return search.edgeQuantity(t, passage.kind); };
  const MoonSample& at = c.at;
  const double radius = at.radius;
  const double e = search.theory.equatorialRadius();
  const double w = walk.learntRate[c.side] > 0 ? walk.learntRate[c.side] : std::fabs(walk.rate);
  passage.reach = kReachFactor * std::asin(std::fmin(1.0, kDiscMargin * e / radius)) / w;
  passage.middle = c.t;
  passage.gMiddle = at.quantity;
  const double bb = at.acrossSquared;
  const double rr = (radius / e) * (radius / e);
  passage.corners = !search.theory.smoothNearEdges(passage.kind);
  passage.accepted = passage.corners ? 0 : kFirstStepAccepted;
  if (passage.gMiddle > -kGrazeMargin) {
    // Near a graze: first the parabola of rho^2 through three points about
    // the conjunction, which tells a clear miss (its vertex well outside
    // the disc) at the cost of two evaluations; otherwise the minimum is
    // searched for by golden section. The guesses then come from the
    // parabola about the minimum, whose slope is rougher, so the edges are
    // always converged.
    const double step = kParabolaStep * passage.reach;
    const double gBefore = edgeQuantity(c.t - step);
    const double gAfter = edgeQuantity(c.t + step);
    const double bend = gBefore - 2 * passage.gMiddle + gAfter;
    const double vertex =
        bend > 0 ? passage.gMiddle - (gAfter - gBefore) * (gAfter - gBefore) / (8 * bend) : passage.gMiddle;
    if (vertex > kClearMiss) return std::nullopt;
    const double window = kMinimumWindow * passage.reach;
    passage.middle = findMinimum(edgeQuantity, c.t - window, c.t + window, kEdgeTolerance, passage.gMiddle);
    if (!(passage.gMiddle < 0)) return std::nullopt;  // a miss
    const double curvature = rr * w * w;              // rho^2 = rho_min^2 + curvature dt^2
    passage.half = std::sqrt(-passage.gMiddle / curvature);
    passage.slope = 2 * curvature * passage.half;
    passage.accepted = 0;
    passage.graze = true;
  } else {
    passage.phi = std::asin(std::sqrt((1 - bb) / (rr - bb)));
    passage.half = passage.phi / w;
    passage.slope = w * 2 * std::sin(passage.phi) * std::cos(passage.phi) * (rr - bb);
  }
  return passage;
}

// The edges of a passage: the roots of its kind's edge quantity on either
// side of its middle, within its reach.
template <class Theory>
PhenomenonInterval findEdges(const Search<Theory>& search, const Passage& p) {
  auto edgeQuantity = [&search, &p](double t) { return search.edgeQuantity(t, p.kind); };
  const double seedOffset = std::fmin(p.half, kSeedLimit * p.reach);
  PhenomenonInterval interval;
  interval.moon = search.moon;
  interval.kind = p.kind;
  interval.begins = findCrossing(edgeQuantity, p.middle, p.gMiddle, p.middle - p.reach, p.middle - seedOffset,
                                 -p.slope, kEdgeTolerance, p.accepted, p.corners);
  interval.ends = findCrossing(edgeQuantity, p.middle, p.gMiddle, p.middle + p.reach, p.middle + seedOffset,
                               p.slope, kEdgeTolerance, p.accepted, p.corners);
  return interval;
}

}  // namespace phenomenon_search

template <MoonTheory Theory>
std::vector<PhenomenonInterval> findPhenomena(const Theory& theory, Body moon, double from, double to) {
  using namespace phenomenon_search;
  std::vector<PhenomenonInterval> found;
  if (toIndex(moon) < 0 || toIndex(moon) >= kMoonCount || !(to >= from)) return found;
  for (const Reference reference : {Reference::Earth, Reference::Sun}) {
    const Search<Theory> search{theory, moon, reference};
    std::optional<Walk> started = startWalk(search, from);
    if (!started) return found;
    Walk& walk = *started;
    const double stop = to + kReach;
    for (int guard = 0; guard < kMaxConjunctions; ++guard) {
      const Conjunction conjunction = nextConjunction(search, walk);
      if (conjunction.t - kReach > stop) break;
      const std::optional<Passage> passage = classifyPassage(search, walk, conjunction);
      if (!passage) continue;
      if (passage->graze) walk.learntRate[conjunction.side] = 0;
      const PhenomenonInterval interval = findEdges(search, *passage);
      // The rate at which this passage turned, for the next one on this side.
      const double implied = 2 * passage->phi / (interval.ends - interval.begins);
      if (passage->phi > 0 && std::isfinite(implied) && implied > 0) walk.learntRate[conjunction.side] = implied;
      if (interval.ends > from && interval.begins < to) found.push_back(interval);
    }
  }
  return found;
}

}  // namespace galilean
