#include "table_span.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "local_time.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

// With J2000.0 at Julian Day 2451545 and 36525 days a century, Julian Day 1721425.5 gives about
// -19.98958.
constexpr double centuriesOf(double julianDay) {
  return (julianDay - constants::kJ2000) / constants::kDaysPerCentury;
}

constexpr double kFirstListed = centuriesOf(kFirstListedJulianDay);
constexpr double kEndListed = centuriesOf(kEndListedJulianDay);
constexpr double kMicrodaysPerDay = 1e6;
constexpr double kLastListedSecond = centuriesOf(kEndListedJulianDay - 1.0 / 86400);  // 9999-12-31 23:59:59

}  // namespace

bool listable(double centuries, bool local) {
  const double seconds = wholeSeconds(centuries);
  auto within = [](double shown) { return shown >= wholeSeconds(kFirstListed) && shown < wholeSeconds(kEndListed); };
  if (!within(seconds) || !local) return within(seconds);
  const int offset = zoneOffsetAt(seconds).seconds;
  return within(seconds + offset) && within(seconds + isoOffsetSeconds(offset));
}

namespace {

// The UT instant (centuries) where the local clock reads `bound` (the
// first listed instant, or the end of the last day), from the zone's
// offset there; of its two clocks (listable), the one that reaches the bound
// first from inside the years (`first`: the first instant listed).
double localBound(double bound, bool first) {
  const double boundSeconds = wholeSeconds(bound);
  double seconds = boundSeconds;
  for (int pass = 0; pass < 2; ++pass) {  // the offset at the bound's own instant
    const int offset = zoneOffsetAt(seconds).seconds;
    const int iso = isoOffsetSeconds(offset);
    seconds = boundSeconds - (first ? std::min(offset, iso) : std::max(offset, iso));
  }
  return bound + (seconds - boundSeconds) / (constants::kDaysPerCentury * 86400);
}

}  // namespace

Parsed<TableSpan> planSpan(const EventsOptions& options, const RedSpot& spot, double now) {
  if (options.fromNow && !listable(now)) {
    return refused("the computer's clock reads " + isoText(utcTime(now, Calendar::ProlepticGregorian)) +
                   ", outside the years 1 to 9999: give the start with --from");
  }
  const double asked = options.fromNow ? now : options.fromCenturies;
  const double askedEnd = asked + options.days / constants::kDaysPerCentury;
  TableSpan span;
  // With local times, the years of both clocks (UTC stays in iCalendar).
  span.from = std::max({asked, kFirstListed, options.local ? localBound(kFirstListed, true) : kFirstListed});
  span.to = std::min({askedEnd, kEndListed, options.local ? localBound(kEndListed, false) : kEndListed});
  if (!(span.to > span.from)) {
    return refused("the span ends before 0001-01-01 0 h UT (January 3 of year 1 in the Julian calendar), where the "
                   "years the tables list begin");
  }
  span.cutAtStart = span.from != asked;
  span.cutAtEnd = span.to != askedEnd;
  // A cut span's days, to the microday, so that a whole day reads as one.
  span.days = span.cutAtStart || span.cutAtEnd
                  ? std::round((span.to - span.from) * constants::kDaysPerCentury * kMicrodaysPerDay) / kMicrodaysPerDay
                  : options.days;
  span.spot = spot;
  span.haveSite = options.haveSite;
  span.site.latitude = options.latitudeDegrees * constants::kDegToRad;
  span.site.eastLongitude = options.longitudeDegrees * constants::kDegToRad;
  span.site.lowestJupiterAltitude = options.lowestAltitudeDegrees / 180 * std::numbers::pi;
  span.site.highestSunAltitude = sunAltitudeOfDepression(options.twilightDegrees);
  span.latitudeDegrees = options.latitudeDegrees;
  span.longitudeDegrees = options.longitudeDegrees;
  span.lowestAltitudeDegrees = options.lowestAltitudeDegrees;
  span.twilightDegrees = options.twilightDegrees;
  span.observableOnly = options.observableOnly;
  span.local = options.local;
  span.mutual = options.mutual;
  span.theory = options.theory;
  span.stampCenturies = std::clamp(now, kFirstListed, kLastListedSecond);
  return accepted(span);
}

AlmanacRequest almanacRequest(const EventsOptions& options, const TableSpan& span) {
  AlmanacRequest request;
  request.from = span.from;
  request.to = span.to;
  request.moons = options.moons;
  request.kinds = options.kinds;
  request.spot = span.spot;
  request.haveSite = span.haveSite;
  request.site = span.site;
  return request;
}

void keepListable(Almanac& almanac, bool local) {
  auto outside = [local](double begins, double ends) { return !listable(begins, local) || !listable(ends, local); };
  std::erase_if(almanac.events, [&](const AlmanacEvent& event) { return outside(event.begins, event.ends); });
  std::erase_if(almanac.intervals,
                [&](const PhenomenonInterval& interval) { return outside(interval.begins, interval.ends); });
  std::erase_if(almanac.spotTransits, [&](double t) { return outside(t, t); });
}

}  // namespace galilean::events
