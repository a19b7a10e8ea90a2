/*
 * Fills a caller's ProgramState for one instant, each step reading fields the previous one wrote:
 * ephemeris, emission time, arguments, then satellites.
 */
#include "almanac/instant.h"

#include "ephemeris/jupiter_place.h"
#include "satellites/satellite_positions.h"

namespace galilean {

void computeInstant(ProgramState& work, double centuries, int moon, SatelliteParts parts) {
  work.centuries = centuries;
  updateEphemeris(work);
  work.emissionDays = (work.centuries - work.lightTime) * constants::kDaysPerCentury;
  computeArguments(work);
  // Arguments are already stored here, so kNoMoon still yields the meridian.
  if (moon > 3) return;
  const int first = moon < 0 ? 0 : moon;
  const int last = moon < 0 ? 3 : moon;
  for (int i = first; i <= last; ++i) {
    work.currentMoon = static_cast<std::int16_t>(i);
    if (parts == SatelliteParts::kWhole) {
      computeSatellite(work);
    } else {
      // computeSunOffsets needs these seen offsets first.
      computeSeenOffsets(work);
      if (parts == SatelliteParts::kSeenAndSun) computeSunOffsets(work);
    }
  }
}

}  // namespace galilean
