#include "satellites/phenomena.h"

#include <cmath>

namespace galilean {

// insideDisc: the bound on |a| comes first, so the square root only sees a
// value from 0 to 1; the rim itself is outside, and a NaN offset is never inside.
bool insideDisc(double a, double b, double equatorialRadius, double polarRadius) {
  if (std::fabs(a) > equatorialRadius) return false;
  const double ratio = a / equatorialRadius;
  const double bound = std::sqrt(1 - ratio * ratio) * polarRadius;
  return std::fabs(b) < bound;
}

// phenomenonHolds: the sign condition of the kind on moonZ (kinds 0, 1) or
// sunZ (kinds 2, 3), then the disc test on the matching pair of offsets.
bool phenomenonHolds(const ProgramState& state, int kind, int i) {
  bool sideHolds = false;
  switch (kind) {
    case kOcculted: sideHolds = state.moonZ[i] < 0; break;
    case kInTransit: sideHolds = state.moonZ[i] >= 0; break;
    case kEclipsed: sideHolds = state.sunZ[i] <= 0; break;
    default: sideHolds = state.sunZ[i] > 0; break;  // kShadowOnDisc
  }
  if (!sideHolds) return false;
  const bool earthReferred = kind == kOcculted || kind == kInTransit;
  const double a = earthReferred ? state.moonX[i] : state.sunX[i];
  const double b = earthReferred ? state.moonY[i] : state.sunY[i];
  return insideDisc(a, b, state.kEquatorialRadius, state.kPolarRadius);
}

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
  for (int kind = kOcculted; kind < kPhenomenonKinds; ++kind) {
    state.phenomenonFlags[kind][i] = phenomenonHolds(state, kind, i) ? 1 : 0;
  }
}

}  // namespace galilean
