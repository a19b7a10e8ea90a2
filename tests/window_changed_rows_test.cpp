// What a screen backend sends again: the runs of changed rows, each with the
// columns from its leftmost to its rightmost change, and the copy of what was
// shown brought up to date.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/changed_rows.h"

namespace galilean {
namespace {

struct Pixel {
  int x;
  int y;
};

struct Case {
  const char* label;
  std::vector<Pixel> changed;  // pixels of the source set to colour 9
  bool everything;
  std::vector<ChangedRows> want;
};

std::string text(const ChangedRows& r) {
  return "rows " + std::to_string(r.first) + "-" + std::to_string(r.end) + " columns " +
         std::to_string(r.firstColumn) + "-" + std::to_string(r.endColumn);
}

// The screens live on the heap: three of them would crowd a thread's stack.
struct Screens {
  ColourNumbers source{};
  ColourNumbers shown{};
};

TEST(ChangedRows, RunsAndTheirColumns) {
  const std::vector<Case> cases = {
      {"nothing changed", {}, false, {}},
      {"one pixel", {{100, 50}}, false, {{50, 51, 100, 101}}},
      {"the corners of the screen",
       {{0, 0}, {639, 0}, {0, 479}, {639, 479}},
       false,
       {{0, 1, 0, 640}, {479, 480, 0, 640}}},
      {"adjacent rows join, their columns together",
       {{300, 10}, {20, 11}, {310, 12}},
       false,
       {{10, 13, 20, 311}}},
      {"a row between keeps runs apart", {{5, 10}, {6, 12}}, false, {{10, 11, 5, 6}, {12, 13, 6, 7}}},
      {"on either side of a word boundary", {{7, 3}, {8, 3}, {631, 4}, {632, 4}}, false, {{3, 5, 7, 633}}},
      {"everything, even unchanged", {}, true, {{0, 480, 0, 640}}},
      {"everything with a change", {{100, 50}}, true, {{0, 480, 0, 640}}},
  };
  for (const Case& c : cases) {
    auto screens = std::make_unique<Screens>();
    for (const Pixel& p : c.changed) screens->source[static_cast<std::size_t>(p.y * kScreenWidth + p.x)] = 9;
    std::vector<ChangedRows> got;
    findChangedRows(screens->source, screens->shown, kEveryRow, c.everything,
                    [&got](const ChangedRows& r) { got.push_back(r); });
    ASSERT_EQ(got.size(), c.want.size()) << c.label;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(text(got[i]), text(c.want[i])) << c.label;
    }
    EXPECT_TRUE(screens->shown == screens->source) << c.label << ": shown not brought up to date";
    int again = 0;
    findChangedRows(screens->source, screens->shown, kEveryRow, false, [&again](const ChangedRows&) { ++again; });
    EXPECT_EQ(again, 0) << c.label << ": changes found a second time";
  }
}

// Rows not flagged as candidates are taken as unchanged, even where they differ.
TEST(ChangedRows, ComparesOnlyCandidateRows) {
  auto screens = std::make_unique<Screens>();
  screens->source[static_cast<std::size_t>(10 * kScreenWidth + 1)] = 9;
  screens->source[static_cast<std::size_t>(30 * kScreenWidth + 2)] = 9;
  RowFlags candidates{};
  candidates[30] = true;
  std::vector<std::string> got;
  findChangedRows(screens->source, screens->shown, candidates, false,
                  [&got](const ChangedRows& r) { got.push_back(text(r)); });
  EXPECT_EQ(got, std::vector<std::string>{"rows 30-31 columns 2-3"});
  EXPECT_EQ(screens->shown[10 * kScreenWidth + 1], 0) << "a row not compared was copied";
  got.clear();
  findChangedRows(screens->source, screens->shown, candidates, true,
                  [&got](const ChangedRows& r) { got.push_back(text(r)); });
  EXPECT_EQ(got, std::vector<std::string>{"rows 0-480 columns 0-640"}) << "everything ignores the candidates";
}

// The browser's form: whole rows of each run converted through the palette,
// the rows outside the runs left as they were.
TEST(ChangedRows, UpdateConvertsWholeRowsOfEachRun) {
  auto screens = std::make_unique<Screens>();
  auto picture = std::make_unique<PicturePixels>();
  picture->fill(0xDEADBEEF);
  std::array<std::uint32_t, 16> palette{};
  for (std::size_t c = 0; c < palette.size(); ++c) palette[c] = 0xFF000000u + static_cast<std::uint32_t>(c);
  screens->source[static_cast<std::size_t>(20 * kScreenWidth + 600)] = 9;
  std::vector<std::pair<int, int>> runs;
  updateChangedRows(screens->source, screens->shown, *picture, palette, kEveryRow, false,
                    [&runs](const ChangedRows& r) { runs.emplace_back(r.first, r.end); });
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], std::make_pair(20, 21));
  EXPECT_EQ((*picture)[20 * kScreenWidth + 600], 0xFF000009u);
  EXPECT_EQ((*picture)[20 * kScreenWidth + 0], 0xFF000000u) << "the whole row converted";
  EXPECT_EQ((*picture)[19 * kScreenWidth + 600], 0xDEADBEEFu) << "a row outside the run touched";
  EXPECT_EQ((*picture)[21 * kScreenWidth + 600], 0xDEADBEEFu) << "a row outside the run touched";
}

}  // namespace
}  // namespace galilean
