// The 640x480 framebuffer of colour numbers and the 80x30 text grid over it.
#include "console/surface.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/console_backend.h"
#include "console/glyphs_8x16.h"

namespace galilean {
namespace {

constexpr std::uint8_t kTextColour = 15;
constexpr std::uint8_t kBackgroundColour = 0;
constexpr char kBlank = ' ';

Surface makeBlankSurface() {
  Surface blank;
  blank.cells.fill(kBlank);
  // Every pixel row starts out marked as drawn, as after a clear or a scroll.
  blank.drawnRows.fill(true);
  return blank;
}


// Each glyph byte spread into eight colour numbers, so a cell is painted a
// whole pixel row at a time.
using PixelRow = std::array<std::uint8_t, kCellWidth>;
constexpr int kByteValues = 256;  // every glyph row byte
static_assert(kGlyphRows == kCellHeight, "a glyph fills its cell");
constexpr std::array<PixelRow, kByteValues> makeRowPatterns() {
  std::array<PixelRow, kByteValues> patterns{};
  for (int bits = 0; bits < kByteValues; ++bits) {
    for (int i = 0; i < kCellWidth; ++i) {
      // Bit 7 is the leftmost pixel: 0x81 gives colour 15 at i = 0 and i = 7, and colour 0 between
      // them.
      patterns[bits][i] = (bits & (0x80 >> i)) != 0 ? kTextColour : kBackgroundColour;
    }
  }
  return patterns;
}
constexpr std::array<PixelRow, kByteValues> kRowPatterns = makeRowPatterns();

void advanceCursor() {
  Surface& s = screen();
  // Wraps as soon as column 80 is filled, so the cursor never rests at column 81. A text of
  // exactly 80 characters from column 1 already ends its row, and an endLine after it leaves a
  // blank one.
  if (++s.cursorColumn > kTextColumns) {
    endLine();
  }
}

}  // namespace

Surface& screen() {
  // Built on the first call, so code that runs during static initialisation can use it too.
  static Surface screenSurface = makeBlankSurface();
  return screenSurface;
}

const Surface& surface() { return screen(); }

void forgetDrawnRows() { screen().drawnRows.fill(false); }

void writeCell(int row, int column, char character) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
    return;
  }
  Surface& s = screen();
  s.cells[(row - 1) * kTextColumns + (column - 1)] = character;
  // char may be signed; without the cast, codes above 127 would index before the table.
  const std::uint8_t* glyph = kGlyphs8x16[static_cast<unsigned char>(character)];
  // Row 2, column 3 is cell 82, and its top left pixel is 16 * 640 + 16 = 10256.
  std::uint8_t* pixel = &s.pixels[(row - 1) * kCellHeight * kScreenWidth + (column - 1) * kCellWidth];
  std::fill_n(s.drawnRows.begin() + (row - 1) * kCellHeight, kCellHeight, true);
  for (int y = 0; y < kCellHeight; ++y, pixel += kScreenWidth) {
    std::memcpy(pixel, kRowPatterns[glyph[y]].data(), kCellWidth);
  }
}

void scrollUp() {
  Surface& s = screen();
  constexpr int kRowPixels = kCellHeight * kScreenWidth;
  // Source and destination overlap, hence memmove; the cells below move the same way, so text and
  // pixels stay in step.
  std::memmove(s.pixels.data(), s.pixels.data() + kRowPixels, s.pixels.size() - kRowPixels);
  std::fill(s.pixels.end() - kRowPixels, s.pixels.end(), kBackgroundColour);
  std::memmove(s.cells.data(), s.cells.data() + kTextColumns, s.cells.size() - kTextColumns);
  std::fill(s.cells.end() - kTextColumns, s.cells.end(), kBlank);
  s.drawnRows.fill(true);
}

void endLine() {
  Surface& s = screen();
  s.cursorColumn = 1;
  if (++s.cursorRow > kTextRows) {
    scrollUp();
    s.cursorRow = kTextRows;
  }
}

void resetSurface() { screen() = makeBlankSurface(); }

void setGraphicsMode() {
  // Cleared before the backend opens, so the surface is already blank by then.
  clearScreen();
  backend::open();
}

void clearScreen() {
  Surface& s = screen();
  s.pixels.fill(kBackgroundColour);
  s.drawnRows.fill(true);
  s.cells.fill(kBlank);
  s.cursorRow = 1;
  s.cursorColumn = 1;
}

void moveCursor(int row, int column) {
  Surface& s = screen();
  // Clamping keeps writeText inside the grid and gives writeFormatted at least one column: row 0
  // becomes 1, row 99 becomes 30.
  s.cursorRow = std::clamp(row, 1, kTextRows);
  s.cursorColumn = std::clamp(column, 1, kTextColumns);
}

void writeText(std::string_view text) {
  for (char character : text) {
    const Surface& s = screen();
    // The cursor is read afresh for each character, since advanceCursor may have wrapped or
    // scrolled. Control characters are painted as glyphs too: a '\n' does not end the line.
    writeCell(s.cursorRow, s.cursorColumn, character);
    advanceCursor();
  }
}

void writeLine(std::string_view text) {
  writeText(text);
  endLine();
}

void writeNumber(double value) {
  writeText(numberText(value));
  writeText(" ");
}

void writeNumberLine(double value) {
  writeNumber(value);
  endLine();
}

// The room a too-wide value may take in full is what is left of the cursor's
// row once the unit after it has its columns.
void writeFormatted(std::string_view pattern, double value, std::string_view unit) {
  const auto left = static_cast<std::size_t>(kTextColumns - screen().cursorColumn + 1);
  // At column 71 ten columns are left, so a three-character unit leaves room 7. The comparison
  // keeps the unsigned subtraction from wrapping round when the unit is wider than what is left.
  writeText(formattedText(pattern, value, left > unit.size() ? left - unit.size() : 0));
  writeText(unit);
}

std::string textRow(int row) {
  if (row < 1 || row > kTextRows) {
    return {};
  }
  const char* begin = &screen().cells[(row - 1) * kTextColumns];
  std::string_view text(begin, kTextColumns);
  // Only trailing blanks are dropped; leading ones stay, so positions in the result still match
  // columns.
  const std::size_t last = text.find_last_not_of(kBlank);
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

}  // namespace galilean
