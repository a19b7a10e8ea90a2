#include "modern_ephemeris/spheroid.h"

#include <algorithm>
#include <cmath>

#include "modern_ephemeris/constants.h"

namespace galilean::modern {

Vec3 toScaledSpace(const Vec3& relativeKm, const Vec3& pole) {
  const double along = dot(relativeKm, pole);
  const Vec3 across = relativeKm - along * pole;
  return (1.0 / kJupiterEquatorialKm) * across + (along / kJupiterPolarKm) * pole;
}

namespace {
// The squared distance from the origin to b + s (b - a), s held within [from, to].
double nearestSquared(const Vec3& a, const Vec3& b, double from, double to) {
  const Vec3 d = b - a;
  const double dd = dot(d, d);
  const double s = dd > 0.0 ? std::clamp(-dot(b, d) / dd, from, to) : 0.0;
  const Vec3 nearest = b + s * d;
  return dot(nearest, nearest);
}
}  // namespace

// On the segment, b + s (b - a) with s in [-1, 0]; on the ray, s >= 0.
double segmentQuantity(const Vec3& a, const Vec3& b) { return nearestSquared(a, b, -1.0, 0.0) - 1.0; }

double rayQuantity(const Vec3& a, const Vec3& b) { return nearestSquared(a, b, 0.0, HUGE_VAL) - 1.0; }

Vec3 rayHitPoint(const Vec3& a, const Vec3& b) {
  const Vec3 k = unit(b - a);
  // |b + s k|^2 = 1: s^2 + 2 (b.k) s + |b|^2 - 1 = 0; the smaller root is where the ray enters.
  const double bk = dot(b, k);
  const double s0 = std::max(0.0, -bk);
  const double discriminant = bk * bk - (dot(b, b) - 1.0);
  if (discriminant < 0.0) return unit(b + s0 * k);
  const double s = -bk - std::sqrt(discriminant);
  return s >= 0.0 ? b + s * k : unit(b + s0 * k);
}

double hiddenFromViewer(const Vec3& point, const Vec3& viewer) {
  const double distance = length(viewer);
  return (1.0 - dot(point, viewer)) / distance;
}

DiscPosition discPosition(const Vec3& viewer, const Vec3& point, const Vec3& pole) {
  const Vec3 sight = unit(Vec3{} - viewer);  // from the viewer to Jupiter's centre
  const Vec3 north = unit(pole - dot(pole, sight) * sight);
  const Vec3 east = cross(north, sight);
  const Vec3 ray = point - viewer;
  const double alongRay = dot(ray, sight);
  // The ray's point at the centre's distance from the viewer, along the line of sight.
  const double scale = length(viewer) / alongRay;
  const Vec3 onPlane = scale * ray + viewer;
  DiscPosition d;
  d.equatorKm = dot(onPlane, east);
  d.poleKm = dot(onPlane, north);
  d.behindKm = dot(point, sight);
  d.equatorialRadiusKm = kJupiterEquatorialKm;
  const double sinB = dot(pole, sight);
  d.polarRadiusKm = std::sqrt(kJupiterEquatorialKm * kJupiterEquatorialKm * sinB * sinB +
                              kJupiterPolarKm * kJupiterPolarKm * (1.0 - sinB * sinB));
  return d;
}

double insideLimb(const DiscPosition& d) {
  const double x = d.equatorKm / d.equatorialRadiusKm;
  const double y = d.poleKm / d.polarRadiusKm;
  return x * x + y * y - 1.0;
}

}  // namespace galilean::modern
