// Shared pieces of the almanac tests: spans in centuries, and a table for a
// span.
#pragma once

#include <memory>

#include "almanac/almanac.h"

namespace galilean::test {

inline constexpr double kSecond = 1 / constants::kSecondsPerCentury;  // in centuries
inline constexpr double kDay = 1 / constants::kDaysPerCentury;

// Centuries of a Julian Day.
inline double centuriesOf(double julianDay) { return (julianDay - constants::kJ2000) / constants::kDaysPerCentury; }

// The table of all moons and kinds for [from, to], the Red Spot at 77 degrees.
inline std::unique_ptr<Almanac> tableFor(double from, double to, bool spot = false) {
  AlmanacRequest request;
  request.from = from;
  request.to = to;
  request.kinds[toIndex(Kind::CentralMeridian)] = spot;
  request.spot.longitude = constants::kDefaultGrsLongitude;
  return std::make_unique<Almanac>(buildAlmanac(request));
}

}  // namespace galilean::test
