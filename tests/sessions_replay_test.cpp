// Whole sessions of the program replayed through galilean-headless: each
// script in tests/sessions/ runs with the sessions' own configuration
// (a 2032 mm objective, a 50-degree 25 mm eyepiece first, the Red Spot at
// System II longitude 60 degrees), and what it wrote is compared with the
// expected rows and golden pictures beside it and with the program's
// figures.
//
// Most sessions start at 2000 January 1, 12 h UT, JD 2451545.0 exactly,
// where Jupiter's ephemeris is known: distance 4.6215623 AU, distance term
// of the magnitudes 6.8044532 (so Io 5.12, Europa 5.39, Ganymede 4.71,
// Callisto 5.75), equation of the centre 0.0351974 rad and jovicentric
// longitudes of the Sun 5.3775081 and the Earth 5.1848276. Hence the central
// meridian in System II is 173.03 degrees and the GRS Delta 113, and the
// grid size at the start scale 50 / (0.3 x 4.6215623) = 36.06 arc seconds.
// These figures are the program's worked examples for J2000.0, computed
// outside this code from its tables and constants.
//
// Longer than most test files: one test per replayed script, with the figures
// each session's pictures and rows are checked against.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "sessions_support.h"

namespace {

using namespace sessions;

constexpr double kSecondsPerCentury = 3155760000;

int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// The moon dots stand where the state says, in their colours, unless parked.
void expectMoonDots(const galilean::headless::ColourPicture& picture, const std::string& json) {
  const std::array<int, 4> colours = {4, 9, 10, 15};
  const double scale = number(json, "scale");
  int shown = 0;
  for (int m = 0; m < 4; ++m) {
    const int x = recordField(json, "moonDots", m, "currentX");
    const int y = recordField(json, "moonDots", m, "currentY");
    if (x == 0 && y == 0) continue;
    ++shown;
    EXPECT_EQ(x, nearest(element(json, "viewX", m) * scale + 416)) << "moon " << m;
    EXPECT_EQ(y, nearest(240 - element(json, "viewY", m) * scale)) << "moon " << m;
    EXPECT_EQ(pixel(picture, x, y), colours[m]) << "moon " << m << " at (" << x << ", " << y << ")";
  }
  EXPECT_GE(shown, 1) << "at least one moon in the field";
}

// The disc's rows at the start scale: the row each stroke ends in colour 8
// (dark) or 7 (light), seen on the central column, which every stroke covers.
void expectDiscRows(const galilean::headless::ColourPicture& picture, const std::set<int>& darkRows) {
  for (int row = 213; row <= 267; ++row) {
    EXPECT_EQ(pixel(picture, 416, row), darkRows.count(row) ? 8 : 7) << "row " << row;
  }
  EXPECT_EQ(pixel(picture, 416, 212), 0);
  EXPECT_EQ(pixel(picture, 416, 268), 0);
  // Rows 240 and 241 span x 386 to 446. Row 239 gets two strokes of the
  // same colour: Y about 3 spans 386 to 446, then Y about 5 spans 387 to
  // 445, so its pixels too run from 386 to 446.
  for (int row : {239, 240, 241}) {
    EXPECT_EQ(pixel(picture, 385, row), 0) << row;
    EXPECT_NE(pixel(picture, 386, row), 0) << row;
    EXPECT_NE(pixel(picture, 446, row), 0) << row;
    EXPECT_EQ(pixel(picture, 447, row), 0) << row;
  }
}

void expectFieldFrame(const galilean::headless::ColourPicture& picture) {
  for (int x = 191; x <= 639; ++x) {
    EXPECT_EQ(pixel(picture, x, 80), 8) << x;
    EXPECT_EQ(pixel(picture, x, 400), 8) << x;
  }
  for (int y = 80; y <= 400; ++y) {
    EXPECT_EQ(pixel(picture, 191, y), 8) << y;
    EXPECT_EQ(pixel(picture, 639, y), 8) << y;
  }
  for (int x : {216, 266, 316, 366, 416, 466, 516, 566, 616}) {
    EXPECT_EQ(pixel(picture, x, 81), 8) << x;
    EXPECT_EQ(pixel(picture, x, 399), 8) << x;
    EXPECT_EQ(pixel(picture, x + 1, 81), 0) << x;
  }
  for (int y : {90, 140, 190, 240, 290, 340, 390}) {
    EXPECT_EQ(pixel(picture, 192, y), 8) << y;
    EXPECT_EQ(pixel(picture, 638, y), 8) << y;
    EXPECT_EQ(pixel(picture, 192, y + 1), 0) << y;
  }
}

// The 2x2 colour dots of the magnitude rows, lower left pixel given.
void expectColourDots(const galilean::headless::ColourPicture& picture) {
  const int dots[4][3] = {{58, 39, 4}, {235, 39, 9}, {435, 39, 10}, {73, 55, 15}};
  for (const auto& d : dots) {
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy) EXPECT_EQ(pixel(picture, d[0] + dx, d[1] - dy), d[2]) << d[0] << "," << d[1];
  }
}

