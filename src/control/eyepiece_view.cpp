#include "control/eyepiece_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "console/console.h"
#include "control/dialogue_texts.h"
#include "display/dots.h"
#include "display/picture.h"
#include "display/status_lines.h"

namespace galilean {

namespace {

constexpr std::string_view kPanelBlanks = "                      ";  // columns 1 to 22
constexpr int kPanelFirstRow = 7;
constexpr int kPanelLastRow = 30;
constexpr int kFieldCircleRadius = static_cast<int>(constants::kEyepieceFieldPixels / 2);  // 150 pixels
constexpr char kFirstEyepieceLetter = 'A';  // the letter of entry 0, B of entry 1, and so on

// The worked figures of one eyepiece on the telescope.
struct EyepieceFigures {
  double power = 0;      // objective focal length / eyepiece focal length
  double trueField = 0;  // arc seconds: apparent field / power
  double scale = 0;      // pixels per disc unit that make the true field 300 pixels wide
};

// A disc unit seen from jupiterDistance AU subtends 1 / jupiterDistance arc
// seconds, so 300 pixels span the true field when
//   scale = 300 / (true field x jupiterDistance).
EyepieceFigures eyepieceFigures(const ProgramState& state, const FrameSky& sky, const EyepieceEntry& entry) {
  EyepieceFigures figures;
  const double apparentFieldArcsec = entry.apparentField * constants::kArcsecPerDegree;
  figures.power = state.objectiveFocalLength / entry.focalLength;
  figures.trueField = apparentFieldArcsec / figures.power;
  figures.scale = constants::kEyepieceFieldPixels / (figures.trueField * sky.jupiterDistance);
  return figures;
}

bool finitePositive(double value) { return std::isfinite(value) && value > 0; }

// Letters A to T choose entries 0 to 19, lower case as upper case. A letter
// is refused when its entry was not read from the file, or when the entry
// gives no usable picture: a scale that is not finite and positive (a focal
// length or apparent field of 0 divides by zero, one negative alone or not a
// number gives a negative or undefined scale). An entry with both figures
// negative gives a positive scale and is shown as it is, with its negative
// power.
bool chooseEyepiece(const ProgramState& state, const FrameSky& sky, int& index, EyepieceFigures& figures) {
  int code = state.keyText.code();
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  index = code - kFirstEyepieceLetter;
  if (index < 0 || index >= constants::kMaxEyepieces || index >= state.eyepieceCount) return false;
  figures = eyepieceFigures(state, sky, state.eyepieceTable[index]);
  return finitePositive(figures.scale);
}

constexpr std::size_t kPrefix = 4;  // "<A> "

// The rows below its first that an entry's line ends on, less one.
std::size_t rowsBelow(std::string_view name) { return (kPrefix + name.size()) / kTextColumns; }

// Whether the entry scrolls everything written before it off the screen.
bool fillsTheScreen(std::string_view name) { return rowsBelow(name) > kTextRows - 2; }

// One menu entry, "<letter> " and the name, then the line ended, from
// column 1. A name longer than the screen wraps and scrolls as written; once
// it has scrolled everything before it off the screen, what stands there is
// only its own last rows, on rows 1 to 29, with the cursor on the empty row
// 30. So such a name is drawn as just that, on a cleared screen, and a huge
// name costs what a screenful does.
void writeEntry(char letter, std::string_view name) {
  if (fillsTheScreen(name)) {
    const std::size_t hidden = rowsBelow(name) - (kTextRows - 2);  // its first rows, scrolled off by its last
    clearScreen();
    writeLine(name.substr(hidden * kTextColumns - kPrefix));
    return;
  }
  writeText("<");
  writeText(std::string_view(&letter, 1));
  writeText("> ");
  writeLine(name);
}

void writeMenu(const ProgramState& state) {
  const int count = std::min<int>(state.eyepieceCount, constants::kMaxEyepieces);
  // What the last entry that fills the screen scrolls away need not be drawn.
  int first = -1;
  for (int i = 0; i < count; ++i) {
    if (fillsTheScreen(state.eyepieceTable[i].eyepieceName)) first = i;
  }
  if (first < 0) {
    first = 0;
    moveCursor(kPanelFirstRow, 1);
    writeLine(dialogue::kEyepieceMenu);
    writeLine("select eyepiece. Press");
    writeLine("<ESC> to skip.");
  }
  for (int i = first; i < count; ++i) {
    writeEntry(static_cast<char>(kFirstEyepieceLetter + i), state.eyepieceTable[i].eyepieceName);
  }
}

void showEyepiece(ProgramState& state, const FrameSky& sky, int index, const EyepieceFigures& figures) {
  state.gridOn = false;
  state.scale = figures.scale;
  redrawPicture(state, sky);
  resetDots(state);
  writeRowsAfterRedraw(state, sky);  // leaves the cursor at row 18, column 1
  writeLine(state.eyepieceTable[index].eyepieceName);
  writeText("Power: ");
  writeFormatted("####", figures.power);
  writeLine("");
  writeText("FOV: ");
  writeFormatted("####", figures.trueField, " Arc Sec");
  writeLine("");
  ScreenPoint centre = toScreen(state, 0, 0);  // Jupiter's centre pixel
  drawCircle(centre.x, centre.y, kFieldCircleRadius, colours::kLightBlue);
}

}  // namespace

void clearLegendPanel() {
  for (int row = kPanelFirstRow; row <= kPanelLastRow; ++row) {
    moveCursor(row, 1);
    writeText(kPanelBlanks);
  }
  moveCursor(kPanelFirstRow, 1);
}

void eyepieceMenu(ProgramState& state, const FrameSky& sky) {
  for (;;) {
    writeMenu(state);
    do {
      if (programEnding()) return;
      state.keyText = pollKey();
    } while (state.keyText.empty());
    if (state.keyText.is(keys::kEscape)) {
      clearLegendPanel();
      writeRowsAfterRedraw(state, sky);
      return;
    }
    int index = 0;
    EyepieceFigures figures;
    if (chooseEyepiece(state, sky, index, figures)) {
      showEyepiece(state, sky, index, figures);
      return;
    }
  }
}

void eyepieceCommand(ProgramState& state, const FrameSky& sky) {
  clearLegendPanel();
  eyepieceMenu(state, sky);
  writeInstantLine(state, sky);
  writeKeyLegend();
}

}  // namespace galilean
