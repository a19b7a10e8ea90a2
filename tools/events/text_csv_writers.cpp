/*
 * Writes the events as a text table and as CSV, and holds the words both use. Each writer builds
 * its heading from the span, then lets inTimeOrder hand it the almanac's events and the mutual
 * rows in order of time, appending a line for each to one string. Names and words are looked up by
 * enumerator value, so the arrays must follow the order of their enumerations.
 */
#include <cmath>
#include <cstdio>

#include "event_writers.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

// The pattern must hold exactly one conversion for a double; a result longer than 31 characters is
// cut.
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
  // Must come before the lookup: the phrases have four rows, for the moons' phenomena, and none
  // for the central meridian.
  if (event.body == Body::RedSpot) return "Red Spot on the central meridian";
  return std::string(bodyName(event.body)) + " " + kPhrases[toIndex(event.kind)][event.edge == Edge::Ends ? 1 : 0];
}

std::string hiddenReason(const AlmanacEvent& event, bool haveSite) {
  // The first reason found is the one given. Those of the moon itself come first, as they hold
  // wherever the observer stands; the horizon and daylight matter only with a site.
  if (event.visibility == Visibility::BehindDisc) return std::string(bodyName(event.body)) + " behind Jupiter";
  if (event.visibility == Visibility::InShadow) return std::string(bodyName(event.body)) + " in eclipse";
  // Jupiter at exactly 0 counts as below the horizon, while the Sun exactly at its limit counts as
  // dark. Both tests are negated, so an altitude that is not a number gives a reason and does not
  // pass as visible.
  if (haveSite && !(event.sky.jupiterAltitude > 0)) return "Jupiter below the horizon";
  if (haveSite && !(event.sky.sunAltitude <= kDarkSunAltitude)) return "daylight";
  return "";
}

std::string textTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span) {
  std::string out;
  const UtcInstant start = utcTime(span.from);
  char line[256];
  // The modern table counts UTC and says what its instants are; the design
  // theory's table stays as it has always been.
  const bool modern = span.theory == TableTheory::Modern;
  const char* const scale = modern ? "UTC" : "UT";
  std::snprintf(line, sizeof line, "Jupiter's moons and Red Spot from %s %02d:%02d %s for %g day%s (times %s)\n",
                dateText(start).c_str(), start.hour, start.minute, scale, span.days, span.days == 1 ? "" : "s", scale);
  out += line;
  if (modern) out += "Modern theory: each time is the moon's centre at the limb or the shadow's edge\n";
  std::snprintf(line, sizeof line, "Red Spot at System II longitude %.1f degrees", span.spot.longitude * constants::kRadToDeg);
  out += line;
  // Without a drift the longitude is the same at every date, so the day it was measured is left
  // out.
  if (span.spot.driftPerDay != 0) {
    std::snprintf(line, sizeof line, ", drifting %.2f degrees per 30 days from %s", span.spot.driftPerDay * 30 * constants::kRadToDeg,
                  dateText(utcTime(span.spot.measuredCenturies)).c_str());
    out += line;
  }
  out += "\n";
  if (span.haveSite) {
    // The sign becomes a letter, with north and east positive: latitude -33.9 reads 33.90 S.
    std::snprintf(line, sizeof line,
                  "Site %.2f %s, %.2f %s: observable with Jupiter up and the Sun 6 degrees down\n",
                  std::fabs(span.latitudeDegrees), span.latitudeDegrees < 0 ? "S" : "N",
                  std::fabs(span.longitudeDegrees), span.longitudeDegrees < 0 ? "W" : "E");
    out += line;
  }
  out += "\n";
  out += std::string("Date        ") + (modern ? "UTC       " : "UT        ") +
         (span.haveSite ? "Jup alt  Event\n" : "Event\n");
  // One row: the date and time, Jupiter's altitude with a site, the words,
  // and why it cannot be seen.
  auto row = [&](double centuries, double altitude, const std::string& words, const std::string& reason) {
    const UtcInstant t = utcTime(centuries);
    std::string text = dateText(t) + "  " + clockText(t) + "  ";
    // Six characters and three spaces fill the nine of the column title "Jup alt" with its two
    // spaces, so the events line up under their title.
    if (span.haveSite) text += degrees(altitude, "%6.1f") + "   ";
    text += words;
    if (!reason.empty()) {
      // Lines the reasons up: a row of 50 characters gets 16 spaces. A row of 66 or more is not
      // cut, and its reason simply follows after two spaces.
      if (text.size() < 66) text.append(66 - text.size(), ' ');
      text += "  not observable: " + reason;
    }
    out += text + "\n";
  };
  inTimeOrder(
      almanac, mutual,
      [&](const AlmanacEvent& event) {
        row(event.centuries, event.sky.jupiterAltitude, eventPhrase(event), hiddenReason(event, span.haveSite));
      },
      [&](const MutualRow& m) {
        row(m.begins, m.sky.jupiterAltitude, mutualPhrase(m.event) + mutualDetails(m),
            mutualHiddenReason(m, span.haveSite));
      });
  if (almanac.events.empty() && mutual.empty()) out += "(no events)\n";
  return out;
}

