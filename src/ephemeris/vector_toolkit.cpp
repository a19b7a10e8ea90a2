#include "ephemeris/vector_toolkit.h"

#include <cmath>
#include <limits>

namespace galilean {

// Every division and square root below follows IEEE 754: a zero divisor or a
// non-finite input gives an infinity or NaN, never a trap, and no value is
// ever converted to an integer here.
static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 doubles are assumed");

// rotate: multiply a 3-vector by a rotation matrix or its transpose.
//
// Given  matrix A (row i, column j, both 0..2), in = (x, y, z), transpose
//        (Yes selects the transpose of A).
// Returns A in (or A^T in).
//
// Notes
// 1. Each component starts from 0 and adds A(i, j) * in[j] for j = 0, 1, 2
//    in this order (A(j, i) * in[j] with the transpose), so the rounding is
//    the same on every machine built without fused multiply-add.
// 2. A chain of rotations passes each result on as the next input.
Vector3 rotate(const Matrix3& a, const Vector3& in, Transpose transpose) {
  const bool transposed = transpose == Transpose::Yes;
  Vector3 out{};
  for (int i = 0; i < 3; ++i) {
    double sum = 0;
    for (int j = 0; j < 3; ++j) sum = sum + (transposed ? a[j][i] : a[i][j]) * in[j];
    out[i] = sum;
  }
  return out;
}

RotationWork rotateKept(const Matrix3& matrix, const Vector3& in, Transpose transpose) {
  return {matrix, in, transpose == Transpose::Yes ? 1.0 : 0.0, rotate(matrix, in, transpose)};
}

// toPolar: angle and length of the plane vector (x, y).
//
// Given  x, y.
// Returns the angle (radians, 0 up to 2 kPi) and the radius.
//
// Notes
// 1. r = sqrt(x x + y y). The raw angle and the radius come from the first of
//    these cases that holds:
//      r = 0          -> 0, 0
//      x = 0, y > 0   -> kPi / 2, y
//      x = 0, y < 0   -> -kPi / 2, |y|
//      y = 0, x > 0   -> 0, x
//      y = 0, x < 0   -> 0, |x|
//      otherwise      -> atan(y / x), sqrt(y y + x x)
//    so y / x is formed only when both are non-zero.
// 2. Quadrant correction: with x >= 0 and y >= 0 the raw angle stays; else
//    with x < 0 kPi is added; else (x >= 0, y < 0) kTwoPi is added.
// 3. The axis angles are built from the stored kPi (3.14159265), while the
//    library arctangent works with the true pi: (0, 5) gives 1.570796325,
//    (0, -2) gives -kPi / 2 + kTwoPi = 4.712388975, (-3, 0) gives kPi. A
//    vector outside the first quadrant therefore comes back from fromPolar
//    turned by a few 1e-9 rad.
// 4. A NaN component falls through to the last case and gives NaN angle and
//    radius.
Polar toPolar(double x, double y) {
  const double r = std::sqrt(x * x + y * y);
  double angle;
  double radius;
  if (r == 0) {
    angle = 0;
    radius = 0;
  } else if (x == 0 && y > 0) {
    angle = constants::kPi / 2;
    radius = y;
  } else if (x == 0 && y < 0) {
    angle = -constants::kPi / 2;
    radius = std::fabs(y);
  } else if (y == 0 && x > 0) {
    angle = 0;
    radius = x;
  } else if (y == 0 && x < 0) {
    angle = 0;
    radius = std::fabs(x);
  } else {
    angle = std::atan(y / x);
    radius = std::sqrt(y * y + x * x);
  }
  if (x >= 0 && y >= 0) {
    // first quadrant: the raw angle stands
  } else if (x < 0) {
    angle = angle + constants::kPi;
  } else {
    angle = angle + constants::kTwoPi;
  }
  return {angle, radius};
}

// fromPolar: the plane vector of an angle and a length.
//
// Given  the angle (radians) and the radius.
// Returns x = cos(angle) * radius, y = sin(angle) * radius.
PlaneVector fromPolar(const Polar& polar) {
  return {std::cos(polar.angle) * polar.radius, std::sin(polar.angle) * polar.radius};
}

// turnPlaneVector: (x, y) turned by `angle`, the one way the program turns a
// pair of components: toPolar, the angle added, fromPolar. Keeps the polar
// form the turn went through.
PolarWork turnPlaneVector(double x, double y, double angle) {
  Polar polar = toPolar(x, y);
  polar.angle = polar.angle + angle;
  const PlaneVector turned = fromPolar(polar);
  return {turned.x, turned.y, polar.angle, polar.radius};
}

// normalizeAngle: reduce an angle to one turn.
//
// Given  a, radians, any value.
// Returns a reduced to 0 up to kTwoPi (the stored 6.2831853).
//
// Notes
// 1. f = a / kTwoPi; f is replaced by its fractional part with the sign of f
//    kept (0 stays 0, otherwise sign(f) (|f| - floor|f|)); a = f kTwoPi, and
//    kTwoPi is added when that is negative.
// 2. Whole multiples of kTwoPi give 0: -0.5 gives 5.7831853, 7 gives
//    0.7168147, 100 gives 5.7522205. A tiny negative angle can round up to
//    kTwoPi itself.
// 3. A pure function of its argument: it uses the stored constant directly.
//    NaN and infinities give NaN (|f| - floor|f| is NaN for an infinite f).
double normalizeAngle(double angle) {
  double f = angle / constants::kTwoPi;
  if (f != 0) {
    const double sign = f > 0 ? 1.0 : (f < 0 ? -1.0 : 0.0);
    const double magnitude = std::fabs(f);
    f = sign * (magnitude - std::floor(magnitude));
  }
  double reduced = f * constants::kTwoPi;
  if (reduced < 0) reduced = reduced + constants::kTwoPi;
  return reduced;
}

// setOrbitMatrix: the rotation from a planet's orbital plane to the ecliptic.
//
// Given  perihelionArgument w, node N, inclination i (radians).
// Returns the matrix; the orbital frame has x towards perihelion and y 90
//        degrees ahead in the sense of motion, the ecliptic frame x towards
//        the equinox of J2000.0 and z towards the ecliptic's pole.
//
//        | cw cN - sw sN ci   -sw cN - cw sN ci    sN si |
//    A = | cw sN + sw cN ci   -sw sN + cw cN ci   -cN si |
//        | sw si               cw si               ci    |
Matrix3 setOrbitMatrix(double perihelionArgument, double node, double inclination) {
  const double cw = std::cos(perihelionArgument);
  const double sw = std::sin(perihelionArgument);
  const double cn = std::cos(node);
  const double sn = std::sin(node);
  const double ci = std::cos(inclination);
  const double si = std::sin(inclination);
  Matrix3 a;
  a[0] = {cw * cn - sw * sn * ci, -sw * cn - cw * sn * ci, sn * si};
  a[1] = {cw * sn + sw * cn * ci, -sw * sn + cw * cn * ci, -cn * si};
  a[2] = {sw * si, cw * si, ci};
  return a;
}

// setPoleMatrix: the rotation from the equatorial frame into Jupiter's
// equator frame.
//
// Given  the pole's right ascension a and declination (radians); the
//        program's pole is constants::kPoleRightAscension, kPoleDeclination.
// Returns the matrix:
//
//        | ct ca   ct sa   -st |
//    A = | -sa     ca       0  |      t = kPi / 2 - declination
//        | st ca   st sa    ct |
//
// Notes
// 1. Row 2 is the unit vector of Jupiter's north pole in equatorial
//    coordinates; column 2 is the celestial pole in Jupiter's equator frame.
// 2. Jupiter's equator frame: z along Jupiter's pole, y along the ascending
//    node of Jupiter's equator on the Earth's equator (right ascension
//    a + 90 degrees), x = y cross z.
Matrix3 setPoleMatrix(double rightAscension, double declination) {
  const double theta = constants::kPi / 2 - declination;
  const double alpha = rightAscension;
  const double ct = std::cos(theta);
  const double st = std::sin(theta);
  const double ca = std::cos(alpha);
  const double sa = std::sin(alpha);
  Matrix3 a;
  a[0] = {ct * ca, ct * sa, -st};
  a[1] = {-sa, ca, 0};
  a[2] = {st * ca, st * sa, ct};
  return a;
}

// setViewMatrix: the rotation from Jupiter's equator frame into the frame of
// the Earth's direction.
//
// Given  jovEarthLongitude l, jovEarthDeclination b (radians).
// Returns the matrix. The new frame's x axis points towards longitude l,
//        latitude b (to the Earth), its y axis lies in Jupiter's equator
//        towards increasing longitude, its z axis completes the frame
//        towards Jupiter's north.
//
//        | cl cb    sl cb    sb |
//    A = | -sl      cl       0  |
//        | -sb cl   -sb sl   cb |
Matrix3 setViewMatrix(double earthLongitude, double earthDeclination) {
  const double cl = std::cos(earthLongitude);
  const double sl = std::sin(earthLongitude);
  const double cb = std::cos(earthDeclination);
  const double sb = std::sin(earthDeclination);
  Matrix3 a;
  a[0] = {cl * cb, sl * cb, sb};
  a[1] = {-sl, cl, 0};
  a[2] = {-sb * cl, -sb * sl, cb};
  return a;
}

// setSunMatrix: the turn into the Sun-referred frame of the shadow tests.
//
// Given  jovSunLongitude, jovSunDeclination (radians).
// Returns the matrix, with f = -jovSunLongitude, p = -jovSunDeclination:
//
//        | cf cp   -sf   sp |
//    A = | sf       cf   0  |
//        | -sp      0    cp |
//
// Notes
// 1. These nine entries are kept exactly as they stand: they are not the
//    product of two rotations ((0, 1) is -sf, not -sf cp; (2, 0) is -sp, not
//    -sp cf; (2, 1) is 0), so the matrix is not orthogonal. The way back from
//    the Sun frame uses its transpose, not its inverse. The shadows it gives
//    are the ones the program has always drawn.
// 2. Both angles 0 give the identity.
Matrix3 setSunMatrix(double sunLongitude, double sunDeclination) {
  const double phi = -sunLongitude;
  const double psi = -sunDeclination;
  const double cf = std::cos(phi);
  const double sf = std::sin(phi);
  const double cp = std::cos(psi);
  const double sp = std::sin(psi);
  Matrix3 a;
  a[0] = {cf * cp, -sf, sp};
  a[1] = {sf, cf, 0};
  a[2] = {-sp, 0, cp};
  return a;
}

}  // namespace galilean
