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
inline constexpr double kPictureCentreX = 416;            // Jupiter's centre pixel, set by the start dialogue
inline constexpr double kPictureCentreY = 240;
inline constexpr double kArcsecPerDegree = 3600;
inline constexpr double kEyepieceFieldPixels = 300;       // the eyepiece's true field spans 300 pixels
}  // namespace constants

// ---------------------------------------------------------------------------
// Built-in tables, copied into the record by start-up.
// ---------------------------------------------------------------------------
namespace tables {
// Mean elements of the Earth (0) and Jupiter (1), ecliptic and equinox of
// J2000.0: [planet][element][power of T], value = c0 + c1 T + c2 T^2 + c3 T^3.
// Elements: 0 a (AU), 1 e, 2 mean longitude, 3 inclination, 4 node,
// 5 longitude of perihelion (degrees). The signs stand as published, the
// positive c3 of the Earth's node included.
inline constexpr double kElements[2][6][4] = {
    {
        {1.000001018, 0, 0, 0},
        {0.01670862, -0.000042037, -0.0000001236, 0.00000000004},
        {100.466449, 35999.3728519, -0.00000568, 0},
        {0, 0.0130546, -0.00000931, -0.000000034},
        {174.873174, -0.2410908, 0.00004067, 0.000001327},
        {102.937348, 0.3225557, 0.00015026, 0.000000478},
    },
    {
        {5.202603191, 0.0000001913, 0, 0},
        {0.04849485, 0.000163244, -0.0000004719, -0.00000000197},
        {34.351484, 3034.9056746, -0.00008501, -0.000000004},
        {1.303270, -0.0019872, 0.00003318, 0.000000092},
        {100.464441, 0.1766828, 0.00090387, -0.000007032},
        {14.331309, 0.2155525, 0.00072252, -0.000004590},
    },
};
// The satellites in their numbering: 0 Io, 1 Europa, 2 Ganymede, 3 Callisto.
// Names keep their stored blanks: they set the legend's column layout.
inline constexpr const char* kMoonNames[4] = {"Io    ", "Europa", "Ganymede ", "Callisto"};
inline constexpr double kMoonMagnitudes[4] = {-1.68, -1.41, -2.09, -1.05};  // at unit distances
inline constexpr std::int16_t kMoonColours[4] = {colours::kRed, colours::kLightBlue, colours::kLightGreen,
                                                colours::kWhite};
// Tick and grid positions, 50 pixels apart, through Jupiter's centre (416, 240).
inline constexpr std::int16_t kTickX[9] = {216, 266, 316, 366, 416, 466, 516, 566, 616};
inline constexpr std::int16_t kTickY[7] = {90, 140, 190, 240, 290, 340, 390};
// The satellite field: x minimum, x maximum, y minimum, y maximum.
inline constexpr std::int16_t kFieldFrame[4] = {191, 639, 80, 400};
inline constexpr const char* kOrientationLabels[2] = {"NORTH IS UP", "SOUTH IS UP"};
}  // namespace tables

// ---------------------------------------------------------------------------
// Records and tables
// ---------------------------------------------------------------------------

// The four phenomena of a satellite, the first index of phenomenonFlags.
enum PhenomenonKind : int {
  kOcculted = 0,      // behind Jupiter's disc as seen from the Earth
  kInTransit = 1,     // in front of the disc
  kEclipsed = 2,      // in Jupiter's shadow
  kShadowOnDisc = 3,  // its shadow falls on the disc
};
inline constexpr int kPhenomenonKinds = 4;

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

  // --- phenomena: [PhenomenonKind][moon], 1 or 0 ----------------------------------------------
  std::array<std::array<std::int16_t, 4>, kPhenomenonKinds> phenomenonFlags{};

  // --- dot memory -------------------------------------------------------------------------
  std::array<DotTrack, 4> moonDots{};
  std::array<DotTrack, 4> shadowDots{};
};

}  // namespace galilean
