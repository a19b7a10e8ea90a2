#include "mutual_rows.h"

#include <algorithm>
#include <cstdio>

#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "event_writers.h"
#include "state/constants.h"
#include "table_span.h"
#include "table_times.h"
#include "utc_text.h"

namespace galilean::events {

std::vector<MutualRow> findMutualRows(double from, double to, const MoonChoice& moons, bool haveSite,
                                      const Site& site, TableTheory theory) {
  const ModernTheory modernSky;
  // The search counts UTC days from J2000.0; the table, centuries of UT.
  const double days = constants::kDaysPerCentury;
  modern::SlowPartsCache cache;
  std::vector<MutualRow> rows;
  for (const MutualEvent& e : findMutualEvents(cache, from * days, to * days)) {
    if (!moons[e.first] && !moons[e.second]) continue;
    MutualRow row;
    row.event = e;
    row.begins = e.begins / days;
    row.maximum = e.maximum / days;
    row.ends = e.ends / days;
    row.observable = e.visibility == Visibility::Seen;
    if (haveSite) {
      row.sky = siteSky(theory == TableTheory::Modern ? modernSky.skyDirections(row.maximum)
                                                      : DesignTheory{}.skyDirections(row.maximum),
                        site);
      row.observable = row.observable && row.sky.observable;
    }
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const MutualRow& a, const MutualRow& b) { return a.begins < b.begins; });
  return rows;
}

std::string mutualEventWord(const MutualEvent& event) {
  return std::string(event.kind == modern::MutualKind::occultation ? "occults " : "eclipses ") +
         std::string(bodyName(moonBody(event.second)));
}

std::string mutualPhrase(const MutualEvent& event) {
  return std::string(bodyName(moonBody(event.first))) + " " + mutualEventWord(event);
}

const char* mutualShapeWord(MutualShape shape) {
  static constexpr const char* kWords[4] = {"partial", "annular", "total", "penumbral"};
  // Indexed by the enumerator's value, so the words must stand in the order of MutualShape, and a
  // new shape needs its word here.
  return kWords[static_cast<int>(shape)];
}

std::string mutualHiddenReason(const MutualRow& row, const TableSpan& span) {
  // The second moon is the one that loses light, so it stands as the body of a makeshift almanac
  // event holding just its visibility and the sky at the maximum.
  AlmanacEvent dimmed;
  dimmed.body = moonBody(row.event.second);
  dimmed.visibility = row.event.visibility;
  dimmed.sky = row.sky;
  return hiddenReason(dimmed, span);
}

std::string mutualDetails(const MutualRow& row, const TableSpan& span) {
  auto at = [&span](double centuries) { return clockText(shownTime(centuries, span, Calendar::Program).clock); };
  char text[128];
  std::snprintf(text, sizeof text, ": maximum %s, %.3f mag, %s, ends %s", at(row.maximum).c_str(),
                row.event.dropMagnitudes, mutualShapeWord(row.event.shape), at(row.ends).c_str());
  return text;
}

bool listed(const MutualRow& row, const TableSpan& span) { return !span.observableOnly || row.observable; }

void keepListable(std::vector<MutualRow>& rows, bool local) {
  std::erase_if(rows, [local](const MutualRow& row) {
    const double days = constants::kDaysPerCentury;
    for (const double t : {row.begins, row.ends, row.event.penumbraBegins / days, row.event.penumbraEnds / days})
      if (!listable(t, local)) return true;
    return false;
  });
}

}  // namespace galilean::events
