#pragma once

// Jupiter as an oblate spheroid (equatorial radius 71,492 km, polar 66,854 km)
// and the tests of the phenomena as pure functions of vectors: where a line
// of sight or of sunlight passes the spheroid, and where a point falls on the
// disc a viewer sees.
//
// All vectors are relative to Jupiter's centre, in km, on any one set of axes;
// `pole` is the unit north pole on the same axes.
//
// The tests work in Jupiter's scaled space, the spheroid stretched along its
// pole by a / b and shrunk by 1 / a so that it becomes the unit sphere. The
// stretch is affine: lines stay lines, a line tangent to the spheroid stays
// tangent to the sphere, so "the line passes inside the spheroid" becomes "the
// line passes within 1 of the origin", exactly, for a viewer at any distance.

#include "modern_ephemeris/vector3.h"

namespace galilean::modern {

// A vector relative to Jupiter's centre (km) in the scaled space.
Vec3 toScaledSpace(const Vec3& relativeKm, const Vec3& pole);

// The squared distance from the origin to the segment from a to b, less 1
// (scaled space): negative exactly when the segment passes inside the spheroid.
// This is the occultation's quantity (a the Earth, b the moon) and the
// eclipse's (a the Sun, b the moon): the moon's centre is hidden, or in the
// shadow of a point Sun, while it is negative.
double segmentQuantity(const Vec3& a, const Vec3& b);

// The squared distance from the origin to the ray that starts at b and leads
// away from a, less 1 (scaled space): negative exactly when that ray meets the
// spheroid. This is the transit's quantity (a the Earth, b the moon: the moon
// is in front of the disc) and the first half of the shadow transit's (a the
// Sun, b the moon: the moon's shadow falls on Jupiter).
double rayQuantity(const Vec3& a, const Vec3& b);

// Where the ray from b away from a first meets the unit sphere (scaled
// space); where it misses, the ray's point nearest the origin brought onto
// the sphere, so that the result moves continuously as the ray leaves the
// sphere's edge.
Vec3 rayHitPoint(const Vec3& a, const Vec3& b);

// Whether a point of the unit sphere is seen from a viewer (scaled space), as
// a quantity negative exactly while it is: 1 / |viewer| - (point . viewer) / |viewer|.
// Zero on the viewer's limb; -1 + 1 / |viewer| at the point under the viewer.
double hiddenFromViewer(const Vec3& point, const Vec3& viewer);

// A point seen on the disc from a viewer: the point's direction from the
// viewer carried onto the plane through Jupiter's centre perpendicular to the
// viewer's line of sight to the centre (central projection), with the limb's
// semi-axes there.
struct DiscPosition {
  double equatorKm = 0.0;      // along the apparent equator, positive toward the celestial east
  double poleKm = 0.0;         // along the projected pole, positive toward Jupiter's north
  double behindKm = 0.0;       // along the line of sight from the centre: positive behind, negative in front
  double equatorialRadiusKm = 0.0;  // the limb's semi-axis along the apparent equator (the equatorial radius)
  double polarRadiusKm = 0.0;  // the limb's semi-axis along the projected pole: sqrt(a^2 sin^2 B + b^2 cos^2 B),
                               // B the planetocentric latitude of the viewer
};
DiscPosition discPosition(const Vec3& viewer, const Vec3& point, const Vec3& pole);

// The elliptical radius squared of a disc position less 1: negative inside the limb.
double insideLimb(const DiscPosition& d);

}  // namespace galilean::modern
