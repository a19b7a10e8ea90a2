// Jupiter's altitude for the web page's readout of the instant shown
// (web/readout.js), from the modern ephemeris the program module holds: the
// same directions, sidereal time and altitude as galilean-events' column for
// a site, so the page and its events panel agree.
#include <emscripten.h>

#include <numbers>

#include "almanac/modern_theory.h"
#include "almanac/visibility.h"

// galileanJupiterAltitude: Jupiter's geometric altitude in degrees (no
// refraction) at `centuries` (UTC, Julian centuries from J2000.0) from a site
// at `latitude` degrees (north positive) and `eastLongitude` degrees (east
// positive). NaN flows through, as everywhere in the mathematics.
//
// Notes
// 1. The theory keeps the last slow parts it computed (Earth, Sun, Jupiter,
//    its pole) in its cache, so asking once a second costs little.
// 2. The page calls it between the program's turns, while the program
//    waits; it never waits itself, so Asyncify leaves it alone.
extern "C" EMSCRIPTEN_KEEPALIVE double galileanJupiterAltitude(double centuries, double latitude, double eastLongitude) {
  static const galilean::ModernTheory theory;
  constexpr double kRadiansPerDegree = std::numbers::pi / 180;
  galilean::Site site;
  site.latitude = latitude * kRadiansPerDegree;
  site.eastLongitude = eastLongitude * kRadiansPerDegree;
  return galilean::siteSky(theory.skyDirections(centuries), site).jupiterAltitude / kRadiansPerDegree;
}
