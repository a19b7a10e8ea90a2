// The browser backend (WebAssembly): shows the 640x480 framebuffer of colour
// numbers in the page's <canvas id="screen"> and takes keystrokes from the
// page, which turns the browser's key events into the same PC keystrokes as
// the window does (web/keys.js).
//
// The framebuffer is the truth. Each time the program polls or waits for a
// key, the rows that changed since the last picture go through the 16-colour
// VGA palette into an RGBA picture in the module's memory, and the page puts
// those rows onto the canvas. The page scales the canvas by whole pixels.
//
// Waiting: the program's loops stay as they are. A poll and a wait call
// into the page through an asynchronous JavaScript function; Asyncify
// unwinds the program's stack, hands the main thread back to the browser,
// and rewinds it when the page's promise resolves: for a poll at the next
// animation frame (requestAnimationFrame, the display's pace), for a wait
// when a keystroke arrives. So the animation runs at the display's rate and
// the page idles between frames.
//
// The page keeps the keystrokes in a queue (Module.galilean, web/host.js)
// and hands them over as the program asks. It also reads the text grid the
// surface keeps (the characters last written to each cell) and the cursor,
// in the module's memory, to see what the program waits for (the menu, a
// typed line, the orientation question, the animation, the eyepiece menu)
// and to offer the keys that fit; it reads, never writes, so the program
// computes and draws exactly as in the other backends. In the same way it
// reads the marks of the picture (each moon's dot, which way the picture is
// turned, the instant drawn) and what the polls are for, which the backend
// copies at each turn into a small table of numbers, to name the moons over
// the canvas, write the instant shown and say when the program is paused.
//
// In the page's test mode the clock is fixed (the page's "now"), and a
// frame of a 60 Hz display passes at every poll, as in galilean-headless,
// so that a run in real time there draws the same frames as the runner's.
#include <emscripten.h>

#include <array>
#include <cstdint>

#include "calendar/utc_clock.h"
#include "console/changed_rows.h"
#include "console/console.h"
#include "console/console_backend.h"
#include "browser/program_texts.h"
#include "console/console_harness.h"

namespace galilean::backend {
namespace {

// The marks table the page reads (web/picture_marks.js), doubles:
// for each moon m, 0 to 3, its dot's pixel x at 3m, y at 3m + 1 and 1 when
// it is shown (else 0) at 3m + 2; then south up (1 or 0), mirrored (1 or 0),
// the instant drawn in Julian centuries from J2000.0 (UT), and what the
// polls are for (0 frames that step the sky, 1 frames that follow the
// clock, 2 the pause or the eyepiece menu waiting for a key).
constexpr std::size_t kMarksSouthUp = 12;
constexpr std::size_t kMarksMirrored = 13;
constexpr std::size_t kMarksCenturies = 14;
constexpr std::size_t kMarksPurpose = 15;
constexpr std::size_t kMarksSize = 16;

// A frame of a 60 Hz display, for the test mode's fixed clock.
constexpr double kSecondsPerPoll = 1.0 / 60;

struct BrowserState {
  bool opened = false;
  bool repaintAll = true;
  ColourNumbers shown{};  // colour numbers last shown
  PicturePixels rgba{};   // the same as RGBA bytes
  std::array<std::uint32_t, 16> palette{};                           // colour number to RGBA bytes
  std::array<double, kMarksSize> marks{};  // the marks table, as the page reads it
};

BrowserState page;  // static storage: nothing of it is allocated while the program runs

}  // namespace
}  // namespace galilean::backend

// The page's side (web/host.js). Each returns at once except waitTurn.
EM_JS(void, galileanPutRows, (const void* rgba, int firstRow, int endRow, int firstColumn, int endColumn), {
  Module.galilean.putRows(HEAPU8, rgba, firstRow, endRow, firstColumn, endColumn);
});
EM_JS(int, galileanTakeKey, (int waiting, int buffered), {
  return Module.galilean.takeKey(waiting != 0, buffered);
});
EM_JS(void, galileanEnded, (int status), { Module.galilean.ended(status); });
// Where the text grid (80x30 characters, row major) and the cursor's row and
// column (1-based ints) stand in the module's memory, which never moves.
EM_JS(void, galileanShowText, (const char* cells, const int* cursorRow, const int* cursorColumn), {
  Module.galilean.showText(HEAPU8, cells, cursorRow, cursorColumn);
});
// Where the marks table stands in the module's memory.
EM_JS(void, galileanShowMarks, (const double* marks), { Module.galilean.showMarks(HEAPU8, marks); });
EM_JS(void, galileanProgramTexts, (const char* json), { Module.galilean.programTexts(UTF8ToString(json)); });
// The page's fixed "now" (M,D,YYYY,HH.MMSS) into text, when it has one (tests).
EM_JS(int, galileanFixedNow, (char* text, int size), {
  const now = Module.galilean.fixedNow;
  if (!now) return 0;
  stringToUTF8(now, text, size);
  return 1;
});
EM_ASYNC_JS(void, galileanWaitTurn, (int waiting), { await Module.galilean.waitTurn(waiting != 0); });

