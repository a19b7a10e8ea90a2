// The text form: a heading that says what the table covers, then one line
// per event, to read at the eyepiece; with a site, the lines grouped by
// night.
#include <cmath>
#include <cstdio>
#include <vector>

#include "event_writers.h"
#include "modern_ephemeris/time_scales.h"
#include "table_times.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

// 1582 October 15, 0 h UT: the program's calendar is Julian before it.
constexpr double kReformCenturies = (2299160.5 - constants::kJ2000) / constants::kDaysPerCentury;
// Where the reason an event cannot be seen starts, at the least, counted
// from the event's phrase (66 in the table of date, time and event).
constexpr std::size_t kReasonAfterPhrase = 44;
// The width of the time column and its title ("UT", a zone's abbreviation).
constexpr std::size_t kTimeColumn = 10;
// What a line of the table takes, at the most on average: without and with a site.
constexpr std::size_t kLineBytes = 64;
constexpr std::size_t kSiteLineBytes = 112;

// A line of the table: an event of the almanac or a mutual event (at its
// first contact), at its instant in centuries.
struct Row {
  const AlmanacEvent* event = nullptr;
  const MutualRow* mutual = nullptr;
  double centuries = 0;
};
using Rows = std::vector<Row>;

// Whether the table shows a date before the reform: its start, an event or
// the day the spot was measured.
bool showsJulianDates(const Rows& rows, const TableSpan& span) {
  if (span.from < kReformCenturies) return true;
  if (!rows.empty() && rows.front().centuries < kReformCenturies) return true;
  return span.spot.driftPerDay != 0 && span.spot.measuredCenturies < kReformCenturies;
}

// The zones the rows show, each once, in order: "CET UT+01:00, CEST UT+02:00".
std::vector<ZoneOffset> zonesShown(const Rows& rows, const TableSpan& span) {
  std::vector<ZoneOffset> zones;
  for (const Row& row : rows) {
    if (!span.local) break;
    const ZoneOffset shown = shownTime(row.centuries, span, Calendar::Program).zone;
    bool known = false;
    for (const ZoneOffset& zone : zones)
      known = known || (zone.seconds == shown.seconds && zone.abbreviation == shown.abbreviation);
    if (!known) zones.push_back(shown);
  }
  if (zones.empty()) zones.push_back(shownTime(span.from, span, Calendar::Program).zone);
  return zones;
}

// A length of time in round words: "under a second", "20 seconds", "6
// minutes", "59 hours".
std::string roughDuration(double seconds) {
  char text[48];
  auto counted = [&text](double n, const char* unit) {
    std::snprintf(text, sizeof text, "%.0f %s%s", n, unit, std::round(n) == 1 ? "" : "s");
    return std::string(text);
  };
  if (!(seconds >= 1)) return "under a second";
  if (seconds < 60) return counted(seconds, "second");
  if (seconds < 5400) return counted(seconds / 60, "minute");
  return counted(seconds / 3600, "hour");
}

