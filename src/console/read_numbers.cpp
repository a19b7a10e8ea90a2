// readNumbers: a typed line of comma-separated numbers, as a PC BASIC's
// INPUT statement takes it. The prompt and "? " are written, the keys are
// echoed at the cursor (Backspace takes back the last character, also
// across a row the line has wrapped onto), Enter ends the line. A line that
// does not hold exactly one number per variable gives "Redo from start" and
// the prompt again on the next row, unless the caller takes an empty line.
#include <array>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/surface.h"
#include "text/typed_line.h"

namespace galilean {
namespace {

constexpr std::string_view kPromptEnd = "? ";
constexpr std::string_view kRedo = "Redo from start";
constexpr int kSmallCount = 8;  // variables parsed without a heap buffer

// The cell before the cursor, wrapping back to column 80 of the row above.
void backOneCell() {
  const Surface& s = surface();
  if (s.cursorColumn > 1) {
    moveCursor(s.cursorRow, s.cursorColumn - 1);
  } else if (s.cursorRow > 1) {
    moveCursor(s.cursorRow - 1, kTextColumns);
  }
}

// Reads one line into text; false when the program ends meanwhile.
bool readLine(std::array<char, kMaxTypedLine>& text, int& length) {
  length = 0;
  for (;;) {
    const Keystroke key = waitKey();
    if (key.empty()) {
      return false;  // only when the program is ending
    }
    if (key.length != 1) {
      continue;  // function and cursor keys
    }
    const char c = key.characters[0];
    if (c == keys::kEnter) {
      return true;
    }
    if (c == keys::kBackspace) {
      if (length > 0) {
        --length;
        backOneCell();
        writeCell(surface().cursorRow, surface().cursorColumn, ' ');
      }
      continue;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) {
      continue;  // Escape, Tab and the other control keys
    }
    if (length < kMaxTypedLine) {
      text[length++] = c;
      writeText(std::string_view(&c, 1));
    }
  }
}

// emptyLine, when given, takes an empty line instead of refusing it.
bool readInto(std::string_view prompt, std::span<double* const> variables, std::span<double> values,
              bool* emptyLine) {
  std::array<char, kMaxTypedLine> text{};
  for (;;) {
    if (programEnding()) {
      return false;
    }
    writeText(prompt);
    writeText(kPromptEnd);
    int length = 0;
    if (!readLine(text, length)) {
      return false;
    }
    endLine();
    if (emptyLine != nullptr) {
      *emptyLine = length == 0;
      if (length == 0) return true;
    }
    if (parseTypedNumbers(std::string_view(text.data(), length), values)) {
      for (std::size_t i = 0; i < variables.size(); ++i) {
        *variables[i] = values[i];
      }
      return true;
    }
    writeLine(kRedo);
  }
}

// The values are parsed into a small array, or a heap buffer for long lists.
bool readAny(std::string_view prompt, std::span<double* const> variables, bool* emptyLine) {
  if (variables.size() <= kSmallCount) {
    std::array<double, kSmallCount> values{};
    return readInto(prompt, variables, std::span<double>(values.data(), variables.size()), emptyLine);
  }
  std::vector<double> values(variables.size());
  return readInto(prompt, variables, values, emptyLine);
}

}  // namespace

bool readNumbers(std::string_view prompt, std::span<double* const> variables) {
  return readAny(prompt, variables, nullptr);
}

bool readNumbers(std::string_view prompt, std::initializer_list<double*> variables) {
  return readNumbers(prompt, std::span<double* const>(variables.begin(), variables.size()));
}

bool readNumbersOrEmpty(std::string_view prompt, std::initializer_list<double*> variables, bool& emptyLine) {
  return readAny(prompt, std::span<double* const>(variables.begin(), variables.size()), &emptyLine);
}

}  // namespace galilean
