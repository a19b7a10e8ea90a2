// The iCalendar form (RFC 5545): one VEVENT per phenomenon, from its start to
// its end, and one per Red Spot transit, at its instant.
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "event_writers.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

// A TEXT value with its backslashes, semicolons, commas and line ends escaped.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == ';' || c == ',') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// One content line, folded so that no line is longer than 75 octets (a
// continuation starts with a blank), ended by CR LF.
void contentLine(std::string& out, const std::string& line) {
  std::size_t at = 0;
  std::size_t width = 75;
  while (line.size() - at > width) {
    out += line.substr(at, width) + "\r\n ";
    at += width;
    width = 74;
  }
  out += line.substr(at) + "\r\n";
}

std::string edgeNote(const AlmanacEvent& event, bool haveSite) {
  std::string note = std::string(event.edge == Edge::Begins ? "Begins " : event.edge == Edge::Ends ? "Ends " : "At ") +
                     clockText(utcTime(event.centuries)) + " UT";
  if (haveSite) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ", Jupiter's altitude %.1f degrees", event.sky.jupiterAltitude * constants::kRadToDeg);
    note += buffer;
  }
  const std::string reason = hiddenReason(event, haveSite);
  note += reason.empty() ? ", observable." : ", not observable: " + reason + ".";
  return note;
}

std::string summary(const AlmanacEvent& event) {
  if (event.body == Body::RedSpot) return "Red Spot on the central meridian";
  return std::string(bodyName(event.body)) + " " + eventWord(event.kind);
}

std::string uid(const AlmanacEvent& event) {
  std::string kind = eventWord(event.kind);
  for (char& c : kind)
    if (c == ' ') c = '-';
  std::string body = bodyName(event.body);
  for (char& c : body)
    if (c == ' ') c = '-';
  return body + "-" + kind + "-" + icsText(utcTime(event.begins)) + "@galilean-events";
}

std::string mutualNote(const MutualRow& row, bool haveSite) {
  const MutualEvent& e = row.event;
  char text[256];
  std::snprintf(text, sizeof text, "Begins %s UT, maximum %s UT (%.3f mag, %s), ends %s UT",
                clockText(utcTime(row.begins)).c_str(), clockText(utcTime(row.maximum)).c_str(), e.dropMagnitudes,
                mutualShapeWord(e.shape), clockText(utcTime(row.ends)).c_str());
  std::string note = text;
  if (e.kind == modern::MutualKind::eclipse && e.shape != MutualShape::Penumbral) {
    const double days = constants::kDaysPerCentury;
    note += "; penumbra from ";
    note += clockText(utcTime(e.penumbraBegins / days));
    note += " to ";
    note += clockText(utcTime(e.penumbraEnds / days));
    note += " UT";
  }
  if (haveSite) {
    std::snprintf(text, sizeof text, ", Jupiter's altitude %.1f degrees at the maximum",
                  row.sky.jupiterAltitude * constants::kRadToDeg);
    note += text;
  }
  const std::string reason = mutualHiddenReason(row, haveSite);
  note += reason.empty() ? ", observable." : ", not observable: " + reason + ".";
  return note;
}

}  // namespace

std::string icsCalendar(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span) {
  std::string out;
  contentLine(out, "BEGIN:VCALENDAR");
  contentLine(out, "VERSION:2.0");
  contentLine(out, "PRODID:-//Galilean//galilean-events//EN");
  contentLine(out, "CALSCALE:GREGORIAN");
  contentLine(out, "METHOD:PUBLISH");
  const std::string stamp = icsText(utcTime(span.stampCenturies));

  std::map<std::tuple<Body, Kind, double>, const AlmanacEvent*> endings;
  for (const AlmanacEvent& event : almanac.events)
    if (event.edge == Edge::Ends) endings[{event.body, event.kind, event.centuries}] = &event;

  for (const AlmanacEvent& event : almanac.events) {
    if (event.edge == Edge::Ends) continue;
    contentLine(out, "BEGIN:VEVENT");
    contentLine(out, "UID:" + uid(event));
    contentLine(out, "DTSTAMP:" + stamp);
    contentLine(out, "DTSTART:" + icsText(utcTime(event.begins)));
    std::string description = edgeNote(event, span.haveSite);
    if (event.edge == Edge::Begins) {
      contentLine(out, "DTEND:" + icsText(utcTime(event.ends)));
      const auto ending = endings.find({event.body, event.kind, event.ends});
      if (ending != endings.end()) {
        description += ' ';
        description += edgeNote(*ending->second, span.haveSite);
      }
    }
    contentLine(out, "SUMMARY:" + escaped(summary(event)));
    contentLine(out, "DESCRIPTION:" + escaped(description));
    contentLine(out, "TRANSP:TRANSPARENT");
    contentLine(out, "END:VEVENT");
  }
  for (const MutualRow& row : mutual) {
    std::string uidWords = mutualPhrase(row.event);
    for (char& c : uidWords)
      if (c == ' ') c = '-';
    contentLine(out, "BEGIN:VEVENT");
    contentLine(out, "UID:" + uidWords + "-" + icsText(utcTime(row.begins)) + "@galilean-events");
    contentLine(out, "DTSTAMP:" + stamp);
    contentLine(out, "DTSTART:" + icsText(utcTime(row.begins)));
    contentLine(out, "DTEND:" + icsText(utcTime(row.ends)));
    contentLine(out, "SUMMARY:" + escaped(mutualPhrase(row.event)));
    contentLine(out, "DESCRIPTION:" + escaped(mutualNote(row, span.haveSite)));
    contentLine(out, "TRANSP:TRANSPARENT");
    contentLine(out, "END:VEVENT");
  }
  contentLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace galilean::events
