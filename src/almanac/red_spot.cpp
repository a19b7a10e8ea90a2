/*
 * Carries the spot's longitude linearly from its measurement and subtracts it from the meridian,
 * reducing only the difference, since std::remainder gives a signed result.
 */
#include "almanac/red_spot.h"

#include <cmath>

namespace galilean {

double redSpotLongitude(const RedSpot& spot, double centuries) {
  return spot.longitude + spot.driftPerDay * (centuries - spot.measuredCenturies) * constants::kDaysPerCentury;
}

double redSpotOffset(double centralMeridian, const RedSpot& spot, double centuries, double turn) {
  return std::remainder(centralMeridian - redSpotLongitude(spot, centuries), turn);
}

}  // namespace galilean
