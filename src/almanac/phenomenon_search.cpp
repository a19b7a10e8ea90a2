#include "almanac/phenomenon_search.h"

#include <cmath>
#include <numbers>

#include "almanac/instant.h"
#include "almanac/root_finding.h"

namespace galilean {

namespace {

// The search reaches this far outside the span (centuries), so that a
// phenomenon in progress at either end is found whole: a day is longer than
// any of them (Callisto's longest lasts under six hours).
constexpr double kReach = 1 * kDayToCenturies;
// The conjunction is found to this angle (radians), and one more secant
// step taken: rho^2 there is then within far less than 1e-6 of its minimum.
constexpr double kAngleTolerance = 1e-4;
// A first step for estimating the angular rate (centuries): 0.01 day.
constexpr double kRateStep = 0.01 * kDayToCenturies;
// A passage whose rho^2 at conjunction lies above 1 - kGrazeMargin has its
// minimum searched for: it may be a graze, or a miss.
constexpr double kGrazeMargin = 0.05;
// A passage whose parabola of rho^2 has its vertex above 1 + kClearMiss
// misses the disc: rho^2 is that parabola to far better than this near the
// conjunction.
constexpr double kClearMiss = 0.01;
// A first Newton step along the model's slope shorter than this (a second,
// in centuries) is taken as the edge: see findCrossing. With the rates the
// walk learns, the slope is good to a part in a thousand or better; over a
// year of edges the result stays within 0.001 s of the converged root.
constexpr double kFirstStepAccepted = 1.0 / constants::kSecondsPerCentury;

// The offsets one reference frame offers the disc test: the Earth's
// (moonX, moonY, moonZ) or the Sun's (sunX, sunY, sunZ).
struct Offsets {
  double a = 0;
  double b = 0;
  double z = 0;
};

struct Search {
  ProgramState& work;
  int moon = 0;
  bool sunReferred = false;

