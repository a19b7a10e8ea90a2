// The mirrored view (--mirror), as through a star diagonal: the same session
// with and without it. The sky turns over about the north-south line
// through Jupiter's centre pixel (416, 240), so each moon and shadow dot and
// its trail stand at x -> 832 - x; Jupiter's disc with its belts, the ticks
// and the grid are symmetric about that line and the frame and the text rows
// are not part of the sky, so they stay as they are. Row 4 says the view is
// mirrored.
#include <gtest/gtest.h>

#include <string>

#include "sessions_support.h"

namespace {

using namespace sessions;

// The README's picture with the grid on: Io and its shadow on the disc on
// 2026 December 3 at 3 h UT, zoomed in twice, with trails; Ganymede in the
// field, Europa and Callisto out of it.
const std::string kScript =
    "key D\ntype 12,3,2026\ntype 2\ntype 120\nkey n\nkey Z Z G T\nframes 27\npng shot.png\nstate shot.json\ntext "
    "shot.rows\n";

constexpr int kCentreX = 416;
constexpr int kRow4Top = 48;  // text row 4 covers pixel rows 48 to 63
constexpr int kRow4Bottom = 63;

struct Shown {
  galilean::headless::ColourPicture picture;
  std::string json;
  std::string rows;
};

Shown run(const std::string& name, const std::string& options) {
  const RunResult result = runHeadless(name, options + "--dir " + quoted(kConfig.string()) + " -", kScript);
  EXPECT_EQ(result.status, 0) << result.err;
  return {readPicture(result.folder / "shot.png"), fileText(result.folder / "shot.json"),
          fileText(result.folder / "shot.rows")};
}

// Inside the frame, away from its edges and ticks, where both x and its
// mirror 832 - x lie between 196 and 636.
bool inSky(int x, int y) { return x >= 196 && x <= 636 && y >= 82 && y <= 398; }

TEST(SessionsMirror, EastAndWestExchangeInTheSkyAndNothingElseMoves) {
  const Shown direct = run("mirror-direct", "");
  const Shown mirrored = run("mirror-mirrored", "--mirror ");
  ASSERT_EQ(direct.picture.pixels.size(), 640u * 480u);
  ASSERT_EQ(mirrored.picture.pixels.size(), 640u * 480u);

  int skyDiffering = 0;   // pixels where the mirrored sky is not the direct one turned over
  int restDiffering = 0;  // pixels outside the sky and row 4 that differ at all
  int trailPixels = 0;    // Io's (red) and Ganymede's (light green) in the direct sky
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int shown = pixel(mirrored.picture, x, y);
      if (inSky(x, y)) {
        const int seen = pixel(direct.picture, 2 * kCentreX - x, y);
        skyDiffering += shown != seen;
        trailPixels += seen == 4 || seen == 10;
      } else if (y < kRow4Top || y > kRow4Bottom) {
        restDiffering += shown != pixel(direct.picture, x, y);
      }
    }
  }
  EXPECT_EQ(skyDiffering, 0) << "the sky, turned over about x = 416";
  EXPECT_EQ(restDiffering, 0) << "the frame, the text rows but row 4, pixel (0, 0)";
  EXPECT_GE(trailPixels, 40) << "Io's and Ganymede's trails lie in the sky";

  // The dots the record keeps: each moon and shadow in the field at 832 - x.
  int inField = 0;
  for (const char* dots : {"moonDots", "shadowDots"}) {
    for (int m = 0; m < 4; ++m) {
      const int x = recordField(direct.json, dots, m, "currentX");
      const int y = recordField(direct.json, dots, m, "currentY");
      const bool parked = x == 0 && y == 0;
      EXPECT_EQ(recordField(mirrored.json, dots, m, "currentX"), parked ? 0 : 2 * kCentreX - x) << dots << " " << m;
      EXPECT_EQ(recordField(mirrored.json, dots, m, "currentY"), y) << dots << " " << m;
      inField += !parked;
    }
  }
  EXPECT_EQ(inField, 3) << "Io, its shadow and Ganymede";
  EXPECT_EQ(member(mirrored.json, "viewX"), member(direct.json, "viewX")) << "the computed positions stay";

  // The rows: all as they were, row 4 with the orientation saying so. The
  // dump of the usual view knows nothing of the option.
  EXPECT_EQ(direct.json.find("irror"), std::string::npos);
  EXPECT_EQ(member(direct.json, "orientationLabel"), "[\"NORTH IS UP\",\"SOUTH IS UP\"]");
  EXPECT_EQ(member(mirrored.json, "orientationLabel"), "[\"NORTH IS UP, MIRRORED\",\"SOUTH IS UP, MIRRORED\"]");
  std::string want = direct.rows;
  const std::string label = "NORTH IS UP   Grid Size:";
  ASSERT_NE(want.find(label), std::string::npos) << direct.rows;
  want.replace(want.find(label), label.size(), "NORTH IS UP, MIRRORED   Grid Size:");
  EXPECT_EQ(mirrored.rows, want);
}

}  // namespace
