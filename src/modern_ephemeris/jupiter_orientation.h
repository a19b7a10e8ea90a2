#pragma once

// Jupiter's orientation: the north pole of its rotation and the System II
// meridian that the Great Red Spot keeps to.

#include "modern_ephemeris/vector3.h"

namespace galilean::modern {

// The direction of Jupiter's north pole, a unit vector on the ICRS axes, at
// a TDB instant (days from J2000.0).
// IAU WGCCRE 2015 (Archinal et al. 2018, Celest. Mech. Dyn. Astr. 130:22, table 2):
//   alpha0 = 268.056595 - 0.006499 T + 0.000117 sin Ja + 0.000938 sin Jb + 0.001432 sin Jc
//            + 0.000030 sin Jd + 0.002150 sin Je
//   delta0 =  64.495303 + 0.002413 T + 0.000050 cos Ja + 0.000404 cos Jb + 0.000617 cos Jc
//            - 0.000013 cos Jd + 0.000926 cos Je
// degrees, T in Julian centuries of TDB from J2000.0, with the angles of the
// Galilean moons' nodes Ja..Je below.
// Notes:
// 1. The periodic terms (the precession of the moons' orbits seen in the
//    pole) are under 0.003 degrees; the pole moves 0.007 degrees a century.
Vec3 jupiterPole(double tdbDays);

// The System II prime meridian angle W in radians [0, 2 pi) at a TDB instant
// (days from J2000.0): W = 43.3 + 870.27 d degrees, d in days.
// The System II of the IAU (Seidelmann et al. 2007, Celest. Mech. Dyn. Astr.
// 98:155, note to table I; 870.27 degrees a day is the period 9 h 55 m 40.632 s
// of the north and south temperate currents), measured like System III's W:
// from the ascending node of Jupiter's equator on the ICRS equator, eastward
// along the equator to the prime meridian.
double systemIIAngle(double tdbDays);

// The planetographic (west) longitude in radians [0, 2 pi) of the point of
// Jupiter's surface under a viewer: the central meridian as that viewer sees it.
// pole: unit north pole; towardViewer: from Jupiter's centre to the viewer
// (any length); primeMeridian: W of the longitude system at the instant the
// light left Jupiter.
// Notes:
// 1. Jupiter turns eastward, so west longitudes under a fixed viewer grow with time.
double centralMeridianLongitude(const Vec3& pole, const Vec3& towardViewer, double primeMeridian);

// The planetocentric latitude in radians of the point under a viewer
// (the sub-Earth latitude, for the Earth), positive north.
double subViewerLatitude(const Vec3& pole, const Vec3& towardViewer);

}  // namespace galilean::modern
