// The program's constants, built-in tables and the shapes of its values: what
// every computation of the program shares, below all of them. The record of
// the running program (program_state.h) is built from these; the pure
// computations need nothing else of it.
//
// Single-precision literals are written as double(0.3f) so that the stored
// value is the widened float, never a rounded decimal.
#pragma once

#include <array>
#include <cstdint>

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
// Constants. The computations use them directly; the record's k-fields start
// at the same values, and start-up sets them again to those values.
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
// Built-in tables: the computations read them here; the record holds copies
// of them for the display and the state dump.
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
// The satellite table (names with their stored blanks, magnitudes at unit
// distances, colours) is the moons' rows of state/bodies.h.
// Tick and grid positions, 50 pixels apart, through Jupiter's centre (416, 240).
inline constexpr std::int16_t kTickX[9] = {216, 266, 316, 366, 416, 466, 516, 566, 616};
inline constexpr std::int16_t kTickY[7] = {90, 140, 190, 240, 290, 340, 390};
// The satellite field: x minimum, x maximum, y minimum, y maximum.
inline constexpr std::int16_t kFieldFrame[4] = {191, 639, 80, 400};
inline constexpr const char* kOrientationLabels[2] = {"NORTH IS UP", "SOUTH IS UP"};
// The same with the view mirrored east to west (ViewOptions::mirrored).
inline constexpr const char* kMirroredOrientationLabels[2] = {"NORTH IS UP, MIRRORED", "SOUTH IS UP, MIRRORED"};
}  // namespace tables

// Vectors and matrices of the geometry: a 3-vector (x, y, z) and a 3 by 3
// matrix by rows, A[i][j] row i, column j; one double for each satellite,
// 0 Io, 1 Europa, 2 Ganymede, 3 Callisto.
using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<std::array<double, 3>, 3>;
using PerMoon = std::array<double, 4>;

// The four phenomena of a satellite, the first index of phenomenonFlags.
enum PhenomenonKind : int {
  kOcculted = 0,      // behind Jupiter's disc as seen from the Earth
  kInTransit = 1,     // in front of the disc
  kEclipsed = 2,      // in Jupiter's shadow
  kShadowOnDisc = 3,  // its shadow falls on the disc
};
inline constexpr int kPhenomenonKinds = 4;

}  // namespace galilean
