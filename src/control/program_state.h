// The one record of the running program: every constant, built-in table,
// configuration value, time and view setting, work field and result lives in
// ProgramState. Operations are free functions that read and write its named
// fields; the fields keep the names the program's design uses for them.
//
// Types: doubles for numbers, std::int16_t for counters, flags, pixels and
// colours. Single-precision literals are written as double(0.3f) so that the
// stored value is the widened float, never a rounded decimal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace galilean {

// ---------------------------------------------------------------------------
// Constants. Start-up copies these into the record's k-fields; pure functions
// (normalizeAngle, the calendar helpers) use them directly. Both are the same
// values by construction.
// ---------------------------------------------------------------------------
namespace constants {
inline constexpr double kPi = 3.14159265;                 // the stored decimal, not true pi
inline constexpr double kDegToRad = kPi / 180;            // 0.017453292500000002
inline constexpr double kRadToDeg = 1 / kDegToRad;        // 57.29577957855229
inline constexpr double kTwoPi = 2 * kPi;                 // 6.2831853
inline constexpr double kObliquity = 0.409092809;         // rad, 23.43929 degrees
inline constexpr double kStartScale = double(0.3f);       // 0.30000001192092896 px per disc unit
inline constexpr double kResetScale = double(0.18f);      // 0.18000000715255737, the R key
inline constexpr double kEquatorialRadius = 98.47;        // disc units
inline constexpr double kPolarRadius = 91.91;             // disc units
inline constexpr double kAxisRatio = kEquatorialRadius / kPolarRadius;
inline constexpr double kPoleRightAscension = 4.67830753; // rad, 268.047 degrees
inline constexpr double kPoleDeclination = 1.12551294;    // rad, 64.487 degrees
inline constexpr double kSecondsPerCentury = 3155760000;  // 36525 days of 86400 s
inline constexpr double kRedrawSpan = double(0.0005f);    // 0.0005000000237487257 centuries
inline constexpr double kInchToMm = double(25.4f);        // 25.399999618530273
inline constexpr double kDefaultObjectiveFocalLength = 2032;  // mm, 80 inches
inline constexpr double kMaxObjectiveFocalLength = 10000;     // mm
inline constexpr double kDefaultGrsLongitude = 77 * kDegToRad;
inline constexpr std::int16_t kMaxEyepieces = 20;
inline constexpr double kJ2000 = 2451545.0;               // JD of the epoch
inline constexpr double kDaysPerCentury = 36525;
}  // namespace constants

// Palette numbers the program draws with (the standard 16-colour VGA set).
namespace colours {
inline constexpr std::int16_t kBlack = 0;
inline constexpr std::int16_t kRed = 4;
inline constexpr std::int16_t kLightGrey = 7;
inline constexpr std::int16_t kDarkGrey = 8;
inline constexpr std::int16_t kLightBlue = 9;
inline constexpr std::int16_t kLightGreen = 10;
inline constexpr std::int16_t kWhite = 15;
}  // namespace colours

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
using MoonTable = std::array<MoonTableRow, 4>;
using EyepieceTable = std::array<EyepieceEntry, constants::kMaxEyepieces>;
using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;
using PerMoon = std::array<double, 4>;

struct ProgramState {
  // --- constants set by start-up --------------------------------------------
  double kPi = 0;
  double kDegToRad = 0;
  double kRadToDeg = 0;
  double kTwoPi = 0;
  double kObliquity = 0;
  double kEquatorialRadius = 0;
  double kPolarRadius = 0;
  double kAxisRatio = 0;
  double poleRightAscension = 0;
  double poleDeclination = 0;
  std::array<std::int16_t, 4> fieldFrame{};  // x min, x max, y min, y max
  std::array<std::string, 2> orientationLabel;

  // --- built-in tables --------------------------------------------------------
  ElementTable elementTable{};
  MoonTable moonTable;
  std::array<std::int16_t, 9> tickX{};
  std::array<std::int16_t, 7> tickY{};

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
  double emissionDays = 0;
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
  std::int16_t southUp = 0;
  double trailsOn = 0;
  std::int16_t gridOn = 0;

  // --- dialogue and keys ------------------------------------------------------------
  std::string keyText;
  std::string startTitle;

  // --- vector toolkit work fields -------------------------------------------------
  Matrix3 rotationMatrix{};
  Vector3 rotateIn{};
  Vector3 rotateOut{};
  double rotateTransposed = 0;
  double polarX = 0;
  double polarY = 0;
  double polarAngle = 0;
  double polarRadius = 0;

  // --- heliocentric orbits (index 0 Earth, 1 Jupiter) -------------------------------
  std::array<std::array<double, 6>, 2> planetElements{};
  double eccentricAnomaly = 0;
  std::array<double, 2> trueAnomaly{};
  std::array<double, 2> equationOfCentre{};
  std::array<double, 2> helioX{};
  std::array<double, 2> helioY{};
  std::array<double, 2> helioZ{};

  // --- Jupiter's apparent place ---------------------------------------------------------
  double jupiterDistance = 0;  // AU
  double lightTime = 0;        // centuries
  double jovEarthDeclination = 0;
  double jovEarthLongitude = 0;
  double jovSunDeclination = 0;
  double jovSunLongitude = 0;
  double distanceMagnitude = 0;

  // --- satellites (index 0 Io, 1 Europa, 2 Ganymede, 3 Callisto) ------------------------
  std::int16_t currentMoon = 0;
  PerMoon moonArgument{};
  PerMoon moonCorrection{};
  double argumentG = 0;
  double argumentH = 0;
  double meridianII = 0;
  PerMoon moonRadius{};
  PerMoon moonX{};
  PerMoon moonY{};
  PerMoon moonZ{};
  PerMoon viewX{};
  PerMoon viewY{};
  PerMoon sunX{};
  PerMoon sunY{};
  PerMoon sunZ{};
  PerMoon shadowX{};
  PerMoon shadowY{};

  // --- phenomena: [kind 0 occulted, 1 transit, 2 eclipsed, 3 shadow on disc][moon] ------
  std::array<std::array<std::int16_t, 4>, 4> phenomenonFlags{};

  // --- dot memory -------------------------------------------------------------------------
  std::array<DotTrack, 4> moonDots{};
  std::array<DotTrack, 4> shadowDots{};
};

}  // namespace galilean
