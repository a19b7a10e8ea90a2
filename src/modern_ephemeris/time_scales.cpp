#include "modern_ephemeris/time_scales.h"

#include <cmath>

#include "modern_ephemeris/constants.h"
#include "modern_ephemeris/erfa_calls.h"

namespace galilean::modern {

namespace {
// A polynomial's value at u, highest power last in the list.
template <int N>
double polynomial(const double (&c)[N], double u) {
  double sum = 0.0;
  for (int i = N - 1; i >= 0; --i) sum = sum * u + c[i];
  return sum;
}

// One piece of Espenak and Meeus's Delta T: from `from` (a year) on, the
// polynomial in u = (year - origin) / scale.
struct DeltaTPiece {
  double from;
  double origin;
  double scale;
  double c[8];
};

// Espenak and Meeus (2006), the coefficients as published, seconds.
// Before -500 and from 2150 on: the parabola -20 + 32 u^2, u = (year - 1820) / 100.
// 2050-2150: that parabola less 0.5628 (2150 - year), written out as a polynomial in (year - 1820) / 100.
constexpr DeltaTPiece kDeltaTPieces[] = {
    {-1.0e9, 1820.0, 100.0, {-20.0, 0.0, 32.0}},
    {-500.0, 0.0, 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521}},
    {500.0, 1000.0, 100.0, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}},
    {1600.0, 1600.0, 1.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0}},
    {1700.0, 1700.0, 1.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0}},
    {1800.0, 1800.0, 1.0,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1860.0, 1860.0, 1.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0}},
    {1900.0, 1900.0, 1.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}},
    {1920.0, 1920.0, 1.0, {21.20, 0.84493, -0.076100, 0.0020936}},
    {1941.0, 1950.0, 1.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0}},
    {1961.0, 1975.0, 1.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0}},
    {1986.0, 2000.0, 1.0, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2005.0, 2000.0, 1.0, {62.92, 0.32217, 0.005589}},
    // -20 + 32 u^2 - 0.5628 (2150 - y) with y = 1820 + 100 u: -20 - 0.5628 * 330 + 56.28 u + 32 u^2.
    {2050.0, 1820.0, 100.0, {-20.0 - 0.5628 * 330.0, 0.5628 * 100.0, 32.0}},
    {2150.0, 1820.0, 100.0, {-20.0, 0.0, 32.0}},
};

// The table's span: ERFA's TAI - UTC from 1960 January 1; held from its
// last entry (2017 January 1) to 2030 January 1.
constexpr int kTableStartYear = 1960;
constexpr int kHeldUntilYear = 2030;
// Over these years before the table the model is eased onto the table.
constexpr double kEaseYears = 10.0;

double tableTtMinusUtc(const CalendarDate& utc) { return taiMinusUtcSeconds(utc) + kTtMinusTaiSeconds; }

double tableAtYearStart(int year) { return tableTtMinusUtc(CalendarDate{year, 1, 1, 0.0, true}); }

// Days from J2000.0 of January 1, 0 h, of a year (Gregorian, year > 0).
double yearStartDays(int year) {
  const int y = year - 1;
  const long days = 365L * y + y / 4 - y / 100 + y / 400;  // days from 0001-01-01 to the year's January 1
  return double(days - 730119L) - 0.5;                     // 2000-01-01 is day 730119; J2000.0 is at noon
}
}  // namespace

double deltaTEspenakMeeus(double year) {
  const DeltaTPiece* piece = &kDeltaTPieces[0];
  for (const DeltaTPiece& p : kDeltaTPieces)
    if (year >= p.from) piece = &p;
  return polynomial(piece->c, (year - piece->origin) / piece->scale);
}

double decimalYear(double days) { return 2000.0 + (days + 0.5) / kDaysPerYear; }

double ttMinusUtcSeconds(double utcDays) {
  const double year = decimalYear(utcDays);
  const double tableStart = yearStartDays(kTableStartYear);
  if (utcDays < tableStart) {
    double model = deltaTEspenakMeeus(year);
    const double easeFrom = kTableStartYear - kEaseYears;
    if (year > easeFrom) {
      const double gap = tableAtYearStart(kTableStartYear) - deltaTEspenakMeeus(decimalYear(tableStart));
      model += gap * (year - easeFrom) / kEaseYears;
    }
    return model;
  }
  const double heldEnd = yearStartDays(kHeldUntilYear);
  if (utcDays < heldEnd) {
    const CalendarDate date = calendarDate(utcDays);
    return tableTtMinusUtc(date);
  }
  return tableAtYearStart(kHeldUntilYear) + deltaTEspenakMeeus(year) - deltaTEspenakMeeus(decimalYear(heldEnd));
}

double ttDaysFromUtc(double utcDays) { return utcDays + ttMinusUtcSeconds(utcDays) / kSecondsPerDay; }

namespace {
// The uncertainty's points (seconds) and years, as the notes give them.
constexpr double kParabolaUntilYear = 1200.0;
constexpr double kFluctuationsFromYear = 1300.0;
constexpr double kFluctuationsSeconds = 20.0;
constexpr double kTelescopicFromYear = 1600.0;
constexpr double kCenturyPoints[] = {20.0, 5.0, 1.0, 0.1};  // 1600, 1700, 1800, 1900
constexpr double kMeasuredSeconds = 0.1;
constexpr double kLastMeasuredYear = 2025.0;

double morrisonStephenson(double year) {
  const double u = (year - 1820.0) / 100.0;
  return 0.8 * u * u;
}
}  // namespace

double deltaTUncertaintySeconds(double utcDays) {
  const double year = decimalYear(utcDays);
  if (std::isnan(year)) return year;
  if (year < kParabolaUntilYear) return morrisonStephenson(year);
  if (year < kFluctuationsFromYear) {
    const double part = (year - kParabolaUntilYear) / (kFluctuationsFromYear - kParabolaUntilYear);
    const double atParabolaEnd = morrisonStephenson(kParabolaUntilYear);
    return atParabolaEnd + part * (kFluctuationsSeconds - atParabolaEnd);
  }
  if (year < kTelescopicFromYear) return kFluctuationsSeconds;
  if (year < 1900.0) {
    // Between the century's points, by the same factor each year.
    const double centuries = (year - kTelescopicFromYear) / 100.0;
    const int whole = static_cast<int>(centuries);
    const double a = kCenturyPoints[whole];
    const double b = kCenturyPoints[whole + 1];
    return a * std::pow(b / a, centuries - whole);
  }
  if (utcDays < yearStartDays(kTableStartYear)) return kMeasuredSeconds;
  if (year < kLastMeasuredYear) return 0.0;
  return deltaTEspenakMeeus(year) - deltaTEspenakMeeus(kLastMeasuredYear);
}

bool timesExtrapolated(double utcDays) {
  return !(utcDays >= yearStartDays(int(kTimesGoodFromYear)) && utcDays < yearStartDays(int(kTimesGoodUntilYear)));
}

}  // namespace galilean::modern
