#include "calendar/iso_instant.h"

#include <cmath>

#include "calendar/proleptic_gregorian.h"
#include "state/constants.h"

namespace galilean {

namespace {

// Reads exactly `count` digits at the front of `text` into value, taking them off.
bool digits(std::string_view& text, std::size_t count, int& value) {
  if (text.size() < count) return false;
  int v = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  text.remove_prefix(count);
  return true;
}

// The days of a month of the proleptic Gregorian calendar.
int gregorianMonthDays(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// The offset from UTC in minutes: Z, or +HH:MM, +HHMM, +HH (and with -).
bool offsetMinutes(std::string_view text, int& minutes) {
  if (text == "Z" || text == "z") {
    minutes = 0;
    return true;
  }
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const int sign = text.front() == '-' ? -1 : 1;
  text.remove_prefix(1);
  int hours = 0, mins = 0;
  if (!digits(text, 2, hours)) return false;
  if (!text.empty()) {
    take(text, ':');
    if (!digits(text, 2, mins) || !text.empty()) return false;
  }
  if (hours > 23 || mins > 59) return false;
  minutes = sign * (hours * 60 + mins);
  return true;
}

}  // namespace

std::optional<double> parseIsoInstant(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!digits(text, 4, year) || !take(text, '-') || !digits(text, 2, month) || !take(text, '-') ||
      !digits(text, 2, day)) {
    return std::nullopt;
  }
  if (text.empty() || (text.front() != 'T' && text.front() != 't' && text.front() != ' ')) return std::nullopt;
  text.remove_prefix(1);
  if (!digits(text, 2, hour) || !take(text, ':') || !digits(text, 2, minute)) return std::nullopt;
  double fraction = 0;
  if (take(text, ':')) {
    if (!digits(text, 2, second)) return std::nullopt;
    if (take(text, '.') || take(text, ',')) {
      double scale = 0.1;
      std::size_t count = 0;
      while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        fraction += (text.front() - '0') * scale;
        scale /= 10;
        text.remove_prefix(1);
        ++count;
      }
      if (count == 0) return std::nullopt;
    }
  }
  int offset = 0;
  if (!offsetMinutes(text, offset)) return std::nullopt;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > gregorianMonthDays(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  // Days from J2000.0: the date's whole days first, so that the seconds keep
  // their microseconds (a Julian Day near 2.5 million keeps only about 40).
  const double secondsOfDay = ((hour * 60.0 + minute) - offset) * 60.0 + second + fraction;
  const double days = (gregorianJulianDay(year, month, day) - constants::kJ2000) + secondsOfDay / 86400.0;
  // The instant in UTC must itself lie within the years 1 to 9999.
  constexpr double kFirstDay = 1721425.5 - constants::kJ2000;  // 0001-01-01, 0 h
  constexpr double kEndDay = 5373484.5 - constants::kJ2000;    // 10000-01-01, 0 h
  if (!(days >= kFirstDay && days < kEndDay)) return std::nullopt;
  return days / constants::kDaysPerCentury;
}

}  // namespace galilean
