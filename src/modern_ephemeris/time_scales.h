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

// The years in which the modern theory's times are good to a minute: before
// 1800 and from 2070 on they are extrapolations.
// Notes:
// 1. 1800: the moons' L1.2 series was fitted to observations of 1891 to
//    2007 (Lainey, Duriez and Vienne 2006), ERFA's Earth (eraEpv00) was
//    compared with JPL's DE405 over 1900-2100 and its errors are about
//    double that size by 1800 and 2200 (ERFA's note: tens of km, seconds of
//    the moons' motion); and Delta T is known to a second by 1800
//    (deltaTUncertaintySeconds). A century before the moons' observations
//    is as far as their fitted motions are taken to hold.
// 2. 2070: Delta T's forecast is uncertain by a minute by then
//    (deltaTUncertaintySeconds), and every time of the table with it.
inline constexpr double kTimesGoodFromYear = 1800.0;
inline constexpr double kTimesGoodUntilYear = 2070.0;

// Whether the modern theory's times at a UTC instant (days from J2000.0)
// lie outside those years (from 1800 January 1, 0 h, to 2070 January 1, 0 h).
bool timesExtrapolated(double utcDays);

// deltaTUncertaintySeconds: the size of Delta T's uncertainty at a UTC
// instant (days from J2000.0), in seconds: how far the instants of the
// modern table may be off for the Earth's rotation alone.
// Notes:
// 1. Before 1200: Morrison and Stephenson's (2004) standard error of their
//    record, 0.8 u^2 s with u = (year - 1820) / 100 (265 s at the year 0,
//    54 s at 1000), which they give for 1000 BC to 1200 AD, and which is
//    taken to hold before that too.
// 2. 1300 to 1600: 20 s, the decade fluctuations of the Earth's rotation;
//    between 1200 and 1300 the two are joined by a straight line.
// 3. 1600 to 1900: from the 20 s of 1600 to Stephenson and Houlden's (1986)
//    5 s at 1700, 1 s at 1800 and 0.1 s at 1900, by the same factor each
//    year between two of them; 0.1 s until 1960, when the table of leap
//    seconds begins.
//    (Points 1 to 3 as Espenak and Meeus quote them with their Delta T
//    polynomials, "Uncertainty in Delta T", NASA.)
// 4. 1960 to 2025 the instants are UTC and TT - UTC is exact: 0.
// 5. After 2025 Delta T is a forecast, and the Earth's rotation has not
//    kept to forecasts: Espenak and Meeus's polynomial of 2006 stood 2 s
//    above the measured value by 2020, and since 2017 Delta T has hardly
//    grown at all. The forecast is taken to be uncertain by as much as it
//    makes Delta T grow from 2025 (deltaTEspenakMeeus): 3 s by 2030, 19 s
//    by 2050, a minute by 2070, 2 minutes by 2100, 6 by 2200, 59 hours by
//    9998, where TT - UTC comes out at 59 hours.
double deltaTUncertaintySeconds(double utcDays);

}  // namespace galilean::modern
