// The words of the tables: the bodies, kinds and edges, an event in plain
// words, and why it cannot be seen.
#include <cstdio>

#include "event_writers.h"

namespace galilean::events {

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
  // Must come before the lookup: the spot's central meridian kind has index 4, one past the four
  // rows of kPhrases.
  if (event.body == Body::RedSpot) return "Red Spot on the central meridian";
  return std::string(bodyName(event.body)) + " " + kPhrases[toIndex(event.kind)][event.edge == Edge::Ends ? 1 : 0];
}

std::string hiddenReason(const AlmanacEvent& event, const TableSpan& span) {
  if (event.visibility == Visibility::BehindDisc) return std::string(bodyName(event.body)) + " behind Jupiter";
  if (event.visibility == Visibility::InShadow) return std::string(bodyName(event.body)) + " in eclipse";
  if (!span.haveSite) return "";
  // The almanac's own tests (siteSky), in the same order.
  if (!(event.sky.jupiterAltitude > span.site.lowestJupiterAltitude)) {
    // With a lowest altitude of 20 degrees, Jupiter at 12 gives "Jupiter below 20 degrees", at -3
    // the horizon.
    if (!(event.sky.jupiterAltitude > 0)) return "Jupiter below the horizon";
    char text[64];
    std::snprintf(text, sizeof text, "Jupiter below %g degrees", span.lowestAltitudeDegrees);
    return text;
  }
  if (!(event.sky.sunAltitude <= span.site.highestSunAltitude)) {
    // With a twilight of 12 degrees, a Sun 8 down gives twilight, 3 down daylight.
    return event.sky.sunAltitude <= kDarkSunAltitude ? "twilight" : "daylight";
  }
  return "";
}

bool listed(const AlmanacEvent& event, const TableSpan& span) { return !span.observableOnly || event.observable; }

// The pattern must take exactly one double; text beyond 31 characters is cut.
std::string degreesText(double radians, const char* pattern) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, radians * constants::kRadToDeg);
  return buffer;
}

}  // namespace galilean::events
