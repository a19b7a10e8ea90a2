// The sky at one instant, as a fresh frame of the animation computes it, but
// with Jupiter's ephemeris recomputed for that very instant.
#pragma once

#include "state/program_state.h"

namespace galilean {

// The seconds of one Julian century, for converting tolerances and spans.
inline constexpr double kSecondToCenturies = 1 / constants::kSecondsPerCentury;
inline constexpr double kDayToCenturies = 1 / constants::kDaysPerCentury;

// computeInstant: everything the phenomenon tests and the Red Spot need at
// centuries T.
//
// Reads  the constants and tables of work (set by the caller's start-up).
// Writes centuries = T; the fields of updateEphemeris at T (Jupiter's
//        distance, light time, the jovicentric directions, the orbit step);
//        emissionDays = (T - lightTime) x 36525; the results of
//        computeArguments (meridianII among them); and the offsets of
//        computeSatellite for satellite moon, for all four when moon < 0, for
//        none when moon > 3 (the Red Spot needs only meridianII): all of
//        them, or only the parts a search needs (SatelliteParts).
//
// Notes
// 1. This is the animation's road of a full-redraw frame at T, in the same
//    order and through the same operations, so the offsets are those of the
//    picture at T. The animation reuses Jupiter's ephemeris for up to
//    18 days between full redraws; every instant here has its own.
// 2. currentMoon is left at the last satellite computed.
// 3. The parts are computed by computeSatellite's own steps, so the seen
//    and Sun-referred offsets are the same to the last bit whichever is asked
//    for; leaving out the drawn offsets and the shadow point makes an
//    instant of the search about a fifth cheaper.
inline constexpr int kAllMoons = -1;
inline constexpr int kNoMoon = 4;
enum class SatelliteParts {
  kSeen,        // moonRadius, moonX, moonY, moonZ: occultation and transit
  kSeenAndSun,  // and sunX, sunY, sunZ: eclipse and shadow transit
  kWhole,       // everything computeSatellite writes
};
void computeInstant(ProgramState& work, double centuries, int moon, SatelliteParts parts = SatelliteParts::kWhole);

}  // namespace galilean
