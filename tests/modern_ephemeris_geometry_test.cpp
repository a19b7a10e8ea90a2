// The geometry of the phenomena on constructed cases: a moon exactly on the
// limb gives zero, inside negative, outside positive, for a viewer at a finite
// distance and for the spheroid's flattening.

#include <gtest/gtest.h>

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/spheroid.h"

namespace galilean::modern {
namespace {

constexpr double kA = kJupiterEquatorialKm;
constexpr double kB = kJupiterPolarKm;
const Vec3 kPole{0.0, 0.0, 1.0};
constexpr double kR = 6.0e8;  // the viewer's distance, km (about 4 AU)
const Vec3 kViewer{kR, 0.0, 0.0};

// The points where lines from the viewer touch the spheroid: on the equator
// (toward +y) and on the meridian through the viewer (toward the north pole).
const Vec3 kEquatorTangent{kA * kA / kR, kA * std::sqrt(1.0 - kA * kA / (kR * kR)), 0.0};
const Vec3 kPolarTangent{kA * kA / kR, 0.0, kB * std::sqrt(1.0 - kA * kA / (kR * kR))};

// A point on the line from the viewer through `through`, s times as far.
Vec3 along(const Vec3& through, double s) { return kViewer + s * (through - kViewer); }

Vec3 scaled(const Vec3& v) { return toScaledSpace(v, kPole); }

TEST(ModernGeometry, LinesOfSightAtTheLimb) {
  struct Case {
    Vec3 tangent;
    const char* label;
  } limbs[] = {{kEquatorTangent, "equator"}, {kPolarTangent, "pole"}};
  for (const auto& limb : limbs) {
    // Behind the limb (1.003: a moon 1.8e6 km beyond Jupiter): the occultation's quantity is zero on the limb.
    const Vec3 behind = along(limb.tangent, 1.003);
    EXPECT_NEAR(segmentQuantity(scaled(kViewer), scaled(behind)), 0.0, 1e-9) << limb.label;
    EXPECT_GT(rayQuantity(scaled(kViewer), scaled(behind)), 0.0) << limb.label;  // not in front
    // In front of the limb: the transit's quantity is zero, the occultation's positive.
    const Vec3 front = along(limb.tangent, 0.997);
    EXPECT_NEAR(rayQuantity(scaled(kViewer), scaled(front)), 0.0, 1e-9) << limb.label;
    EXPECT_GT(segmentQuantity(scaled(kViewer), scaled(front)), 20.0) << limb.label;
    // 10 km inside and outside the limb, seen at Jupiter's distance.
    const Vec3 outward = (limb.tangent.z > 0 ? Vec3{0, 0, 10.0} : Vec3{0, 10.0, 0});
    EXPECT_LT(segmentQuantity(scaled(kViewer), scaled(along(limb.tangent - outward, 1.003))), 0.0) << limb.label;
    EXPECT_GT(segmentQuantity(scaled(kViewer), scaled(along(limb.tangent + outward, 1.003))), 0.0) << limb.label;
    // The disc position of a point on the limb: on the limb's ellipse, to the projection's
    // approximation (relative (a / R)^2, 1e-8).
    const DiscPosition d = discPosition(kViewer, behind, kPole);
    EXPECT_NEAR(insideLimb(d), 0.0, 1e-6) << limb.label;
    EXPECT_GT(d.behindKm, 1.0e6) << limb.label;
  }
}

TEST(ModernGeometry, DiscPositionAxesAndApparentPolarRadius) {
  // Seen from the equator's plane the polar semi-axis is the polar radius; from over the pole, the equatorial.
  EXPECT_NEAR(discPosition(kViewer, Vec3{}, kPole).polarRadiusKm, kB, 1e-6);
  EXPECT_NEAR(discPosition(Vec3{0, 0, kR}, Vec3{}, Vec3{0, 1e-9, 1}).polarRadiusKm, kA, 1e-3);
  // 30 degrees above the equator: sqrt(a^2 sin^2 + b^2 cos^2).
  const double b30 = std::sqrt(kA * kA * 0.25 + kB * kB * 0.75);
  EXPECT_NEAR(discPosition(Vec3{kR * std::cos(kTruePi / 6), 0, kR * std::sin(kTruePi / 6)}, Vec3{}, kPole).polarRadiusKm, b30,
              1e-6);
  // The viewer on +x looks toward -x; north is +z; east (the sky's left as seen from the viewer) is -y here.
  const DiscPosition north = discPosition(kViewer, Vec3{0, 0, 1000.0}, kPole);
  const DiscPosition east = discPosition(kViewer, Vec3{0, -1000.0, 0}, kPole);
  EXPECT_NEAR(north.poleKm, 1000.0, 1e-6);
  EXPECT_NEAR(east.equatorKm, 1000.0, 1e-6);
  EXPECT_NEAR(discPosition(kViewer, Vec3{-5000.0, 0, 0}, kPole).behindKm, 5000.0, 1e-9);
}

TEST(ModernGeometry, ShadowPointAndItsVisibility) {
  const Vec3 sun = scaled(kViewer);
  // A moon straight toward the Sun: its shadow falls on the sub-solar point.
  const Vec3 moon = scaled(Vec3{4.0e5, 0, 0});
  EXPECT_NEAR(rayQuantity(sun, moon), -1.0, 1e-12);
  const Vec3 hit = rayHitPoint(sun, moon);
  EXPECT_NEAR(length(hit), 1.0, 1e-12);
  EXPECT_NEAR(hit.x, 1.0, 1e-9);
  // Seen from the Sun's side that point is in view; from the far side it is not; on the limb it is zero.
  EXPECT_LT(hiddenFromViewer(hit, sun), 0.0);
  EXPECT_GT(hiddenFromViewer(hit, scaled(Vec3{-kR, 0, 0})), 0.0);
  EXPECT_NEAR(hiddenFromViewer(Vec3{1.0 / (kR / kA), std::sqrt(1.0 - kA * kA / (kR * kR)), 0}, scaled(kViewer)), 0.0,
              1e-12);
  // A ray that misses: the point nearest the ray, brought onto the sphere.
  const Vec3 miss = rayHitPoint(sun, scaled(Vec3{4.0e5, 2.0 * kA, 0}));
  EXPECT_NEAR(length(miss), 1.0, 1e-12);
  EXPECT_NEAR(miss.y, 1.0, 1e-3);
}

}  // namespace
}  // namespace galilean::modern
