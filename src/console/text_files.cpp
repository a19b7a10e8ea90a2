// The text files of the console: the field reader (pure) and the facade's
// openText, readInteger, readReal, readWord and closeAll around it.
//
// openText reads the whole file, at most kMaxTextFileBytes of it, into a
// buffer kept here; the reads then take its fields in order. At most one file
// is open: openText closes the one before. This runs only at start-up.
//
// Fatal paths: a file that cannot be opened or read gives "File not found",
// a read with no field left (or with no file open) "Input past end of file",
// both through fatalFileError, which records the end of the program. From then
// on openText does nothing and the reads give 0 or "" without a message, so
// only the first error is reported while start-up runs on to its end.
#include "console/text_files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/blanks.h"
#include "console/console.h"
#include "console/decimal_number.h"
#include "console/whole_file.h"

namespace galilean {
namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Moves past one line end: LF, CR LF or a lone CR.
void skipLineEnd(TextFieldReader& reader) {
  const std::string_view text = reader.text;
  if (reader.position < text.size() && text[reader.position] == '\r') ++reader.position;
  if (reader.position < text.size() && text[reader.position] == '\n') ++reader.position;
}

// Moves past the comma or line end that ends a field, if any.
void skipFieldEnd(TextFieldReader& reader) {
  if (reader.position >= reader.text.size()) return;
  if (reader.text[reader.position] == ',') {
    ++reader.position;
  } else {
    skipLineEnd(reader);
  }
}

}  // namespace

bool readField(TextFieldReader& reader, std::string& field) {
  field.clear();
  const std::string_view text = reader.text;
  std::size_t& at = reader.position;
  if (at > text.size()) at = text.size();

  while (at < text.size() && (isBlank(text[at]) || isLineEnd(text[at]))) ++at;
  if (at >= text.size()) return false;

  if (text[at] == '"') {
    const std::size_t first = at + 1;
    std::size_t last = first;
    while (last < text.size() && text[last] != '"' && !isLineEnd(text[last])) ++last;
    field.assign(text.substr(first, last - first));
    at = last;
    if (at < text.size() && text[at] == '"') {
      ++at;
      while (at < text.size() && text[at] != ',' && !isLineEnd(text[at])) ++at;  // dropped
    }
  } else {
    const std::size_t first = at;
    while (at < text.size() && text[at] != ',' && !isLineEnd(text[at])) ++at;
    std::size_t last = at;
    while (last > first && isBlank(text[last - 1])) --last;
    field.assign(text.substr(first, last - first));
  }
  skipFieldEnd(reader);
  return true;
}

double fieldToReal(std::string_view field) {
  return scanDecimalNumber(trimLeadingBlanks(field)).value;
}

std::int16_t fieldToInteger(std::string_view field) {
  const double value = fieldToReal(field);
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);  // halves away from zero
  if (rounded <= -32768) return -32768;
  if (rounded >= 32767) return 32767;
  return static_cast<std::int16_t>(rounded);
}

// --- the open file ------------------------------------------------------------------

namespace {

struct OpenTextFile {
  bool open = false;
  std::string name;
  std::string contents;
  TextFieldReader reader;
};

OpenTextFile& openFile() {
  static OpenTextFile file;
  return file;
}

// Reads up to kMaxTextFileBytes of the named file; false when it cannot be
// opened or read (missing, a folder, no permission).
bool readWholeFile(const std::string& name, std::string& contents) {
  contents.clear();
  std::FILE* stream = std::fopen(name.c_str(), "rb");
  if (stream == nullptr) return false;
  const bool read = readWholeStream(stream, contents, kMaxTextFileBytes);
  std::fclose(stream);
  return read;
}

// The next field of the open file, or false after reporting the end of input.
bool nextField(std::string& field) {
  field.clear();
  if (programEnding()) return false;
  OpenTextFile& file = openFile();
  if (file.open && readField(file.reader, field)) return true;
  fatalFileError("Input past end of file", file.name);
  return false;
}

}  // namespace

void openText(std::string_view fileName) {
  closeAll();
  if (programEnding()) return;
  OpenTextFile& file = openFile();
  file.name.assign(fileName);
  if (!readWholeFile(file.name, file.contents)) {
    file.contents.clear();
    fatalFileError("File not found", file.name);
    return;
  }
  file.reader = TextFieldReader{file.contents, 0};
  file.open = true;
}

std::int16_t readInteger() {
  std::string field;
  return nextField(field) ? fieldToInteger(field) : std::int16_t{0};
}

double readReal() {
  std::string field;
  return nextField(field) ? fieldToReal(field) : 0.0;
}

std::string readWord() {
  std::string field;
  nextField(field);
  return field;
}

void closeAll() {
  OpenTextFile& file = openFile();
  file.open = false;
  file.reader = TextFieldReader{};
  file.contents.clear();
  file.contents.shrink_to_fit();
}

}  // namespace galilean