TEST(SessionsReplay, CalendarEntryToTheFirstFrame) {
  const RunResult run = runSession("first_frame");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  expectRows(run.folder / "first_frame.rows", "first_frame");
  const std::string rows = fileText(run.folder / "first_frame.rows");
  EXPECT_NE(rows.find("\n 1 / 1 / 2000   UT: 12.00  GRS Delta:  113\n"), std::string::npos);
  EXPECT_NE(rows.find("\nIo    ( ) MAG=  5.12  Europa( ) MAG=  5.39  Ganymede ( ) MAG=  4.71\n"), std::string::npos);
  EXPECT_NE(rows.find("\nCallisto( ) MAG=  5.75    NORTH IS UP   Grid Size:  36.1 Arcsec\n"), std::string::npos);

  const std::string json = fileText(run.folder / "first_frame.json");
  EXPECT_EQ(number(json, "centuries"), 0) << "the first frame shows the entered instant";
  EXPECT_EQ(number(json, "julianDay"), 2451545);
  EXPECT_EQ(number(json, "frameCount"), 0);
  EXPECT_EQ(number(json, "stepCenturies"), 3600 / kSecondsPerCentury);
  EXPECT_NEAR(number(json, "jupiterDistance"), 4.6215623, 5e-8);
  EXPECT_NEAR(number(json, "distanceMagnitude"), 6.8044532, 5e-8);
  EXPECT_EQ(member(json, "southUp"), "0");

  const auto picture = readPicture(run.folder / "first_frame.png");
  expectDiscRows(picture, {213, 214, 215, 216, 217, 218, 224, 225, 230, 231, 232, 233, 245, 246, 247, 248, 249, 250, 251});
  for (int x = 412; x <= 420; ++x) {
    EXPECT_EQ(pixel(picture, x, 267), 7) << "southern cap " << x;
    EXPECT_EQ(pixel(picture, x, 213), 8) << "northern polar belt " << x;
  }
  expectFieldFrame(picture);
  expectColourDots(picture);
  expectMoonDots(picture, json);

  // The satellite theory worked by hand from the ephemeris figures above
  // (emission days -0.0266914, shift S 0.1574831, Earth's jovicentric
  // declination 0.0506416): offsets X, Y in disc units and the pixels they
  // give at the start scale. Callisto, 2103 units west, is outside the field.
  struct Moon {
    double x, y;
    int px, py;
  };
  const Moon moons[4] = {{129.110, 28.608, 455, 231}, {70.578, -46.293, 437, 254}, {339.507, -72.632, 518, 262},
                         {-2102.651, 77.034, 0, 0}};
  for (int m = 0; m < 4; ++m) {
    EXPECT_NEAR(element(json, "moonX", m), moons[m].x, 0.002) << "moon " << m;
    EXPECT_NEAR(element(json, "moonY", m), moons[m].y, 0.002) << "moon " << m;
    EXPECT_EQ(recordField(json, "moonDots", m, "currentX"), moons[m].px) << "moon " << m;
    EXPECT_EQ(recordField(json, "moonDots", m, "currentY"), moons[m].py) << "moon " << m;
  }
  EXPECT_EQ(pixel(picture, 437, 254), 9) << "Europa in front of the disc";
  expectGoldenPicture(run.folder / "first_frame.png", "first_frame");
}

