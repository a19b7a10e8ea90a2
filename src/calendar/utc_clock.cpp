// The computer's clock in Universal Time, or a fixed instant standing in
// for it.
#include "calendar/utc_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "calendar/julian_day.h"
#include "state/constants.h"

namespace galilean {
namespace {

struct FixedClock {
  bool fixed = false;
  UtcInstant instant;
  double advancedSeconds = 0;  // how far time has been moved on since it was fixed
};

FixedClock fixedClock;

// Digits only, at most maxDigits of them, as a whole number; false otherwise.
bool readWhole(std::string_view text, std::size_t maxDigits, int& value) {
  // The length limit also keeps the sum below within an int: the callers here allow at most 4
  // digits, so 9999.
  if (text.empty() || text.size() > maxDigits) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}

// The next comma-separated field of text, taken off its front.
std::string_view nextField(std::string_view& text) {
  const std::size_t comma = text.find(',');
  const std::string_view field = text.substr(0, comma);
  // After the last field the text becomes empty, so a further call yields an empty field, which
  // readWhole refuses.
  text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  return field;
}

}  // namespace

UtcInstant currentUtc() {
  // A fixed instant does not advance: repeated calls give the same time until it is replaced or
  // released.
  if (fixedClock.fixed) return fixedClock.instant;
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // Milliseconds within the second, cut rather than rounded to hundredths: 567 ms gives 56.
  const auto centis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  UtcInstant instant;
  instant.month = parts.tm_mon + 1;
  instant.day = parts.tm_mday;
  instant.year = parts.tm_year + 1900;
  instant.hour = parts.tm_hour;
  instant.minute = parts.tm_min;
  instant.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second stays in its minute
  instant.hundredths = static_cast<int>(centis < 0 ? 0 : centis);
  return instant;
}

void fixUtc(const UtcInstant& instant) { fixedClock = FixedClock{true, instant, 0}; }

void releaseUtc() { fixedClock = FixedClock{}; }

// The computer's clock: the seconds of the Unix epoch (1970 January 1, 0 h
// UTC, JD 2440587.5, leap seconds not counted), as centuries from J2000.0.
double clockCenturies() {
  if (fixedClock.fixed) {
    const UtcInstant& i = fixedClock.instant;
    const double clock = std::atof(clockNumberText(i).c_str());
    return calendarToJulian(i.month, i.day, i.year, clock).startCenturies +
           fixedClock.advancedSeconds / constants::kSecondsPerCentury;
  }
  using namespace std::chrono;
  const double unixSeconds = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
  constexpr double kUnixEpochJulianDay = 2440587.5;
  const double days = unixSeconds / 86400.0 + (kUnixEpochJulianDay - constants::kJ2000);
  return days / constants::kDaysPerCentury;
}

void advanceFixedClock(double seconds) {
  if (fixedClock.fixed) fixedClock.advancedSeconds += seconds;
}

bool parseUtcInstant(std::string_view text, UtcInstant& instant) {
  // Filled separately so that a refusal halfway leaves the caller's instant untouched.
  UtcInstant parsed;
  const std::string_view month = nextField(text);
  const std::string_view day = nextField(text);
  const std::string_view year = nextField(text);
  const std::string_view time = nextField(text);
  if (!text.empty()) return false;  // a fifth field
  const std::size_t point = time.find('.');
  const std::string_view hours = time.substr(0, point);
  const std::string_view rest = point == std::string_view::npos ? std::string_view() : time.substr(point + 1);
  // Exactly 4 or 6 digits here keep the substr positions below within the text.
  if (point == std::string_view::npos || (rest.size() != 4 && rest.size() != 6)) return false;
  if (!readWhole(month, 2, parsed.month) || !readWhole(day, 2, parsed.day) || !readWhole(year, 4, parsed.year) ||
      !readWhole(hours, 2, parsed.hour) || !readWhole(rest.substr(0, 2), 2, parsed.minute) ||
      !readWhole(rest.substr(2, 2), 2, parsed.second)) {
    return false;
  }
  // With only 4 digits the hundredths keep their default 0.
  if (rest.size() == 6 && !readWhole(rest.substr(4, 2), 2, parsed.hundredths)) return false;
  if (parsed.month < 1 || parsed.month > 12 || parsed.day < 1 || parsed.day > 31 || parsed.year < 1 ||
      parsed.hour > 23 || parsed.minute > 59 || parsed.second > 59) {
    return false;
  }
  instant = parsed;
  return true;
}

std::string clockNumberText(const UtcInstant& instant) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d%02d%02d", instant.hour, instant.minute, instant.second,
                instant.hundredths);
  return text;
}

}  // namespace galilean