// The line a modern table carries when its span reaches outside the years
// its times are good to a minute in: how uncertain Delta T alone makes
// them at the start of the span, or at its end when only the end is outside.
std::string extrapolationLine(const TableSpan& span) {
  const double days = constants::kDaysPerCentury;
  const bool startOutside = modern::timesExtrapolated(span.from * days);
  if (!startOutside && !modern::timesExtrapolated(span.to * days)) return "";
  const double seconds = modern::deltaTUncertaintySeconds((startOutside ? span.from : span.to) * days);
  char line[160];
  std::snprintf(line, sizeof line,
                "Times before %.0f or from %.0f on are extrapolations: Delta T alone is uncertain by about %s at the "
                "%s of the span\n",
                modern::kTimesGoodFromYear, modern::kTimesGoodUntilYear, roughDuration(seconds).c_str(),
                startOutside ? "start" : "end");
  return line;
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string heading(const Rows& rows, const std::vector<ZoneOffset>& zones, const TableSpan& span) {
  std::string out;
  const UtcInstant start = utcTime(span.from, Calendar::Program);
  // The modern table counts UTC and says what its instants are; the design
  // theory's heading stays as it has always been.
  const std::string scale = timeScaleName(span);
  std::string times = "times " + scale;
  if (span.local) {
    times = "times in " + zoneName() + ":";
    for (std::size_t i = 0; i < zones.size(); ++i)
      times += (i == 0 ? " " : ", ") + zones[i].abbreviation + " " + scale + offsetText(zones[i].seconds);
  }
  char line[256];
  std::snprintf(line, sizeof line, "Jupiter's moons and Red Spot from %s %02d:%02d %s for %g day%s (",
                dateText(start).c_str(), start.hour, start.minute, scale.c_str(), span.days,
                span.days == 1 ? "" : "s");
  out += line + times + ")\n";
  // With local times the years are those of UT and of the zone's clock.
  const std::string clock = span.local ? "UT or by the clock of " + zoneName() : std::string("UT");
  if (span.cutAtStart) {
    out += "Cut to begin at 0001-01-01 0 h " + clock + (span.local ? ", whichever is later" : "") +
           " (proleptic Gregorian; 0001-01-03 Julian): the tables list the years 1 to 9999\n";
  }
  if (span.cutAtEnd) {
    out += "Cut to end at 9999-12-31 24 h " + clock + (span.local ? ", whichever is earlier" : "") +
           ": the tables list the years 1 to 9999\n";
  }
  if (showsJulianDates(rows, span)) out += "Dates before 1582 October 15 are in the Julian calendar\n";
  if (span.theory == TableTheory::Modern) {
    out += "Modern theory: each time is the moon's centre at the limb or the shadow's edge\n";
    out += extrapolationLine(span);
  }
  std::snprintf(line, sizeof line, "Red Spot at System II longitude %.1f degrees",
                span.spot.longitude * constants::kRadToDeg);
  out += line;
  if (span.spot.driftPerDay != 0) {
    std::snprintf(line, sizeof line, ", drifting %.2f degrees per 30 days from %s",
                  span.spot.driftPerDay * 30 * constants::kRadToDeg,
                  dateText(utcTime(span.spot.measuredCenturies, Calendar::Program)).c_str());
    out += line;
  }
  out += "\n";
  if (!span.haveSite) return out;
  char jupiter[48] = "Jupiter up";
  if (span.lowestAltitudeDegrees != 0)
    std::snprintf(jupiter, sizeof jupiter, "Jupiter above %g degrees", span.lowestAltitudeDegrees);
  std::snprintf(line, sizeof line, "Site %.2f %s, %.2f %s: observable with %s and the Sun %g degrees down\n",
                std::fabs(span.latitudeDegrees), span.latitudeDegrees < 0 ? "S" : "N", std::fabs(span.longitudeDegrees),
                span.longitudeDegrees < 0 ? "W" : "E", jupiter, span.twilightDegrees);
  out += line;
  if (span.observableOnly) out += "Listed: only what can be seen from the site\n";
  out += "Times are of centres: a moon's or its shadow's at the edge of Jupiter's disc or\n"
         "shadow, the Red Spot's on the central meridian\n";
  if (span.mutual) out += "A mutual event stands at its first contact, with its maximum and last contact\n";
  out += span.local ? "Lines grouped by night, noon to noon by the clock of " + zoneName() + "\n"
                    : std::string("Lines grouped by night, noon to noon by the site's mean solar time\n");
  return out;
}

std::string line(const Row& row, bool zoneColumn, std::size_t zoneWidth, const TableSpan& span) {
  const ShownTime time = shownTime(row.centuries, span, Calendar::Program);
  std::string text = dateText(time.clock) + "  " + clockText(time.clock) + "  ";
  if (zoneColumn) text += padded(time.zone.abbreviation, zoneWidth) + "  ";
  if (span.haveSite) {
    text += degreesText(row.mutual ? row.mutual->sky.jupiterAltitude : row.event->sky.jupiterAltitude, "%6.1f") + "   ";
  }
  const std::size_t reasonColumn = text.size() + kReasonAfterPhrase;
  text += row.mutual ? mutualPhrase(row.mutual->event) + mutualDetails(*row.mutual, span) : eventPhrase(*row.event);
  const std::string reason = row.mutual ? mutualHiddenReason(*row.mutual, span) : hiddenReason(*row.event, span);
  if (!reason.empty()) text = padded(text, reasonColumn) + "  not observable: " + reason;
  return text + "\n";
}

}  // namespace

std::string textTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span) {
  Rows rows;
  rows.reserve(almanac.events.size() + mutual.size());
  inTimeOrder(
      almanac, mutual,
      [&](const AlmanacEvent& event) {
        if (listed(event, span)) rows.push_back(Row{&event, nullptr, event.centuries});
      },
      [&](const MutualRow& row) {
        if (listed(row, span)) rows.push_back(Row{nullptr, &row, row.begins});
      });
  const std::vector<ZoneOffset> zones = zonesShown(rows, span);

  std::string out = heading(rows, zones, span) + "\n";
  // A little more than a century's lines take on average (59 bytes, 107 with
  // a site and its nights), so the text is not copied as it grows.
  out.reserve(out.size() + rows.size() * (span.haveSite ? kSiteLineBytes : kLineBytes));
  // One zone is the time column's title; with more, each line names its own.
  const bool zoneColumn = zones.size() > 1;
  std::size_t zoneWidth = 4;
  for (const ZoneOffset& zone : zones) zoneWidth = std::max(zoneWidth, zone.abbreviation.size());
  out += "Date        ";
  out += zoneColumn ? padded("Time", kTimeColumn) + padded("Zone", zoneWidth + 2)
                    : padded(zones.front().abbreviation + " ", kTimeColumn);
  out += span.haveSite ? "Jup alt  Event\n" : "Event\n";

  double night = std::nan("");
  for (const Row& row : rows) {
    if (span.haveSite) {
      const double number = nightNumber(row.centuries, span);
      if (number != night) {
        const Night dates = nightDates(number);
        out += "\nNight of " + dateText(dates.evening) + " to " + dateText(dates.morning) + "\n";
      }
      night = number;
    }
    out += line(row, zoneColumn, zoneWidth, span);
  }
  if (rows.empty()) out += "(no events)\n";
  return out;
}

}  // namespace galilean::events
