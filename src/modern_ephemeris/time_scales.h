#pragma once

// Time scales: the almanac's instants are UTC, the theories run on TT (and
// TDB, taken equal to TT: the two differ by under 2 ms, a periodic term that
// moves no phenomenon by more than that).
//
// Instants are days from J2000.0 on the scale named: utcDays is the UTC
// Julian Day less 2451545.0, ttDays the TT Julian Day less 2451545.0.

namespace galilean::modern {

// Delta T = TT - UT in seconds for a decimal year, from the polynomials of
// Espenak and Meeus (Five Millennium Canon of Solar Eclipses, NASA TP-2006-214141,
// section 2.6), which fit the historical record of Morrison and Stephenson
// (2004) and extrapolate it with a parabola outside -500..2150.
// Notes:
// 1. Each piece holds from its lower year up to the next piece's lower year;
//    neighbouring pieces meet within 0.26 s (the published fits' own steps).
// 2. The year counts from January 1.0: 2000.5 is the middle of the year 2000.
double deltaTEspenakMeeus(double year);

// TT - UTC in seconds at a UTC instant (days from J2000.0).
// Notes:
// 1. 1960 January 1 to 2030 January 1: ERFA's table of TAI - UTC plus 32.184 s,
//    exact where the table is (leap seconds, and 1960-1972 the early UTC's drift).
//    No leap second has come since 2017 January 1 (the Earth has turned a
//    little faster since), so the last entry is held to 2030: 69.184 s.
// 2. Before 1960 the input is UT and Delta T comes from Espenak and Meeus;
//    over 1950-1960 the model is eased onto the table's first value, so the
//    join has no jump (the two differ by 0.024 s at 1960.0).
// 3. From 2030 on, Delta T grows as Espenak and Meeus's model does from that
//    year, starting from the held table value: continuous, no jump.
// 4. A leap second (23:59:60) has no instant of its own in days from J2000.0:
//    the offset steps at the start of the next UTC day.
double ttMinusUtcSeconds(double utcDays);

// The TT instant of a UTC instant, both in days from J2000.0.
double ttDaysFromUtc(double utcDays);

// The decimal year of an instant in days from J2000.0 (2000.0 at 2000 January 1, 0 h).
double decimalYear(double days);

}  // namespace galilean::modern
