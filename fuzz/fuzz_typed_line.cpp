// The typed line of readNumbers on arbitrary bytes: the first byte sets how
// many numbers are asked for (0 to 5), the rest is the line. The line is
// taken exactly when an independent reading takes it (that many
// comma-separated fields, each one whole decimal number between blanks,
// within the range of a double); then the values are those numbers, and
// otherwise the variables keep what they held.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "text/typed_line.h"
#include "decimal_reference.h"
#include "fuzz_check.h"

namespace {

constexpr double kUntouched = -12345.6789;

bool referenceReading(std::string_view line, std::size_t count, std::vector<double>& values) {
  values.clear();
  if (count == 0) return false;
  for (;;) {
    const std::size_t comma = line.find(',');
    std::string_view field = line.substr(0, comma);
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    if (field.empty() || fuzzref::numberLength(field) != field.size()) return false;
    const fuzzref::Reading reading = fuzzref::readNumber(field);
    if (reading.overflow) return false;
    values.push_back(reading.value);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return values.size() == count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t count = data[0] % 6;
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  std::array<double, 5> values;
  values.fill(kUntouched);
  const bool taken = galilean::parseTypedNumbers(line, std::span<double>(values.data(), count));
  std::vector<double> want;
  const bool wantTaken = referenceReading(line, count, want);
  FUZZ_CHECK(taken == wantTaken);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (taken && i < count) {
      FUZZ_CHECK(fuzzref::same(values[i], want[i]));
    } else {
      FUZZ_CHECK(values[i] == kUntouched);
    }
  }
  return 0;
}
