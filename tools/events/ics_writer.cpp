// The iCalendar form (RFC 5545): one VEVENT per phenomenon, from its start to
// its end, and one per Red Spot transit, at its instant; every date in the
// proleptic Gregorian calendar (CALSCALE:GREGORIAN), every time in UTC.
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "event_writers.h"
#include "table_times.h"
#include "utc_text.h"

namespace galilean::events {

namespace {

// A DATE-TIME value in UTC: 20261223T112703Z.
std::string icsTime(double centuries) { return icsText(utcTime(centuries, Calendar::ProlepticGregorian)); }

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

// What an edge is, in the description: its time of day (UT, or with
// --local the zone's time with its abbreviation), Jupiter's altitude with a
// site, and whether it can be seen.
std::string edgeNote(const AlmanacEvent& event, const TableSpan& span) {
  const ShownTime time = shownTime(event.centuries, span, Calendar::ProlepticGregorian);
  std::string note = std::string(event.edge == Edge::Begins ? "Begins " : event.edge == Edge::Ends ? "Ends " : "At ") +
                     clockText(time.clock) + " " + time.zone.abbreviation;
  if (span.haveSite) note += ", Jupiter's altitude " + degreesText(event.sky.jupiterAltitude, "%.1f") + " degrees";
  const std::string reason = hiddenReason(event, span);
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
  std::string body(bodyName(event.body));
  for (char& c : body)
    if (c == ' ') c = '-';
  return body + "-" + kind + "-" + icsTime(event.begins) + "@galilean-events";
}

// A mutual event in the description: its three times (UT, or with --local
// the zone's), the drop and the kind, the penumbra's contacts of an
// eclipse, Jupiter's altitude at the maximum with a site, and whether it can
// be seen.
std::string mutualNote(const MutualRow& row, const TableSpan& span) {
  const MutualEvent& e = row.event;
  auto at = [&span](double centuries) {
    const ShownTime time = shownTime(centuries, span, Calendar::ProlepticGregorian);
    return clockText(time.clock) + " " + time.zone.abbreviation;
  };
  char text[256];
  std::snprintf(text, sizeof text, "Begins %s, maximum %s (%.3f mag, %s), ends %s", at(row.begins).c_str(),
                at(row.maximum).c_str(), e.dropMagnitudes, mutualShapeWord(e.shape), at(row.ends).c_str());
  std::string note = text;
  if (e.kind == modern::MutualKind::eclipse && e.shape != MutualShape::Penumbral) {
    const double days = constants::kDaysPerCentury;
    const ShownTime from = shownTime(e.penumbraBegins / days, span, Calendar::ProlepticGregorian);
    note += "; penumbra from ";
    note += clockText(from.clock);
    note += " to ";
    note += at(e.penumbraEnds / days);
  }
  if (span.haveSite) {
    note += ", Jupiter's altitude " + degreesText(row.sky.jupiterAltitude, "%.1f") + " degrees at the maximum";
  }
  const std::string reason = mutualHiddenReason(row, span);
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
  const std::string stamp = icsTime(span.stampCenturies);

  std::map<std::tuple<Body, Kind, double>, const AlmanacEvent*> endings;
  for (const AlmanacEvent& event : almanac.events)
    if (event.edge == Edge::Ends) endings[{event.body, event.kind, event.centuries}] = &event;

  bool any = false;
  for (const AlmanacEvent& event : almanac.events) {
    if (event.edge == Edge::Ends) continue;
    const auto ending = event.edge == Edge::Begins ? endings.find({event.body, event.kind, event.ends}) : endings.end();
    const bool ends = ending != endings.end();
    // A phenomenon is listed when either of its edges is.
    if (!listed(event, span) && !(ends && listed(*ending->second, span))) continue;
    any = true;
    contentLine(out, "BEGIN:VEVENT");
    contentLine(out, "UID:" + uid(event));
    contentLine(out, "DTSTAMP:" + stamp);
    contentLine(out, "DTSTART:" + icsTime(event.begins));
    std::string description = edgeNote(event, span);
    if (event.edge == Edge::Begins) {
      contentLine(out, "DTEND:" + icsTime(event.ends));
      if (ends) {
        description += ' ';
        description += edgeNote(*ending->second, span);
      }
    }
    contentLine(out, "SUMMARY:" + escaped(summary(event)));
    contentLine(out, "DESCRIPTION:" + escaped(description));
    contentLine(out, "TRANSP:TRANSPARENT");
    contentLine(out, "END:VEVENT");
  }
  for (const MutualRow& row : mutual) {
    if (!listed(row, span)) continue;
    any = true;
    std::string uidWords = mutualPhrase(row.event);
    for (char& c : uidWords)
      if (c == ' ') c = '-';
    contentLine(out, "BEGIN:VEVENT");
    contentLine(out, "UID:" + uidWords + "-" + icsTime(row.begins) + "@galilean-events");
    contentLine(out, "DTSTAMP:" + stamp);
    contentLine(out, "DTSTART:" + icsTime(row.begins));
    contentLine(out, "DTEND:" + icsTime(row.ends));
    contentLine(out, "SUMMARY:" + escaped(mutualPhrase(row.event)));
    contentLine(out, "DESCRIPTION:" + escaped(mutualNote(row, span)));
    contentLine(out, "TRANSP:TRANSPARENT");
    contentLine(out, "END:VEVENT");
  }
  // A calendar holds at least one component (RFC 5545, 3.6): a span without
  // an event gets a journal entry that says so, which takes no time in a
  // calendar.
  if (!any) {
    const std::string from = icsTime(span.from);
    contentLine(out, "BEGIN:VJOURNAL");
    contentLine(out, "UID:no-events-" + from + "@galilean-events");
    contentLine(out, "DTSTAMP:" + stamp);
    contentLine(out, "DTSTART:" + from);
    contentLine(out, "SUMMARY:" + escaped("No events of Jupiter's moons or the Red Spot"));
    contentLine(out, "DESCRIPTION:" + escaped("None of the events asked for from " +
                                              isoText(utcTime(span.from, Calendar::ProlepticGregorian)) + " to " +
                                              isoText(utcTime(span.to, Calendar::ProlepticGregorian)) +
                                              (span.observableOnly ? " can be seen from the site." : ".")));
    contentLine(out, "END:VJOURNAL");
  }
  contentLine(out, "END:VCALENDAR");
  return out;
}

}  // namespace galilean::events
