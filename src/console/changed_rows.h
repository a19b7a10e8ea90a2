// The rows a screen backend must send again: those of the framebuffer that
// differ from what it last showed. Both the window and the browser keep a
// copy of the colour numbers they last showed and a 32-bit picture of them in
// their own pixel format, and send runs of adjacent changed rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/console.h"

namespace galilean {

using ColourNumbers = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;
using PicturePixels = std::array<std::uint32_t, kScreenWidth * kScreenHeight>;

// updateChangedRows: finds, top to bottom, each run of adjacent rows where
// `source` differs from `shown` (with `everything`, one run of the whole
// screen), copies the run into `shown`, converts it through `palette`
// (colour number to the backend's pixel) into `picture`, and then calls
// run(firstRow, endRow) with endRow one past the run's last row.
//
// Rows outside the runs are left as they are, so `picture` always shows what
// `shown` holds once a first call with `everything` has filled both.
template <class Run>
void updateChangedRows(const ColourNumbers& source, ColourNumbers& shown, PicturePixels& picture,
                       const std::array<std::uint32_t, 16>& palette, bool everything, Run&& run) {
  auto differs = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    return everything || std::memcmp(source.data() + at, shown.data() + at, kScreenWidth) != 0;
  };
  int y = 0;
  while (y < kScreenHeight) {
    if (!differs(y)) {
      ++y;
      continue;
    }
    int end = y + 1;
    while (end < kScreenHeight && differs(end)) ++end;
    const std::size_t from = static_cast<std::size_t>(y) * kScreenWidth;
    const std::size_t to = static_cast<std::size_t>(end) * kScreenWidth;
    std::memcpy(shown.data() + from, source.data() + from, to - from);
    for (std::size_t i = from; i < to; ++i) picture[i] = palette[source[i] & 15];
    run(y, end);
    y = end;
  }
}

}  // namespace galilean
