#include "state_json.h"

#include <cmath>
#include <cstdio>

#include "sky/state_dump_fields.h"

namespace galilean::headless {
namespace {

void appendValue(std::string& out, double value) { appendJsonNumber(out, value); }
void appendValue(std::string& out, std::int16_t value) { out += std::to_string(value); }
void appendValue(std::string& out, bool value) { out += value ? '1' : '0'; }
void appendValue(std::string& out, const std::string& value) { appendJsonString(out, value); }
void appendValue(std::string& out, const Keystroke& key) { appendJsonString(out, key.text()); }
// Declared ahead of the array template so that its call for each element can find them when a
// table holds records.
void appendValue(std::string& out, const MoonTableRow& record);
void appendValue(std::string& out, const EyepieceEntry& record);
void appendValue(std::string& out, const DotTrack& record);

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
  // Not appendValue: a `const char*` would convert to bool there and be written as 1.
  appendJsonString(out, name);
  out += ':';
  appendValue(out, value);
}

// Each record as one object of its fields, named as the record names them.
#define GALILEAN_MEMBER(name) member(out, first, #name, record.name);

void appendValue(std::string& out, const MoonTableRow& record) {
  // GALILEAN_MEMBER refers to `out`, `first` and `record` by name, so every function that expands
  // a field list must have all three.
  bool first = true;
  out += '{';
  GALILEAN_MOON_TABLE_ROW_FIELDS(GALILEAN_MEMBER)
  out += '}';
}

void appendValue(std::string& out, const EyepieceEntry& record) {
  bool first = true;
  out += '{';
  GALILEAN_EYEPIECE_ENTRY_FIELDS(GALILEAN_MEMBER)
  out += '}';
}

void appendValue(std::string& out, const DotTrack& record) {
  bool first = true;
  out += '{';
  GALILEAN_DOT_TRACK_FIELDS(GALILEAN_MEMBER)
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
    // The longest result, such as -1.7976931348623157e+308, has 24 characters and fits with its
    // terminator. 0.1 comes out as 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    out += buffer;
  }
}

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // These two are printable, so they must be caught before the range test below, which would let
    // them through unescaped.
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

// Every field of the dump, from the one list of its fields; under the modern
// theory the theory's name first.
std::string stateJson(const ProgramState& record, const SkySource& source, const FrameSky& sky) {
  std::string out;
  out.reserve(16384);
  bool first = true;
  out += '{';
  if (source.theory != Theory::Design) member(out, first, "theory", std::string(theoryName(source.theory)));
  const DesignSkyWork& work = source.design;
#define GALILEAN_DUMP_RECORD(name) member(out, first, #name, record.name);
#define GALILEAN_DUMP_WORK(name) member(out, first, #name, work.name);
#define GALILEAN_DUMP_SKY(name, value) member(out, first, #name, value);
#define GALILEAN_DUMP_MOON(name, value)                 \
  {                                                     \
    PerMoon values{};                                   \
    for (int m = 0; m < 4; ++m) {                       \
      const MoonSky& moon = sky.moons[m];               \
      values[m] = value;                                \
    }                                                   \
    member(out, first, #name, values);                  \
  }
  GALILEAN_STATE_DUMP_FIELDS(GALILEAN_DUMP_RECORD, GALILEAN_DUMP_WORK, GALILEAN_DUMP_SKY, GALILEAN_DUMP_MOON)
#undef GALILEAN_DUMP_MOON
#undef GALILEAN_DUMP_SKY
#undef GALILEAN_DUMP_WORK
#undef GALILEAN_DUMP_RECORD
  out += "}\n";
  return out;
}

#undef GALILEAN_MEMBER

}  // namespace galilean::headless
