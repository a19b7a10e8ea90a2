// The eight satellite and shadow dots: parking, the frame test, restoring
// covered colours, trails and the shadow's sum test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/start_up_values.h"
#include "display_test_support.h"
#include "display/dots.h"
#include "display/picture.h"

namespace galilean {
namespace {

// Used as a coordinate or a scale; infinity and NaN must end up parked at the corner just as an
// ordinary position outside the frame does.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// At scale 1 a disc unit is one pixel, so a position is placed on a pixel by
// its offset from the centre (416, 240). Every satellite starts occulted
// (parked) with its shadow off the disc; a test shows the ones it needs.
class Dots : public ::testing::Test {
 protected:
  void SetUp() override {
    resetConsole();
    state = test::dialogueView();
    state.scale = 1;
    sky = FrameSky{};
    for (int m = 0; m < 4; ++m) sky.moons[m].states[kOcculted] = 1;
  }
  void showMoon(int m, int x, int y) {
    sky.moons[m].states[kOcculted] = 0;
    sky.moons[m].viewX = x - 416;
    sky.moons[m].viewY = 240 - y;
  }
  void showShadow(int m, int x, int y) {
    sky.moons[m].states[kShadowOnDisc] = 1;
    sky.moons[m].shadowX = x - 416;
    sky.moons[m].shadowY = 240 - y;
  }
  // One frame of the animation as far as the dots go.
  void frame() {
    plotSatellites(state, sky);
    advanceDots(state);
  }
  ProgramState state;
  FrameSky sky;
};

TEST_F(Dots, FrameLinesCountAsInside) {
  struct Case {
    int x, y;
    bool drawn;
  };
  // The field frame runs from 191 to 639 across and from 80 to 400 down. The cases take its edges
  // and corners, then pixels just one step outside.
  const Case cases[] = {
      {191, 240, true}, {639, 240, true}, {416, 80, true},  {416, 400, true},
      {191, 80, true},  {639, 400, true}, {190, 240, false}, {640, 240, false},
      {416, 79, false}, {416, 401, false}, {190, 79, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel (" << c.x << ", " << c.y << ")");
    SetUp();
    drawFieldFrame(state);
    // Read after the frame is drawn and before the dot is, so it is the frame's 8 for a case on
    // the line and the blank 0 for one outside it.
    const int under = getPixel(c.x, c.y);
    showMoon(1, c.x, c.y);
    // With previous position and saved colour at zero, the first restore lands on the corner and
    // cannot disturb the pixel under test.
    resetDots(state);
    frame();
    const DotTrack& europa = state.moonDots[1];
    EXPECT_EQ(europa.currentX, c.drawn ? c.x : 0);
    EXPECT_EQ(europa.currentY, c.drawn ? c.y : 0);
    EXPECT_EQ(getPixel(c.x, c.y), c.drawn ? 9 : under);
    if (c.drawn) {
      EXPECT_EQ(europa.savedColour, 8) << "the frame line it covers";
    }
    // A second frame with the dot elsewhere triggers the restore: at (191, 240) the dot's 9 must
    // give way to the saved 8, leaving no hole in the frame line.
    showMoon(1, 300, 300);
    frame();
    EXPECT_EQ(getPixel(c.x, c.y), under) << "put back after the dot moved on";
    EXPECT_EQ(getPixel(300, 300), 9);
  }
}

TEST_F(Dots, HiddenSatelliteAndItsShadowDrawAtTheCorner) {
  struct Case {
    int kind;
    const char* label;
  };
  const Case cases[] = {{0, "occulted"}, {2, "eclipsed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    showMoon(2, 300, 200);
    sky.moons[2].states[c.kind] = 1;
    setPixel(0, 0, 5);
    plotSatellites(state, sky);  // sets the positions; the last dot drawn at (0, 0) is Callisto's shadow
    EXPECT_EQ(state.moonDots[2].currentX, 0);
    EXPECT_EQ(state.moonDots[2].currentY, 0);
    EXPECT_EQ(getPixel(300, 200), 0) << "nothing drawn at the satellite's place";
    advanceDots(state);
    plotMoonDot(state, sky, 2);
    EXPECT_EQ(getPixel(0, 0), 10) << "Ganymede's colour on the corner";
    plotShadowDot(state, sky, 2);
    EXPECT_EQ(state.shadowDots[2].currentX, 0);
    EXPECT_EQ(state.shadowDots[2].currentY, 0);
    EXPECT_EQ(getPixel(0, 0), 0) << "then its parked shadow's black";
  }
  // A hidden satellite's shadow still falls on the disc and is drawn.
  SetUp();
  sky.moons[0].states[kEclipsed] = 1;
  showShadow(0, 420, 236);
  frame();
  EXPECT_EQ(state.shadowDots[0].currentX, 420);
  EXPECT_EQ(state.shadowDots[0].currentY, 236);
  EXPECT_EQ(getPixel(420, 236), 0);
}

TEST_F(Dots, TransitDrawsOverTheDiscAndPutsItsColourBack) {
  redrawPicture(state, sky);  // at scale 1 the disc spans rows 149 to 331
  struct Stop {
    int x, y, disc;
    const char* label;
  };
  const Stop stops[] = {
      {416, 210, 8, "north equatorial belt"},
      {416, 240, 7, "equatorial zone"},
      {380, 265, 8, "south equatorial belt"},
  };
  sky.moons[0].states[kInTransit] = 1;  // not consulted
  resetDots(state);
  for (int i = 0; i < 3; ++i) {
    const Stop& s = stops[i];
    ASSERT_EQ(getPixel(s.x, s.y), s.disc) << s.label;
    showMoon(0, s.x, s.y);
    frame();
    EXPECT_EQ(getPixel(s.x, s.y), 4) << s.label;
    EXPECT_EQ(state.moonDots[0].savedColour, s.disc) << s.label;
    if (i > 0) {
      EXPECT_EQ(getPixel(stops[i - 1].x, stops[i - 1].y), stops[i - 1].disc) << s.label;
    }
  }
}

TEST_F(Dots, TrailsStayUntilTrailsAreSwitchedOff) {
  state.trailsOn = 1;
  resetDots(state);
  const int frames = 5;
  for (int i = 0; i < frames; ++i) {
    // The dot moves two pixels right and one up per frame, from (300, 200) to (308, 196), so no
    // two trail pixels coincide.
    showMoon(3, 300 + 2 * i, 200 - i);
    frame();
  }
  for (int i = 0; i < frames; ++i) EXPECT_EQ(getPixel(300 + 2 * i, 200 - i), 15) << "trail pixel " << i;
  state.trailsOn = 0;
  // One frame without trails restores just the previous position, (308, 196). Earlier trail pixels
  // are recorded nowhere, so they stay until the picture is redrawn.
  showMoon(3, 320, 190);
  frame();
  EXPECT_EQ(getPixel(320, 190), 15);
  EXPECT_EQ(getPixel(308, 196), 0) << "only the last trail pixel is erased";
  for (int i = 0; i < frames - 1; ++i) EXPECT_EQ(getPixel(300 + 2 * i, 200 - i), 15) << "trail pixel " << i;
}

// In the program's own theory a shadow whose pixel offset from its moon's
// sums to zero is parked; in the modern theory only the one on its moon's own
// pixel, which the moon stands in front of.
TEST_F(Dots, ShadowWhoseOffsetSumsToZeroIsNotDrawn) {
  struct Case {
    int dx, dy;
    bool hiddenInDesign;
  };
  const Case cases[] = {
      {0, 0, true},  {1, -1, true},  {-3, 3, true},  {5, -5, true},  {1, 0, false},
      {0, 1, false}, {2, -1, false}, {-1, -1, false}, {3, 3, false},
  };
  for (const Theory theory : {Theory::Design, Theory::Modern})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset (" << c.dx << ", " << c.dy << ")"
                                      << (theory == Theory::Modern ? ", modern" : ", design"));
      SetUp();
      sky.theory = theory;
      const bool hidden = theory == Theory::Modern ? c.dx == 0 && c.dy == 0 : c.hiddenInDesign;
      const int x = 300 + c.dx;
      const int y = 200 + c.dy;
      setPixel(x, y, 6);
      showMoon(0, 300, 200);
      showShadow(0, x, y);
      resetDots(state);
      plotSatellites(state, sky);
      const DotTrack& shadow = state.shadowDots[0];
      const int covered = (c.dx == 0 && c.dy == 0) ? 4 : 6;  // the satellite's own dot, or the background
      EXPECT_EQ(shadow.savedColour, covered) << "saved before the test";
      if (hidden) {
        EXPECT_EQ(shadow.currentX, 0);
        EXPECT_EQ(shadow.currentY, 0);
        EXPECT_EQ(getPixel(x, y), covered);
      } else {
        EXPECT_EQ(shadow.currentX, x);
        EXPECT_EQ(shadow.currentY, y);
        EXPECT_EQ(getPixel(x, y), 0);
      }
      // Next frame, trails off: the shadow shows elsewhere and first puts its
      // saved colour back where it stood, on the corner when it was parked.
      advanceDots(state);
      state.shadowDots[0].currentX = 350;
      state.shadowDots[0].currentY = 210;
      plotShadowDot(state, sky, 0);
      EXPECT_EQ(getPixel(hidden ? 0 : x, hidden ? 0 : y), covered);
      EXPECT_EQ(getPixel(350, 210), 0);
    }
}

TEST_F(Dots, EveryRestoreAfterResetWritesBlackOnTheCorner) {
  for (int m = 0; m < 4; ++m) {
    showMoon(m, 250 + 40 * m, 150);
    showShadow(m, 252 + 40 * m, 160);
  }
  frame();
  frame();
  resetDots(state);
  for (int m = 0; m < 4; ++m) {
    for (const DotTrack* dot : {&state.moonDots[m], &state.shadowDots[m]}) {
      EXPECT_EQ(dot->previousX, 0);
      EXPECT_EQ(dot->previousY, 0);
      EXPECT_EQ(dot->savedColour, 0);
    }
    EXPECT_EQ(state.moonDots[m].currentX, 250 + 40 * m) << "current position kept";
    EXPECT_EQ(state.shadowDots[m].currentY, 160) << "current position kept";
  }
  for (int m = 0; m < 4; ++m) {
    setPixel(0, 0, 5);
    plotMoonDot(state, sky, m);
    EXPECT_EQ(getPixel(0, 0), 0) << "restore of satellite " << m;
    EXPECT_EQ(getPixel(250 + 40 * m, 150), state.moonTable[m].colour);
    setPixel(0, 0, 5);
    plotShadowDot(state, sky, m);
    EXPECT_EQ(getPixel(0, 0), 0) << "restore of shadow " << m;
    EXPECT_EQ(getPixel(252 + 40 * m, 160), 0);
  }
}

TEST_F(Dots, AdvanceKeepsSavedColours) {
  for (int m = 0; m < 4; ++m) {
    // The third and fourth values are the current position and the last is the saved colour. For
    // Io, {1, 2, 300, 200, 3} must become previous (300, 200) with 3 kept, as the next restore
    // needs that colour at exactly that place.
    state.moonDots[m] = {1, 2, static_cast<std::int16_t>(300 + m), 200, static_cast<std::int16_t>(m + 3)};
    state.shadowDots[m] = {5, 6, 7, static_cast<std::int16_t>(100 + m), static_cast<std::int16_t>(m)};
  }
  advanceDots(state);
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(state.moonDots[m].previousX, 300 + m);
    EXPECT_EQ(state.moonDots[m].previousY, 200);
    EXPECT_EQ(state.moonDots[m].savedColour, m + 3);
    EXPECT_EQ(state.shadowDots[m].previousX, 7);
    EXPECT_EQ(state.shadowDots[m].previousY, 100 + m);
    EXPECT_EQ(state.shadowDots[m].savedColour, m);
  }
}

TEST_F(Dots, PositionsBeyondThePixelRangeAreParked) {
  struct Case {
    double scale, x, y;
    const char* label;
  };
  const Case cases[] = {
      {1, 40000, 0, "beyond the 16-bit range to the right"},
      {1, 0, 1e10, "far above"},
      {1, -1e300, -1e300, "far below and left"},
      {1, kInf, 0, "infinite"},
      {1, 0, -kInf, "minus infinity"},
      {1, kNaN, 0, "not a number"},
      {1, 0, kNaN, "not a number"},
      {std::ldexp(1.0, 200), 1, 1, "a huge scale"},
      {kInf, 0, 0, "an infinite scale at the centre gives NaN"},
      {kNaN, 10, 10, "a scale that is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    state.scale = c.scale;
    sky.moons[1].states[kOcculted] = 0;
    sky.moons[1].viewX = c.x;
    sky.moons[1].viewY = c.y;
    sky.moons[1].states[kShadowOnDisc] = 1;
    sky.moons[1].shadowX = c.x;
    sky.moons[1].shadowY = -c.y;
    resetDots(state);
    plotSatellites(state, sky);
    EXPECT_EQ(state.moonDots[1].currentX, 0);
    EXPECT_EQ(state.moonDots[1].currentY, 0);
    EXPECT_EQ(state.shadowDots[1].currentX, 0);
    EXPECT_EQ(state.shadowDots[1].currentY, 0);
  }
}

TEST_F(Dots, LaterDotSavesTheColourOfAnEarlierOne) {
  showMoon(0, 350, 250);
  showMoon(1, 350, 250);
  resetDots(state);
  // A dot saves whatever the screen shows at its turn, so the drawing order decides: Io covers the
  // blank 0 and Europa then covers Io's 4.
  frame();
  EXPECT_EQ(getPixel(350, 250), 9) << "Europa is drawn after Io";
  EXPECT_EQ(state.moonDots[0].savedColour, 0);
  EXPECT_EQ(state.moonDots[1].savedColour, 4) << "Europa covers Io's dot";
}

// Each frame hands the moons' dot pixels to the console, for an edition to
// name over the picture: a hidden moon (parked) is not shown, and the marks
// say which way the picture is turned and which instant it shows.
TEST_F(Dots, TheMarksFollowTheDotsAndTheView) {
  showMoon(0, 300, 200);
  showMoon(3, 500, 250);
  state.southUp = true;
  state.centuries = 0.2698;
  resetDots(state);
  plotSatellites(state, sky, ViewOptions{true, false});
  const PictureMarks& marks = pictureMarks();
  EXPECT_TRUE(marks.moons[0].shown);
  EXPECT_EQ(marks.moons[0].x, 532) << "mirrored about x = 416";
  EXPECT_EQ(marks.moons[0].y, 200);
  EXPECT_FALSE(marks.moons[1].shown) << "occulted";
  EXPECT_FALSE(marks.moons[2].shown);
  EXPECT_TRUE(marks.moons[3].shown);
  EXPECT_EQ(marks.moons[3].x, 332);
  EXPECT_TRUE(marks.southUp);
  EXPECT_TRUE(marks.mirrored);
  EXPECT_EQ(marks.centuries, 0.2698) << "the instant of the frame";
  EXPECT_FALSE(marks.named) << "the names are asked for by --labels";
  plotSatellites(state, sky, ViewOptions{false, true});
  EXPECT_TRUE(pictureMarks().named);
  resetConsole();
  EXPECT_FALSE(pictureMarks().moons[0].shown) << "none after a reset";
}

}  // namespace
}  // namespace galilean
