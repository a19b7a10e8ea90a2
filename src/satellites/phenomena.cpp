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
bool phenomenonHolds(int kind, const SeenOffsets& seen, const SunOffsets& sun) {
  bool sideHolds = false;
  switch (kind) {
    case kOcculted: sideHolds = seen.moonZ < 0; break;
    case kInTransit: sideHolds = seen.moonZ >= 0; break;
    case kEclipsed: sideHolds = sun.sunZ <= 0; break;
    default: sideHolds = sun.sunZ > 0; break;  // kShadowOnDisc
  }
  if (!sideHolds) return false;
  const bool earthReferred = kind == kOcculted || kind == kInTransit;
  const double a = earthReferred ? seen.moonX : sun.sunX;
  const double b = earthReferred ? seen.moonY : sun.sunY;
  return insideDisc(a, b, constants::kEquatorialRadius, constants::kPolarRadius);
}

// phenomenonStates: which phenomena a satellite shows, by its offsets.
//
// Given  moonX, moonY, moonZ (seen) and sunX, sunY, sunZ (Sun-referred),
//        disc units; the stored kEquatorialRadius, kPolarRadius.
// Returns for each PhenomenonKind, 1 or 0:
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
// 3. Every state is decided from the offsets alone; nothing of an earlier
//    frame is used.
std::array<std::int16_t, kPhenomenonKinds> phenomenonStates(const SeenOffsets& seen, const SunOffsets& sun) {
  std::array<std::int16_t, kPhenomenonKinds> states{};
  for (int kind = kOcculted; kind < kPhenomenonKinds; ++kind) states[kind] = phenomenonHolds(kind, seen, sun) ? 1 : 0;
  return states;
}

}  // namespace galilean
