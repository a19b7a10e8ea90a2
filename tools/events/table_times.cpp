#include "table_times.h"

#include <cmath>

#include "state/constants.h"

namespace galilean::events {

namespace {

inline constexpr double kSecondsPerDay = 86400;
inline constexpr double kSecondsPerDegree = 240;  // of mean solar time: 4 minutes a degree of longitude
inline constexpr double kNoon = 43200;            // seconds

}  // namespace

const char* timeScaleName(const TableSpan& span) { return span.theory == TableTheory::Modern ? "UTC" : "UT"; }

ShownTime shownTime(double centuries, const TableSpan& span, Calendar calendar) {
  const double seconds = wholeSeconds(centuries);
  ShownTime shown;
  shown.zone = span.local ? zoneOffsetAt(seconds) : ZoneOffset{0, timeScaleName(span)};
  shown.clock = instantAt(seconds + shown.zone.seconds, calendar);
  return shown;
}

std::string isoShownText(double centuries, const TableSpan& span) {
  const double seconds = wholeSeconds(centuries);
  if (!span.local) return isoText(instantAt(seconds, Calendar::ProlepticGregorian));
  const int offset = isoOffsetSeconds(zoneOffsetAt(seconds).seconds);
  const UtcInstant clock = instantAt(seconds + offset, Calendar::ProlepticGregorian);
  return dateText(clock) + "T" + clockText(clock) + offsetText(offset);
}

double nightNumber(double centuries, const TableSpan& span) {
  const double seconds = wholeSeconds(centuries);
  double offset = 0;
  if (span.local) {
    offset = zoneOffsetAt(seconds).seconds;
  } else {
    // Brings an east longitude above 180 to its western value: 350 becomes -10, which is 2400
    // seconds behind UT.
    const double east = span.longitudeDegrees > 180 ? span.longitudeDegrees - 360 : span.longitudeDegrees;
    offset = std::round(east * kSecondsPerDegree);
  }
  // Taking off half a day makes the number change at noon. Without an offset, 72000 seconds (20 h)
  // gives night 0 and 36000 seconds (10 h) gives night -1; floor, unlike truncation, keeps that
  // morning with the evening before.
  return std::floor((seconds + offset - kNoon) / kSecondsPerDay);
}

Night nightDates(double number) {
  const double evening = number * kSecondsPerDay;
  return Night{instantAt(evening, Calendar::Program), instantAt(evening + kSecondsPerDay, Calendar::Program)};
}

}  // namespace galilean::events
