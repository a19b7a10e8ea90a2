// readNumbers fed arbitrary keystrokes: each byte is one keystroke, except
// that a 0 byte and the byte after it make one two-character key (function and
// cursor keys). The first byte sets how many numbers each line asks for (1 to
// 4). Lines are read until the keystrokes run out; whatever is typed (Enter,
// Backspace at the start of a line, over-long lines, keys past row 30), the
// cursor stays on the grid, every row is at most 80 characters, and a line
// that was taken gives finite numbers.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"
#include "fuzz_check.h"

namespace {

struct Keystrokes {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t next = 0;
};

void handOver(void* context, bool) {
  Keystrokes& keys = *static_cast<Keystrokes*>(context);
  if (keys.next >= keys.size) {
    galilean::requestEnd(0);
    return;
  }
  const char first = static_cast<char>(keys.data[keys.next++]);
  if (first == 0 && keys.next < keys.size) {
    const char pair[2] = {0, static_cast<char>(keys.data[keys.next++])};
    galilean::pushKey(std::string_view(pair, 2));
  } else {
    galilean::pushKey(std::string_view(&first, 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t count = 1 + data[0] % 4;
  Keystrokes keys{data + 1, size - 1, 0};
  galilean::resetConsole();
  galilean::headless::setDriver(handOver, &keys);
  std::array<double, 4> values{};
  std::array<double*, 4> variables{&values[0], &values[1], &values[2], &values[3]};
  int lines = 0;
  while (!galilean::programEnding()) {
    values.fill(0);
    const bool taken = galilean::readNumbers("MO,DY,YR: ", std::span<double* const>(variables.data(), count));
    if (taken) {
      ++lines;
      for (std::size_t i = 0; i < count; ++i) FUZZ_CHECK(std::isfinite(values[i]));
    }
    const galilean::Surface& screen = galilean::surface();
    FUZZ_CHECK(screen.cursorRow >= 1 && screen.cursorRow <= galilean::kTextRows);
    FUZZ_CHECK(screen.cursorColumn >= 1 && screen.cursorColumn <= galilean::kTextColumns);
    FUZZ_CHECK(static_cast<std::size_t>(lines) <= size);
  }
  for (int row = 1; row <= galilean::kTextRows; ++row) FUZZ_CHECK(galilean::textRow(row).size() <= 80);
  galilean::headless::setDriver(nullptr, nullptr);
  return 0;
}
