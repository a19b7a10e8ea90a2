// The drawing surface behind the console facade: the framebuffer, the text
// grid with its cursor, and the pieces the keyboard and typed-line code
// share with it. The public operations (writeText, setPixel, drawLine, ...)
// are declared in console.h.
#pragma once

namespace galilean {

struct Surface;

// The one surface, for the console's own drawing code.
Surface& screen();

// Paints one character into text cell (row, column), 1-based, colour 15 on
// colour 0 over the whole 8x16 cell, and records it in surface().cells.
// Out-of-grid cells are ignored. The cursor does not move.
void writeCell(int row, int column, char character);

// Ends the line: the cursor goes to column 1 of the next row; past row 30
// the screen scrolls up one text row and the cursor stays on row 30.
void endLine();

// Scrolls the whole screen, pixels and text cells, up by one text row
// (16 pixel rows); the bottom row is left blank in colour 0.
void scrollUp();

// All pixels colour 0, all cells blank, cursor (1, 1).
void resetSurface();
// The picture marks back to none shown, the polls' purpose to stepped
// frames, no hold (picture_marks.cpp).
void resetPictureMarks();

}  // namespace galilean
