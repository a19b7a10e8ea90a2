#include "configuration/configuration.h"

#include "configuration/user_folder.h"
#include "console/console.h"

namespace galilean {

namespace {

// openText of one of the files. False when the program is ending, then or
// before; a file that ended it by not being there also gets the note of
// where the sample files are (noteMissingFile), after "File not found: NAME".
bool opened(const char* name) {
  const bool endingBefore = programEnding();
  openText(name);
  if (!programEnding()) return true;
  if (!endingBefore) noteMissingFile(name);
  return false;
}

// EYEPIECE.TXT: the count, cut to the table's 20 entries (the rest of the
// file stays unread); a count of 0 or less reads no entries. The entries'
// values are taken as they stand: the eyepiece view refuses the unusable ones.
void readEyepieces(ProgramState& state) {
  if (!opened("EYEPIECE.TXT")) return;
  std::int16_t count = readInteger();
  if (programEnding()) return;
  if (count > constants::kMaxEyepieces) count = constants::kMaxEyepieces;
  state.eyepieceCount = count;
  for (std::int16_t i = 0; i < count; ++i) {
    EyepieceEntry& entry = state.eyepieceTable[i];
    entry.eyepieceName = readWord();
    entry.apparentField = readReal();
    entry.focalLength = readReal();
    if (programEnding()) return;
  }
  closeAll();
}

// OBJFL.TXT: inches to millimetres with the single-precision factor 25.4, so
// 80 inches give 2031.99997 mm. Not greater than 0 (NaN included) gives the
// 80-inch default 2032 mm; then anything above 10000 mm is cut to 10000.
void readObjectiveFocalLength(ProgramState& state) {
  if (!opened("OBJFL.TXT")) return;
  double focalLength = readReal() * constants::kInchToMm;
  if (programEnding()) return;
  closeAll();
  if (!(focalLength > 0)) focalLength = constants::kDefaultObjectiveFocalLength;
  if (focalLength > constants::kMaxObjectiveFocalLength) focalLength = constants::kMaxObjectiveFocalLength;
  state.objectiveFocalLength = focalLength;
}

}  // namespace

// GRS.TXT: degrees to radians with the stored kDegToRad. 0 to 360 degrees are
// kept, both ends included (360 x kDegToRad is exactly kTwoPi); below 0, above
// 360 or not a number gives 77 degrees.
double grsLongitudeFromDegrees(double degrees) {
  double longitude = degrees * constants::kDegToRad;
  if (!(longitude >= 0)) longitude = constants::kDefaultGrsLongitude;
  if (longitude > 2 * constants::kPi) longitude = constants::kDefaultGrsLongitude;
  return longitude;
}

double readGrsLongitude() {
  if (!opened("GRS.TXT")) return 0;
  const double degrees = readReal();
  if (programEnding()) return 0;
  closeAll();
  return grsLongitudeFromDegrees(degrees);
}

void readConfiguration(ProgramState& state) {
  readEyepieces(state);
  if (programEnding()) return;
  readObjectiveFocalLength(state);
  if (programEnding()) return;
  const double longitude = readGrsLongitude();
  if (programEnding()) return;
  state.grsLongitude = longitude;
}

}  // namespace galilean
