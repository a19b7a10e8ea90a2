// One-dimensional root and minimum finding on smooth functions of time, for
// the event search. Header-only templates, so the functions the search passes
// (lambdas over a theory) are called directly.
#pragma once

#include <cmath>

namespace galilean {

// findCrossing: the root of f between a point `inside`, where f < 0 is known
// (value fInside), and a point `outside`, where the caller knows f >= 0
// without having evaluated it; the search starts at `seed`, strictly between
// them, with the first step taken along `firstSlope` (df/dx at the seed, or
// NaN to use the secant from `inside`).
//
// Returns x with the root within `tolerance` of it.
//
// Notes
// 1. Secant steps from the last two points, each kept inside the bracket the
//    evaluations have narrowed so far; a step that would leave it is replaced
//    by bisection, so a poor seed costs iterations, never the root.
// 2. It stops when a step is shorter than the tolerance (the secant then
//    converges faster than linearly, so the error is far smaller still) or
//    when the bracket is; at most 100 evaluations. The first step, along
//    the caller's slope, is accepted when it is shorter than
//    `firstAccepted`: a Newton step of length s along a slope good to a
//    fraction e lands within about e s of the root (plus a term in s^2
//    that is far smaller for steps of a second).
// 3. Roots at x < inside or between inside and seed are both found: the
//    bracket is [min, max] of the two ends, either way round.
// 4. For a function that may have a corner near its root (the larger of
//    two smooth ones, each near zero there), `corners`: a short secant step
//    is not taken as the end, since next to a corner the secant's slope
//    belongs to the other branch. The step is made at least a tolerance
//    long, so that it crosses the root the secant sees, and the search ends
//    when the bracket is under two tolerances, at its middle: within a
//    tolerance of the root, for one evaluation more than a smooth function
//    takes. The first step is then never accepted on its own.
template <class F>
double findCrossing(F&& f, double inside, double fInside, double outside, double seed, double firstSlope,
                    double tolerance, double firstAccepted, bool corners = false) {
  double negative = inside;  // f < 0 here
  double positive = outside;  // f >= 0 here (known to the caller)
  double previousX = inside;
  double previousF = fInside;
  double x = seed;
  for (int iteration = 0; iteration < 100; ++iteration) {
    const double fx = f(x);
    if (fx < 0) {
      negative = x;
    } else {
      positive = x;
    }
    double slope = (iteration == 0 && std::isfinite(firstSlope) && firstSlope != 0)
                       ? firstSlope
                       : (fx - previousF) / (x - previousX);
    double next = x - fx / slope;
    const double low = std::fmin(negative, positive);
    const double high = std::fmax(negative, positive);
    if (corners && std::fabs(next - x) < tolerance) next = x + std::copysign(tolerance, next - x);
    if (!(next > low && next < high)) next = 0.5 * (low + high);
    if (corners) {
      if (high - low < 2 * tolerance) return 0.5 * (low + high);
    } else {
      if (std::fabs(next - x) < tolerance || high - low < tolerance) return next;
      if (iteration == 0 && slope == firstSlope && std::fabs(next - x) < firstAccepted) return next;
    }
    previousX = x;
    previousF = fx;
    x = next;
  }
  return x;
}

// findMinimum: golden-section search for the smallest f on [low, high], to
// within `tolerance` in x. Returns the best x found; fBest gets f there.
template <class F>
double findMinimum(F&& f, double low, double high, double tolerance, double& fBest) {
  const double ratio = 0.6180339887498949;  // (sqrt 5 - 1) / 2
  double a = low;
  double b = high;
  double c = b - ratio * (b - a);
  double d = a + ratio * (b - a);
  double fc = f(c);
  double fd = f(d);
  while (b - a > tolerance) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = f(d);
    }
  }
  if (fc < fd) {
    fBest = fc;
    return c;
  }
  fBest = fd;
  return d;
}

}  // namespace galilean
