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
  RedSpot spot;
  bool haveSite = false;
  double latitudeDegrees = 0;
  double longitudeDegrees = 0;
  double stampCenturies = 0;  // when the table is made (the iCalendar DTSTAMP)
  bool mutual = false;        // the moons' mutual events were asked for (the CSV's further columns)
};

// Plain names: "Io" .. "Callisto", "Red Spot"; the CSV event and edge words.
const char* bodyName(Body body);
const char* eventWord(Kind kind);
const char* edgeWord(Edge edge);
// The event in plain words: "Io shadow transit begins", "Europa reappears
// from eclipse", "Red Spot on the central meridian".
std::string eventPhrase(const AlmanacEvent& event);
// Why an event cannot be seen, empty when it can: "Io behind Jupiter",
// "Io in eclipse", "Jupiter below the horizon", "daylight".
std::string hiddenReason(const AlmanacEvent& event, bool haveSite);

// Each form lists the almanac's events and the mutual events together.
std::string textTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span);
std::string csvTable(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span);
std::string icsCalendar(const Almanac& almanac, const std::vector<MutualRow>& mutual, const TableSpan& span);

}  // namespace galilean::events
