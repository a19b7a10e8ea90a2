#pragma once

// The Galilean moons' jovicentric states from the L1.2 series (moon_series.h).

#include "modern_ephemeris/vector3.h"

namespace galilean::modern {

// The moons by number, 0 Io .. 3 Callisto, as the body table counts them
// (state/bodies.h); the series of moon_series.h are in that order.

// A moon's elements at one instant (L1.2's alternative elements).
struct MoonElements {
  double a = 0.0;       // semi-major axis, AU
  double lambda = 0.0;  // mean longitude, rad, [0, 2 pi)
  double k = 0.0;       // e cos(varpi)
  double h = 0.0;       // e sin(varpi)
  double q = 0.0;       // sin(i/2) cos(Omega)
  double p = 0.0;       // sin(i/2) sin(Omega)
};

// The elements of moon m (0 Io .. 3 Callisto) at a TDB instant, days from J2000.0;
// all NaN for another m.
MoonElements moonElements(int m, double tdbDays);

// The state of a body on an ellipse about Jupiter from its elements, on the
// axes of the elements' reference plane: position AU, velocity AU a day.
// mu: G (M_Jupiter + M_moon) in AU^3 / day^2.
// Notes:
// 1. Kepler's equation in the eccentric longitude F:
//    lambda = F - k sin F + h cos F, solved by Newton's method to 1e-13 rad.
// 2. In the orbit's plane (Broucke and Cefola 1972), with
//    beta = 1 / (1 + sqrt(1 - h^2 - k^2)) and r = a (1 - k cos F - h sin F):
//      X = a ((1 - h^2 beta) cos F + h k beta sin F - k)
//      Y = a ((1 - k^2 beta) sin F + h k beta cos F - h)
//      X' = n a^2 / r (h k beta cos F - (1 - h^2 beta) sin F)
//      Y' = n a^2 / r ((1 - k^2 beta) cos F - h k beta sin F),  n = sqrt(mu / a^3).
// 3. The plane's axes on the reference axes, for q + i p = sin(i/2) exp(i Omega)
//    and c = cos(i/2): f = (1 - 2p^2, 2pq, -2pc), g = (2pq, 1 - 2q^2, 2qc).
State stateFromElements(const MoonElements& e, double mu);

// Moon m's jovicentric state at a TDB instant (days from J2000.0) on the
// ICRS axes: position AU, velocity AU a day; NaN for another m.
State moonJovicentric(int m, double tdbDays);

}  // namespace galilean::modern
