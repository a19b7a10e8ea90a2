#include <cmath>
#include <cstdio>

#include "event_writers.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

std::string degrees(double radians, const char* pattern) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, radians * constants::kRadToDeg);
  return buffer;
}
}  // namespace

const char* bodyName(Body body) {
  static constexpr const char* kNames[5] = {"Io", "Europa", "Ganymede", "Callisto", "Red Spot"};
  return kNames[toIndex(body)];
}

const char* eventWord(Kind kind) {
  static constexpr const char* kWords[5] = {"occultation", "transit", "eclipse", "shadow transit", "central meridian"};
  return kWords[toIndex(kind)];
}

const char* edgeWord(Edge edge) {
  static constexpr const char* kWords[3] = {"begins", "ends", "crosses"};
  return kWords[static_cast<int>(edge)];
}

std::string eventPhrase(const AlmanacEvent& event) {
  static constexpr const char* kPhrases[4][2] = {
      {"disappears behind Jupiter", "reappears from behind Jupiter"},
      {"transit begins", "transit ends"},
      {"disappears into eclipse", "reappears from eclipse"},
      {"shadow transit begins", "shadow transit ends"},
  };
  if (event.body == Body::RedSpot) return "Red Spot on the central meridian";
  return std::string(bodyName(event.body)) + " " + kPhrases[toIndex(event.kind)][event.edge == Edge::Ends ? 1 : 0];
}

std::string hiddenReason(const AlmanacEvent& event, bool haveSite) {
  if (event.visibility == Visibility::BehindDisc) return std::string(bodyName(event.body)) + " behind Jupiter";
  if (event.visibility == Visibility::InShadow) return std::string(bodyName(event.body)) + " in eclipse";
  if (haveSite && !(event.sky.jupiterAltitude > 0)) return "Jupiter below the horizon";
  if (haveSite && !(event.sky.sunAltitude <= kDarkSunAltitude)) return "daylight";
  return "";
}

std::string textTable(const Almanac& almanac, const TableSpan& span) {
  std::string out;
  const UtcInstant start = utcTime(span.from);
  char line[256];
  std::snprintf(line, sizeof line, "Jupiter's moons and Red Spot from %s %02d:%02d UT for %g day%s (times UT)\n",
                dateText(start).c_str(), start.hour, start.minute, span.days, span.days == 1 ? "" : "s");
  out += line;
  std::snprintf(line, sizeof line, "Red Spot at System II longitude %.1f degrees", span.spot.longitude * constants::kRadToDeg);
  out += line;
  if (span.spot.driftPerDay != 0) {
    std::snprintf(line, sizeof line, ", drifting %.2f degrees per 30 days from %s", span.spot.driftPerDay * 30 * constants::kRadToDeg,
                  dateText(utcTime(span.spot.measuredCenturies)).c_str());
    out += line;
  }
  out += "\n";
  if (span.haveSite) {
    std::snprintf(line, sizeof line,
                  "Site %.2f %s, %.2f %s: observable with Jupiter up and the Sun 6 degrees down\n",
                  std::fabs(span.latitudeDegrees), span.latitudeDegrees < 0 ? "S" : "N",
                  std::fabs(span.longitudeDegrees), span.longitudeDegrees < 0 ? "W" : "E");
    out += line;
  }
  out += "\n";
  out += span.haveSite ? "Date        UT        Jup alt  Event\n" : "Date        UT        Event\n";
  for (const AlmanacEvent& event : almanac.events) {
    const UtcInstant t = utcTime(event.centuries);
    std::string row = dateText(t) + "  " + clockText(t) + "  ";
    if (span.haveSite) row += degrees(event.sky.jupiterAltitude, "%6.1f") + "   ";
    row += eventPhrase(event);
    const std::string reason = hiddenReason(event, span.haveSite);
    if (!reason.empty()) {
      if (row.size() < 66) row.append(66 - row.size(), ' ');
      row += "  not observable: " + reason;
    }
    out += row + "\n";
  }
  if (almanac.events.empty()) out += "(no events)\n";
  return out;
}

std::string csvTable(const Almanac& almanac, const TableSpan& span) {
  std::string out = span.haveSite ? "utc,body,event,edge,observable,altitude\n" : "utc,body,event,edge,observable\n";
  for (const AlmanacEvent& event : almanac.events) {
    out += isoText(utcTime(event.centuries)) + "," + bodyName(event.body) + "," + eventWord(event.kind) + "," +
           edgeWord(event.edge) + "," + (event.observable ? "yes" : "no");
    if (span.haveSite) {
      out += ',';
      out += degrees(event.sky.jupiterAltitude, "%.1f");
    }
    out += "\n";
  }
  return out;
}

}  // namespace galilean::events
