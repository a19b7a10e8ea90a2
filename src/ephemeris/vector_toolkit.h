// Rotations, polar form and angle reduction shared by all the geometry: pure
// functions of their arguments. The angles are radians; the stored constants
// (kPi, kTwoPi) come from state/constants.h.
#pragma once

#include "state/constants.h"

namespace galilean {

// Whether rotate uses the matrix or its transpose.
enum class Transpose { No, Yes };

// An angle (radians, 0 up to 2 kPi) and a length: the polar form of a plane vector.
struct Polar {
  double angle = 0;
  double radius = 0;
};

// A plane vector.
struct PlaneVector {
  double x = 0;
  double y = 0;
};

Vector3 rotate(const Matrix3& matrix, const Vector3& in, Transpose transpose);  // A in, or A^T in
Polar toPolar(double x, double y);
PlaneVector fromPolar(const Polar& polar);
double normalizeAngle(double angle);  // reduced to 0 up to kTwoPi
Matrix3 setOrbitMatrix(double perihelionArgument, double node, double inclination);
Matrix3 setPoleMatrix(double rightAscension, double declination);
Matrix3 setViewMatrix(double earthLongitude, double earthDeclination);
Matrix3 setSunMatrix(double sunLongitude, double sunDeclination);

// The toolkit's work as the record's work fields show it. The program's
// state dump has always shown rotationMatrix, rotateIn, rotateOut,
// rotateTransposed and the four polar fields as the last rotation and the
// last polar form of a step left them; the computations that rotate or turn
// hand back their last ones in these, and the step stores them.
//
// The last rotation: the matrix (the last one set up), its input, whether it
// was transposed (0 or 1), and its output.
struct RotationWork {
  Matrix3 matrix{};
  Vector3 in{};
  double transposed = 0;
  Vector3 out{};
};
// The last polar form: a plane vector and its angle and radius, as toPolar
// took them (x, y in, angle and radius out) or fromPolar gave them (angle and
// radius in, x, y out).
struct PolarWork {
  double x = 0;
  double y = 0;
  double angle = 0;
  double radius = 0;
};
struct ToolkitWork {
  RotationWork rotation;
  PolarWork polar;
};

// rotate, with the rotation it made kept.
RotationWork rotateKept(const Matrix3& matrix, const Vector3& in, Transpose transpose);

// A plane vector turned by `angle` as all turns of a pair of components are
// made: toPolar, the angle added to the polar angle, fromPolar. The result's
// x, y are the turned vector.
PolarWork turnPlaneVector(double x, double y, double angle);

}  // namespace galilean
