// The season of 2026-27 against astronomy-engine's moons
// (almanac/mutual/data/reference_events.txt, made by
// almanac/mutual/reference/make_mutual_reference.js with the same
// definitions): every event of either list has its partner in the other,
// the maxima within 10 s and the drops within 0.02 magnitude for every event
// deeper than 0.05 magnitude.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/mutual_event_search.h"
#include "almanac_mutual_support.h"

namespace galilean {
namespace {

using modern::MutualKind;
using namespace mutual_testing;

// One row of the reference list. Both moons are zero-based indices into kMoonNames, kind is 0 for
// an occultation and 1 for an eclipse, and umbral is 0 when only the penumbra reaches the moon.
struct Reference {
  int first = 0, second = 0, kind = 0;
  double begins = 0, maximum = 0, ends = 0, penumbraBegins = 0, penumbraEnds = 0, leastKm = 0, dropMagnitudes = 0;
  int umbral = 0;
};

struct ReferenceFile {
  double from = 0, days = 0;
  std::vector<Reference> events;
};

// The rows are read by position, so the order of the extractions is the column order of the data
// file. A file that does not open yields no events, which the test's first size check turns into a
// failure.
ReferenceFile readReference() {
  std::ifstream in(std::string(GALILEAN_MUTUAL_DATA) + "/data/reference_events.txt");
  ReferenceFile file;
  std::string line;
  while (std::getline(in, line)) {
    // The span stands in a line that starts with '#', so it has to be picked up before the next
    // test skips such lines.
    if (line.rfind("# Span:", 0) == 0)
      std::sscanf(line.c_str(), "# Span: UTC days from J2000.0 %lf for %lf", &file.from, &file.days);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    Reference r;
    f >> r.first >> r.second >> r.kind >> r.begins >> r.maximum >> r.ends >> r.penumbraBegins >> r.penumbraEnds >>
        r.leastKm >> r.dropMagnitudes >> r.umbral;
    file.events.push_back(r);
  }
  return file;
}

// The window of 0.01 day is 14.4 minutes, far wider than the 10 s asked of the maxima, so a badly
// timed event still pairs up and fails on its time instead of being reported as absent.
bool partners(const MutualEvent& e, const Reference& r) {
  return e.first == r.first && e.second == r.second && int(e.kind) == r.kind && std::fabs(e.maximum - r.maximum) < 0.01;
}

TEST(MutualReference, SeasonAgreesWithAstronomyEngineBothWays) {
  const ReferenceFile reference = readReference();
  ASSERT_EQ(reference.events.size(), 317u);
  ASSERT_EQ(reference.days, 550.0);
  modern::SlowPartsCache cache;
  // Searching exactly the span named in the file keeps events near its ends from lacking a partner
  // merely because the two lists cover different times.
  const std::vector<MutualEvent> ours = findMutualEvents(cache, reference.from, reference.from + reference.days);
  double worstMaximum = 0, worstContact = 0, worstDrop = 0, worstKm = 0;
  int compared = 0;
  for (const Reference& r : reference.events) {
    const auto e = std::find_if(ours.begin(), ours.end(), [&](const MutualEvent& x) { return partners(x, r); });
    if (e == ours.end()) {
      // A non-fatal failure, so one run names every reference event without a partner.
      ADD_FAILURE() << kMoonNames[r.first] << (r.kind ? " eclipses " : " occults ") << kMoonNames[r.second] << " at "
                    << stamp(r.maximum) << " (reference, drop " << r.dropMagnitudes << " mag) has no partner";
      continue;
    }
    ++compared;
    EXPECT_EQ(e->shape == MutualShape::Penumbral, r.umbral == 0) << stamp(r.maximum);
    const double maximum = std::fabs(e->maximum - r.maximum) * 86400.0;
    // The larger error of the two contacts, in seconds; it is only printed at the end, with no
    // limit set on it.
    const double contact = std::fmax(std::fabs(e->begins - r.begins), std::fabs(e->ends - r.ends)) * 86400.0;
    const double drop = std::fabs(e->dropMagnitudes - r.dropMagnitudes);
    worstKm = std::fmax(worstKm, std::fabs(e->leastDistanceKm - r.leastKm));
    // The reference's drop decides, not ours: a row of 0.04 mag must still have a partner of the
    // right shape, but its time and drop are not held to the limits.
    if (r.dropMagnitudes > 0.05) {
      EXPECT_LT(maximum, 10.0) << stamp(r.maximum);
      EXPECT_LT(drop, 0.02) << stamp(r.maximum);
      worstMaximum = std::fmax(worstMaximum, maximum);
      worstContact = std::fmax(worstContact, contact);
      worstDrop = std::fmax(worstDrop, drop);
    }
  }
  int partnered = 0;
  // The other direction catches events that our search finds and the reference does not list.
  for (const MutualEvent& e : ours) {
    const bool found = std::any_of(reference.events.begin(), reference.events.end(),
                                   [&](const Reference& r) { return partners(e, r); });
    partnered += found;
    EXPECT_TRUE(found) << kMoonNames[e.first] << (int(e.kind) ? " eclipses " : " occults ") << kMoonNames[e.second]
                       << " at " << stamp(e.maximum) << " (ours, drop " << e.dropMagnitudes << " mag) has no partner";
  }
  EXPECT_EQ(compared, 317);
  EXPECT_EQ(partnered, int(ours.size()));
  std::printf(
      "%d events both ways; deeper than 0.05 mag: maxima within %.2f s, contacts %.2f s, drops %.4f mag; "
      "least distances within %.1f km\n",
      compared, worstMaximum, worstContact, worstDrop, worstKm);
}

}  // namespace
}  // namespace galilean
