#include "ephemeris/vector_toolkit.h"

#include <cmath>
#include <limits>

namespace galilean {

// Every division and square root below follows IEEE 754: a zero divisor or a
// non-finite input gives an infinity or NaN, never a trap, and no value is
// ever converted to an integer here.
static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 doubles are assumed");

// rotate: multiply a 3-vector by the current rotation matrix.
//
// Reads  rotationMatrix A (row i, column j, both 0..2), rotateIn (x, y, z),
//        rotateTransposed (> 0 selects the transpose of A).
// Writes rotateOut only.
//
// Notes
// 1. Each component starts from 0 and adds A(i, j) * in[j] for j = 0, 1, 2
//    in this order (A(j, i) * in[j] with the transpose), so the rounding is
//    the same on every machine built without fused multiply-add.
// 2. rotateIn is left as it was, so one input can be rotated by two matrices
//    in turn; callers that chain rotations copy rotateOut into rotateIn.
void rotate(ProgramState& state) {
  const Matrix3& a = state.rotationMatrix;
  const Vector3& in = state.rotateIn;
  const bool transposed = state.rotateTransposed > 0;
  Vector3 out{};
  for (int i = 0; i < 3; ++i) {
    double sum = 0;
    for (int j = 0; j < 3; ++j) sum = sum + (transposed ? a[j][i] : a[i][j]) * in[j];
    out[i] = sum;
  }
  state.rotateOut = out;
}

// toPolar: angle and length of the plane vector (polarX, polarY).
//
// Reads  polarX = x, polarY = y, kPi, kTwoPi.
// Writes polarAngle (radians, 0 up to 2 kPi) and polarRadius; the inputs stay.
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
void toPolar(ProgramState& state) {
  const double x = state.polarX;
  const double y = state.polarY;
  const double r = std::sqrt(x * x + y * y);
  double angle;
  double radius;
  if (r == 0) {
    angle = 0;
    radius = 0;
  } else if (x == 0 && y > 0) {
    angle = state.kPi / 2;
    radius = y;
  } else if (x == 0 && y < 0) {
    angle = -state.kPi / 2;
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
    angle = angle + state.kPi;
  } else {
    angle = angle + state.kTwoPi;
  }
  state.polarAngle = angle;
  state.polarRadius = radius;
}

// fromPolar: the plane vector of an angle and a length.
//
// Reads  polarAngle (radians), polarRadius.
// Writes polarX = cos(angle) * radius, polarY = sin(angle) * radius.
void fromPolar(ProgramState& state) {
  const double angle = state.polarAngle;
  const double radius = state.polarRadius;
  state.polarX = std::cos(angle) * radius;
  state.polarY = std::sin(angle) * radius;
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
// Writes rotationMatrix whole; the orbital frame has x towards perihelion and
//        y 90 degrees ahead in the sense of motion, the ecliptic frame x
//        towards the equinox of J2000.0 and z towards the ecliptic's pole.
//
//        | cw cN - sw sN ci   -sw cN - cw sN ci    sN si |
//    A = | cw sN + sw cN ci   -sw sN + cw cN ci   -cN si |
//        | sw si               cw si               ci    |
void setOrbitMatrix(ProgramState& state, double perihelionArgument, double node, double inclination) {
  const double cw = std::cos(perihelionArgument);
  const double sw = std::sin(perihelionArgument);
  const double cn = std::cos(node);
  const double sn = std::sin(node);
  const double ci = std::cos(inclination);
  const double si = std::sin(inclination);
  Matrix3& a = state.rotationMatrix;
  a[0] = {cw * cn - sw * sn * ci, -sw * cn - cw * sn * ci, sn * si};
  a[1] = {cw * sn + sw * cn * ci, -sw * sn + cw * cn * ci, -cn * si};
  a[2] = {sw * si, cw * si, ci};
}

// setPoleMatrix: the rotation from the equatorial frame into Jupiter's
// equator frame.
//
// Reads  poleRightAscension a, poleDeclination (radians), kPi.
// Writes rotationMatrix whole.
//
//        | ct ca   ct sa   -st |
//    A = | -sa     ca       0  |      t = kPi / 2 - poleDeclination
//        | st ca   st sa    ct |
//
// Notes
// 1. Row 2 is the unit vector of Jupiter's north pole in equatorial
//    coordinates; column 2 is the celestial pole in Jupiter's equator frame.
// 2. Jupiter's equator frame: z along Jupiter's pole, y along the ascending
//    node of Jupiter's equator on the Earth's equator (right ascension
//    a + 90 degrees), x = y cross z.
void setPoleMatrix(ProgramState& state) {
  const double theta = state.kPi / 2 - state.poleDeclination;
  const double alpha = state.poleRightAscension;
  const double ct = std::cos(theta);
  const double st = std::sin(theta);
  const double ca = std::cos(alpha);
  const double sa = std::sin(alpha);
  Matrix3& a = state.rotationMatrix;
  a[0] = {ct * ca, ct * sa, -st};
  a[1] = {-sa, ca, 0};
  a[2] = {st * ca, st * sa, ct};
}

// setViewMatrix: the rotation from Jupiter's equator frame into the frame of
// the Earth's direction.
//
// Reads  jovEarthLongitude l, jovEarthDeclination b (radians).
// Writes rotationMatrix whole. The new frame's x axis points towards
//        longitude l, latitude b (to the Earth), its y axis lies in Jupiter's
//        equator towards increasing longitude, its z axis completes the frame
//        towards Jupiter's north.
//
//        | cl cb    sl cb    sb |
//    A = | -sl      cl       0  |
//        | -sb cl   -sb sl   cb |
void setViewMatrix(ProgramState& state) {
  const double cl = std::cos(state.jovEarthLongitude);
  const double sl = std::sin(state.jovEarthLongitude);
  const double cb = std::cos(state.jovEarthDeclination);
  const double sb = std::sin(state.jovEarthDeclination);
  Matrix3& a = state.rotationMatrix;
  a[0] = {cl * cb, sl * cb, sb};
  a[1] = {-sl, cl, 0};
  a[2] = {-sb * cl, -sb * sl, cb};
}

// setSunMatrix: the turn into the Sun-referred frame of the shadow tests.
//
// Reads  jovSunLongitude, jovSunDeclination (radians).
// Writes rotationMatrix whole, with f = -jovSunLongitude, p = -jovSunDeclination:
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
void setSunMatrix(ProgramState& state) {
  const double phi = -state.jovSunLongitude;
  const double psi = -state.jovSunDeclination;
  const double cf = std::cos(phi);
  const double sf = std::sin(phi);
  const double cp = std::cos(psi);
  const double sp = std::sin(psi);
  Matrix3& a = state.rotationMatrix;
  a[0] = {cf * cp, -sf, sp};
  a[1] = {sf, cf, 0};
  a[2] = {-sp, 0, cp};
}

}  // namespace galilean
