// Start-up: the stored constants and built-in tables, and the program's start
// and end through startUp (fatal file errors in a child process).
#include <filesystem>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/start_up.h"
#include "ephemeris/orbits.h"
#include "ephemeris/vector_toolkit.h"
#include "control_test_support.h"

namespace galilean {
namespace {

struct Figure {
  const char* label;
  double got;
  double want;
  double tolerance;
};

void expectFigures(const std::vector<Figure>& figures) {
  for (const Figure& f : figures)
    EXPECT_NEAR(f.got, f.want, f.tolerance) << f.label << ": want " << f.want << ", got " << f.got
                                            << ", tolerance " << f.tolerance;
}

TEST(StartUpValues, ConstantsHoldTheirStoredValues) {
  Program sProgram;
  ProgramState& s = sProgram.state;
  setStartUpValues(s);
  expectFigures({
      {"kPi", s.kPi, 3.14159265, 0},
      {"kDegToRad (kPi / 180, not pi / 180)", s.kDegToRad, 0.017453292500000002, 0},
      {"kRadToDeg", s.kRadToDeg, 57.29577957855229, 0},
      {"kTwoPi", s.kTwoPi, 6.2831853, 0},
      {"kObliquity", s.kObliquity, 0.409092809, 0},
      {"scale (0.3 in single precision)", s.scale, 0.30000001192092896, 0},
      {"kEquatorialRadius", s.kEquatorialRadius, 98.47, 0},
      {"kPolarRadius", s.kPolarRadius, 91.91, 0},
      {"kAxisRatio", s.kAxisRatio, 1.0713741704, 0.5e-10},
      {"poleRightAscension", s.poleRightAscension, 4.67830753, 0},
      {"poleDeclination", s.poleDeclination, 1.12551294, 0},
      {"equatorial radius in pixels at the start scale", s.kEquatorialRadius * s.scale, 29.541001, 0.5e-6},
      {"kResetScale (0.18 in single precision)", constants::kResetScale, 0.18000000715255737, 0},
      {"kRedrawSpan (0.0005 in single precision)", constants::kRedrawSpan, 0.0005000000237487257, 0},
      {"inch factor (25.4 in single precision)", constants::kInchToMm, 25.399999618530273, 0},
  });
  // The radius in pixels is not exactly 29.541: the stored scale is not 0.3.
  EXPECT_NE(s.kEquatorialRadius * s.scale, 29.541);
  EXPECT_NE(s.kDegToRad, 0.017453292519943295);
}

TEST(StartUpValues, FrameLabelsAndTicks) {
  Program sProgram;
  ProgramState& s = sProgram.state;
  setStartUpValues(s);
  const std::array<std::int16_t, 4> frame{191, 639, 80, 400};
  EXPECT_EQ(s.fieldFrame, frame);
  EXPECT_EQ(s.orientationLabel[0], "NORTH IS UP");
  EXPECT_EQ(s.orientationLabel[1], "SOUTH IS UP");
  const std::array<std::int16_t, 9> tickX{216, 266, 316, 366, 416, 466, 516, 566, 616};
  const std::array<std::int16_t, 7> tickY{90, 140, 190, 240, 290, 340, 390};
  EXPECT_EQ(s.tickX, tickX);
  EXPECT_EQ(s.tickY, tickY);
}

TEST(StartUpValues, MoonTableKeepsItsBlanks) {
  Program sProgram;
  ProgramState& s = sProgram.state;
  setStartUpValues(s);
  struct Row {
    const char* name;
    std::size_t length;
    double magnitude;
    std::int16_t colour;
  };
  const Row want[4] = {
      {"Io    ", 6, -1.68, 4}, {"Europa", 6, -1.41, 9}, {"Ganymede ", 9, -2.09, 10}, {"Callisto", 8, -1.05, 15}};
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(s.moonTable[m].name, want[m].name) << "moon " << m;
    EXPECT_EQ(s.moonTable[m].name.size(), want[m].length) << "moon " << m;
    EXPECT_EQ(s.moonTable[m].magnitude, want[m].magnitude) << "moon " << m;
    EXPECT_EQ(s.moonTable[m].colour, want[m].colour) << "moon " << m;
  }
}

// The element table is there to give the orbits: at J2000.0 the Earth's and
// Jupiter's positions and Jupiter's equation of the centre, and at T = 0.2
// the equation of the centre that carries the extra turn. The Earth's node
// at T = 10 and -10 (172.467660 and 177.286822 degrees) shows its cubic term
// with the positive sign it is published with (a negative one gives
// 172.465006 at T = 10).
TEST(StartUpValues, ElementTableGivesTheOrbitsAtKnownInstants) {
  Program sProgram;
  ProgramState& s = sProgram.state;
  setStartUpValues(s);
  // The record's table is the built-in one the orbits are computed from.
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 6; ++k)
      for (int n = 0; n < 4; ++n) EXPECT_EQ(s.elementTable[p][k][n], tables::kElements[p][k][n]) << p << k << n;
  const Orbits o = computeOrbits(0);
  const double j2000[] = {o.helioX[0], o.helioY[0], o.helioX[1], o.helioY[1], o.helioZ[1], o.equationOfCentre[1]};
  const double equationOfCentreAt02 = computeOrbits(0.2).equationOfCentre[1];
  expectFigures({
      {"Earth x at J2000", j2000[0], -0.1772046, 5e-8},
      {"Earth y at J2000", j2000[1], 0.9672094, 5e-8},
      {"Jupiter x at J2000", j2000[2], 3.9984796, 5e-8},
      {"Jupiter y at J2000", j2000[3], 2.9451305, 5e-8},
      {"Jupiter z at J2000", j2000[4], -0.1016229, 5e-8},
      {"Jupiter equationOfCentre at J2000", j2000[5], 0.0351974, 5e-8},
      {"Jupiter equationOfCentre at T = 0.2", equationOfCentreAt02, -6.3796428, 5e-8},
      {"Earth node at T = 10", evaluateElement(0, 4, 10), normalizeAngle(172.467660 * s.kDegToRad), 1e-9},
      {"Earth node at T = -10", evaluateElement(0, 4, -10), normalizeAngle(177.286822 * s.kDegToRad), 1e-9},
  });
}

