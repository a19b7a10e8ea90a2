// The three forms of the table: text for the eyepiece, CSV for scripts and
// spreadsheets, iCalendar for calendar programs. Each writes into a string,
// so nothing reaches standard output until the whole table is made.
#pragma once

#include <string>

#include "almanac/almanac.h"
#include "mutual_rows.h"
#include "table_theory.h"

namespace galilean::events {

// What the table covers, for its heading.
struct TableSpan {
  TableTheory theory = TableTheory::Modern;
  double from = 0;  // centuries
  double to = 0;
  double days = 0;
  bool cutAtStart = false;  // the span asked for began before the years the tables list
  bool cutAtEnd = false;    // or ended after them
  RedSpot spot;
  bool haveSite = false;
  Site site;                         // the almanac's, in radians, with what counts as observable
  double latitudeDegrees = 0;        // the same as given, for the heading
  double longitudeDegrees = 0;
  double lowestAltitudeDegrees = 0;  // observable: Jupiter above this
  double twilightDegrees = 6;        // and the Sun at least this far down
  bool observableOnly = false;       // list only what can be seen from the site
  bool local = false;                // times in the computer's time zone
  double stampCenturies = 0;  // when the table is made (the iCalendar DTSTAMP), within the listed years
  bool mutual = false;        // the moons' mutual events were asked for (the CSV's further columns)
};

// Whether a table lists an event: all of them, or with observableOnly only
// those that can be seen from the site.
bool listed(const AlmanacEvent& event, const TableSpan& span);

// Plain names: "Io" .. "Callisto", "Red Spot"; the CSV event and edge words.
const char* eventWord(Kind kind);
const char* edgeWord(Edge edge);
// The event in plain words: "Io shadow transit begins", "Europa reappears
// from eclipse", "Red Spot on the central meridian".
std::string eventPhrase(const AlmanacEvent& event);
// Why an event cannot be seen, empty when it can: "Io behind Jupiter",
// "Io in eclipse", and with a site "Jupiter below the horizon" (or "below 20
// degrees" with a lowest altitude), "daylight" (the Sun less than 6 degrees
// down), "twilight" (less than the twilight asked for).
std::string hiddenReason(const AlmanacEvent& event, const TableSpan& span);
// An angle in degrees by a printf pattern: degreesText(altitude, "%6.1f").
std::string degreesText(double radians, const char* pattern);

// Each form lists the almanac's events and the mutual events together.
std::string textTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span);
std::string csvTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span);
std::string icsCalendar(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span);

}  // namespace galilean::events
