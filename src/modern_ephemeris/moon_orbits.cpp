#include "modern_ephemeris/moon_orbits.h"

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/moon_series.h"

namespace galilean::modern {

static_assert(std::size(kMoonSeries) == kMoonCount, "every moon of the body table needs its series");

namespace {
constexpr double kKeplerTolerance = 1e-13;  // rad, in the eccentric longitude
constexpr int kKeplerIterations = 20;       // Newton converges in 3 or 4 for these eccentricities

Vec3 toIcrs(const Vec3& v) {
  return v.x * kJupiterTheoryAxes[0] + v.y * kJupiterTheoryAxes[1] + v.z * kJupiterTheoryAxes[2];
}
}  // namespace

MoonElements moonElements(int m, double tdbDays) {
  if (m < 0 || m >= kMoonCount) {
    const double nan = std::nan("");
    return {nan, nan, nan, nan, nan, nan};
  }
  const MoonSeries& s = kMoonSeries[m];
  const double t = tdbDays - kMoonSeriesEpochDays;
  MoonElements e;
  for (int i = 0; i < s.aCount; ++i) e.a += s.a[i].amplitude * std::cos(s.a[i].phase + s.a[i].frequency * t);
  double lambda = s.meanLongitude0 + s.meanMotion * t;
  for (int i = 0; i < s.lCount; ++i) lambda += s.l[i].amplitude * std::sin(s.l[i].phase + s.l[i].frequency * t);
  lambda = std::fmod(lambda, kFullTurn);
  e.lambda = lambda < 0.0 ? lambda + kFullTurn : lambda;
  for (int i = 0; i < s.zCount; ++i) {
    const double arg = s.z[i].phase + s.z[i].frequency * t;
    e.k += s.z[i].amplitude * std::cos(arg);
    e.h += s.z[i].amplitude * std::sin(arg);
  }
  for (int i = 0; i < s.zetaCount; ++i) {
    const double arg = s.zeta[i].phase + s.zeta[i].frequency * t;
    e.q += s.zeta[i].amplitude * std::cos(arg);
    e.p += s.zeta[i].amplitude * std::sin(arg);
  }
  return e;
}

State stateFromElements(const MoonElements& e, double mu) {
  const double k = e.k;
  const double h = e.h;
  // First guess, right to first order in the eccentricity and exact for a circular orbit.
  double f = e.lambda + k * std::sin(e.lambda) - h * std::cos(e.lambda);
  for (int i = 0; i < kKeplerIterations; ++i) {
    // The divisor is the derivative of Kepler's equation, equal to r / a, and stays positive while
    // h^2 + k^2 < 1.
    const double step = (e.lambda - f + k * std::sin(f) - h * std::cos(f)) / (1.0 - k * std::cos(f) - h * std::sin(f));
    f += step;
    // A NaN step never passes this test, so the iteration cap is what ends the loop for a bad
    // moon.
    if (std::fabs(step) < kKeplerTolerance) break;
  }
  const double cosF = std::cos(f);
  const double sinF = std::sin(f);
  const double beta = 1.0 / (1.0 + std::sqrt(1.0 - h * h - k * k));
  const double r = e.a * (1.0 - k * cosF - h * sinF);
  const double n = std::sqrt(mu / (e.a * e.a * e.a));
  const double x = e.a * ((1.0 - h * h * beta) * cosF + h * k * beta * sinF - k);
  const double y = e.a * ((1.0 - k * k * beta) * sinF + h * k * beta * cosF - h);
  const double speed = n * e.a * e.a / r;
  const double vx = speed * (h * k * beta * cosF - (1.0 - h * h * beta) * sinF);
  const double vy = speed * ((1.0 - k * k * beta) * cosF - h * k * beta * sinF);

  const double p = e.p;
  const double q = e.q;
  // Real only while p^2 + q^2 <= 1; beyond that the state becomes NaN.
  const double c = std::sqrt(1.0 - p * p - q * q);
  const Vec3 fAxis{1.0 - 2.0 * p * p, 2.0 * p * q, -2.0 * p * c};
  const Vec3 gAxis{2.0 * p * q, 1.0 - 2.0 * q * q, 2.0 * q * c};
  return {x * fAxis + y * gAxis, vx * fAxis + vy * gAxis};
}

State moonJovicentric(int m, double tdbDays) {
  // The range is tested before the table is indexed.
  const double mu = m >= 0 && m < kMoonCount ? kMoonSeries[m].mu : std::nan("");
  const State plane = stateFromElements(moonElements(m, tdbDays), mu);
  return {toIcrs(plane.position), toIcrs(plane.velocity)};
}

}  // namespace galilean::modern
