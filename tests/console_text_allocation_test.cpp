// The number texts run on every frame: for the short texts of the running
// program they must not touch the heap. This program counts every allocation
// by replacing the global operator new.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "console/console.h"


namespace galilean {
namespace {

TEST(NumberTextAllocation, ShortTextsStayOffTheHeap) {
  struct Case {
    std::string_view pattern;  // empty: the free form
    double value;
  };
  const Case cases[] = {
      {"", 12},         {"", 16},          {"", 1992},        {"", 12.304512}, {"", 2451545.25},
      {"", 0.003},      {"", -1.5e17},     {"##.##", 12.59},  {"##.##", -1.68}, {"####", -359.6},
      {"####", 12345.6}, {"###.#", 39.68}, {"###.#", 999.95}, {"###.#", 1e9},   {"####", -1},
  };
  for (const Case& c : cases) {
    const long before = test::allocationCount();
    const std::string text = c.pattern.empty() ? numberText(c.value) : formattedText(c.pattern, c.value, kTextColumns);
    const long used = test::allocationCount() - before;
    EXPECT_LE(text.size(), 15u) << text;
    EXPECT_EQ(used, 0u) << "\"" << text << "\" allocated " << used << " times";
  }
}

// The counter itself works: a text longer than the short-string size allocates.
TEST(NumberTextAllocation, CounterSeesLongTexts) {
  const std::string pattern = "#." + std::string(40, '#');
  const long before = test::allocationCount();
  const std::string text = formattedText(pattern, 0.5, kTextColumns);
  EXPECT_EQ(text.size(), 42u);
  EXPECT_GT(test::allocationCount() - before, 0);
}

}  // namespace
}  // namespace galilean
