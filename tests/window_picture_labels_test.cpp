// Where the window names the picture (galilean --labels): the moons'
// initials beside their dots, the compass points at the field frame's edges
// the way the picture is turned, the size of a glyph pixel at each scale,
// and the runs of glyph pixels the presenters draw, clipped to the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/picture_labels.h"
#include "state/bodies.h"
#include "state/constants.h"

namespace galilean {
namespace {

constexpr PictureArea kTwice{0, 0, 1280, 960};  // a 2x window, the picture filling it

PictureMarks marksWith(std::vector<std::pair<int, int>> dots, bool southUp = false, bool mirrored = false) {
  PictureMarks marks;
  for (std::size_t m = 0; m < dots.size() && m < 4; ++m) {
    if (dots[m].first < 0) continue;  // hidden
    marks.moons[m] = {static_cast<std::int16_t>(dots[m].first), static_cast<std::int16_t>(dots[m].second), true};
  }
  marks.southUp = southUp;
  marks.mirrored = mirrored;
  marks.named = true;
  return marks;
}

const LabelPlace* find(const PictureLabels& labels, char letter, std::uint8_t colour) {
  for (int i = 0; i < labels.count; ++i)
    if (labels.places[i].letter == letter && labels.places[i].colour == colour) return &labels.places[i];
  return nullptr;
}

TEST(PictureLabels, NoneUnlessTheRunAsksForThem) {
  PictureMarks marks = marksWith({{300, 240}});
  marks.named = false;
  EXPECT_EQ(pictureLabels(marks, kTwice).count, 0);
}

// N and S at the middle of the top and bottom edges, E and W at the middle
// of the left and right ones, three picture pixels inside the frame: east at
// the left with north up, and south up and the mirror each exchange them.
TEST(PictureLabels, TheCompassFollowsSouthUpAndTheMirror) {
  struct Case {
    bool southUp;
    bool mirrored;
    char top, bottom, left, right;
  };
  const Case cases[] = {
      {false, false, 'N', 'S', 'E', 'W'},
      {false, true, 'N', 'S', 'W', 'E'},
      {true, false, 'S', 'N', 'W', 'E'},
      {true, true, 'S', 'N', 'E', 'W'},
  };
  // At 2x: the frame's lines at x 382 and 1278, y 160 and 800 (output
  // pixels); a glyph cell is 8x16 there.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.southUp ? "south up" : "north up") + (c.mirrored ? ", mirrored" : ""));
    const PictureLabels labels = pictureLabels(marksWith({}, c.southUp, c.mirrored), kTwice);
    ASSERT_EQ(labels.count, 4);
    const auto* top = find(labels, c.top, colours::kWhite);
    const auto* bottom = find(labels, c.bottom, colours::kWhite);
    const auto* left = find(labels, c.left, colours::kWhite);
    const auto* right = find(labels, c.right, colours::kWhite);
    ASSERT_TRUE(top && bottom && left && right);
    EXPECT_EQ(top->y, 2 * (80 + 3));
    EXPECT_EQ(bottom->y + 16, 2 * (401 - 3));
    EXPECT_EQ(top->x, 831 - 4);  // centred on the frame's middle, (382 + 1280) / 2
    EXPECT_EQ(bottom->x, top->x);
    EXPECT_EQ(left->x, 2 * (191 + 3));
    EXPECT_EQ(right->x + 8, 2 * (640 - 3));
    EXPECT_EQ(left->y, 480 + 1 - 8);  // centred on the frame's middle, (160 + 802) / 2
    EXPECT_EQ(right->y, left->y);
  }
}

// Each shown moon's initial, in its colour, centred above its dot a picture
// pixel clear of it; below when it would reach the frame's top line or its
// ticks, or touch an initial placed before it; none for a hidden moon.
TEST(PictureLabels, EachShownMoonNamedBesideItsDot) {
  struct Case {
    const char* label;
    std::vector<std::pair<int, int>> dots;  // Io to Callisto; x < 0: hidden
    std::vector<std::pair<int, int>> want;  // the cells' top left at 2x, Io to Callisto; x < 0: none
  };
  const Case cases[] = {
      {"apart", {{300, 240}, {500, 250}, {-1, 0}, {620, 395}}, {{597, 462}, {997, 482}, {-1, 0}, {1237, 772}}},
      {"near the top line", {{300, 90}}, {{597, 184}}},
      {"Europa a pixel from Io: below it", {{300, 240}, {302, 240}}, {{597, 462}, {601, 484}}},
      {"Ganymede far enough from Io", {{300, 240}, {-1, 0}, {306, 240}}, {{597, 462}, {-1, 0}, {609, 462}}},
  };
  const char initials[] = "IEGC";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const PictureLabels labels = pictureLabels(marksWith(c.dots), kTwice);
    int shown = 0;
    for (std::size_t m = 0; m < c.want.size(); ++m) {
      const std::uint8_t colour = static_cast<std::uint8_t>(kMoonFacts[m].colour);
      const LabelPlace* place = find(labels, initials[m], colour);
      if (c.want[m].first < 0) {
        EXPECT_EQ(place, nullptr) << initials[m];
        continue;
      }
      ++shown;
      ASSERT_NE(place, nullptr) << initials[m];
      EXPECT_EQ(place->x, c.want[m].first) << initials[m];
      EXPECT_EQ(place->y, c.want[m].second) << initials[m];
    }
    EXPECT_EQ(labels.count, shown + 4) << "the moons' initials and the four compass points";
  }
}

