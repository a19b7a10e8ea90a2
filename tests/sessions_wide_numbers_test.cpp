// Numbers too wide for their pattern, through galilean-headless: written in
// full behind "%" while they and the unit after them fit their row, in
// exponent form once they would not, so the unit never wraps onto the row
// below.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sessions_support.h"

namespace {

using namespace sessions;

const std::string kStart = "key D\ntype 1,1,2000\ntype 12\ntype 0\nkey n\n";

std::vector<std::string> rowsOf(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Each press of M halves the scale and doubles the grid size, 36.06 arc
// seconds at the start scale on 2000 January 1 (Jupiter 4.62 AU away). The
// rows after 50, 57, 58 and 62 presses: 17 and 19 integer digits still fit
// with " Arcsec" in the 29 columns from column 52 on, 20 and 21 do not
// (before, 20 digits left "Arcse" on row 4 and a stray "c" on row 5).
TEST(SessionsWideNumbers, TheGridSizeKeepsItsUnitOnRowFour) {
  std::string script = kStart;
  const std::vector<int> shown = {50, 57, 58, 62};
  for (int press = 1; press <= 62; ++press) {
    script += "key M\n";
    for (int at : shown)
      if (press == at) script += "text -\n";
  }
  const RunResult run = runHeadless("wide-grid", "--dir " + quoted(kConfig.string()) + " -", script);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), 30 * shown.size()) << "thirty rows for each text line";
  const std::string prefix = "Callisto( ) MAG=  5.75    NORTH IS UP   Grid Size: ";
  const std::vector<std::string> want = {
      "%40603148086516840.0 Arcsec",
      "%5197202955074155520.0 Arcsec",
      "%1.039440591014831E+19 Arcsec",
      "%1.66310494562373E+20 Arcsec",
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(rows[30 * i + 3], prefix + want[i]) << shown[i] << " presses of M";
    EXPECT_EQ(rows[30 * i + 4], "") << shown[i] << " presses of M: nothing on row 5";
  }
}

// An eyepiece of 1e66 mm gives a true field of 8.86e67 arc seconds: its 68
// digits behind "%" fill 69 of the 75 columns after "FOV: ", so " Arc Sec"
// would not fit behind them (before, "ec" landed on row 21).
TEST(SessionsWideNumbers, TheFieldOfViewKeepsItsUnitOnTheEyepieceRow) {
  const fs::path config = freshFolder("wide-eyepiece-config");
  std::ofstream(config / "EYEPIECE.TXT") << "1\n\"Huge\",50,1e66\n";
  std::ofstream(config / "OBJFL.TXT") << "80\n";
  std::ofstream(config / "GRS.TXT") << "60\n";
  const RunResult run =
      runHeadless("wide-eyepiece", "--dir " + quoted(config.string()) + " -", kStart + "key E A\nframes 1\ntext -\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> rows = rowsOf(run.out);
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[17], "Huge");
  EXPECT_EQ(rows[18], "Power:    0");
  EXPECT_EQ(rows[19], "FOV: %8.858267849573268E+67 Arc Sec");
  EXPECT_EQ(rows[20], "") << "nothing on row 21";
}

}  // namespace
