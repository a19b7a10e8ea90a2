#include "modern_ephemeris/erfa_calls.h"

#include <erfa.h>

#include "modern_ephemeris/constants.h"

namespace galilean::modern {

namespace {
Vec3 toVec3(const double v[3]) { return {v[0], v[1], v[2]}; }
State toState(const double pv[2][3]) { return {toVec3(pv[0]), toVec3(pv[1])}; }
}  // namespace

CalendarDate calendarDate(double daysFromJ2000) {
  CalendarDate date;
  date.valid = eraJd2cal(kJ2000, daysFromJ2000, &date.year, &date.month, &date.day, &date.fraction) == 0;
  return date;
}

double taiMinusUtcSeconds(const CalendarDate& utc) {
  double seconds = 0.0;
  // Status 1 (a year past the table's vouching) keeps the value; a negative
  // status (a bad date) leaves 0, which the caller never asks for.
  if (eraDat(utc.year, utc.month, utc.day, utc.fraction, &seconds) < 0) return 0.0;
  return seconds;
}

EarthAndSun earthAndSunBarycentric(double tdbDays) {
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(kJ2000, tdbDays, heliocentric, barycentric);
  EarthAndSun result;
  result.earth = toState(barycentric);
  // The Sun's barycentric state is the Earth's barycentric less its heliocentric one.
  result.sun = {toVec3(barycentric[0]) - toVec3(heliocentric[0]), toVec3(barycentric[1]) - toVec3(heliocentric[1])};
  return result;
}

Matrix3 precessionMatrix(double ttDays) {
  Matrix3 r;
  eraPmat06(kJ2000, ttDays, r.m);
  return r;
}

double greenwichMeanSiderealTime(double ut1Days) { return eraGmst82(kJ2000, ut1Days); }

}  // namespace galilean::modern
