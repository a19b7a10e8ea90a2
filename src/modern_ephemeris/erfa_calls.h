#pragma once

// Every call into ERFA (Essential Routines for Fundamental Astronomy, BSD
// licence) that the modern ephemeris makes, in one place: eraJd2cal, eraDat,
// eraEpv00, eraPmat06 and eraGmst82. Times are days from J2000.0
// (JD 2451545.0) on the scale each function names, passed to ERFA as the two
// parts 2451545.0 + days so that no resolution is lost.

#include "modern_ephemeris/vector3.h"

namespace galilean::modern {

// A civil date with the fraction of its day.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0.0;
  bool valid = false;  // false outside ERFA's calendar range (before 4713 BC, far future)
};

// The Gregorian date of an instant (eraJd2cal).
CalendarDate calendarDate(double daysFromJ2000);

// TAI - UTC in seconds on a UTC date from ERFA's table of leap seconds and,
// 1960-1972, the drifting offsets of the early UTC (eraDat).
// Notes:
// 1. Meaningful from 1960 January 1 only; the caller keeps earlier dates away.
// 2. After the table's last entry ERFA keeps the last value (and flags the
//    year as dubious five years after its own release; the value still holds
//    while no new leap second is announced).
double taiMinusUtcSeconds(const CalendarDate& utc);

// The Earth and the Sun at a TDB instant (eraEpv00): barycentric positions in
// AU and velocities in AU a day, on the BCRS axes (those of the ICRS, the
// equator and equinox of J2000.0 within 0.02 arc seconds).
struct EarthAndSun {
  State earth;
  State sun;
};
EarthAndSun earthAndSunBarycentric(double tdbDays);

// The bias-precession matrix (IAU 2006, eraPmat06) at a TT instant: it takes
// a vector on the ICRS axes to the mean equator and equinox of date.
Matrix3 precessionMatrix(double ttDays);

// Greenwich mean sidereal time in radians (IAU 1982, eraGmst82) at a UT1 instant.
double greenwichMeanSiderealTime(double ut1Days);

}  // namespace galilean::modern
