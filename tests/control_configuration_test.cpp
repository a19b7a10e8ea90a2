// The three configuration files: their limits and defaults, the eyepiece
// count, and where a short file stops the reading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "configuration/configuration.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "control_test_support.h"

namespace galilean {
namespace {

// The longitude checks compare with EXPECT_EQ, so this must be the very double the program
// multiplies by: 360 times it gives 6.2831853, where a fuller pi would give a slightly different
// number and fail.
constexpr double kDegToRad = 0.017453292500000002;  // the stored kPi / 180
constexpr double kGrsDefault = 77 * kDegToRad;

// Reads the three files from a fresh folder into a fresh record.
struct Reading {
  // The state as the reading left it, including any start-up values it did not reach.
  ProgramState state;
  // Copies of the console's end flag and exit status, taken before the console is reset again.
  bool ended = false;
  int status = 0;
};

// Takes the three texts in the order the program reads the files. Each call starts from a reset
// console and start-up values, so cases in a loop cannot affect one another.
void readFiles(Reading& reading, const std::string& eyepieces, const std::string& objective,
               const std::string& grs) {
  test::WorkingFolder folder;
  folder.write("EYEPIECE.TXT", eyepieces);
  folder.write("OBJFL.TXT", objective);
  folder.write("GRS.TXT", grs);
  // Without this, an end requested by an earlier case could show up in this one's result.
  resetConsole();
  setStartUpValues(reading.state);
  ::testing::internal::CaptureStderr();
  // Error output is captured and dropped; the tests judge a failed reading by the end flag, the
  // status and the fields left unset.
  readConfiguration(reading.state);
  ::testing::internal::GetCapturedStderr();
  // Must come before the reset below, which is there to leave the next test a fresh console.
  reading.ended = programEnding();
  reading.status = exitStatus();
  resetConsole();
}

TEST(Configuration, ObjectiveFocalLengthLimitsAndDefault) {
  struct Case {
    const char* file;
    double want;
    double tolerance;
    const char* label;
  };
  // Inches times 25.4: 400 gives 10160 and is cut to 10000, while 393 gives about 9982.2 and
  // stays. For 80 the stored value lies 3e-5 below 2032, six times the tolerance, so the row can
  // tell a converted length from the default.
  const Case cases[] = {
      {"80\n", 2031.99997, 0.5e-5, "80 inches in single-precision millimetres, not the default"},
      {"0\n", 2032, 0, "0 gives the 80-inch default"},
      {"-12\n", 2032, 0, "a negative length gives the default"},
      {"400\n", 10000, 0, "400 inches is cut to 10000 mm"},
      {"393\n", 9982.19985, 0.5e-5, "just under the limit is kept"},
      {"0.001\n", 0.0254, 0.5e-6, "a tiny positive length is kept"},
  };
  for (const Case& c : cases) {
    Reading r;
    readFiles(r, "0\n", c.file, "77\n");
    EXPECT_FALSE(r.ended) << c.label;
    // A tolerance of 0 makes this an exact comparison, as the default and the limit need.
    EXPECT_NEAR(r.state.objectiveFocalLength, c.want, c.tolerance)
        << c.label << ": want " << c.want << ", got " << r.state.objectiveFocalLength << ", tolerance " << c.tolerance;
  }
}

TEST(Configuration, GrsLongitudeRangeAndDefault) {
  struct Case {
    const char* file;
    double wantDegrees;
    const char* label;
  };
  const Case cases[] = {
      {"360\n", 360, "360 degrees is kept: 2 pi is accepted"},
      {"360.5\n", 77, "above 360 gives 77"},
      {"-1\n", 77, "below 0 gives 77"},
      {"0\n", 0, "0 is kept"},
      {"88\n", 88, "a usual longitude"},
      {"359.9\n", 359.9, "just under a turn"},
  };
  for (const Case& c : cases) {
    Reading r;
    readFiles(r, "0\n", "80\n", c.file);
    EXPECT_FALSE(r.ended) << c.label;
    const double want = c.wantDegrees == 77 ? kGrsDefault : c.wantDegrees * kDegToRad;
    EXPECT_EQ(r.state.grsLongitude, want) << c.label << ": want " << want << ", got " << r.state.grsLongitude;
  }
  // The loop computes its wanted values from kDegToRad; these literals pin the resulting numbers
  // themselves.
  Reading turn;
  readFiles(turn, "0\n", "80\n", "360\n");
  EXPECT_EQ(turn.state.grsLongitude, 6.2831853);
  EXPECT_EQ(kGrsDefault, 1.3439035225000002);
}

TEST(Configuration, EyepieceCountIsCutAt20) {
  std::string many = "25\n";
  // Entries run from "E1, 41, 1" to "E25, 65, 25"; the focal length equals the entry's number, so
  // a shifted field or entry would show.
  for (int i = 1; i <= 25; ++i) many += std::string("E").append(std::to_string(i)) + ", " + std::to_string(40 + i) + ", " + std::to_string(i) + "\n";
  // Only 20 entries in the file but a count of 25: the reading stops after
  // the twentieth, so the missing five are no error.
  std::string twenty = "25\n";
  for (int i = 1; i <= 20; ++i) twenty += std::string("E").append(std::to_string(i)) + ", 50, " + std::to_string(i) + "\n";
  for (const std::string& file : {many, twenty}) {
    Reading r;
    readFiles(r, file, "80\n", "77\n");
    EXPECT_FALSE(r.ended);
    // The stored count is the cut one, not the 25 from the file.
    EXPECT_EQ(r.state.eyepieceCount, 20);
    EXPECT_EQ(r.state.eyepieceTable[0].eyepieceName, "E1");
    EXPECT_EQ(r.state.eyepieceTable[19].eyepieceName, "E20");
    EXPECT_EQ(r.state.eyepieceTable[19].focalLength, 20);
    // The files after EYEPIECE.TXT are still read.
    EXPECT_NEAR(r.state.objectiveFocalLength, 2031.99997, 0.5e-5);
  }
}

TEST(Configuration, EyepieceFieldsInFileOrder) {
  struct Case {
    const char* file;
    std::int16_t count;
    const char* firstName;
    double firstField;
    double firstFocal;
    const char* label;
  };
  // A comma or a line end closes a field, so the layout is free; quotes protect a comma and are
  // not stored. A negative count is stored unchanged, so code using it must treat it as no
  // eyepieces.
  const Case cases[] = {
      {"2\nWide 32, 52, 32\nShort 6, 82, 6\n", 2, "Wide 32", 52, 32, "one line per eyepiece"},
      {"2\nA\n50\n25\nB, 60, 10\n", 2, "A", 50, 25, "fields spread over lines"},
      {"1\n\"Big, wide\", 82, 30\n", 1, "Big, wide", 82, 30, "a quoted name holding a comma"},
      {"2, X, 40, 20, Y, 45, 9", 2, "X", 40, 20, "all on one line without a line end"},
      {"0\nIgnored, 50, 25\n", 0, "", 0, 0, "a count of 0 reads no entries"},
      {"-3\nIgnored, 50, 25\n", -3, "", 0, 0, "a negative count reads no entries"},
  };
  for (const Case& c : cases) {
    Reading r;
    readFiles(r, c.file, "80\n", "77\n");
    EXPECT_FALSE(r.ended) << c.label;
    EXPECT_EQ(r.state.eyepieceCount, c.count) << c.label;
    // With no entries read, the first table entry still holds its start-up values, an empty name
    // and zeros.
    EXPECT_EQ(r.state.eyepieceTable[0].eyepieceName, c.firstName) << c.label;
    EXPECT_EQ(r.state.eyepieceTable[0].apparentField, c.firstField) << c.label;
    EXPECT_EQ(r.state.eyepieceTable[0].focalLength, c.firstFocal) << c.label;
    EXPECT_EQ(r.state.grsLongitude, kGrsDefault) << c.label;
  }
  // The loop looks only at the first entry; this checks that the second starts in the right place
  // after fields spread over lines.
  Reading two;
  readFiles(two, "2\nA\n50\n25\nB, 60, 10\n", "80\n", "77\n");
  EXPECT_EQ(two.state.eyepieceTable[1].eyepieceName, "B");
  EXPECT_EQ(two.state.eyepieceTable[1].apparentField, 60);
  EXPECT_EQ(two.state.eyepieceTable[1].focalLength, 10);
}

// A short file ends the program (status 1) and nothing after it is read.
TEST(Configuration, ShortFileStopsTheReading) {
  struct Case {
    const char* eyepieces;
    const char* objective;
    const char* label;
  };
  // The first row fails inside EYEPIECE.TXT although OBJFL.TXT is good; the second fails one file
  // later.
  const Case cases[] = {
      {"3\nA,50,25\nB,52,32\n", "80\n", "count 3 with 2 entries"},
      {"1\nA,50,25\n", "", "empty OBJFL.TXT"},
  };
  for (const Case& c : cases) {
    Reading r;
    readFiles(r, c.eyepieces, c.objective, "120\n");
    EXPECT_TRUE(r.ended) << c.label;
    EXPECT_EQ(r.status, 1) << c.label;
    // 0 is the start-up value. Had the length been read or defaulted it would be about 2032, and
    // the longitude below would be 120 or 77 degrees in radians, so 0 shows that neither was set.
    EXPECT_EQ(r.state.objectiveFocalLength, 0) << c.label;
    EXPECT_EQ(r.state.grsLongitude, 0) << c.label << ": GRS.TXT must stay unread";
  }
}

}  // namespace
}  // namespace galilean