namespace galilean::backend {
namespace {

// Rows that differ from what was last shown go through the palette and onto
// the canvas, in runs of adjacent rows, each only from its leftmost to its
// rightmost change. Only the rows the program drew on since the last picture
// are compared: a plain frame of the animation draws on a few dozen of the
// 480, and changes a few figures of row 2 and the dots.
void present() {
  const RowFlags drawn = surface().drawnRows;
  forgetDrawnRows();
  updateChangedRows(surface().pixels, page.shown, page.rgba, page.palette, drawn, page.repaintAll,
                    [](const ChangedRows& rows) {
                      galileanPutRows(page.rgba.data(), rows.first, rows.end, rows.firstColumn, rows.endColumn);
                    });
  page.repaintAll = false;
}

// The marks of the picture last drawn and what the polls are for, into the table the page reads.
void copyMarks() {
  const PictureMarks& marks = pictureMarks();
  for (std::size_t m = 0; m < 4; ++m) {
    page.marks[3 * m] = marks.moons[m].x;
    page.marks[3 * m + 1] = marks.moons[m].y;
    page.marks[3 * m + 2] = marks.moons[m].shown ? 1 : 0;
  }
  page.marks[kMarksSouthUp] = marks.southUp ? 1 : 0;
  page.marks[kMarksMirrored] = marks.mirrored ? 1 : 0;
  page.marks[kMarksCenturies] = marks.centuries;
  switch (pollPurpose()) {
    case PollPurpose::SteppedFrames: page.marks[kMarksPurpose] = 0; break;
    case PollPurpose::ClockFrames: page.marks[kMarksPurpose] = 1; break;
    case PollPurpose::Pause: page.marks[kMarksPurpose] = 2; break;
  }
}

// Keystrokes from the page: a character code 0-255, or 256 + the scan code
// of a function or cursor key; negative when none is to be taken now.
void takeKeys(bool waiting) {
  while (waitingKeys() < kKeyboardSlots) {
    const int code = galileanTakeKey(waiting ? 1 : 0, waitingKeys());
    if (code < 0) return;
    if (code >= 256) {
      const char keystroke[2] = {0, static_cast<char>(code - 256)};
      pushKey(std::string_view(keystroke, 2));
    } else {
      const char keystroke = static_cast<char>(code);
      pushKey(std::string_view(&keystroke, 1));
    }
  }
}

// The page's fixed "now" stands in for the clock from the module's start,
// before main reads the command line: --live and --at now take the clock's
// instant there, as galilean-headless's do after its --now.
bool fixPageClock() {
  std::array<char, 64> now{};
  UtcInstant fixed;
  if (galileanFixedNow(now.data(), static_cast<int>(now.size())) == 0 || !parseUtcInstant(now.data(), fixed)) {
    return false;
  }
  fixUtc(fixed);
  return true;
}
[[maybe_unused]] const bool pageClockFixed = fixPageClock();

}  // namespace

void open() {
  if (page.opened) return;
  page.opened = true;
  for (std::size_t i = 0; i < page.palette.size(); ++i) {
    const std::uint32_t rgb = kVgaPalette[i];
    // Canvas pixels are bytes R, G, B, A in memory: little-endian words.
    page.palette[i] = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  }
  page.repaintAll = true;
  galileanProgramTexts(programTextsJson().c_str());  // before the first turn, which the page reads by them
  const Surface& shown = surface();
  galileanShowText(shown.cells.data(), &shown.cursorRow, &shown.cursorColumn);
  galileanShowMarks(page.marks.data());
}

void poll() {
  open();
  advanceFixedClock(kSecondsPerPoll);  // nothing unless the clock is the page's fixed "now"
  present();
  copyMarks();
  galileanWaitTurn(0);
  takeKeys(false);
}

void wait() {
  open();
  present();
  copyMarks();
  while (!programEnding() && waitingKeys() == 0) {
    galileanWaitTurn(1);
    takeKeys(true);
  }
}

// resetConsole: the next picture is sent whole.
void reset() { page.repaintAll = true; }

void close() {
  if (page.opened) present();  // the last picture stays on the page
  galileanEnded(exitStatus());
}

}  // namespace galilean::backend
