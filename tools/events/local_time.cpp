/*
 * Asks the C library for the zone's offset at an instant, finds a name for the zone, and writes
 * offsets as text. The three functions do not call each other; the seconds that zoneOffsetAt
 * returns are in the form offsetText takes.
 */
#include "local_time.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "console/message_text.h"

namespace galilean::events {

namespace {

inline constexpr double kUnixSecondsAt2000 = 946684800;  // 2000 January 1, 0 h UT
inline constexpr double kLongestOffset = 86400;          // no zone is a day off UT

}  // namespace

ZoneOffset zoneOffsetAt(double seconds) {
  // The zone is read once; localtime_r need not read it itself.
  static const bool zoneRead = [] {
    tzset();
    return true;
  }();
  (void)zoneRead;
  const double unixSeconds = seconds + kUnixSecondsAt2000;
  std::tm parts{};
  // This must precede the cast, which is undefined for a value time_t cannot hold; a NaN fails the
  // comparison and gives UT as well.
  if (!(std::fabs(unixSeconds) < 1e15)) return ZoneOffset{0, "UT"};
  const auto instant = static_cast<std::time_t>(unixSeconds);
  if (localtime_r(&instant, &parts) == nullptr || !(std::fabs(static_cast<double>(parts.tm_gmtoff)) < kLongestOffset))
    return ZoneOffset{0, "UT"};
  return ZoneOffset{static_cast<int>(parts.tm_gmtoff), parts.tm_zone != nullptr ? parts.tm_zone : ""};
}

std::string zoneName() {
  // An empty TZ counts as unset here and falls through to the link.
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') return printable(*tz == ':' ? tz + 1 : tz);
  char target[512];
  // readlink adds no terminator, so the length bounds the view; it returns -1 when the path is not
  // a link.
  const ssize_t length = ::readlink("/etc/localtime", target, sizeof target - 1);
  if (length > 0) {
    const std::string_view path(target, static_cast<std::size_t>(length));
    constexpr std::string_view kZones = "zoneinfo/";
    const std::size_t at = path.rfind(kZones);
    if (at != std::string_view::npos && at + kZones.size() < path.size()) {
      return printable(path.substr(at + kZones.size()));
    }
  }
  return "the computer's time zone";
}

std::string offsetText(int seconds) {
  // The sign is kept apart because -1800 / 3600 is 0 and would lose it; the result is "-00:30".
  const char sign = seconds < 0 ? '-' : '+';
  const int magnitude = std::abs(seconds);
  char text[16];
  // 3208 leaves 28 and gives "+00:53:28"; 3600 leaves 0 and gives "+01:00".
  if (magnitude % 60 != 0) {
    std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", sign, magnitude / 3600, magnitude / 60 % 60, magnitude % 60);
  } else {
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, magnitude / 3600, magnitude / 60 % 60);
  }
  return text;
}

}  // namespace galilean::events