// The modern theory on request: the sky of 2026 December 24 at 7 h 48 min
// UT as the almanac lists it (Io's transit began at 7:42:48, its shadow's at
// 6:43:07, Ganymede's shadow's at 5:11:52; Europa went into eclipse at
// 6:07:28), the rows with the modern magnitudes, the dump with its theory;
// the same session in the program's own theory shows its own sky.
TEST(SessionsReplay, TheModernSkyOnRequest) {
  const RunResult run = runSession("modern");  // its "# options: --theory modern"
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  expectRows(run.folder / "modern.rows", "modern");
  const std::string json = fileText(run.folder / "modern.json");
  EXPECT_EQ(json.rfind("{\"theory\":\"modern\",", 0), 0u);
  EXPECT_NE(json.find("\"phenomenonFlags\":[[0,0,0,0],[1,0,0,0],[0,1,0,0],[1,0,1,0]]"), std::string::npos) << json;
  const auto picture = readPicture(run.folder / "modern.png");
  for (const int m : {0, 2}) {
    const int x = static_cast<int>(recordField(json, "shadowDots", m, "currentX"));
    const int y = static_cast<int>(recordField(json, "shadowDots", m, "currentY"));
    EXPECT_LT(std::hypot(x - 416.0, y - 240.0), 98.57 * 1.2) << "shadow " << m << " on the disc";
    EXPECT_EQ(pixel(picture, x, y), 0) << "shadow " << m;
  }
  EXPECT_EQ(pixel(picture, static_cast<int>(recordField(json, "moonDots", 0, "currentX")),
                  static_cast<int>(recordField(json, "moonDots", 0, "currentY"))),
            4)
      << "Io on the disc";
  EXPECT_EQ(recordField(json, "moonDots", 1, "currentX"), 0) << "Europa eclipsed";
  expectGoldenPicture(run.folder / "modern.png", "modern");

  // The program's own theory puts the same shadows 15 and 18 pixels further
  // west (its Sun frame is not a rotation), and its dump names no theory.
  const std::string designTheory = "--theory design";
  const RunResult design = runSession("modern", &designTheory);
  ASSERT_EQ(design.status, 0) << design.err;
  const std::string designJson = fileText(design.folder / "modern.json");
  EXPECT_EQ(designJson.rfind("{\"kPi\":", 0), 0u);
  for (const int m : {0, 2})
    EXPECT_GT(recordField(designJson, "shadowDots", m, "currentX") - recordField(json, "shadowDots", m, "currentX"), 10)
        << "shadow " << m;
}

// Sessions that end in the start dialogue: the Julian Day path, whose
// conversion is also on standard output, and a wrong menu key, then Q.
TEST(SessionsReplay, DialogueEndings) {
  struct Case {
    const char* name;
    const char* out;
  };
  const Case cases[] = {
      {"julian_day", "DATE:  1 / 1 / 2000\nUT:  12\n"},
      {"quit", ""},
  };
  for (const Case& c : cases) {
    const RunResult run = runSession(c.name);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
    expectRows(run.folder / (std::string(c.name) + ".rows"), c.name);
  }
}

