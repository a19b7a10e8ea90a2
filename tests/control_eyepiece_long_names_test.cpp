// The eyepiece menu with names far longer than the screen: each name wraps
// and scrolls the screen as written, but only what ends up on the screen is
// drawn, so the menu costs about as much as with short names.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "console/console.h"
#include "headless/headless.h"
#include "control/eyepiece_view.h"
#include "control_test_support.h"

namespace galilean {
namespace {

struct MenuShot {
  Surface screen;
  double seconds = 0;
  std::chrono::steady_clock::time_point started;
  bool taken = false;
};

// At the menu's first poll: keep the screen and the time it took, then leave
// the menu with Escape.
void takeMenu(void* context, bool) {
  auto& shot = *static_cast<MenuShot*>(context);
  if (shot.taken) return;
  shot.taken = true;
  shot.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - shot.started).count();
  shot.screen = surface();
  pushKey(std::string(1, keys::kEscape));
}

// Something on every row, pixels and text, so that scrolling shows.
void fillScreen() {
  clearScreen();
  for (int y = 0; y < kScreenHeight; y += 3) drawLine(0, y, kScreenWidth - 1, y, y % 16);
  for (int row = 1; row <= kTextRows; ++row) {
    moveCursor(row, 30);
    writeText("row " + std::to_string(row));
  }
}

MenuShot menuOf(ProgramState& state) {
  resetConsole();
  fillScreen();
  moveCursor(7, 1);
  MenuShot shot;
  headless::setDriver(takeMenu, &shot);
  shot.started = std::chrono::steady_clock::now();
  eyepieceMenu(state, FrameSky{});
  headless::setDriver(nullptr, nullptr);
  return shot;
}

// The menu as every character of it is written, wrapping and scrolling.
Surface writtenInFull(const ProgramState& state) {
  resetConsole();
  fillScreen();
  moveCursor(7, 1);
  writeLine("Press key in < > to");
  writeLine("select eyepiece. Press");
  writeLine("<ESC> to skip.");
  for (int i = 0; i < state.eyepieceCount; ++i) {
    const char letter[] = {'<', static_cast<char>('A' + i), '>', ' '};
    writeText(std::string_view(letter, sizeof letter));
    writeLine(state.eyepieceTable[i].eyepieceName);
  }
  return surface();
}

TEST(EyepieceLongNames, TheMenuEndsAsIfEveryCharacterWereDrawn) {
  Program program;
  ProgramState& state = program.state;
  test::prepareState(program);
  // Lengths about a row boundary, a screen, and many screens.
  const int lengths[] = {0, 75, 76, 77, 156, 2236, 2237, 2316, 2400, 52000};
  for (const int length : lengths) {
    for (const int count : {1, 3, 20}) {
      state.eyepieceCount = static_cast<std::int16_t>(count);
      for (int i = 0; i < count; ++i) {
        std::string name;
        for (int k = 0; k < length + i; ++k) name += static_cast<char>('a' + (k * 7 + i) % 26);
        state.eyepieceTable[i].eyepieceName = name;
      }
      const Surface want = writtenInFull(state);
      const MenuShot got = menuOf(state);
      ASSERT_TRUE(got.taken);
      EXPECT_EQ(got.screen.cells, want.cells) << length << " x " << count;
      EXPECT_TRUE(got.screen.pixels == want.pixels) << length << " x " << count;
      EXPECT_EQ(got.screen.cursorRow, want.cursorRow) << length << " x " << count;
      EXPECT_EQ(got.screen.cursorColumn, want.cursorColumn) << length << " x " << count;
    }
  }
  // Huge names between short ones: the short ones after the last huge one
  // stand below its rows and scroll them.
  const int mixed[] = {12, 52000, 3, 2400, 40, 7, 2237, 5, 9};
  state.eyepieceCount = 9;
  for (int i = 0; i < 9; ++i) state.eyepieceTable[i].eyepieceName = std::string(mixed[i], static_cast<char>('A' + i));
  const Surface want = writtenInFull(state);
  const MenuShot got = menuOf(state);
  EXPECT_EQ(got.screen.cells, want.cells) << "mixed";
  EXPECT_TRUE(got.screen.pixels == want.pixels) << "mixed";
  EXPECT_EQ(got.screen.cursorRow, want.cursorRow) << "mixed";
  resetConsole();
}

TEST(EyepieceLongNames, HugeNamesDrawAboutAsFastAsShortOnes) {
  Program program;
  ProgramState& state = program.state;
  test::prepareState(program);
  state.eyepieceCount = 20;
  for (auto& entry : state.eyepieceTable) entry.eyepieceName = "Plossl 25 mm";
  double shortest = 1e9;
  for (int run = 0; run < 5; ++run) shortest = std::min(shortest, menuOf(state).seconds);
  for (auto& entry : state.eyepieceTable) entry.eyepieceName = std::string(52000, 'W');
  double huge = 1e9;
  for (int run = 0; run < 5; ++run) huge = std::min(huge, menuOf(state).seconds);
  // Drawn in full, the huge names took about 0.15 s (thousands of times the
  // short ones); what lands on the screen is a few screens of text at most.
  EXPECT_LT(huge, 20 * shortest + 0.005) << "short names " << shortest << " s, huge names " << huge << " s";
  resetConsole();
}

}  // namespace
}  // namespace galilean
