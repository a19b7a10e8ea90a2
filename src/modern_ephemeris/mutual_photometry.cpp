#include "modern_ephemeris/mutual_photometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "modern_ephemeris/constants.h"

namespace galilean::modern {

namespace {
constexpr int kPointsPerPiece = 256;  // midpoint rule on each piece of the ring integral

// The length of the circle of radius rho about the axis that lies inside a
// disc of radius r whose centre is d from the axis.
double arcInside(double rho, double r, double d) {
  if (rho <= r - d) return kFullTurn * rho;
  if (rho >= r + d || rho <= d - r) return 0.0;
  const double c = std::clamp((rho * rho + d * d - r * r) / (2.0 * rho * d), -1.0, 1.0);
  return 2.0 * rho * std::acos(c);
}
}  // namespace

double discOverlapArea(double r1, double r2, double d) {
  if (!(r1 > 0.0) || !(r2 > 0.0) || d >= r1 + r2) return 0.0;
  if (d <= std::fabs(r1 - r2)) {
    const double r = std::fmin(r1, r2);
    return kTruePi * r * r;
  }
  const double c1 = std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1), -1.0, 1.0);
  const double c2 = std::clamp((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2), -1.0, 1.0);
  const double k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
  return r1 * r1 * std::acos(c1) + r2 * r2 * std::acos(c2) - 0.5 * std::sqrt(std::fmax(k, 0.0));
}

double hiddenSunFraction(double sunRadius, double moonRadius, double rho) {
  return discOverlapArea(sunRadius, moonRadius, rho) / (kTruePi * sunRadius * sunRadius);
}

double ownLightLost(const MutualGeometry& g, MutualKind kind) {
  const double r = g.targetRadiusKm;
  const double d = g.distanceKm;
  if (!(g.behindKm > 0.0) || !(r > 0.0)) return 0.0;
  if (kind == MutualKind::occultation) return discOverlapArea(g.coreRadiusKm, r, d) / (kTruePi * r * r);
  const double sun = g.sunScaleKm;
  const double moon = sun + g.coreRadiusKm;  // the first moon's disc on the same scale (always > 0)
  const double lo = std::fmax(0.0, d - r);
  const double hi = std::fmin(d + r, moon + sun);
  if (!(hi > lo)) return 0.0;
  // The pieces between the radii where the integrand bends.
  std::array<double, 3> cuts{std::fabs(moon - sun), r - d, hi};
  std::sort(cuts.begin(), cuts.end());
  double sum = 0.0;
  double from = lo;
  for (const double cut : cuts) {
    const double to = std::clamp(cut, lo, hi);
    if (to > from) {
      const double h = (to - from) / kPointsPerPiece;
      for (int k = 0; k < kPointsPerPiece; ++k) {
        const double rho = from + (k + 0.5) * h;
        sum += hiddenSunFraction(sun, moon, rho) * arcInside(rho, r, d) * h;
      }
      from = to;
    }
  }
  return std::fmin(1.0, sum / (kTruePi * r * r));
}

double shareOfPairLight(int first, int second) {
  if (first < 0 || first >= kMoonCount || second < 0 || second >= kMoonCount) return std::nan("");
  const double ratio = std::pow(10.0, -0.4 * (kMoonFacts[first].oppositionMagnitude - kMoonFacts[second].oppositionMagnitude));
  return 1.0 / (1.0 + ratio);
}

double magnitudeDrop(double fraction) { return -2.5 * std::log10(1.0 - fraction); }

}  // namespace galilean::modern