TEST(SessionsReplay, ZoomInResetAndZoomOut) {
  const RunResult run = runSession("zoom");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string in = fileText(run.folder / "zoom_in.json");
  const std::string reset = fileText(run.folder / "zoom_reset.json");
  const std::string out = fileText(run.folder / "zoom_out.json");
  EXPECT_EQ(member(in, "scale"), "0.60000002384185791");
  EXPECT_EQ(member(reset, "scale"), "0.18000000715255737");
  EXPECT_EQ(member(out, "scale"), "0.090000003576278687");
  EXPECT_EQ(number(in, "jupiterDistance"), number(out, "jupiterDistance")) << "zooming keeps the ephemeris";
  expectRows(run.folder / "zoom_in.rows", "zoom_in");
  expectRows(run.folder / "zoom_reset.rows", "zoom_reset");
  EXPECT_NE(fileText(run.folder / "zoom_in.rows").find("Grid Size:  18.0 Arcsec"), std::string::npos);
  EXPECT_NE(fileText(run.folder / "zoom_reset.rows").find("Grid Size:  60.1 Arcsec"), std::string::npos);

  // At the reset scale the 55 strokes run from row 256 up to row 224.
  const auto resetPicture = readPicture(run.folder / "zoom_reset.png");
  EXPECT_NE(pixel(resetPicture, 416, 256), 0);
  EXPECT_EQ(pixel(resetPicture, 416, 257), 0);
  EXPECT_NE(pixel(resetPicture, 416, 224), 0);
  EXPECT_EQ(pixel(resetPicture, 416, 223), 0);
  expectMoonDots(resetPicture, reset);
  expectGoldenPicture(run.folder / "zoom_in.png", "zoom_in");
  expectGoldenPicture(run.folder / "zoom_reset.png", "zoom_reset");
}

TEST(SessionsReplay, TheGridOnAndOff) {
  const RunResult run = runSession("grid");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string on = fileText(run.folder / "grid_on.json");
  const std::string off = fileText(run.folder / "grid_off.json");
  EXPECT_EQ(member(on, "gridOn"), "1");
  EXPECT_EQ(member(off, "gridOn"), "0");

  const auto onPicture = readPicture(run.folder / "grid_on.png");
  const auto offPicture = readPicture(run.folder / "grid_off.png");
  // Away from the disc and the dots the grid lines are dark grey, and gone
  // again once the grid is off.
  std::set<std::pair<int, int>> dots;
  for (int m = 0; m < 4; ++m)
    dots.insert({recordField(on, "moonDots", m, "currentX"), recordField(on, "moonDots", m, "currentY")});
  for (int x : {216, 266, 316, 366, 466, 516, 566, 616}) {
    for (int y = 82; y <= 398; ++y) {
      if (dots.count({x, y})) continue;
      EXPECT_EQ(pixel(onPicture, x, y), 8) << x << "," << y;
      if (y != 90 && y != 140 && y != 190 && y != 240 && y != 290 && y != 340 && y != 390) {
        EXPECT_NE(pixel(offPicture, x, y), 8) << x << "," << y;
      }
    }
  }
  for (int y : {90, 140, 190, 290, 340, 390}) {
    for (int x = 193; x <= 637; ++x) {
      if (dots.count({x, y})) continue;
      EXPECT_EQ(pixel(onPicture, x, y), 8) << x << "," << y;
    }
  }
  EXPECT_EQ(pixel(onPicture, 416, 240), 8) << "the grid is drawn over the disc";
  EXPECT_EQ(pixel(offPicture, 300, 190), 0);
  expectFieldFrame(offPicture);
  expectGoldenPicture(run.folder / "grid_on.png", "grid_on");
  expectGoldenPicture(run.folder / "grid_off.png", "grid_off");
}

TEST(SessionsReplay, MoonTrailsStayOnTheScreen) {
  const RunResult run = runSession("trails");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string json = fileText(run.folder / "trails.json");
  EXPECT_EQ(member(json, "trailsOn"), "1");
  EXPECT_EQ(number(json, "stepCenturies"), 1800 / kSecondsPerCentury);
  const auto picture = readPicture(run.folder / "trails.png");
  // Io moves some 4 degrees of its orbit, 14 pixels here, each half hour:
  // its trail is a line of red pixels across the field.
  int red = 0;
  for (int y = 81; y < 400; ++y)
    for (int x = 192; x < 639; ++x) red += pixel(picture, x, y) == 4;
  EXPECT_GE(red, 20) << "Io's trail";
  const auto first = readPicture(kSessions / "first_frame.png");
  int firstRed = 0;
  for (int y = 81; y < 400; ++y)
    for (int x = 192; x < 639; ++x) firstRed += pixel(first, x, y) == 4;
  EXPECT_EQ(firstRed, 1) << "without trails, Io is one pixel";
  expectGoldenPicture(run.folder / "trails.png", "trails");
}

