// readConfiguration over real files made from arbitrary bytes, in a private
// temporary folder. The first byte says which of the three files exist (bits
// 0 to 2: EYEPIECE.TXT, OBJFL.TXT, GRS.TXT); the next two bytes give the
// lengths of the first two files' contents, and the rest is the third's.
// Either start-up ends with the fatal file error (status 1), which a missing
// file always gives, or the values keep within their limits: at most 20
// eyepieces, an objective focal length above 0 and at most 10000 mm, a spot
// longitude from 0 to 2 pi.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "control/configuration.h"
#include "control/program_state.h"
#include "control/start_up_values.h"
#include "fuzz_check.h"

namespace {

constexpr const char* kFiles[3] = {"EYEPIECE.TXT", "OBJFL.TXT", "GRS.TXT"};

void writeFile(const char* name, std::string_view contents) {
  std::FILE* file = std::fopen(name, "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(std::fwrite(contents.data(), 1, contents.size(), file) == contents.size());
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static char folder[] = "/tmp/galilean-fuzz-configuration-XXXXXX";
  FUZZ_CHECK(mkdtemp(folder) != nullptr);
  FUZZ_CHECK(chdir(folder) == 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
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
    return 0;
  }
  FUZZ_CHECK(state.eyepieceCount <= galilean::constants::kMaxEyepieces);
  FUZZ_CHECK(state.objectiveFocalLength > 0 && state.objectiveFocalLength <= 10000);
  FUZZ_CHECK(state.grsLongitude >= 0 && state.grsLongitude <= 2 * state.kPi);
  return 0;
}
