// The text files of the console: the field reader (pure) and the facade's
// openText, readInteger, readReal, readWord and closeAll around it.
//
// openText reads the whole file, at most kMaxTextFileBytes of it, into a
// buffer kept here (a UTF-8 byte-order mark at its start is skipped); the reads then take its fields in order. At most one file
// is open: openText closes the one before. This runs only at start-up.
//
// Fatal paths: a name that is not there gives "File not found"; one that is
// there but cannot be read (no permission, a folder, a named pipe, a device,
// a loop of links) gives "Cannot read NAME: REASON" at once, without
// waiting on it; a read with no field left (or with no file open) gives
// "Input past end of file"; all through fatalFileError, which records the end of the program. From then
// on openText does nothing and the reads give 0 or "" without a message, so
// only the first error is reported while start-up runs on to its end.
#include "console/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "text/blanks.h"
#include "console/console.h"
#include "text/decimal_number.h"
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// What a name that is not a regular file stands for, as the reason the
// file cannot be read.
const char* kindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "Is a named pipe";
  if (S_ISCHR(mode)) return "Is a character device";
  if (S_ISBLK(mode)) return "Is a block device";
  if (S_ISSOCK(mode)) return "Is a socket";
  return "Is not a regular file";
}

}  // namespace

bool readWholeFile(const std::string& name, std::string& contents, const char*& reason, bool& missing) {
  contents.clear();
  missing = false;
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    missing = errno == ENOENT;
    reason = std::strerror(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    reason = std::strerror(errno);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    reason = kindOfFile(status.st_mode);
    ::close(fd);
    return false;
  }
  std::FILE* stream = ::fdopen(fd, "rb");
  if (stream == nullptr) {
    reason = std::strerror(errno);
    ::close(fd);
    return false;
  }
  const bool read = readWholeStream(stream, contents, kMaxTextFileBytes);
  if (!read) reason = std::strerror(errno);
  std::fclose(stream);
  return read;
}

namespace {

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

std::optional<TextFieldReader> readTextFile(std::string_view fileName, std::string& contents) {
  contents.clear();
  if (programEnding()) return std::nullopt;
  const std::string name(fileName);
  const char* reason = "";
  bool missing = false;
  if (!readWholeFile(name, contents, reason, missing)) {
    if (missing) {
      fatalFileError("File not found", name);
    } else {
      fatalFileError("Cannot read " + name, reason);  // "Cannot read NAME: REASON"
    }
    return std::nullopt;
  }
  // A UTF-8 byte-order mark, as some editors write, is not part of the first field.
  const std::size_t start = std::string_view(contents).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  return TextFieldReader{contents, start};
}

void openText(std::string_view fileName) {
  closeAll();
  OpenTextFile& file = openFile();
  file.name.assign(fileName);
  const std::optional<TextFieldReader> reader = readTextFile(fileName, file.contents);
  if (!reader) return;
  file.reader = *reader;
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
