// The configuration files' field reader on arbitrary file contents: every
// field is taken in order, each read moves forward and ends at a comma or a
// line end, no field holds a line end, and the numeric value of each field
// (its leading decimal number, or 0) agrees with an independent reading.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_files.h"
#include "decimal_reference.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  galilean::TextFieldReader reader{text, 0};
  std::string field;
  std::size_t fields = 0;
  for (;;) {
    const std::size_t before = reader.position;
    if (!galilean::readField(reader, field)) {
      FUZZ_CHECK(field.empty());
      // Nothing but blanks and line ends was left.
      for (std::size_t i = before; i < text.size(); ++i)
        FUZZ_CHECK(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r');
      FUZZ_CHECK(!galilean::readField(reader, field));  // and stays so
      break;
    }
    ++fields;
    FUZZ_CHECK(reader.position > before);
    FUZZ_CHECK(reader.position <= text.size());
    FUZZ_CHECK(field.size() <= reader.position - before);
    FUZZ_CHECK(field.find('\n') == std::string::npos && field.find('\r') == std::string::npos);
    FUZZ_CHECK(fields <= text.size());

    std::string_view rest(field);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    const std::size_t length = fuzzref::numberLength(rest);
    const double want = length == 0 ? 0.0 : fuzzref::readNumber(rest.substr(0, length)).value;
    const double real = galilean::fieldToReal(field);
    FUZZ_CHECK(fuzzref::same(real, want));

    const std::int16_t integer = galilean::fieldToInteger(field);
    const double rounded = std::round(want);
    const std::int16_t wantInteger =
        rounded <= -32768 ? std::int16_t{-32768}
                          : (rounded >= 32767 ? std::int16_t{32767} : static_cast<std::int16_t>(rounded));
    FUZZ_CHECK(integer == wantInteger);
  }
  return 0;
}