TEST(SessionsReplay, TheEyepieceView) {
  const RunResult run = runSession("eyepiece");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  expectRows(run.folder / "eyepiece_menu.rows", "eyepiece_menu");
  expectRows(run.folder / "eyepiece_refused.rows", "eyepiece_refused");
  expectRows(run.folder / "eyepiece.rows", "eyepiece");
  expectRows(run.folder / "eyepiece_skipped.rows", "eyepiece_skipped");
  const std::string rows = fileText(run.folder / "eyepiece.rows");
  EXPECT_NE(rows.find("\nKellner 25mm\nPower:   81\nFOV: 2215 Arc Sec\n"), std::string::npos);

  // 50 degrees on 2032 mm / 25 mm: power 81.28, true field 2214.57 arc
  // seconds filling 300 pixels.
  const std::string json = fileText(run.folder / "eyepiece.json");
  const double power = number(json, "objectiveFocalLength") / 25;
  const double trueField = 50 * 3600 / power;
  EXPECT_NEAR(trueField, 2214.57, 0.005);
  EXPECT_EQ(number(json, "scale"), 300 / (trueField * number(json, "jupiterDistance")));
  EXPECT_EQ(member(json, "gridOn"), "0");
  const std::string skipped = fileText(run.folder / "eyepiece_skipped.json");
  EXPECT_EQ(member(skipped, "scale"), member(json, "scale")) << "Escape in the menu keeps the scale";

  const auto picture = readPicture(run.folder / "eyepiece.png");
  for (auto [x, y] : std::vector<std::pair<int, int>>{{566, 240}, {266, 240}, {416, 90}, {416, 390}})
    EXPECT_EQ(pixel(picture, x, y), 9) << "field circle at " << x << "," << y;
  EXPECT_EQ(pixel(picture, 567, 240), 0);
  EXPECT_EQ(pixel(picture, 565, 240), 0);
  expectGoldenPicture(run.folder / "eyepiece.png", "eyepiece");
}

TEST(SessionsReplay, SouthUp) {
  const RunResult run = runSession("south_up");
  ASSERT_EQ(run.status, 0) << run.err;
  expectRows(run.folder / "south_up.rows", "south_up");
  const std::string rows = fileText(run.folder / "south_up.rows");
  EXPECT_NE(rows.find("\nCallisto( ) MAG=  5.75    SOUTH IS UP   Grid Size:  36.1 Arcsec\n"), std::string::npos);
  const std::string json = fileText(run.folder / "south_up.json");
  EXPECT_EQ(member(json, "southUp"), "1");

  // The picture turned by half a turn: the moons stand opposite, within
  // the turn by the stored pi.
  const RunResult north = runSession("first_frame");
  const std::string northJson = fileText(north.folder / "first_frame.json");
  for (int m = 0; m < 4; ++m) {
    EXPECT_NEAR(element(json, "viewX", m), -element(northJson, "viewX", m), 1e-4) << m;
    EXPECT_NEAR(element(json, "viewY", m), -element(northJson, "viewY", m), 1e-4) << m;
    EXPECT_EQ(element(json, "moonX", m), element(northJson, "moonX", m)) << m;
  }
  const auto picture = readPicture(run.folder / "south_up.png");
  expectDiscRows(picture, {230, 231, 232, 233, 234, 235, 236, 247, 248, 249, 250, 251, 256, 262, 263, 264, 265, 266, 267});
  expectMoonDots(picture, json);
  expectGoldenPicture(run.folder / "south_up.png", "south_up");
}

