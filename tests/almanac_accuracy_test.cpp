// Both theories' tables against astronomy-engine's edges of whole years
// (almanac/accuracy/data/edges_YEAR.txt, made by almanac/accuracy/make_reference.js):
// every edge of every moon and kind, both ways. The modern theory has the same
// moons' series, pole, time scales and definitions as the reference, so what
// is left is the truncation and the places of the Earth and Jupiter; the
// design theory's differences are its own, printed for the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/design_theory.h"
#include "almanac/modern_theory.h"
#include "almanac_test_support.h"

namespace galilean::test {
namespace {

constexpr int kFirstYear = 2008;
constexpr int kLastYear = 2030;

// One edge: moon, kind and edge as the almanac numbers them, and its
// instant, centuries from J2000.0 (UTC); with the length of its phenomenon.
struct Edge1 {
  int moon = 0;
  int kind = 0;
  int edge = 0;
  double centuries = 0;
  double lastsSeconds = 0;
};

struct Year {
  double from = 0;  // centuries
  double to = 0;
  std::vector<Edge1> edges;
};

// The reference edges of a year, each with the length of its phenomenon
// (from its begins to its ends, where both lie in the year; otherwise long).
Year readYear(int year) {
  Year y;
  std::ifstream in(std::string(GALILEAN_ALMANAC_DATA) + "/accuracy/data/edges_" + std::to_string(year) + ".txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    if (line.rfind("span", 0) == 0) {
      std::string word;
      double from = 0, to = 0;
      fields >> word >> from >> to;
      y.from = from * kDayToCenturies;
      y.to = to * kDayToCenturies;
      continue;
    }
    Edge1 e;
    double days = 0;
    fields >> e.moon >> e.kind >> e.edge >> days;
    e.centuries = days * kDayToCenturies;
    e.lastsSeconds = HUGE_VAL;
    y.edges.push_back(e);
  }
  for (std::size_t i = 0; i < y.edges.size(); ++i)
    for (std::size_t j = i + 1; j < y.edges.size(); ++j) {
      Edge1& a = y.edges[i];
      Edge1& b = y.edges[j];
      if (a.moon != b.moon || a.kind != b.kind) continue;
      if (a.edge == 0 && b.edge == 1) a.lastsSeconds = b.lastsSeconds = (b.centuries - a.centuries) / kSecond;
      break;
    }
  return y;
}

// A theory's edges of the year's four moons and four kinds, in the year.
template <class Theory>
std::vector<Edge1> tableEdges(const Year& year, const Theory& theory) {
  AlmanacRequest request;
  request.from = year.from;
  request.to = year.to;
  request.kinds[toIndex(Kind::CentralMeridian)] = false;
  std::vector<Edge1> edges;
  for (const AlmanacEvent& e : buildAlmanac(theory, request).events) {
    if (e.centuries < year.from || e.centuries >= year.to) continue;
    edges.push_back(
        {toIndex(e.body), toIndex(e.kind), static_cast<int>(e.edge), e.centuries, (e.ends - e.begins) / kSecond});
  }
  return edges;
}

// The differences of one moon and kind, theory minus reference, seconds, and
// the lengths of the phenomena whose edges the other side lacks.
struct Comparison {
  std::vector<double> differences;
  std::vector<double> onlyInTheory;     // lengths, seconds
  std::vector<double> onlyInReference;
};
using Comparisons = std::array<std::array<Comparison, 4>, 4>;  // [moon][kind]

// Each edge paired with the nearest of the same moon, kind and edge on the
// other side within `window` seconds, one to one.
void compare(const std::vector<Edge1>& theory, const std::vector<Edge1>& reference, double window, Comparisons& out) {
  // The reference's edges of each moon, kind and edge, in order of time.
  std::vector<const Edge1*> buckets[4][4][2];
  for (const Edge1& r : reference) buckets[r.moon][r.kind][r.edge].push_back(&r);
  std::vector<bool> used(reference.size(), false);
  auto indexOf = [&reference](const Edge1* r) { return static_cast<std::size_t>(r - reference.data()); };
  for (const Edge1& t : theory) {
    const auto& bucket = buckets[t.moon][t.kind][t.edge];
    const Edge1* best = nullptr;
    for (const Edge1* r : bucket) {
      const double d = std::fabs(t.centuries - r->centuries) / kSecond;
      if (d < window && (!best || d < std::fabs(t.centuries - best->centuries) / kSecond)) best = r;
    }
    Comparison& c = out[t.moon][t.kind];
    if (!best || used[indexOf(best)]) {
      c.onlyInTheory.push_back(t.lastsSeconds);
    } else {
      used[indexOf(best)] = true;
      c.differences.push_back((t.centuries - best->centuries) / kSecond);
    }
  }
  for (std::size_t i = 0; i < reference.size(); ++i)
    if (!used[i]) out[reference[i].moon][reference[i].kind].onlyInReference.push_back(reference[i].lastsSeconds);
}

double worstOf(const std::vector<double>& values) {
  double worst = 0;
  for (double v : values) worst = std::fmax(worst, std::fabs(v));
  return worst;
}

const char* const kMoonNames[4] = {"Io", "Europa", "Ganymede", "Callisto"};
const char* const kKindNames[4] = {"occultation", "transit", "eclipse", "shadow transit"};

void print(const char* title, const Comparisons& all) {
  std::printf("%s\nmoon      kind            edges  mean (s)  median |d|  max |d|  only here  only in reference\n",
              title);
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 4; ++k) {
      const Comparison& c = all[m][k];
      std::vector<double> magnitudes;
      double sum = 0;
      for (double d : c.differences) {
        magnitudes.push_back(std::fabs(d));
        sum += d;
      }
      std::sort(magnitudes.begin(), magnitudes.end());
      const double count = static_cast<double>(c.differences.size());
      std::printf("%-9s %-15s %6zu %9.3f %11.3f %8.3f %10zu %18zu\n", kMoonNames[m], kKindNames[k],
                  c.differences.size(), count > 0 ? sum / count : 0.0,
                  magnitudes.empty() ? 0.0 : magnitudes[magnitudes.size() / 2], worstOf(c.differences),
                  c.onlyInTheory.size(), c.onlyInReference.size());
    }
}

