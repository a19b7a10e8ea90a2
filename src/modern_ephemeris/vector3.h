#pragma once

// A three-vector of doubles and the few operations the modern ephemeris
// needs: sums, scaling, dot and cross products, length. Frames and units are
// said where each vector is declared.

#include <cmath>

namespace galilean::modern {

struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3& a) { return std::sqrt(dot(a, a)); }
inline Vec3 unit(const Vec3& a) { return (1.0 / length(a)) * a; }

// A 3x3 matrix, rows first, and its product with a vector.
struct Matrix3 {
  double m[3][3];
};
inline Vec3 rotate(const Matrix3& r, const Vec3& v) {
  return {r.m[0][0] * v.x + r.m[0][1] * v.y + r.m[0][2] * v.z, r.m[1][0] * v.x + r.m[1][1] * v.y + r.m[1][2] * v.z,
          r.m[2][0] * v.x + r.m[2][1] * v.y + r.m[2][2] * v.z};
}

// A position with its velocity, in the frame and units its user names.
struct State {
  Vec3 position;
  Vec3 velocity;
};

// The state moved on by dt with its velocity held: good where dt is short
// against the orbit (light times of seconds for a moon's offset).
inline Vec3 extrapolate(const State& s, double dt) { return s.position + dt * s.velocity; }

// The cubic Hermite curve from p0 (its rate v0) to p1 (rate v1), the two h
// apart in the rates' unit of time: its point at s = (t - t0) / h in [0, 1].
inline Vec3 hermitePoint(const Vec3& p0, const Vec3& v0, const Vec3& p1, const Vec3& v1, double h, double s) {
  const double s2 = s * s;
  const double s3 = s2 * s;
  const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
  const double h10 = s3 - 2.0 * s2 + s;
  const double h01 = -2.0 * s3 + 3.0 * s2;
  const double h11 = s3 - s2;
  return h00 * p0 + (h10 * h) * v0 + h01 * p1 + (h11 * h) * v1;
}

}  // namespace galilean::modern