TEST(SessionsReplay, EscapeAndANewDateKeepTheZoomAndTheGridFlag) {
  const RunResult run = runSession("new_date");
  ASSERT_EQ(run.status, 0) << run.err;
  expectRows(run.folder / "new_date_dialogue.rows", "new_date_dialogue");
  expectRows(run.folder / "new_date.rows", "new_date");
  const std::string json = fileText(run.folder / "new_date.json");
  EXPECT_EQ(member(json, "scale"), "0.60000002384185791");
  EXPECT_EQ(member(json, "gridOn"), "1") << "kept, though no grid is drawn after the redraw";
  EXPECT_EQ(number(json, "frameCount"), 0);
  EXPECT_EQ(number(json, "julianDay"), 2448972.5);
  EXPECT_EQ(number(json, "centuries"), (2448972.5 - 2451545) / 36525);
  const auto picture = readPicture(run.folder / "new_date.png");
  EXPECT_EQ(pixel(picture, 216, 100), 0) << "no grid lines";
  expectMoonDots(picture, json);
  expectGoldenPicture(run.folder / "new_date.png", "new_date");
}

TEST(SessionsReplay, TheHelpExampleFiveFramesOn) {
  const RunResult run = runSession("example");
  ASSERT_EQ(run.status, 0) << run.err;
  expectRows(run.folder / "stdout.txt", "example");
  EXPECT_NE(run.out.find("\n 12 / 16 / 1992   UT:  5.00  GRS Delta:  193\n"), std::string::npos);
  // Plain frames change only the dots, pixel (0, 0) and the date row.
  const auto first = readPicture(run.folder / "example_first.png");
  const auto later = readPicture(run.folder / "example_later.png");
  int differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (pixel(first, x, y) != pixel(later, x, y)) {
        ++differing;
        EXPECT_TRUE((y >= 16 && y < 32) || (y >= 80 && y <= 400) || (x == 0 && y == 0)) << x << "," << y;
      }
  EXPECT_GT(differing, 0);
  expectGoldenPicture(run.folder / "example_later.png", "example_later");
}

TEST(SessionsReplay, TheHelpExampleRunsInTheSampleFolder) {
  const fs::path sample = kSessions.parent_path().parent_path() / "sample";
  const RunResult run =
      runHeadless("sample", "--dir " + quoted(sample.string()) + " " + quoted((kSessions / "example.script").string()));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("\n 12 / 16 / 1992   UT:  5.00  GRS Delta: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("NORTH IS UP   Grid Size:  29.4 Arcsec\n"), std::string::npos) << run.out;
  EXPECT_EQ(readPicture(run.folder / "example_later.png").pixels.size(), 640u * 480u);
}

TEST(SessionsReplay, TheReadmePictureShowsIoAndItsShadowOnTheDisc) {
  const RunResult run = runSession("screenshot");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string json = fileText(run.folder / "screenshot.json");
  EXPECT_EQ(flag(json, galilean::kInTransit, 0), 1) << "Io in transit";
  EXPECT_EQ(flag(json, galilean::kShadowOnDisc, 0), 1) << "Io's shadow on the disc";
  EXPECT_EQ(member(json, "trailsOn"), "1");
  const auto picture = readPicture(run.folder / "screenshot.png");
  const int moonX = recordField(json, "moonDots", 0, "currentX");
  const int moonY = recordField(json, "moonDots", 0, "currentY");
  const int shadowX = recordField(json, "shadowDots", 0, "currentX");
  const int shadowY = recordField(json, "shadowDots", 0, "currentY");
  EXPECT_EQ(pixel(picture, moonX, moonY), 4);
  EXPECT_EQ(pixel(picture, shadowX, shadowY), 0);
  for (int colour : {recordField(json, "moonDots", 0, "savedColour"), recordField(json, "shadowDots", 0, "savedColour")})
    EXPECT_TRUE(colour == 7 || colour == 8) << "both stand on the disc";
  expectGoldenPictureAt(run.folder / "screenshot.png", kDocs / "screenshot.png");
}

}  // namespace
