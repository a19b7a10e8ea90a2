#include "satellites/phenomena.h"

#include <cmath>

namespace galilean {

namespace {
// Whether (a, b) lies strictly inside Jupiter's cross-section, the ellipse
// of semi-axes equatorialRadius along a and polarRadius along b. The bound
// on |a| comes first, so the square root only sees a value from 0 to 1; the
// rim itself is outside, and a NaN offset is never inside.
bool insideDisc(double a, double b, double equatorialRadius, double polarRadius) {
  if (std::fabs(a) > equatorialRadius) return false;
  const double ratio = a / equatorialRadius;
  const double bound = std::sqrt(1 - ratio * ratio) * polarRadius;
  return std::fabs(b) < bound;
}
}  // namespace

// updatePhenomena: which phenomena satellite i = currentMoon shows now.
//
// Reads  moonX, moonY, moonZ, sunX, sunY, sunZ (element i, disc units),
//        kEquatorialRadius, kPolarRadius.
// Writes phenomenonFlags[kind][i] for each PhenomenonKind, 1 or 0:
//        kOcculted      moonZ <  0 and (moonX, moonY) inside the disc
//        kInTransit     moonZ >= 0 and (moonX, moonY) inside the disc
//        kEclipsed      sunZ  <= 0 and (sunX, sunY) inside the disc
//        kShadowOnDisc  sunZ  >  0 and (sunX, sunY) inside the disc
//
// Notes
// 1. Inside: |a| <= kEquatorialRadius and
//    |b| < kPolarRadius sqrt(1 - (a / kEquatorialRadius)^2); a point on the
//    rim is outside, and |a| = 98.47 exactly is never inside.
// 2. The zero planes fall as the table says: moonZ = 0 is a transit,
//    sunZ = 0 an eclipse. Occulted and in transit exclude each other, as do
//    eclipsed and shadow on the disc.
// 3. Every entry is cleared and decided from the current offsets alone;
//    nothing of an earlier frame is used.
// 4. A currentMoon outside 0..3 writes nothing.
void updatePhenomena(ProgramState& state) {
  const int i = state.currentMoon;
  if (i < 0 || i > 3) return;
  const double equatorial = state.kEquatorialRadius;
  const double polar = state.kPolarRadius;
  for (int kind = kOcculted; kind < kPhenomenonKinds; ++kind) {
    state.phenomenonFlags[kind][i] = 0;
    bool sideHolds = false;
    switch (kind) {
      case kOcculted: sideHolds = state.moonZ[i] < 0; break;
      case kInTransit: sideHolds = state.moonZ[i] >= 0; break;
      case kEclipsed: sideHolds = state.sunZ[i] <= 0; break;
      default: sideHolds = state.sunZ[i] > 0; break;  // kShadowOnDisc
    }
    if (!sideHolds) continue;
    const bool earthReferred = kind == kOcculted || kind == kInTransit;
    const double a = earthReferred ? state.moonX[i] : state.sunX[i];
    const double b = earthReferred ? state.moonY[i] : state.sunY[i];
    if (insideDisc(a, b, equatorial, polar)) state.phenomenonFlags[kind][i] = 1;
  }
}

}  // namespace galilean
