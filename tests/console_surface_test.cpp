// The text grid over the framebuffer: cells painted whole, the cursor, the
// wrap after column 80 and the scroll past row 30.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/glyphs_8x16.h"

namespace galilean {
namespace {

// Writes text, numbers and lines through the console calls and inspects the result in the shared
// surface, both as character cells and as pixels. Rows and columns count from 1 and pixels from 0,
// with a cell 8 pixels wide and 16 high, so the grid of 80 by 30 cells covers 640 by 480 pixels.
// Scrolling and clearing must change cells and pixels together. Tests that run several layouts
// reset the console in between, because the cursor and old text carry over.
class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { resetConsole(); }
};

// Reads the framebuffer directly, row after row, with no range check, so x and y must lie on the
// screen.
int pixelAt(int x, int y) { return surface().pixels[y * kScreenWidth + x]; }

// Pixels of cell (row, column) equal to colour.
int cellPixelsOf(int row, int column, int colour) {
  int count = 0;
  // Turns the 1-based cell into 0-based pixels: cell (2, 3) covers y 16 to 31 and x 16 to 23.
  for (int y = 16 * (row - 1); y < 16 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x) {
      count += pixelAt(x, y) == colour ? 1 : 0;
    }
  }
  return count;
}

// Counts the set bits of a glyph, which is the number of pixels it should light in its cell. The
// parameter is unsigned so that codes above 127 do not become negative indexes.
int glyphBits(unsigned char code) {
  int bits = 0;
  for (int row = 0; row < 16; ++row) {
    bits += __builtin_popcount(kGlyphs8x16[code][row]);
  }
  return bits;
}

TEST_F(SurfaceTest, WritingAdvancesTheCursorAndWrapsAfterColumn80) {
  struct Case {
    int row, column;
    std::string text;
    int endRow, endColumn;
    const char* label;
  };
  const Case cases[] = {
      {1, 1, "Hello", 1, 6, "plain"},
      {5, 78, "ABC", 6, 1, "last character in column 80 wraps"},
      {5, 78, "ABCDE", 6, 3, "continues on the next row"},
      {7, 1, std::string(160, 'x'), 9, 1, "two whole rows"},
      {30, 79, "X", 30, 80, "column 79 of row 30 does not scroll"},
  };
  for (const Case& c : cases) {
    resetConsole();
    moveCursor(c.row, c.column);
    writeText(c.text);
    EXPECT_EQ(surface().cursorRow, c.endRow) << c.label;
    EXPECT_EQ(surface().cursorColumn, c.endColumn) << c.label;
  }
  // Repeats one case to see where the characters went: A, B and C fill columns 78 to 80 of row 5,
  // and D and E start row 6.
  resetConsole();
  moveCursor(5, 78);
  writeText("ABCDE");
  EXPECT_EQ(textRow(5), std::string(77, ' ') + "ABC");
  EXPECT_EQ(textRow(6), "DE");
}

TEST_F(SurfaceTest, MoveCursorClampsToTheGrid) {
  struct Case {
    int row, column, wantRow, wantColumn;
  };
  // The last case uses the smallest and largest int, so clamping must not first do arithmetic that
  // overflows.
  const Case cases[] = {{0, 0, 1, 1},     {-5, 200, 1, 80}, {31, 81, 30, 80},
                        {12, 40, 12, 40}, {30, 1, 30, 1},   {-2147483647 - 1, 2147483647, 1, 80}};
  for (const Case& c : cases) {
    moveCursor(c.row, c.column);
    EXPECT_EQ(surface().cursorRow, c.wantRow) << c.row << "," << c.column;
    EXPECT_EQ(surface().cursorColumn, c.wantColumn) << c.row << "," << c.column;
  }
}