std::string csvTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span) {
  std::string out = span.haveSite ? "utc,body,event,edge,observable,altitude" : "utc,body,event,edge,observable";
  // With mutual events, their further columns (empty on the other rows).
  constexpr const char* kMutualColumns =
      ",maximum,end,penumbra_begins,penumbra_end,drop,drop_mag,distance_km,distance_ratio,kind_detail";
  // One comma for each name in kMutualColumns, so that all rows have as many fields as the
  // heading; a column added there needs a comma here.
  constexpr const char* kNoMutualColumns = ",,,,,,,,,";
  out += span.mutual ? std::string(kMutualColumns) + "\n" : "\n";
  // The fields that both sorts of row share, in the heading's order and without a line end, which
  // the caller adds after its own columns. Nothing is quoted, so no word passed in may hold a
  // comma.
  auto common = [&](double centuries, const char* body, const std::string& event, const char* edge, bool observable,
                    double altitude) {
    out += isoText(utcTime(centuries)) + "," + body + "," + event + "," + edge + "," + (observable ? "yes" : "no");
    if (span.haveSite) {
      out += ',';
      out += degrees(altitude, "%.1f");
    }
  };
  inTimeOrder(
      almanac, mutual,
      [&](const AlmanacEvent& event) {
        common(event.centuries, bodyName(event.body), eventWord(event.kind), edgeWord(event.edge), event.observable,
               event.sky.jupiterAltitude);
        out += span.mutual ? kNoMutualColumns : "";
        out += "\n";
      },
      [&](const MutualRow& m) {
        // These rows write the further columns without asking span.mutual, so the list must be
        // empty when that is false, as findTableEvents leaves it.
        const MutualEvent& e = m.event;
        common(m.begins, bodyName(moonBody(e.first)), mutualEventWord(e), edgeWord(Edge::Begins), m.observable,
               m.sky.jupiterAltitude);
        const bool eclipse = e.kind == modern::MutualKind::eclipse;
        const double days = constants::kDaysPerCentury;
        char figures[160];
        // Begins with its own comma and is appended last, because the four times come before these
        // figures in the heading.
        std::snprintf(figures, sizeof figures, ",%.4f,%.3f,%.0f,%.3f,%s", e.drop, e.dropMagnitudes, e.leastDistanceKm,
                      e.leastDistanceRatio, mutualShapeWord(e.shape));
        // Appended piece by piece (GCC 12 at -O3 mistakes "," + text for an overlapping copy).
        for (const double t : {m.maximum, m.ends}) {
          out += ',';
          out += isoText(utcTime(t));
        }
        // Taken from the search's event, which still counts days, so they are divided here; the
        // maximum and end above come from the row, already in centuries.
        for (const double t : {e.penumbraBegins / days, e.penumbraEnds / days}) {
          out += ',';
          // The comma is written either way, so an occultation, which has no penumbra, leaves two
          // empty fields and the later columns stay in place.
          if (eclipse) out += isoText(utcTime(t));
        }
        out += figures;
        out += '\n';
      });
  return out;
}

}  // namespace galilean::events
