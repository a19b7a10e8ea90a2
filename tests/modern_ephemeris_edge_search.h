#pragma once

// The tests' own search for the edges of the moons' phenomena, the same as the
// reference script's (modern_ephemeris/reference/make_reference.js): the
// conjunctions from the angle sampled every hour, the quantity's minimum
// within 0.3 rad of each sampled every 5 minutes and refined by golden
// section, the edges by bisection. It finds every phenomenon longer than
// about a minute; the almanac has its own search.

#include <cmath>
#include <functional>
#include <vector>

#include "modern_ephemeris/phenomena_geometry.h"

namespace galilean::modern::testing {

struct Edge {
  int moon = 0;
  int kind = 0;   // Phenomenon as a number
  int edge = 0;   // 0 begins, 1 ends
  double utcDays = 0.0;
};

inline void edgesNear(SlowPartsCache& cache, int moon, int kind, double t0, double t1, double turned, double from,
                      double to, std::vector<Edge>& found) {
  const auto k = Phenomenon(kind);
  auto angle = [&](double t) { return conjunctionAngle(cache, moon, k, t); };
  auto q = [&](double t) { return phenomenonQuantity(cache, moon, k, t); };
  double lo = t0, hi = t1;
  for (int i = 0; i < 40; ++i) {
    const double mid = 0.5 * (lo + hi);
    (angle(mid) < 0 ? lo : hi) = mid;
  }
  const double conjunction = 0.5 * (lo + hi);
  const double half = 0.3 / (turned / (t1 - t0));
  const double step = 5.0 / 1440.0;
  double best = conjunction - half, bestQ = HUGE_VAL;
  for (double t = conjunction - half; t <= conjunction + half; t += step) {
    const double v = q(t);
    if (v < bestQ) {
      bestQ = v;
      best = t;
    }
  }
  double a = best - step, b = best + step;
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int i = 0; i < 40; ++i) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (q(c) < q(d))
      b = d;
    else
      a = c;
  }
  const double lowest = 0.5 * (a + b);
  if (!(q(lowest) < 0)) return;
  auto root = [&](double outside, double inside) {
    for (int i = 0; i < 45; ++i) {
      const double mid = 0.5 * (outside + inside);
      (q(mid) < 0 ? inside : outside) = mid;
    }
    return 0.5 * (outside + inside);
  };
  const double begins = root(conjunction - half, lowest);
  const double ends = root(conjunction + half, lowest);
  if (begins >= from && begins < to) found.push_back({moon, kind, 0, begins});
  if (ends >= from && ends < to) found.push_back({moon, kind, 1, ends});
}

// Every edge of one moon's four phenomena within [from, to), UTC days.
inline std::vector<Edge> findEdges(SlowPartsCache& cache, int moon, double from, double to) {
  std::vector<Edge> found;
  const double hour = 1.0 / 24.0;
  double angles0[4], angles1[4];
  for (int k = 0; k < 4; ++k) angles0[k] = conjunctionAngle(cache, moon, Phenomenon(k), from);
  for (double t0 = from, t1 = from + hour; t0 < to; t0 = t1, t1 += hour) {
    for (int k = 0; k < 4; ++k) angles1[k] = conjunctionAngle(cache, moon, Phenomenon(k), t1);
    for (int k = 0; k < 4; ++k)
      if (angles0[k] < 0 && angles1[k] >= 0 && angles1[k] - angles0[k] < 1)
        edgesNear(cache, moon, k, t0, t1, angles1[k] - angles0[k], from, to, found);
    for (int k = 0; k < 4; ++k) angles0[k] = angles1[k];
  }
  return found;
}

}  // namespace galilean::modern::testing