std::vector<Year> allYears() {
  std::vector<Year> years;
  for (int year = kFirstYear; year <= kLastYear; ++year) years.push_back(readYear(year));
  return years;
}

// The modern table finds the reference's edges and no others, within 2 s for
// Io, Europa and Ganymede and 5 s for Callisto, every year of 2008-2030;
// only grazes of a few seconds may lie on one side alone.
TEST(AlmanacAccuracy, ModernTableIsTheReferencesEveryEdgeBothWays) {
  const std::vector<Year> years = allYears();
  Comparisons all;
  std::size_t referenceEdges = 0;
  for (const Year& year : years) {
    ASSERT_GT(year.edges.size(), 2000u) << "a year of reference edges (about 2,900)";
    referenceEdges += year.edges.size();
    compare(tableEdges(year, ModernTheory(year.from, year.to)), year.edges, 60, all);
  }
  print("Modern theory minus astronomy-engine, 2008-2030 (seconds)", all);
  std::size_t compared = 0;
  constexpr double kShortGraze = 60;  // seconds: a phenomenon this short may be on one side only
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 4; ++k) {
      const Comparison& c = all[m][k];
      compared += c.differences.size();
      EXPECT_LE(worstOf(c.differences), m == 3 ? 5.0 : 2.0) << kMoonNames[m] << " " << kKindNames[k];
      for (double lasts : c.onlyInTheory) {
        std::printf("  only in the modern table: %s %s lasting %.1f s\n", kMoonNames[m], kKindNames[k], lasts);
        EXPECT_LT(lasts, kShortGraze) << kMoonNames[m] << " " << kKindNames[k];
      }
      for (double lasts : c.onlyInReference) {
        std::printf("  only in the reference: %s %s lasting %.1f s\n", kMoonNames[m], kKindNames[k], lasts);
        EXPECT_LT(lasts, kShortGraze) << kMoonNames[m] << " " << kKindNames[k];
      }
    }
  EXPECT_GT(compared, referenceEdges - 10);
}

// The design theory's table against the same edges: the figures of the
// README, and the limits that it, the help and the manual page state for
// that theory (measured: 5.04, 15.06, 46.8 and 149.6 minutes).
TEST(AlmanacAccuracy, DesignTableStaysWithinItsStatedLimits) {
  const std::vector<Year> years = allYears();
  Comparisons all;
  std::printf(
      "Design theory, Callisto's edges without a counterpart: year, only in the design table, only in the reference\n");
  for (std::size_t y = 0; y < years.size(); ++y) {
    Comparisons year;
    compare(tableEdges(years[y], DesignTheory{}), years[y].edges, 4 * 3600, year);
    std::size_t onlyHere = 0, onlyThere = 0;
    for (int m = 0; m < 4; ++m)
      for (int k = 0; k < 4; ++k) {
        Comparison& c = all[m][k];
        const Comparison& part = year[m][k];
        c.differences.insert(c.differences.end(), part.differences.begin(), part.differences.end());
        c.onlyInTheory.insert(c.onlyInTheory.end(), part.onlyInTheory.begin(), part.onlyInTheory.end());
        c.onlyInReference.insert(c.onlyInReference.end(), part.onlyInReference.begin(), part.onlyInReference.end());
        if (m == 3) {
          onlyHere += part.onlyInTheory.size();
          onlyThere += part.onlyInReference.size();
        }
      }
    if (onlyHere + onlyThere > 0)
      std::printf("  %d: %zu, %zu\n", kFirstYear + static_cast<int>(y), onlyHere, onlyThere);
  }
  print("Design theory minus astronomy-engine, 2008-2030 (seconds)", all);
  const double limitMinutes[4] = {5.1, 15.1, 47, 150};
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 4; ++k) EXPECT_LE(worstOf(all[m][k].differences) / 60, limitMinutes[m]) << kMoonNames[m];
}

}  // namespace
}  // namespace galilean::test
