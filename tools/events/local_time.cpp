#include "local_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string_view>

#include "text/message_text.h"
#include "field_texts.h"

namespace galilean::events {

namespace {

inline constexpr double kUnixSecondsAt2000 = 946684800;  // 2000 January 1, 0 h UT
// No offset reaches 25 hours: a POSIX rule's hours stop at 24 (with minutes
// and seconds, 24:59:59), and the zone database's widest is 15:56:08.
inline constexpr double kLongestOffset = 25 * 3600;
inline constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";
inline constexpr const char* kSystemZone = "/etc/localtime";
// A zone file is a few kilobytes; anything much longer is not one.
inline constexpr std::size_t kLongestZoneFile = 1 << 20;

// ---- POSIX rules ----

struct RuleReader {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at == text.size(); }
  bool sees(char c) const { return at < text.size() && text[at] == c; }
  bool take(char c) {
    if (!sees(c)) return false;
    ++at;
    return true;
  }
  static bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  // A number of 1 to `digits` digits, at most `highest`.
  bool number(int digits, int lowest, int highest) {
    int value = 0;
    int count = 0;
    while (count < digits && at < text.size() && isDigit(text[at])) {
      value = value * 10 + (text[at] - '0');
      ++at;
      ++count;
    }
    return count > 0 && value >= lowest && value <= highest;
  }
  // A zone's name: three or more letters, or <...> of three or more letters, digits, "+" and "-".
  bool name() {
    int count = 0;
    if (take('<')) {
      while (at < text.size() && (isLetter(text[at]) || isDigit(text[at]) || text[at] == '+' || text[at] == '-')) {
        ++at;
        ++count;
      }
      return count >= 3 && take('>');
    }
    while (at < text.size() && isLetter(text[at])) {
      ++at;
      ++count;
    }
    return count >= 3;
  }
  // [+-]hh[:mm[:ss]], the hours of up to `hourDigits` digits and at most `highestHour`.
  bool offset(int hourDigits, int highestHour) {
    if (!take('+')) take('-');
    if (!number(hourDigits, 0, highestHour)) return false;
    for (int part = 0; part < 2 && take(':'); ++part)
      if (!number(2, 0, 59)) return false;
    return true;
  }
  // Jn, n or Mm.w.d, then optionally /time.
  bool change() {
    bool ok = false;
    if (take('J')) {
      ok = number(3, 1, 365);
    } else if (take('M')) {
      ok = number(2, 1, 12) && take('.') && number(1, 1, 5) && take('.') && number(1, 0, 6);
    } else {
      ok = number(3, 0, 365);
    }
    if (ok && take('/')) ok = offset(3, 167);
    return ok;
  }
};

// ---- zone files ----

std::uint32_t bigEndian(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// Whether `data` holds a TZif header at `at` whose counts it holds the data
// of, with times of `timeBytes`; `end` gets where that data ends.
bool tzifBlock(std::string_view data, std::size_t at, std::size_t timeBytes, std::size_t& end) {
  constexpr std::size_t kHeader = 44;
  if (data.size() < at + kHeader || data.substr(at, 4) != "TZif") return false;
  const auto* counts = reinterpret_cast<const unsigned char*>(data.data() + at + 20);
  const std::uint64_t isUt = bigEndian(counts);
  const std::uint64_t isStd = bigEndian(counts + 4);
  const std::uint64_t leaps = bigEndian(counts + 8);
  const std::uint64_t times = bigEndian(counts + 12);
  const std::uint64_t types = bigEndian(counts + 16);
  const std::uint64_t chars = bigEndian(counts + 20);
  if (types == 0 || chars == 0 || (isUt != 0 && isUt != types) || (isStd != 0 && isStd != types)) return false;
  const std::uint64_t length =
      times * (timeBytes + 1) + types * 6 + chars + leaps * (timeBytes + 4) + isStd + isUt;
  if (length > data.size() - at - kHeader) return false;
  end = at + kHeader + std::size_t(length);
  return true;
}

// Why the zone file at `path` cannot be read, nothing when it is one.
std::optional<std::string> zoneFileRefusal(const std::string& path) {
  // Not blocking on a pipe, and not reading a device without end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat status {};
  std::string data;
  std::optional<std::string> problem;
  if (::fstat(fd, &status) != 0) {
    problem = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    problem = std::strerror(EISDIR);
  } else if (!S_ISREG(status.st_mode) || std::size_t(status.st_size) > kLongestZoneFile) {
    problem = "not a zone file";
  } else {
    data.resize(std::size_t(status.st_size));
    std::size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += std::size_t(n);
    }
    if (got < data.size()) problem = "not a zone file";
  }
  ::close(fd);
  if (problem) return problem;
  std::size_t end = 0;
  bool ok = tzifBlock(data, 0, 4, end);
  // From version 2 on, a second block with 64-bit times follows the first.
  if (ok && data[4] != '\0') ok = tzifBlock(data, end, 8, end);
  if (!ok) return std::string("not a zone file");
  return std::nullopt;
}

std::string zoneDirectory() {
  const char* directory = std::getenv("TZDIR");
  return directory != nullptr && *directory != '\0' ? directory : kZoneDirectory;
}

std::string zonePath(std::string_view name) {
  if (name.starts_with('/')) return std::string(name);
  return zoneDirectory() + "/" + std::string(name);
}

}  // namespace

