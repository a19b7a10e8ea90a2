// The parts of the screen a backend must send again: those of the
// framebuffer that differ from what it last showed. Both the window and the
// browser keep a copy of the colour numbers they last showed and send runs of
// adjacent changed rows; the window also narrows each run to the columns that
// changed in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/console.h"

namespace galilean {

using ColourNumbers = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;
using PicturePixels = std::array<std::uint32_t, kScreenWidth * kScreenHeight>;
using RowFlags = std::array<bool, kScreenHeight>;  // one flag per pixel row

inline constexpr RowFlags kEveryRow = [] {
  RowFlags rows{};
  rows.fill(true);
  return rows;
}();

// A run of adjacent changed rows, and the columns that changed in any of them.
struct ChangedRows {
  int first = 0;        // first row
  int end = 0;          // one past the last row
  int firstColumn = 0;  // leftmost changed column
  int endColumn = 0;    // one past the rightmost changed column
};

namespace changed_rows_detail {

inline constexpr int kWord = 8;  // bytes compared at a time; kScreenWidth is a multiple of it
static_assert(kScreenWidth % kWord == 0);

// The first column where rows a and b differ (they are known to differ).
inline int firstDifference(const std::uint8_t* a, const std::uint8_t* b) {
  int x = 0;
  while (std::memcmp(a + x, b + x, kWord) == 0) x += kWord;
  while (a[x] == b[x]) ++x;
  return x;
}

// One past the last column where rows a and b differ (they are known to differ).
inline int endOfDifference(const std::uint8_t* a, const std::uint8_t* b) {
  int x = kScreenWidth;
  while (std::memcmp(a + x - kWord, b + x - kWord, kWord) == 0) x -= kWord;
  while (a[x - 1] == b[x - 1]) --x;
  return x;
}

}  // namespace changed_rows_detail

// findChangedRows: finds, top to bottom, each run of adjacent rows where
// `source` differs from `shown` (with `everything`, one run of the whole
// screen), with the columns from the leftmost to the rightmost difference in
// the run (all 640 with `everything`); copies the run into `shown`, then calls
// run(ChangedRows). Only the rows flagged in `candidates` are compared: the
// others are known to be equal.
//
// Rows outside the runs, and columns outside a run's columns, are equal in
// `source` and `shown` when it returns.
template <class Run>
void findChangedRows(const ColourNumbers& source, ColourNumbers& shown, const RowFlags& candidates, bool everything,
                     Run&& run) {
  using namespace changed_rows_detail;
  auto row = [](const ColourNumbers& pixels, int y) { return pixels.data() + static_cast<std::size_t>(y) * kScreenWidth; };
  auto differs = [&](int y) {
    return everything || (candidates[static_cast<std::size_t>(y)] &&
                          std::memcmp(row(source, y), row(shown, y), kScreenWidth) != 0);
  };
  int y = 0;
  while (y < kScreenHeight) {
    if (!differs(y)) {
      ++y;
      continue;
    }
    ChangedRows rows{y, y, kScreenWidth, 0};
    for (; rows.end < kScreenHeight && differs(rows.end); ++rows.end) {
      if (everything) continue;
      const int left = firstDifference(row(source, rows.end), row(shown, rows.end));
      const int right = endOfDifference(row(source, rows.end), row(shown, rows.end));
      if (left < rows.firstColumn) rows.firstColumn = left;
      if (right > rows.endColumn) rows.endColumn = right;
    }
    if (everything) {
      rows.firstColumn = 0;
      rows.endColumn = kScreenWidth;
    }
    const std::size_t from = static_cast<std::size_t>(rows.first) * kScreenWidth;
    std::memcpy(shown.data() + from, source.data() + from, static_cast<std::size_t>(rows.end - rows.first) * kScreenWidth);
    run(rows);
    y = rows.end;
  }
}

// updateChangedRows: findChangedRows (comparing only the `candidates`), with
// each run's whole rows also converted through `palette` (colour number to the
// backend's pixel) into `picture`, then run(ChangedRows).
//
// Rows outside the runs are left as they are, so `picture` always shows what
// `shown` holds once a first call with `everything` has filled both.
template <class Run>
void updateChangedRows(const ColourNumbers& source, ColourNumbers& shown, PicturePixels& picture,
                       const std::array<std::uint32_t, 16>& palette, const RowFlags& candidates, bool everything,
                       Run&& run) {
  findChangedRows(source, shown, candidates, everything, [&](const ChangedRows& rows) {
    const std::size_t to = static_cast<std::size_t>(rows.end) * kScreenWidth;
    for (std::size_t i = static_cast<std::size_t>(rows.first) * kScreenWidth; i < to; ++i) {
      picture[i] = palette[source[i] & 15];
    }
    run(rows);
  });
}

}  // namespace galilean
