/*
 * Sums Jupiter's longitude, latitude and radius series, each with its rate, at one time in
 * millennia, then turns the three into a rectangular position and velocity. evaluate handles one
 * coordinate and runs three times with the same t; jupiterHeliocentric applies the chain rule to
 * the results and rotates both vectors. Nothing is kept between calls.
 */
#include "modern_ephemeris/jupiter_vsop87.h"

#include <cmath>

#include "modern_ephemeris/jupiter_vsop87_series.h"

namespace galilean::modern {

namespace {
constexpr double kDaysPerMillennium = 365250.0;

// A coordinate and its rate (per millennium) from its series.
struct Coordinate {
  double value = 0.0;
  double rate = 0.0;
};

template <int N>
Coordinate evaluate(const Vsop87Series (&powers)[N], double t) {
  Coordinate c;
  double tPower = 1.0;     // t^p
  double tLower = 0.0;     // p t^(p-1)
  for (int p = 0; p < N; ++p) {
    double cosSum = 0.0;
    double sinSum = 0.0;
    for (int i = 0; i < powers[p].count; ++i) {
      const Vsop87Term& term = powers[p].terms[i];
      const double angle = term.b + term.c * t;
      cosSum += term.a * std::cos(angle);
      sinSum += term.a * term.c * std::sin(angle);
    }
    c.value += tPower * cosSum;
    c.rate += tLower * cosSum - tPower * sinSum;
    // Has to come before tPower is advanced, since (p + 1) t^p is the derivative of the next
    // power. After p = 1 it holds 2t, while tPower moves on to t^2.
    tLower = (p + 1) * tPower;
    tPower *= t;
  }
  return c;
}

}  // namespace

State jupiterHeliocentric(double tdbDays) {
  const double t = tdbDays / kDaysPerMillennium;
  // The longitude is not reduced to one turn; only its sine and cosine are used.
  const Coordinate lon = evaluate(kJupiterLongitude, t);
  const Coordinate lat = evaluate(kJupiterLatitude, t);
  const Coordinate rad = evaluate(kJupiterRadius, t);
  const double cosLon = std::cos(lon.value), sinLon = std::sin(lon.value);
  const double cosLat = std::cos(lat.value), sinLat = std::sin(lat.value);
  const double r = rad.value;
  const Vec3 position{r * cosLat * cosLon, r * cosLat * sinLon, r * sinLat};
  // d/dt of the rectangular coordinates, per millennium, then per day.
  const Vec3 rate{rad.rate * cosLat * cosLon - r * sinLat * cosLon * lat.rate - r * cosLat * sinLon * lon.rate,
                  rad.rate * cosLat * sinLon - r * sinLat * sinLon * lat.rate + r * cosLat * cosLon * lon.rate,
                  rad.rate * sinLat + r * cosLat * lat.rate};
  return {rotate(kVsop87ToEquator, position), (1.0 / kDaysPerMillennium) * rotate(kVsop87ToEquator, rate)};
}

}  // namespace galilean::modern