// A record holds the constants and the built-in tables from the start, with
// the values start-up gives them: no record is ever left with a constant at 0.
TEST(StartUpValues, ARecordStartsWithThem) {
  const ProgramState fresh;
  Program sProgram;
  ProgramState& s = sProgram.state;
  setStartUpValues(s);
  expectFigures({
      {"kPi", fresh.kPi, s.kPi, 0},
      {"kDegToRad", fresh.kDegToRad, s.kDegToRad, 0},
      {"kRadToDeg", fresh.kRadToDeg, s.kRadToDeg, 0},
      {"kTwoPi", fresh.kTwoPi, s.kTwoPi, 0},
      {"kObliquity", fresh.kObliquity, s.kObliquity, 0},
      {"kEquatorialRadius", fresh.kEquatorialRadius, s.kEquatorialRadius, 0},
      {"kPolarRadius", fresh.kPolarRadius, s.kPolarRadius, 0},
      {"kAxisRatio", fresh.kAxisRatio, s.kAxisRatio, 0},
      {"poleRightAscension", fresh.poleRightAscension, s.poleRightAscension, 0},
      {"poleDeclination", fresh.poleDeclination, s.poleDeclination, 0},
      {"kDegToRad is not 0", fresh.kDegToRad, 0.017453292500000002, 0},
  });
  EXPECT_EQ(fresh.fieldFrame, s.fieldFrame);
  EXPECT_EQ(fresh.orientationLabel, s.orientationLabel);
  EXPECT_EQ(fresh.elementTable, s.elementTable);
  EXPECT_EQ(fresh.tickX, s.tickX);
  EXPECT_EQ(fresh.tickY, s.tickY);
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(fresh.moonTable[m].name, s.moonTable[m].name) << m;
    EXPECT_EQ(fresh.moonTable[m].magnitude, s.moonTable[m].magnitude) << m;
    EXPECT_EQ(fresh.moonTable[m].colour, s.moonTable[m].colour) << m;
  }
}

// --- the program's start and end -----------------------------------------------------

