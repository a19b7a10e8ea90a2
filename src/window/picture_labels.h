// The names over the picture (galilean --labels): each shown moon's initial
// (the first letter of its name: I, E, G, C) beside its dot, in the moon's
// colour, and the compass points
// N, S, E, W in white just inside the field frame's edges, the way the
// picture is turned. They stand in the window's own pixels, over the picture
// and never in the framebuffer, drawn with the text's 8x16 glyphs in whole
// blocks of output pixels (half the program's text from a 2x window on), so
// they stay crisp at any whole-number scale. Pure: the window's presenters
// draw what this gives.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "console/console.h"
#include "console/glyphs_8x16.h"

namespace galilean {

// Where the 640x480 picture stands in the window's output, in output pixels.
struct PictureArea {
  int x = 0;
  int y = 0;
  int width = kScreenWidth;
  int height = kScreenHeight;
};

struct LabelPlace {
  char letter = 0;
  std::uint8_t colour = 0;  // palette number
  int x = 0;                // the top left of the glyph's 8x16 cell, output pixels
  int y = 0;
  bool operator==(const LabelPlace&) const = default;
};

struct PictureLabels {
  std::array<LabelPlace, std::size(PictureMarks{}.moons) + 4> places{};  // the moons' initials first, then N, S, E, W
  int count = 0;
  int block = 1;  // output pixels a glyph pixel takes, each way
  bool operator==(const PictureLabels&) const = default;
};

// The labels the marks ask for in an output where the picture stands at
// `area`; none unless the marks are to be named.
//
// Notes
// 1. A glyph pixel is block x block output pixels: half the picture's whole
//    scale, at least 1 (a window smaller than 640x480 is scaled by a fraction).
// 2. A moon's initial stands centred above its dot, a picture pixel clear of
//    it; below the dot instead where it would reach the frame's top line or
//    its ticks, or touch an initial placed before it (Io's first, Callisto's
//    last).
// 3. N stands at the middle of the top edge and S of the bottom one with
//    north up, the other way round with south up; with north up and the view
//    not mirrored east is at the left edge and west at the right, and south
//    up or the mirror each exchange them. Each stands three picture pixels
//    inside the frame's line, clear of its ticks.
PictureLabels pictureLabels(const PictureMarks& marks, const PictureArea& area);

// Calls draw(colour, x, y, width, height) for each run of lit glyph pixels of
// the labels, row by row, in output pixels, clipped to the area.
template <typename Draw>
void forEachLabelRun(const PictureLabels& labels, const PictureArea& area, Draw&& draw) {
  const int b = labels.block;
  for (int i = 0; i < labels.count; ++i) {
    const LabelPlace& label = labels.places[static_cast<std::size_t>(i)];
    const auto& glyph = kGlyphs8x16[static_cast<unsigned char>(label.letter)];
    for (int row = 0; row < kGlyphRows; ++row) {
      const int top = label.y + row * b;
      if (top < area.y || top + b > area.y + area.height) continue;
      const unsigned bits = glyph[row];
      for (int column = 0; column < 8;) {
        if (((bits >> (7 - column)) & 1u) == 0) {
          ++column;
          continue;
        }
        int end = column;
        while (end < 8 && ((bits >> (7 - end)) & 1u) != 0) ++end;
        const int left = std::max(label.x + column * b, area.x);
        const int right = std::min(label.x + end * b, area.x + area.width);
        if (right > left) draw(label.colour, left, top, right - left, b);
        column = end;
      }
    }
  }
}

}  // namespace galilean