TEST_F(SurfaceTest, EndingALineOnRow30ScrollsPixelsAndCellsUp) {
  for (int row = 1; row <= 30; ++row) {
    // Places each row with moveCursor and writes without ending the line, so nothing scrolls until
    // writeLine below.
    moveCursor(row, 1);
    writeText("row " + std::to_string(row));
  }
  // x 600 lies in column 76, well right of the text, so neither writing nor repainting the letters
  // can account for these pixels.
  setPixel(600, 16 * 1 + 3, 9);   // in text row 2
  setPixel(600, 16 * 29 + 5, 4);  // in text row 30
  moveCursor(30, 10);
  writeLine("end");
  EXPECT_EQ(textRow(1), "row 2");
  EXPECT_EQ(textRow(28), "row 29");
  // "row 30" ends in column 6 and "end" starts in column 10, which leaves three blanks between
  // them.
  EXPECT_EQ(textRow(29), "row 30   end");
  EXPECT_EQ(textRow(30), "");
  EXPECT_EQ(surface().cursorRow, 30);
  EXPECT_EQ(surface().cursorColumn, 1);
  EXPECT_EQ(getPixel(600, 3), 9) << "row 2's pixels moved up 16 rows";
  EXPECT_EQ(getPixel(600, 16 * 28 + 5), 4) << "row 30's pixels moved up 16 rows";
  for (int y = 16 * 29; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(pixelAt(x, y), 0) << "row 30 is left empty, pixel " << x << "," << y;
    }
  }
}

TEST_F(SurfaceTest, WrappingPastRow30ScrollsAndKeepsTheCursorOnRow30) {
  moveCursor(1, 1);
  writeText("top");
  moveCursor(30, 79);
  writeText("XYZ");
  // X and Y fill columns 79 and 80. The wrap after Y scrolls them to row 29, and Z goes to column
  // 1 of row 30.
  EXPECT_EQ(textRow(29), std::string(78, ' ') + "XY");
  EXPECT_EQ(textRow(30), "Z");
  EXPECT_EQ(textRow(1), "");
  EXPECT_EQ(surface().cursorRow, 30);
  EXPECT_EQ(surface().cursorColumn, 2);
}

TEST_F(SurfaceTest, TextPaintsItsWholeCellOverGraphics) {
  // The 48 pixel rows cover text rows 1 to 3, so the written cells and the neighbours checked
  // below all start in colour 9.
  for (int y = 0; y < 48; ++y) {
    drawLine(0, y, 639, y, 9);
  }
  moveCursor(2, 3);
  writeText("A ");
  const int ink = glyphBits('A');
  // Guards against an almost empty glyph, with which the ink checks would prove little.
  ASSERT_GT(ink, 10);
  EXPECT_EQ(cellPixelsOf(2, 3, 15), ink);
  // A cell has 8 x 16 = 128 pixels. Those the glyph leaves unset must turn to colour 0 and not
  // keep the line colour.
  EXPECT_EQ(cellPixelsOf(2, 3, 0), 128 - ink);
  EXPECT_EQ(cellPixelsOf(2, 4, 0), 128) << "a blank clears its cell to colour 0";
  EXPECT_EQ(cellPixelsOf(2, 2, 9), 128) << "left neighbour untouched";
  EXPECT_EQ(cellPixelsOf(2, 5, 9), 128) << "right neighbour untouched";
  EXPECT_EQ(cellPixelsOf(1, 3, 9), 128) << "cell above untouched";
  EXPECT_EQ(cellPixelsOf(3, 3, 9), 128) << "cell below untouched";
  // The glyph's rows land on the cell's pixel rows, leftmost bit first.
  for (int row = 0; row < 16; ++row) {
    for (int bit = 0; bit < 8; ++bit) {
      // 0x80 is the leftmost pixel of a glyph row, and shifting it right by the bit number walks
      // across the cell.
      const int want = (kGlyphs8x16[static_cast<unsigned char>('A')][row] & (0x80 >> bit)) != 0 ? 15 : 0;
      ASSERT_EQ(pixelAt(16 + bit, 16 + row), want) << "glyph row " << row << " bit " << bit;
    }
  }
}

TEST_F(SurfaceTest, ClearScreenBlanksPixelsCellsAndCursor) {
  moveCursor(10, 10);
  writeText("text");
  drawLine(0, 0, 639, 479, 7);
  clearScreen();
  for (int row = 1; row <= 30; ++row) {
    EXPECT_EQ(textRow(row), "");
  }
  int lit = 0;
  for (const auto pixel : surface().pixels) {
    lit += pixel != 0 ? 1 : 0;
  }
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(surface().cursorRow, 1);
  EXPECT_EQ(surface().cursorColumn, 1);
  setGraphicsMode();
  EXPECT_EQ(surface().cursorRow, 1);
}

