// The record of the running animation: its constants and built-in tables,
// the configuration, the time, the calendar date of the instant shown, the
// view, the dialogue's keys and the dots' memory. What the sky is at the
// instant (Jupiter's distance, the moons' offsets, states and magnitudes) is
// no part of it: a theory computes that (sky/frame_sky.h), and the picture,
// the rows and the state dump read both. The fields keep the names the
// program's design uses for them.
//
// Types: doubles for numbers, std::int16_t for counters, pixels and colours,
// bool for the view's switches (southUp, trailsOn, gridOn; the state dump
// writes them as 1 and 0). The constants and built-in tables start at their
// values (constants.h), so a record is never left with a constant at 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/bodies.h"
#include "state/constants.h"
#include "state/keystroke.h"

namespace galilean {

// ---------------------------------------------------------------------------
// Records and tables
// ---------------------------------------------------------------------------

// One row of the satellite table: legend name (with its stored blanks),
// magnitude reduced to unit distances, and dot colour.
struct MoonTableRow {
  std::string name;
  double magnitude = 0;
  std::int16_t colour = 0;
};

// One eyepiece of EYEPIECE.TXT.
struct EyepieceEntry {
  std::string eyepieceName;
  double apparentField = 0;  // degrees
  double focalLength = 0;    // mm
};

// One plotted one-pixel dot: where it stood, where it stands, and the colour
// of the pixel it covers.
struct DotTrack {
  std::int16_t previousX = 0;
  std::int16_t previousY = 0;
  std::int16_t currentX = 0;
  std::int16_t currentY = 0;
  std::int16_t savedColour = 0;
};

// Polynomial mean elements: [planet 0 Earth, 1 Jupiter][element 0..5][power 0..3].
using ElementTable = std::array<std::array<std::array<double, 4>, 6>, 2>;
using MoonTable = std::array<MoonTableRow, 4>;  // the first kDesignMoonCount rows of the body table
using EyepieceTable = std::array<EyepieceEntry, constants::kMaxEyepieces>;

// The built-in tables as the record holds them.
inline ElementTable builtInElementTable() {
  ElementTable table{};
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 6; ++k)
      for (int n = 0; n < 4; ++n) table[p][k][n] = tables::kElements[p][k][n];
  return table;
}
// The record's satellite table holds the four Galilean moons, the first four
// rows of the body table, which the program's own theory places; another row
// would be the almanac's and the modern theory's, not the designed program's.
inline constexpr int kDesignMoonCount = 4;
static_assert(kMoonCount >= kDesignMoonCount, "the program's own theory knows the four Galilean moons");
inline MoonTable builtInMoonTable() {
  MoonTable table;
  for (int m = 0; m < 4; ++m)
    table[m] = {std::string(kMoonFacts[m].rowName), kMoonFacts[m].unitMagnitude, kMoonFacts[m].colour};
  return table;
}

struct ProgramState {
  // --- constants: start-up sets them, to the values they start with ------------
  double kPi = constants::kPi;
  double kDegToRad = constants::kDegToRad;
  double kRadToDeg = constants::kRadToDeg;
  double kTwoPi = constants::kTwoPi;
  double kObliquity = constants::kObliquity;
  double kEquatorialRadius = constants::kEquatorialRadius;
  double kPolarRadius = constants::kPolarRadius;
  double kAxisRatio = constants::kAxisRatio;
  double poleRightAscension = constants::kPoleRightAscension;
  double poleDeclination = constants::kPoleDeclination;
  std::array<std::int16_t, 4> fieldFrame = std::to_array(tables::kFieldFrame);  // x min, x max, y min, y max
  std::array<std::string, 2> orientationLabel{tables::kOrientationLabels[0], tables::kOrientationLabels[1]};

  // --- built-in tables: likewise ------------------------------------------------
  ElementTable elementTable = builtInElementTable();
  MoonTable moonTable = builtInMoonTable();
  std::array<std::int16_t, 9> tickX = std::to_array(tables::kTickX);
  std::array<std::int16_t, 7> tickY = std::to_array(tables::kTickY);

  // --- configuration ------------------------------------------------------------
  std::int16_t eyepieceCount = 0;
  EyepieceTable eyepieceTable;
  double objectiveFocalLength = 0;  // mm
  double grsLongitude = 0;          // rad, System II

  // --- time -----------------------------------------------------------------------
  double centuries = 0;            // displayed instant, Julian centuries from J2000.0
  double julianDay = 0;
  double stepCenturies = 0;
  double lastRedrawCenturies = 0;
  double frameCount = 0;
  double startCenturies = 0;

  // --- calendar -------------------------------------------------------------------
  double calendarMonth = 0;
  double calendarDay = 0;
  double calendarYear = 0;
  double utClock = 0;
  std::string utText;

  // --- view -------------------------------------------------------------------------
  double scale = 0;
  double centreX = 0;
  double centreY = 0;
  double aspect = 0;
  bool southUp = false;   // the south pole at the top
  bool trailsOn = false;  // the dots' trails are kept
  bool gridOn = false;    // the grid is meant to be shown (it may be off the screen)

  // --- dialogue and keys ------------------------------------------------------------
  Keystroke keyText;
  std::string startTitle;

  // --- dot memory -------------------------------------------------------------------------
  std::array<DotTrack, 4> moonDots{};
  std::array<DotTrack, 4> shadowDots{};
};

}  // namespace galilean
