// readConfiguration over real files made from arbitrary bytes, in a private
// temporary folder. The first byte says which of the three files exist (bits
// 0 to 2: EYEPIECE.TXT, OBJFL.TXT, GRS.TXT); the next two bytes give the
// lengths of the first two files' contents, and the rest is the third's.
// Either start-up ends with the fatal file error (status 1), which a missing
// file always gives, or the values keep within their limits: at most 20
// eyepieces, an objective focal length above 0 and at most 10000 mm, a spot
// longitude from 0 to 2 pi.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "configuration/configuration.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "console/text_files.h"
#include "control/start_up_values.h"
#include "state/program_state.h"
#include "fuzz_check.h"

namespace {

constexpr const char* kFiles[3] = {"EYEPIECE.TXT", "OBJFL.TXT", "GRS.TXT"};

void writeFile(const char* name, std::string_view contents) {
  std::FILE* file = std::fopen(name, "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(std::fwrite(contents.data(), 1, contents.size(), file) == contents.size());
  std::fclose(file);
}

// The private folder the files are written in; the run works in it only
// while one input is tried, so libFuzzer's own relative paths stay valid.
char folder[] = "/tmp/galilean-fuzz-configuration-XXXXXX";
int startFolder = -1;

void tryInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t present = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
  std::string_view contents[3];
  for (int i = 0; i < 2; ++i) {
    const std::size_t length = data[1 + i] % (rest.size() + 1);
    contents[i] = rest.substr(0, length);
    rest.remove_prefix(length);
  }
  contents[2] = rest;
  bool allPresent = true;
  for (int i = 0; i < 3; ++i) {
    std::remove(kFiles[i]);
    if (present & (1 << i)) {
      writeFile(kFiles[i], contents[i]);
    } else {
      allPresent = false;
    }
  }

  galilean::resetConsole();
  galilean::ProgramState state;
  galilean::setStartUpValues(state);
  galilean::readConfiguration(state);
  if (!allPresent) FUZZ_CHECK(galilean::programEnding());
  if (galilean::programEnding()) {
    FUZZ_CHECK(galilean::exitStatus() == 1);
    return;
  }
  FUZZ_CHECK(state.eyepieceCount <= galilean::constants::kMaxEyepieces);
  FUZZ_CHECK(state.objectiveFocalLength > 0 && state.objectiveFocalLength <= 10000);
  FUZZ_CHECK(state.grsLongitude >= 0 && state.grsLongitude <= 2 * state.kPi);

  // The values agree with the first fields as the pure reader gives them.
  const auto firstField = [](std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // openText skips a byte-order mark
    galilean::TextFieldReader reader{text, 0};
    std::string field;
    FUZZ_CHECK(galilean::readField(reader, field));
    return field;
  };
  const std::int16_t count = galilean::fieldToInteger(firstField(contents[0]));
  FUZZ_CHECK(state.eyepieceCount == std::min<std::int16_t>(count, galilean::constants::kMaxEyepieces));
  const double focalLength = galilean::fieldToReal(firstField(contents[1])) * galilean::constants::kInchToMm;
  if (focalLength > 0 && focalLength <= 10000) FUZZ_CHECK(state.objectiveFocalLength == focalLength);
  const double longitude = galilean::fieldToReal(firstField(contents[2])) * state.kDegToRad;
  if (longitude >= 0 && longitude <= 2 * state.kPi) FUZZ_CHECK(state.grsLongitude == longitude);
}

void removeFolder() {
  for (const char* name : kFiles) std::remove((std::string(folder) + "/" + name).c_str());
  rmdir(folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FUZZ_CHECK(mkdtemp(folder) != nullptr);
  std::atexit(removeFolder);
  startFolder = open(".", O_RDONLY | O_DIRECTORY);
  FUZZ_CHECK(startFolder >= 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  FUZZ_CHECK(chdir(folder) == 0);
  tryInput(data, size);
  FUZZ_CHECK(fchdir(startFolder) == 0);
  return 0;
}
