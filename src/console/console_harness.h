// What stands behind the console facade, for the backends, the tests and the
// headless runner: the surface as drawn (colour numbers and the characters
// last written to each text cell), the keyboard buffer fed from outside, the
// palette the colour numbers are shown in, the ending requested from outside,
// and the reset that puts the whole console back to its start. The program
// itself uses only console.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace galilean {

struct Surface {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};  // colour numbers, row major
  std::array<char, kTextColumns * kTextRows> cells{};               // last character per cell
  int cursorRow = 1;
  int cursorColumn = 1;
  std::array<bool, kScreenHeight> drawnRows{};  // pixel rows drawn on since forgetDrawnRows
};
const Surface& surface();
// A screen backend that has compared the drawn rows with what it showed
// forgets them, and next compares only the rows drawn on after.
void forgetDrawnRows();
std::string textRow(int row);  // the characters last written to row, trailing blanks removed
const PictureMarks& pictureMarks();  // as the program last showed them (none shown at the start)
PollPurpose pollPurpose();           // as the program last said (SteppedFrames at the start)
double takePictureHold();            // the hold given for the coming poll (0 for none), then none
bool pushKey(std::string_view keystroke);  // into the keyboard buffer; false when it is full
int waitingKeys();
void requestEnd(int status);  // window closed, Ctrl+C, script done
void resetConsole();          // back to the state at program start (tests)

// The standard 16-colour VGA palette, colour number to 0xRRGGBB: the DAC's
// 6-bit levels 0, 21, 42, 63 widened to 0x00, 0x55, 0xAA, 0xFF; colour 6 is
// the brown with half green. The window shows the framebuffer through it and
// galilean-headless writes it into its PNGs.
inline constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace galilean