// A glyph pixel is half the whole scale, at least one output pixel; in a
// window smaller than 640x480 the picture's pixels map by the fraction.
TEST(PictureLabels, GlyphPixelsAtEachScale) {
  struct Case {
    PictureArea area;
    int block;
    int ioX, ioY;  // Io's initial for a dot at (300, 240)
  };
  const Case cases[] = {
      {{0, 0, 640, 480}, 1, 300 - 4, 240 - 1 - 16},
      {{0, 0, 1280, 960}, 1, 600 + 1 - 4, 480 - 2 - 16},
      {{10, 20, 1920, 1440}, 1, 10 + 900 + 1 - 4, 20 + 720 - 3 - 16},
      {{0, 0, 2560, 1920}, 2, 1200 + 2 - 8, 960 - 4 - 32},
      {{5, 0, 320, 240}, 1, 5 + 150 - 4, 120 - 1 - 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area.width) + "x" + std::to_string(c.area.height));
    const PictureLabels labels = pictureLabels(marksWith({{300, 240}}), c.area);
    EXPECT_EQ(labels.block, c.block);
    const LabelPlace* io = find(labels, 'I', static_cast<std::uint8_t>(kMoonFacts[0].colour));
    ASSERT_NE(io, nullptr);
    EXPECT_EQ(io->x, c.ioX);
    EXPECT_EQ(io->y, c.ioY);
  }
}

// The runs are the glyph's lit pixels, each BLOCK tall, inside the picture:
// a label at the picture's edge loses what stands outside it.
TEST(PictureLabels, RunsOfGlyphPixelsClippedToThePicture) {
  PictureLabels labels;
  labels.count = 1;
  labels.block = 2;
  labels.places[0] = {'I', colours::kRed, -4, 10};
  const PictureArea area{0, 0, 100, 100};
  long inside = 0;
  forEachLabelRun(labels, area, [&](int colour, int x, int y, int w, int h) {
    EXPECT_EQ(colour, colours::kRed);
    EXPECT_GE(x, 0);
    EXPECT_EQ(h, 2);
    EXPECT_EQ((y - 10) % 2, 0);
    inside += long(w) * h;
  });
  // The glyph's lit pixels at x >= 0, counted from the font.
  long want = 0;
  for (int row = 0; row < kGlyphRows; ++row)
    for (int column = 0; column < 8; ++column)
      if ((kGlyphs8x16[static_cast<unsigned char>('I')][row] >> (7 - column)) & 1) want += -4 + 2 * column >= 0 ? 4 : 0;
  EXPECT_GT(want, 0);
  EXPECT_EQ(inside, want);
}

}  // namespace
}  // namespace galilean
