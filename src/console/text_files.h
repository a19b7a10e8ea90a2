// The field reader behind openText, readInteger, readReal and readWord: the
// configuration files are plain text read one field at a time.
//
// Fields:
//   - Blanks (spaces, tabs) before a field are skipped, and so are line ends
//     there, so empty lines do not count and fields may be spread over lines
//     freely. A line end is LF, CR LF or a lone CR; the last line needs none.
//   - An unquoted field ends at a comma or a line end; its trailing blanks
//     are removed. ",," holds an empty field.
//   - A field that starts with a double quote runs to the closing quote and
//     may hold commas and blanks; the quotes are removed, and whatever
//     follows the closing quote up to the next comma or line end is dropped.
//     A quote left open runs to the end of its line.
//   - Every other byte, NUL and non-ASCII bytes included, is an ordinary
//     character of a field.
//
// Numbers: a numeric field gives the decimal number at its start, after any
// blanks (as BASIC's VAL does): "12abc" is 12, "abc" and "" are 0. A number
// beyond the range of a double gives plus or minus infinity, so that the
// limits of the configuration (focal length, spot longitude) then apply to
// it; one too small to be told from zero gives zero. See decimal_number.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace galilean {

// A position in a text buffer; the text is not owned.
struct TextFieldReader {
  std::string_view text;
  std::size_t position = 0;
};

// Reads the next field into field and moves past it and the comma or line
// end that ends it. False, with field emptied, when no field remains.
[[nodiscard]] bool readField(TextFieldReader& reader, std::string& field);

// The leading decimal number of a field, 0 when there is none.
double fieldToReal(std::string_view field);

// fieldToReal rounded to the nearest integer, halves away from zero (2.5
// gives 3, -2.5 gives -3), and held to -32768..32767 (infinities included).
std::int16_t fieldToInteger(std::string_view field);

// The most of a file that openText reads; the rest is ignored.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20;

// readWholeFile: up to kMaxTextFileBytes of the named file into contents, as
// openText reads it. On failure gives false with the reason, and `missing`
// when the name is not there at all. The file is opened without waiting (a
// named pipe would wait for a writer) and must be a regular file before
// anything is read.
[[nodiscard]] bool readWholeFile(const std::string& name, std::string& contents, const char*& reason, bool& missing);

}  // namespace galilean