bool isPosixZoneRule(std::string_view rule) {
  RuleReader r{rule};
  if (!r.name() || !r.offset(2, 24)) return false;
  if (r.done()) return true;
  if (!r.name()) return false;
  if (!r.sees(',') && !r.done() && !r.offset(2, 24)) return false;
  if (r.done()) return true;
  return r.take(',') && r.change() && r.take(',') && r.change() && r.done();
}

std::optional<std::string> zoneRefusal() {
  // Put together piece by piece (GCC 12 at -O3 mistakes "..." + text for an overlapping copy).
  std::string said;
  auto sentence = [&said](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) said += piece;
    return std::optional<std::string>(said);
  };
  const char* tz = std::getenv("TZ");
  if (tz == nullptr) {
    struct stat link {};
    if (::lstat(kSystemZone, &link) != 0 && errno == ENOENT) return std::nullopt;  // no zone set: UTC
    const std::optional<std::string> problem = zoneFileRefusal(kSystemZone);
    if (!problem) return std::nullopt;
    return sentence({"the computer's time zone (", kSystemZone, ", ", zoneName(), ") cannot be read: ", *problem,
                     "; name one with TZ"});
  }
  const std::string_view value = tz;
  if (value.empty() || value == ":") return std::nullopt;  // UTC
  const std::string quoted = inQuotes(value);
  if (value.starts_with(':')) {
    const std::string path = zonePath(value.substr(1));
    const std::optional<std::string> problem = zoneFileRefusal(path);
    if (!problem) return std::nullopt;
    return sentence({"the time zone ", quoted, " (TZ) cannot be read from ", printable(path), ": ", *problem});
  }
  const std::string path = zonePath(value);
  const std::optional<std::string> problem = zoneFileRefusal(path);
  // UTC by its names also where no zone database is installed: the C
  // library then takes a name without an offset as UTC under that name.
  if (!problem || isPosixZoneRule(value) || value == "UTC" || value == "GMT" || value == "UT") return std::nullopt;
  return sentence({"the time zone ", quoted, " (TZ) is no zone of the zone database (", printable(path), ": ",
                   *problem, ") and no POSIX rule such as CET-1CEST,M3.5.0,M10.5.0/3 (offsets up to 24 hours)"});
}

ZoneOffset zoneOffsetAt(double seconds) {
  // The zone is read once; localtime_r need not read it itself.
  static const bool zoneRead = [] {
    tzset();
    return true;
  }();
  (void)zoneRead;
  const double unixSeconds = seconds + kUnixSecondsAt2000;
  std::tm parts{};
  if (!(std::fabs(unixSeconds) < 1e15)) return ZoneOffset{0, "UT"};
  const auto instant = static_cast<std::time_t>(unixSeconds);
  if (localtime_r(&instant, &parts) == nullptr || !(std::fabs(static_cast<double>(parts.tm_gmtoff)) < kLongestOffset))
    return ZoneOffset{0, "UT"};
  return ZoneOffset{static_cast<int>(parts.tm_gmtoff), parts.tm_zone != nullptr ? printable(parts.tm_zone, 16) : ""};
}

std::string zoneName() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr) {
    if (*tz == '\0' || (tz[0] == ':' && tz[1] == '\0')) return "UTC";
    return printable(*tz == ':' ? tz + 1 : tz);
  }
  char target[512];
  const ssize_t length = ::readlink(kSystemZone, target, sizeof target - 1);
  if (length > 0) {
    const std::string_view path(target, static_cast<std::size_t>(length));
    constexpr std::string_view kZones = "zoneinfo/";
    const std::size_t at = path.rfind(kZones);
    if (at != std::string_view::npos && at + kZones.size() < path.size()) {
      return printable(path.substr(at + kZones.size()));
    }
  }
  struct stat link {};
  if (::lstat(kSystemZone, &link) != 0 && errno == ENOENT) return "UTC";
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

int isoOffsetSeconds(int seconds) { return static_cast<int>(std::lround(seconds / 60.0)) * 60; }

}  // namespace galilean::events