  Offsets at(double centuries) {
    computeInstant(work, centuries, moon, sunReferred ? SatelliteParts::kSeenAndSun : SatelliteParts::kSeen);
    if (sunReferred) return {work.sunX[moon], work.sunY[moon], work.sunZ[moon]};
    return {work.moonX[moon], work.moonY[moon], work.moonZ[moon]};
  }
  double rhoSquaredLessOne(const Offsets& o) const {
    const double x = o.a / work.kEquatorialRadius;
    const double y = o.b / work.kPolarRadius;
    return x * x + y * y - 1;
  }
  double edgeQuantity(double centuries) { return rhoSquaredLessOne(at(centuries)); }
};

// The orbit's angle from the reference direction, taken as near to `near`
// as whole turns allow.
double angleNear(const Offsets& o, double near) {
  const double angle = std::atan2(o.a, o.z);
  const double turn = 2 * std::numbers::pi;
  return angle + turn * std::round((near - angle) / turn);
}

}  // namespace

void findPhenomena(ProgramState& work, int moon, double from, double to, std::vector<PhenomenonInterval>& found) {
  if (moon < 0 || moon > 3 || !(to >= from)) return;
  for (int reference = 0; reference < 2; ++reference) {
    Search search{work, moon, reference == 1};
    auto edgeQuantity = [&search](double t) { return search.edgeQuantity(t); };

    // The angle and its rate at the start of the walk.
    double t = from - kReach;
    const Offsets first = search.at(t);
    double angle = std::atan2(first.a, first.z);
    const double laterAngle = angleNear(search.at(t + kRateStep), angle);
    double rate = (laterAngle - angle) / kRateStep;  // radians per century
    if (!(rate != 0) || !std::isfinite(rate)) return;
    const double halfTurn = std::numbers::pi;
    double target = rate > 0 ? (std::floor(angle / halfTurn) + 1) * halfTurn : (std::ceil(angle / halfTurn) - 1) * halfTurn;

    // What the walk learns of each side of the orbit (0 in front, 1
    // behind): the last three conjunctions there, and the rate that the
    // last passage's edges imply. The theory's periodic terms go round
    // almost exactly once a turn, so one turn repeats the last closely.
    double history[2][3] = {};
    int known[2] = {0, 0};
    double learntRate[2] = {0, 0};

    const double stop = to + kReach;
    for (int guard = 0; guard < 10000000; ++guard) {
      // Secant steps on the angle towards the target conjunction, from a
      // guess extrapolated over the last turns on the same side.
      const int side = static_cast<int>(std::fabs(std::fmod(std::round(target / halfTurn), 2.0)));
      double* const last = history[side];
      double previousT = t;
      double previousAngle = angle;
      double tc = t + (target - angle) / rate;
      if (known[side] >= 3) {
        tc = 3 * last[0] - 3 * last[1] + last[2];
      } else if (known[side] == 2) {
        tc = 2 * last[0] - last[1];
      }
      Offsets at;
      for (int step = 0; step < 20; ++step) {
        at = search.at(tc);
        const double a = angleNear(at, target);
        const double slope = (a - previousAngle) / (tc - previousT);
        if (std::isfinite(slope) && slope * rate > 0) rate = slope;
        previousT = tc;
        previousAngle = a;
        tc = tc + (target - a) / rate;
        // The last step is taken without evaluating again: its own error is
        // a small part of a step this short.
        if (std::fabs(target - a) < kAngleTolerance) break;
      }
      t = tc;
      angle = target;
      last[2] = last[1];
      last[1] = last[0];
      last[0] = tc;
      known[side] = known[side] < 3 ? known[side] + 1 : 3;
      target = target + (rate > 0 ? halfTurn : -halfTurn);
      if (tc - kReach > stop) break;

      // The passage at this conjunction.
      const double radius = work.moonRadius[moon];
      const double e = work.kEquatorialRadius;
      const double w = learntRate[side] > 0 ? learntRate[side] : std::fabs(rate);
      const double reach = 1.3 * std::asin(std::fmin(1.0, 1.05 * e / radius)) / w;
      const std::int16_t kind = static_cast<std::int16_t>(
          reference == 0 ? (at.z < 0 ? kOcculted : kInTransit) : (at.z <= 0 ? kEclipsed : kShadowOnDisc));
      // The first guesses: the orbit as a circle turning at the rate found,
      // seen at the tilt it shows at conjunction, where a = r sin(phi) and
      // b = b_c cos(phi) with phi = w (t - tc). It leaves the disc where
      // sin^2(phi) = (1 - (b_c / P)^2) / ((r / E)^2 - (b_c / P)^2).
      double middle = tc;
      double gMiddle = search.rhoSquaredLessOne(at);
      const double bb = (at.b / work.kPolarRadius) * (at.b / work.kPolarRadius);
      const double rr = (radius / e) * (radius / e);
      double half = 0;
      double slope = 0;  // d(rho^2)/dt at the end
      double accepted = kFirstStepAccepted;
      double phi = 0;
      if (gMiddle > -kGrazeMargin) {
        // Near a graze: first the parabola of rho^2 through three points
        // about the conjunction, which tells a clear miss (its vertex well
        // outside the disc) at the cost of two evaluations; otherwise the
        // minimum is searched for by golden section. The guesses then come
        // from the parabola about the minimum, whose slope is rougher, so
        // the edges are always converged.
        const double step = 0.02 * reach;
        const double gBefore = edgeQuantity(tc - step);
        const double gAfter = edgeQuantity(tc + step);
        const double bend = gBefore - 2 * gMiddle + gAfter;
        const double vertex = bend > 0 ? gMiddle - (gAfter - gBefore) * (gAfter - gBefore) / (8 * bend) : gMiddle;
        if (vertex > kClearMiss) continue;
        const double window = 0.05 * reach;
        middle = findMinimum(edgeQuantity, tc - window, tc + window, kEdgeTolerance, gMiddle);
        if (!(gMiddle < 0)) continue;  // a miss
        const double curvature = rr * w * w;  // rho^2 = rho_min^2 + curvature dt^2
        half = std::sqrt(-gMiddle / curvature);
        slope = 2 * curvature * half;
        accepted = 0;
        learntRate[side] = 0;
      } else {
        phi = std::asin(std::sqrt((1 - bb) / (rr - bb)));
        half = phi / w;
        slope = w * 2 * std::sin(phi) * std::cos(phi) * (rr - bb);
      }
      const double begins =
          findCrossing(edgeQuantity, middle, gMiddle, middle - reach, middle - std::fmin(half, 0.9 * reach), -slope,
                       kEdgeTolerance, accepted);
      const double ends = findCrossing(edgeQuantity, middle, gMiddle, middle + reach,
                                       middle + std::fmin(half, 0.9 * reach), slope, kEdgeTolerance, accepted);
      // The rate at which this passage turned, for the next one on this side.
      const double implied = 2 * phi / (ends - begins);
      if (phi > 0 && std::isfinite(implied) && implied > 0) learntRate[side] = implied;
      if (ends > from && begins < to) found.push_back({static_cast<std::int16_t>(moon), kind, begins, ends});
    }
  }
}

}  // namespace galilean
