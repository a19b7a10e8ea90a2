// The moons' mutual events as galilean-events lists them: the events of the
// span found on the modern ephemeris, those of the asked-for moons, whether
// each can be seen, and their words in the three forms of the table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/mutual_event_search.h"
#include "almanac/visibility.h"
#include "table_theory.h"

namespace galilean::events {

struct TableSpan;

// One mutual event of the table, its instants also in centuries from J2000.0
// (UT), as the table's other events count time.
struct MutualRow {
  MutualEvent event;
  double begins = 0;  // first contact
  double maximum = 0;
  double ends = 0;         // last contact
  SiteSky sky;             // at the maximum, only with a site
  bool observable = true;  // the dimmed moon seen at the maximum, and from the site when there is one
};

// findMutualRows: every mutual event in progress at some instant of [from,
// to] (centuries) that involves at least one of the asked-for moons, in order
// of first contact. With a site, the sky there at each maximum, from the
// table's theory.
std::vector<MutualRow> findMutualRows(double from, double to, const MoonChoice& moons, bool haveSite,
                                      const Site& site, TableTheory theory);

// "Europa occults Io", "Ganymede eclipses Callisto".
std::string mutualPhrase(const MutualEvent& event);
// "occults Io", "eclipses Callisto": the CSV's event word after the first moon's name.
std::string mutualEventWord(const MutualEvent& event);
// "partial", "annular", "total", "penumbral".
const char* mutualShapeWord(MutualShape shape);
// Why the event cannot be seen, empty when it can: "Io behind Jupiter",
// "Io in eclipse", "Jupiter below the horizon", "daylight" (hiddenReason
// for the dimmed moon at the maximum).
std::string mutualHiddenReason(const MutualRow& row, const TableSpan& span);
// The rest of a text row after the phrase: ": maximum 09:53:04, 0.535 mag,
// annular, ends 09:54:31", the times as the table shows them.
std::string mutualDetails(const MutualRow& row, const TableSpan& span);
// Whether a table lists the event: all of them, or with observableOnly only
// those that can be seen.
bool listed(const MutualRow& row, const TableSpan& span);
// keepListable: the rows without those of which a time the tables write
// (the contacts, the maximum, an eclipse's penumbra) lies outside the years
// they list once rounded to the second, by the local clock with `local`.
void keepListable(std::vector<MutualRow>& rows, bool local);

// inTimeOrder: eventRow(event) for every event of the almanac and
// mutualRow(row) for every mutual row, merged in order of time (a mutual
// event at its first contact; at the same second the almanac's event first).
template <class EventRow, class MutualRowFunction>
void inTimeOrder(const Almanac& almanac, const std::vector<MutualRow>& mutual, EventRow&& eventRow,
                 MutualRowFunction&& mutualRow) {
  std::size_t m = 0;
  for (const AlmanacEvent& event : almanac.events) {
    for (; m < mutual.size() && mutual[m].begins < event.centuries; ++m) mutualRow(mutual[m]);
    eventRow(event);
  }
  for (; m < mutual.size(); ++m) mutualRow(mutual[m]);
}

}  // namespace galilean::events
