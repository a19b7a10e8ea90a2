// The runner's output files: the PNG in the 16-colour palette, the JSON dump
// of the program record, the text rows, and files written whole or not at all.
//
// Longer than most test files: the three outputs share the small JSON and
// PNG readers kept here.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "control/start_up_values.h"
#include "sky/sky_source.h"
#include "sky/state_dump_fields.h"
#include "state/program_state.h"
#include "output_file.h"
#include "png_image.h"
#include "state_json.h"
#include "text_dump.h"

namespace {

namespace fs = std::filesystem;
using namespace galilean;

// Filled by freshFolder and emptied from disk by removeFolders. The vector is built before main,
// while the handler is registered during a test, so the handler runs before the vector is
// destroyed.
std::vector<fs::path> folders;  // removed when the test program exits

// The error_code overload keeps a folder that cannot be removed from throwing out of an exit
// handler, which would end the program through std::terminate.
void removeFolders() {
  std::error_code ignored;
  for (const fs::path& folder : folders) fs::remove_all(folder, ignored);
}

// The process number keeps test programs running at once apart, and the name keeps the tests
// within one program apart. A name used twice would wipe the folder of the first user.
fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("galilean-output-test-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Must come before the push_back: the empty list marks the first call, so the handler is
  // registered once.
  if (folders.empty()) std::atexit(removeFolders);
  folders.push_back(folder);
  return folder;
}

// A file that cannot be opened gives an empty vector, so callers check the size before they index.
std::vector<unsigned char> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller makes sure that at + 3 is inside the vector. Each byte is widened before its shift,
// since a byte of 128 or more shifted by 24 would not fit an int. The bytes 00 00 02 80 give 2 *
// 256 + 128 = 640.
std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// A framebuffer using every colour: stripes of the 16 colours, and a
// diagonal of colour 15 to catch transposed rows and columns.
std::vector<std::uint8_t> testPattern() {
  std::vector<std::uint8_t> pixels(kScreenWidth * kScreenHeight);
  // Both x / 40 and y / 30 run from 0 to 15, so the first row alone holds all 16 colours. Each
  // band of 30 rows shifts them by one: at (600, 30) the sum is 15 + 1 = 16, which wraps to colour
  // 0.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) pixels[y * kScreenWidth + x] = std::uint8_t((x / 40 + y / 30) % 16);
  for (int y = 0; y < kScreenHeight; ++y) pixels[y * kScreenWidth + y] = 15;
  return pixels;
}

TEST(SessionsPng, WritesA4BitIndexedPictureInTheVgaPalette) {
  const fs::path folder = freshFolder("png");
  const fs::path file = folder / "pattern.png";
  std::string message;
  const auto pixels = testPattern();
  ASSERT_TRUE(headless::writeScreenPng(file.string(), pixels, message)) << message;

  const auto bytes = fileBytes(file);
  // The 8-byte signature and the 25-byte IHDR chunk make 33; a PLTE chunk is 12 bytes of framing
  // around 16 * 3 = 48 bytes of colours. Stopping here keeps the fixed offsets below inside the
  // vector.
  ASSERT_GT(bytes.size(), 33u + 12u + 48u);
  // After the signature come a 4-byte chunk length and the type at 12, then the IHDR data from 16:
  // width, height at 20, bit depth at 24, colour type at 25.
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(bigEndian(bytes, 16), 640u);
  EXPECT_EQ(bigEndian(bytes, 20), 480u);
  EXPECT_EQ(bytes[24], 4) << "bit depth";
  EXPECT_EQ(bytes[25], 3) << "colour type: indexed";

  // The PLTE chunk holds the 16 VGA colours in colour-number order.
  std::size_t at = 8;
  bool sawPalette = false;
  // A chunk's length and type take 8 bytes, so both can be read whenever this holds.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t length = bigEndian(bytes, at);
    const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
    if (type == "PLTE") {
      sawPalette = true;
      ASSERT_EQ(length, 48u);
      const std::uint8_t want[16][3] = {{0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
                                        {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
                                        {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
                                        {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255}};
      for (int c = 0; c < 16; ++c)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(bytes[at + 8 + 3 * c + k], want[c][k]) << "colour " << c;
    }
    // The length field counts the data alone; length, type and checksum add 4 bytes each. From the
    // IHDR chunk at 8, with 13 data bytes, this steps to 33.
    at += 12 + length;
  }
  EXPECT_TRUE(sawPalette);

  headless::ColourPicture picture;
  ASSERT_TRUE(headless::readColourPng(file.string(), picture, message)) << message;
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
  EXPECT_EQ(picture.pixels, pixels) << "colour numbers come back unchanged";
}

TEST(SessionsPng, ReadingRefusesColoursOutsideThePalette) {
  const fs::path folder = freshFolder("png-foreign");
  // A 2x1 RGB picture with a colour the palette does not have, written with
  // libpng's simplified interface.
  const fs::path file = folder / "foreign.png";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGB;
  // The first pixel is 170, 170, 170, colour 7 of the palette, so the reader has to accept it and
  // fail only on the second, which the message must name.
  const std::uint8_t rgb[6] = {0xAA, 0xAA, 0xAA, 0x12, 0x34, 0x56};
  // A row stride of 0 lets libpng take the rows as tightly packed, here 6 bytes, and an RGB
  // picture needs no colour map.
  ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, rgb, 0, nullptr));
  headless::ColourPicture picture;
  std::string message;
  EXPECT_FALSE(headless::readColourPng(file.string(), picture, message));
  EXPECT_NE(message.find("pixel (1, 0)"), std::string::npos) << message;
}

TEST(SessionsOutputFile, WritesWholeFilesAndLeavesNothingOnFailure) {
  const fs::path folder = freshFolder("atomic");
  std::string message;

  const fs::path file = folder / "rows.txt";
  ASSERT_TRUE(headless::writeWholeFile(file.string(), std::string("first\n"), message)) << message;
  ASSERT_TRUE(headless::writeWholeFile(file.string(), std::string("second\n"), message)) << message;
  const auto bytes = fileBytes(file);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second\n") << "an existing file is replaced";

  const fs::path missing = folder / "no such folder" / "rows.txt";
  EXPECT_FALSE(headless::writeWholeFile(missing.string(), std::string("x"), message));
  EXPECT_EQ(message, "cannot write " + missing.string() + ": No such file or directory");

  const fs::path directory = folder / "a folder";
  fs::create_directory(directory);
  EXPECT_FALSE(headless::writeWholeFile(directory.string(), std::string("x"), message));
  // Only the start of the message is compared; the system's reason after it is left open.
  EXPECT_EQ(message.rfind("cannot write " + directory.string() + ": ", 0), 0u) << message;

  // Only the one good file is left: no temporary files, nothing partial.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"rows.txt", "a folder"}));
  EXPECT_TRUE(fs::is_empty(directory));
}

TEST(SessionsStateJson, NumbersKeepSeventeenDigitsAndNonFiniteValuesAreStrings) {
  // Seventeen significant digits are enough to read the same double back, which is why a widened
  // float such as 0.3f shows its rounding. JSON has no literal for NaN or the infinities, hence
  // the quoted words.
  struct Case {
    double value;
    const char* text;
  };
  const std::vector<Case> cases = {
      {double(0.3f), "0.30000001192092896"},
      {double(0.18f), "0.18000000715255737"},
      {1.0 / 3.0, "0.33333333333333331"},
      {2451545, "2451545"},
      {-0.25, "-0.25"},
      {0.0, "0"},
      {-0.0, "-0"},
      {1e-7, "9.9999999999999995e-08"},
      {60 / 3155760000.0, "1.9012852688417371e-08"},
      {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
      {std::numeric_limits<double>::infinity(), "\"Infinity\""},
      {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
  };
  for (const Case& c : cases) {
    std::string out;
    headless::appendJsonNumber(out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

TEST(SessionsStateJson, StringsAreEscapedToPlainAscii) {
  struct Case {
    std::string text;
    const char* json;
  };
  const std::vector<Case> cases = {
      {"NORTH IS UP", "\"NORTH IS UP\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {std::string("\x1b", 1), "\"\\u001b\""},
      {std::string("\0\x48", 2), "\"\\u0000H\""},
      {"\t\n\x7f", "\"\\u0009\\u000a\\u007f\""},
      {"Pl\xc3\xb6ssl", "\"Pl\\u00c3\\u00b6ssl\""},
  };
  for (const Case& c : cases) {
    std::string out;
    headless::appendJsonString(out, c.text);
    EXPECT_EQ(out, c.json);
  }
}

// A small JSON reader, enough to check that the dump is well formed and to
// collect the names of its top-level members.
struct JsonReader {
  // A reference, so the text must outlive the reader.
  const std::string& s;
  std::size_t at = 0;
  // Once false it stays false; the loops over members and elements stop on it.
  bool ok = true;

  void blanks() {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\t' || s[at] == '\r')) ++at;
  }
  // Skips blanks even when the character does not match. A mismatch leaves ok alone, because for
  // an optional comma or an early closing bracket it is no error.
  bool take(char c) {
    blanks();
    if (at < s.size() && s[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  std::string string() {
    blanks();
    std::string value;
    if (at >= s.size() || s[at] != '"') return ok = false, value;
    for (++at; at < s.size() && s[at] != '"'; ++at) {
      if (static_cast<unsigned char>(s[at]) < 32) return ok = false, value;
      if (s[at] == '\\') ++at;
      value += s[at];
    }
    if (at >= s.size()) return ok = false, value;
    ++at;
    return value;
  }
  // Reads one value of any kind by recursion. Nested calls pass a null pointer, so only the
  // members of the outermost object are collected.
  void value(std::vector<std::string>* names) {
    blanks();
    if (at >= s.size()) {
      ok = false;
      return;
    }
    if (s[at] == '{') {
      ++at;
      if (take('}')) return;
      // The empty object has returned already, so a name must follow the brace and also each
      // comma; a trailing comma therefore fails in string().
      do {
        const std::string name = string();
        if (names != nullptr) names->push_back(name);
        if (!take(':')) ok = false;
        value(nullptr);
      } while (ok && take(','));
      if (!take('}')) ok = false;
    } else if (s[at] == '[') {
      ++at;
      if (take(']')) return;
      do value(nullptr);
      while (ok && take(','));
      if (!take(']')) ok = false;
    } else if (s[at] == '"') {
      string();
    } else {
      // -?digits(.digits)?([eE][-+]?digits)?
      const std::size_t start = at;
      // Tells whether at least one digit was there, which refuses "-", "1." and "1e". The words
      // true, false and null fail here too, as the dump is expected to hold numbers, strings,
      // arrays and objects.
      auto digits = [&] {
        const std::size_t from = at;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
        return at > from;
      };
      if (s[at] == '-') ++at;
      if (!digits()) {
        ok = false;
        return;
      }
      if (at < s.size() && s[at] == '.') {
        ++at;
        if (!digits()) ok = false;
      }
      if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        if (at < s.size() && (s[at] == '-' || s[at] == '+')) ++at;
        if (!digits()) ok = false;
      }
      if (at == start) ok = false;
    }
  }
};

// The dump's field names, in the order it writes them: its interface, which
// scripts read by these names (and the design's record names them so).
const std::vector<std::string> kDumpFields = {
    "kPi", "kDegToRad", "kRadToDeg", "kTwoPi", "kObliquity", "kEquatorialRadius", "kPolarRadius", "kAxisRatio",
    "poleRightAscension", "poleDeclination", "fieldFrame", "orientationLabel", "elementTable", "moonTable", "tickX",
    "tickY", "eyepieceCount", "eyepieceTable", "objectiveFocalLength", "grsLongitude", "centuries", "julianDay",
    "stepCenturies", "lastRedrawCenturies", "frameCount", "emissionDays", "startCenturies", "calendarMonth",
    "calendarDay", "calendarYear", "utClock", "utText", "scale", "centreX", "centreY", "aspect", "southUp",
    "trailsOn", "gridOn", "keyText", "startTitle", "rotationMatrix", "rotateIn", "rotateOut", "rotateTransposed",
    "polarX", "polarY", "polarAngle", "polarRadius", "planetElements", "eccentricAnomaly", "trueAnomaly",
    "equationOfCentre", "helioX", "helioY", "helioZ", "jupiterDistance", "lightTime", "jovEarthDeclination",
    "jovEarthLongitude", "jovSunDeclination", "jovSunLongitude", "distanceMagnitude", "currentMoon",
    "moonArgument", "moonCorrection", "argumentG", "argumentH", "meridianII", "moonRadius", "moonX", "moonY",
    "moonZ", "viewX", "viewY", "sunX", "sunY", "sunZ", "shadowX", "shadowY", "phenomenonFlags", "moonDots",
    "shadowDots"};

TEST(SessionsStateJson, DumpsEveryFieldByItsName) {
  static ProgramState state;
  setStartUpValues(state);
  state.utText = "12:00:00";
  state.moonDots[3].savedColour = 7;
  static SkySource source;
  FrameSky sky;
  sky.jupiterDistance = std::numeric_limits<double>::quiet_NaN();
  sky.moons[2].states[kInTransit] = 1;
  sky.moons[1].viewX = -2.5;
  sky.moons[3].sun.z = 8;
  source.design.helioX = {0.5, 5};
  for (const Theory theory : {Theory::Design, Theory::Modern}) {
    source.theory = theory;
    const std::string json = headless::stateJson(state, source, sky);
    JsonReader reader{json};
    std::vector<std::string> names;
    reader.value(&names);
    reader.blanks();
    EXPECT_TRUE(reader.ok && reader.at == json.size()) << "well-formed JSON up to the end, stopped at " << reader.at;
    std::vector<std::string> want = kDumpFields;
    if (theory == Theory::Modern) want.insert(want.begin(), "theory");
    EXPECT_EQ(names, want) << "every field once, in the dump's order";
    EXPECT_EQ(json.rfind(theory == Theory::Modern ? "{\"theory\":\"modern\",\"kPi\":" : "{\"kPi\":", 0), 0u);
  }
#define GALILEAN_NAME(name) #name,
#define GALILEAN_NAME_OF_VALUE(name, value) #name,
  const std::vector<std::string> listed = {
      GALILEAN_STATE_DUMP_FIELDS(GALILEAN_NAME, GALILEAN_NAME, GALILEAN_NAME_OF_VALUE, GALILEAN_NAME_OF_VALUE)};
#undef GALILEAN_NAME_OF_VALUE
#undef GALILEAN_NAME
  EXPECT_EQ(listed, kDumpFields) << "the list of fields the dump is made from";

  source.theory = Theory::Design;
  const std::string json = headless::stateJson(state, source, sky);
  for (const char* member : {
           "\"kPi\":3.1415926500000002,",
           "\"kDegToRad\":0.017453292500000002,",
           "\"fieldFrame\":[191,639,80,400],",
           "\"orientationLabel\":[\"NORTH IS UP\",\"SOUTH IS UP\"],",
           "\"tickY\":[90,140,190,240,290,340,390],",
           "{\"name\":\"Io    \",\"magnitude\":-1.6799999999999999,\"colour\":4}",
           "\"scale\":0.30000001192092896,",
           "\"utText\":\"12:00:00\",",
           "\"helioX\":[0.5,5],",
           "\"jupiterDistance\":\"NaN\",",
           "\"viewX\":[0,-2.5,0,0],",
           "\"sunZ\":[0,0,0,8],",
           "\"phenomenonFlags\":[[0,0,0,0],[0,0,1,0],[0,0,0,0],[0,0,0,0]],",
           "{\"previousX\":0,\"previousY\":0,\"currentX\":0,\"currentY\":0,\"savedColour\":7}]",
       }) {
    EXPECT_NE(json.find(member), std::string::npos) << "missing " << member;
  }
}

TEST(SessionsTextDump, GivesThirtyRowsWithoutTrailingBlanks) {
  // The console is shared by the tests of this program, so text left by another one has to go
  // first.
  resetConsole();
  setGraphicsMode();
  moveCursor(2, 5);
  // The three blanks at the end must be missing from the dump, while the blanks before column 5
  // stay.
  writeText("GRS Delta:  165   ");
  moveCursor(30, 1);
  writeText("last row");
  moveCursor(1, 80);
  writeText("x");
  std::string want(1, '\n');
  want = std::string(79, ' ') + "x\n" + std::string(4, ' ') + "GRS Delta:  165\n";
  // Rows 3 to 29 give 27 empty lines; with the two above and the last row that makes 30.
  for (int row = 3; row <= 29; ++row) want += '\n';
  want += "last row\n";
  EXPECT_EQ(headless::textDump(), want);
}

}  // namespace
