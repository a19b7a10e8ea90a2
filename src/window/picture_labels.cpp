#include "window/picture_labels.h"

#include <algorithm>

#include "state/bodies.h"
#include "state/constants.h"

namespace galilean {

namespace {

constexpr std::uint8_t kCompassColour = colours::kWhite;
constexpr int kCompassInset = 3;  // picture pixels inside the frame's line

// The picture's pixels in the output.
struct Mapping {
  PictureArea area;
  int x(int px) const { return area.x + px * area.width / kScreenWidth; }
  int y(int py) const { return area.y + py * area.height / kScreenHeight; }
  int pixel() const { return std::max(1, area.width / kScreenWidth); }  // output pixels of a picture pixel
};

struct Box {
  int left, top, right, bottom;  // output pixels, right and bottom exclusive
  bool touches(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

}  // namespace

PictureLabels pictureLabels(const PictureMarks& marks, const PictureArea& area) {
  PictureLabels labels;
  if (!marks.named) return labels;
  const Mapping to{area};
  const int b = std::max(1, area.width / kScreenWidth / 2);
  labels.block = b;
  const int width = 8 * b;
  const int height = kGlyphRows * b;
  const int s = to.pixel();
  const int frameLeft = tables::kFieldFrame[0];
  const int frameRight = tables::kFieldFrame[1];
  const int frameTop = tables::kFieldFrame[2];
  const int frameBottom = tables::kFieldFrame[3];
  auto add = [&](char letter, std::uint8_t colour, int x, int y) {
    labels.places[static_cast<std::size_t>(labels.count++)] = {letter, colour, x, y};
  };

  std::array<Box, std::size(PictureMarks{}.moons)> placed{};
  int placedCount = 0;
  for (int m = 0; m < int(std::size(marks.moons)) && m < kMoonCount; ++m) {
    const PictureMarks::Moon& moon = marks.moons[m];
    if (!moon.shown) continue;
    const int left = to.x(moon.x) + s / 2 - width / 2;
    Box box{left, to.y(moon.y) - s - height, left + width, to.y(moon.y) - s};
    const bool clash =
        std::any_of(placed.begin(), placed.begin() + placedCount, [&](const Box& other) { return box.touches(other); });
    if (box.top < to.y(frameTop + 2) || clash)
      box = {left, to.y(moon.y) + 2 * s, left + width, to.y(moon.y) + 2 * s + height};
    placed[static_cast<std::size_t>(placedCount++)] = box;
    add(kMoonFacts[m].name[0], static_cast<std::uint8_t>(kMoonFacts[m].colour), box.left, box.top);
  }

  const int middleX = (to.x(frameLeft) + to.x(frameRight + 1)) / 2 - width / 2;
  const int middleY = (to.y(frameTop) + to.y(frameBottom + 1)) / 2 - height / 2;
  const int topY = to.y(frameTop + kCompassInset);
  const int bottomY = to.y(frameBottom + 1 - kCompassInset) - height;
  const int leftX = to.x(frameLeft + kCompassInset);
  const int rightX = to.x(frameRight + 1 - kCompassInset) - width;
  const bool eastOnLeft = marks.southUp == marks.mirrored;
  add('N', kCompassColour, middleX, marks.southUp ? bottomY : topY);
  add('S', kCompassColour, middleX, marks.southUp ? topY : bottomY);
  add('E', kCompassColour, eastOnLeft ? leftX : rightX, middleY);
  add('W', kCompassColour, eastOnLeft ? rightX : leftX, middleY);
  return labels;
}

}  // namespace galilean
