#include "state_json.h"

#include <cmath>
#include <cstdio>

namespace galilean::headless {
namespace {

void appendValue(std::string& out, double value) { appendJsonNumber(out, value); }
void appendValue(std::string& out, std::int16_t value) { out += std::to_string(value); }
void appendValue(std::string& out, const std::string& value) { appendJsonString(out, value); }
void appendValue(std::string& out, const MoonTableRow& row);
void appendValue(std::string& out, const EyepieceEntry& entry);
void appendValue(std::string& out, const DotTrack& dot);

template <typename T, std::size_t N>
void appendValue(std::string& out, const std::array<T, N>& values) {
  out += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ',';
    appendValue(out, values[i]);
  }
  out += ']';
}

// "name":value, with a comma before every member but the first.
template <typename T>
void member(std::string& out, bool& first, const char* name, const T& value) {
  if (!first) out += ',';
  first = false;
  appendJsonString(out, name);
  out += ':';
  appendValue(out, value);
}

void appendValue(std::string& out, const MoonTableRow& row) {
  bool first = true;
  out += '{';
  member(out, first, "name", row.name);
  member(out, first, "magnitude", row.magnitude);
  member(out, first, "colour", row.colour);
  out += '}';
}

void appendValue(std::string& out, const EyepieceEntry& entry) {
  bool first = true;
  out += '{';
  member(out, first, "eyepieceName", entry.eyepieceName);
  member(out, first, "apparentField", entry.apparentField);
  member(out, first, "focalLength", entry.focalLength);
  out += '}';
}

void appendValue(std::string& out, const DotTrack& dot) {
  bool first = true;
  out += '{';
  member(out, first, "previousX", dot.previousX);
  member(out, first, "previousY", dot.previousY);
  member(out, first, "currentX", dot.currentX);
  member(out, first, "currentY", dot.currentY);
  member(out, first, "savedColour", dot.savedColour);
  out += '}';
}

}  // namespace

void appendJsonNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "\"NaN\"";
  } else if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  } else {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    out += buffer;
  }
}

void appendJsonString(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 32 && byte <= 126) {
      out += c;
    } else {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  out += '"';
}

std::string stateJson(const ProgramState& state) {
  std::string out;
  out.reserve(16384);
  bool first = true;
  out += '{';
#define GALILEAN_FIELD(name) member(out, first, #name, state.name)
  // constants set by start-up
  GALILEAN_FIELD(kPi);
  GALILEAN_FIELD(kDegToRad);
  GALILEAN_FIELD(kRadToDeg);
  GALILEAN_FIELD(kTwoPi);
  GALILEAN_FIELD(kObliquity);
  GALILEAN_FIELD(kEquatorialRadius);
  GALILEAN_FIELD(kPolarRadius);
  GALILEAN_FIELD(kAxisRatio);
  GALILEAN_FIELD(poleRightAscension);
  GALILEAN_FIELD(poleDeclination);
  GALILEAN_FIELD(fieldFrame);
  GALILEAN_FIELD(orientationLabel);
  // built-in tables
  GALILEAN_FIELD(elementTable);
  GALILEAN_FIELD(moonTable);
  GALILEAN_FIELD(tickX);
  GALILEAN_FIELD(tickY);
  // configuration
  GALILEAN_FIELD(eyepieceCount);
  GALILEAN_FIELD(eyepieceTable);
  GALILEAN_FIELD(objectiveFocalLength);
  GALILEAN_FIELD(grsLongitude);
  // time
  GALILEAN_FIELD(centuries);
  GALILEAN_FIELD(julianDay);
  GALILEAN_FIELD(stepCenturies);
  GALILEAN_FIELD(lastRedrawCenturies);
  GALILEAN_FIELD(frameCount);
  GALILEAN_FIELD(emissionDays);
  GALILEAN_FIELD(startCenturies);
  // calendar
  GALILEAN_FIELD(calendarMonth);
  GALILEAN_FIELD(calendarDay);
  GALILEAN_FIELD(calendarYear);
  GALILEAN_FIELD(utClock);
  GALILEAN_FIELD(utText);
  // view
  GALILEAN_FIELD(scale);
  GALILEAN_FIELD(centreX);
  GALILEAN_FIELD(centreY);
  GALILEAN_FIELD(aspect);
  GALILEAN_FIELD(southUp);
  GALILEAN_FIELD(trailsOn);
  GALILEAN_FIELD(gridOn);
  // dialogue and keys
  GALILEAN_FIELD(keyText);
  GALILEAN_FIELD(startTitle);
  // vector toolkit work fields
  GALILEAN_FIELD(rotationMatrix);
  GALILEAN_FIELD(rotateIn);
  GALILEAN_FIELD(rotateOut);
  GALILEAN_FIELD(rotateTransposed);
  GALILEAN_FIELD(polarX);
  GALILEAN_FIELD(polarY);
  GALILEAN_FIELD(polarAngle);
  GALILEAN_FIELD(polarRadius);
  // heliocentric orbits
  GALILEAN_FIELD(planetElements);
  GALILEAN_FIELD(eccentricAnomaly);
  GALILEAN_FIELD(trueAnomaly);
  GALILEAN_FIELD(equationOfCentre);
  GALILEAN_FIELD(helioX);
  GALILEAN_FIELD(helioY);
  GALILEAN_FIELD(helioZ);
  // Jupiter's apparent place
  GALILEAN_FIELD(jupiterDistance);
  GALILEAN_FIELD(lightTime);
  GALILEAN_FIELD(jovEarthDeclination);
  GALILEAN_FIELD(jovEarthLongitude);
  GALILEAN_FIELD(jovSunDeclination);
  GALILEAN_FIELD(jovSunLongitude);
  GALILEAN_FIELD(distanceMagnitude);
  // satellites
  GALILEAN_FIELD(currentMoon);
  GALILEAN_FIELD(moonArgument);
  GALILEAN_FIELD(moonCorrection);
  GALILEAN_FIELD(argumentG);
  GALILEAN_FIELD(argumentH);
  GALILEAN_FIELD(meridianII);
  GALILEAN_FIELD(moonRadius);
  GALILEAN_FIELD(moonX);
  GALILEAN_FIELD(moonY);
  GALILEAN_FIELD(moonZ);
  GALILEAN_FIELD(viewX);
  GALILEAN_FIELD(viewY);
  GALILEAN_FIELD(sunX);
  GALILEAN_FIELD(sunY);
  GALILEAN_FIELD(sunZ);
  GALILEAN_FIELD(shadowX);
  GALILEAN_FIELD(shadowY);
  // phenomena and dots
  GALILEAN_FIELD(phenomenonFlags);
  GALILEAN_FIELD(moonDots);
  GALILEAN_FIELD(shadowDots);
#undef GALILEAN_FIELD
  out += "}\n";
  return out;
}

}  // namespace galilean::headless