TEST_F(SurfaceTest, PrintableCharactersHaveDistinctVisibleGlyphs) {
  std::set<std::string> seen;
  for (int code = 33; code <= 126; ++code) {
    EXPECT_GT(glyphBits(static_cast<unsigned char>(code)), 0) << "character " << code;
    // The length is given because glyph rows may be zero bytes, which would otherwise cut the
    // string short.
    seen.insert(std::string(reinterpret_cast<const char*>(kGlyphs8x16[code]), 16));
  }
  // The codes 33 to 126 make 94 characters, so a smaller set means that two share a glyph.
  EXPECT_EQ(seen.size(), 94u) << "every printable character looks different";
  EXPECT_EQ(glyphBits(' '), 0);
  EXPECT_EQ(glyphBits(0), 0);
  // Characters above 127 (negative as char) index safely and paint their cell.
  moveCursor(1, 1);
  writeText("\xE9\xFF");
  EXPECT_EQ(cellPixelsOf(1, 1, 15), glyphBits(0xE9));
  EXPECT_EQ(textRow(1), "\xE9\xFF");
}

TEST_F(SurfaceTest, TextRowDropsTrailingBlanksOnly) {
  moveCursor(4, 3);
  writeText("a b  ");
  EXPECT_EQ(textRow(4), "  a b");
  // Rows outside 1 to 30 read as empty.
  EXPECT_EQ(textRow(0), "");
  EXPECT_EQ(textRow(31), "");
}

TEST_F(SurfaceTest, NumbersAreWrittenAtTheCursor) {
  struct Case {
    int kind;  // 0 writeNumber, 1 writeNumberLine, 2 writeFormatted
    const char* pattern;
    double value;
    const char* row;
    int endRow, endColumn;
  };
  const Case cases[] = {
      {0, "", 0.5, " .5", 3, 5},          {0, "", -0.25, "-.25", 3, 6},
      {0, "", 2000, " 2000", 3, 7},       {1, "", 98.47, " 98.47", 4, 1},
      {2, "##.##", -1.68, "-1.68", 3, 6}, {2, "####", 48.6, "  49", 3, 5},
      {2, "###.#", 98.47, " 98.5", 3, 6},
  };
  for (const Case& c : cases) {
    resetConsole();
    moveCursor(3, 1);
    if (c.kind == 0) {
      writeNumber(c.value);
    } else if (c.kind == 1) {
      writeNumberLine(c.value);
    } else {
      writeFormatted(c.pattern, c.value);
    }
    EXPECT_EQ(textRow(3), c.row) << c.value;
    EXPECT_EQ(surface().cursorRow, c.endRow) << c.value;
    EXPECT_EQ(surface().cursorColumn, c.endColumn) << c.value;
  }
}

// A number too wide for its pattern is written in full only while the unit
// after it fits on the row too: from column 52 (the grid size's) 29 columns
// are left, 23 for the full text of 1.0394405910148311e19, so none for " Arcsec".
TEST_F(SurfaceTest, AUnitAfterAWideNumberStaysOnItsRow) {
  const double gridSize = 10394405910148311040.0;
  moveCursor(4, 52);
  writeFormatted("###.#", gridSize);
  EXPECT_EQ(textRow(4), std::string(51, ' ') + "%10394405910148311040.0") << "alone it fits in full";
  resetConsole();
  moveCursor(4, 52);
  writeFormatted("###.#", gridSize, " Arcsec");
  // The full text and the unit would need 23 + 7 = 30 columns. The exponent form takes 22, and
  // with the unit it fills the 29 columns exactly.
  EXPECT_EQ(textRow(4), std::string(51, ' ') + "%1.039440591014831E+19 Arcsec");
  EXPECT_EQ(textRow(5), "");
  resetConsole();
  moveCursor(4, 52);
  writeFormatted("###.#", 36.06, " Arcsec");
  EXPECT_EQ(textRow(4), std::string(51, ' ') + " 36.1 Arcsec") << "a number that fits its pattern is unchanged";
}

}  // namespace
}  // namespace galilean