// Runs the whole program in the current folder as main does and ends the
// process with its status. Before the status, a screen that is no longer
// blank (pixels or text) is reported as status 3: nothing may be drawn before
// the files are read.
[[noreturn]] void runProgramAndExit() {
  resetConsole();
  headless::setDriver(nullptr, nullptr);
  static Program program;
  startUp(program);
  int status = exitStatus();
  // The child leaves without running destructors: remove the folder it works
  // in (its own, when the death test re-runs the test from its start).
  const std::filesystem::path here = std::filesystem::current_path();
  std::error_code ignored;
  std::filesystem::current_path(here.parent_path(), ignored);
  std::filesystem::remove_all(here, ignored);
  if (status != 0) {
    for (std::uint8_t p : surface().pixels)
      if (p != 0) std::_Exit(3);
    for (int row = 1; row <= kTextRows; ++row)
      if (!textRow(row).empty()) std::_Exit(3);
  }
  closeConsole();
  std::exit(status);
}

struct FatalCase {
  const char* label;
  const char* eyepieces;  // nullptr: the file is missing
  const char* objective;
  const char* grs;
  const char* message;
};

TEST(StartUpDeathTest, MissingOrShortFileEndsWithItsMessageAndStatus1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FatalCase cases[] = {
      {"empty folder", nullptr, nullptr, nullptr, "File not found: EYEPIECE.TXT"},
      {"no OBJFL.TXT", "1\nA,50,25\n", nullptr, "77\n", "File not found: OBJFL.TXT"},
      {"no GRS.TXT", "1\nA,50,25\n", "80\n", nullptr, "File not found: GRS.TXT"},
      {"count 3 with 2 entries", "3\nA,50,25\nB,52,32\n", "80\n", "77\n", "Input past end of file: EYEPIECE.TXT"},
      {"entry cut short", "1\nA,50\n", "80\n", "77\n", "Input past end of file: EYEPIECE.TXT"},
      {"empty EYEPIECE.TXT", "", "80\n", "77\n", "Input past end of file: EYEPIECE.TXT"},
      {"empty OBJFL.TXT", "1\nA,50,25\n", "", "77\n", "Input past end of file: OBJFL.TXT"},
      {"empty GRS.TXT", "1\nA,50,25\n", "80\n", "", "Input past end of file: GRS.TXT"},
  };
  for (const FatalCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::WorkingFolder folder;
    if (c.eyepieces) folder.write("EYEPIECE.TXT", c.eyepieces);
    if (c.objective) folder.write("OBJFL.TXT", c.objective);
    if (c.grs) folder.write("GRS.TXT", c.grs);
    EXPECT_EXIT(runProgramAndExit(), ::testing::ExitedWithCode(1), c.message);
  }
}

TEST(StartUpDeathTest, GoodFilesLeadIntoTheDialogueAndEndCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::WorkingFolder folder;
  test::writeUsualFiles(folder);
  // Without keys the dialogue's first wait ends the program, status 0, with
  // no message of a file error.
  EXPECT_EXIT(runProgramAndExit(), ::testing::ExitedWithCode(0), "^$");
}

// A whole run in one process: start-up reads the files, the dialogue takes a
// date, the animation runs some frames, and the program ends when the keys
// are used up; the values read from the files are in the record.
TEST(StartUp, ReadsTheFilesThenRunsTheDialogueAndAnimation) {
  test::WorkingFolder folder;
  test::writeUsualFiles(folder);
  resetConsole();
  static Program program;
  ProgramState& state = program.state;
  test::Session session;
  session.program = &program;
  session.startDate("12,16,1992", "0", "3600").frames(5);
  headless::setDriver(test::driveSession, &session);
  startUp(program);
  headless::setDriver(nullptr, nullptr);

  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 0);
  EXPECT_EQ(state.eyepieceCount, 5);
  EXPECT_EQ(state.eyepieceTable[4].eyepieceName, "6 mm Ultra");
  EXPECT_NEAR(state.objectiveFocalLength, 2031.99997, 0.5e-5);
  EXPECT_NEAR(state.grsLongitude, 88 * 0.017453292500000002, 1e-15);
  // Six frames were drawn (the first and the five idle ones).
  EXPECT_EQ(session.framePolls().size(), 6u);
  EXPECT_EQ(state.frameCount, 5);
  resetConsole();
}

}  // namespace
}  // namespace galilean
