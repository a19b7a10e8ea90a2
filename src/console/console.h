// The console facade: the only way the program reaches the screen, the
// keyboard and the configuration files.
//
// The screen is a 640x480 framebuffer of colour numbers 0-15 (the PC's VGA
// mode 12h) with an 80-column, 30-row text grid of 8x16 cells laid over it.
// Rows and columns count from 1; pixels from (0, 0) at the top left.
// Behind the facade stands one backend, chosen at link time: the SDL2 window
// (the program `galilean`) or the headless one (tests, `galilean-headless`).
// What the backends, the tests and the headless runner read and drive behind
// the program's back (the surface, the keyboard buffer) is in
// console_harness.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "text/number_text.h"
#include "state/keystroke.h"

namespace galilean {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kKeyboardSlots = 16;  // keystrokes the buffer holds, as on a PC
inline constexpr int kMaxTypedLine = 255;  // characters readNumbers accepts

// Key codes. A keystroke is one character for text keys; function and cursor
// keys are two characters, 0 and the PC scan code.
namespace keys {
inline constexpr char kEscape = 27;
inline constexpr char kEnter = 13;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr unsigned char kF1 = 59;  // F1..F10 are 59..68
inline constexpr unsigned char kF11 = 133;
inline constexpr unsigned char kF12 = 134;
inline constexpr unsigned char kHome = 71;
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kPageUp = 73;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnd = 79;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kPageDown = 81;
inline constexpr unsigned char kInsert = 82;
inline constexpr unsigned char kDelete = 83;
}  // namespace keys

// --- screen -------------------------------------------------------------------
void setGraphicsMode();  // open the 640x480 16-colour screen and clear it
void clearScreen();      // all pixels colour 0, all text cells blank, cursor (1, 1)
void moveCursor(int row, int column);
void writeText(std::string_view text);  // at the cursor, colour 15 on 0, whole cells
void writeLine(std::string_view text);  // writeText, then end the line
void writeNumber(double value);         // free form followed by one blank
void writeNumberLine(double value);     // writeNumber, then end the line
// The number through a fixed pattern ("##.##", "####", "###.#"), then the
// unit that follows it on the row (" Arcsec"), if any. A value too wide for
// its pattern is written in full while it and the unit fit the rest of the
// row, else in exponent form, so the unit never wraps onto the next row.
void writeFormatted(std::string_view pattern, double value, std::string_view unit = {});

// --- number text (pure): numberText, formattedText, see text/number_text.h ------

// --- pixels -------------------------------------------------------------------------
// Coordinates are 16-bit pixel values passed as int; anything off the screen
// is clipped. Colours are 0-15.
void setPixel(int x, int y, int colour);
std::int16_t getPixel(int x, int y);  // 0 off the screen
void drawLine(int x1, int y1, int x2, int y2, int colour);  // both ends included
void drawCircle(int x, int y, int radius, int colour);      // outline, square pixels

// --- marks over the picture ---------------------------------------------------------
// What an edition may name over the picture without touching its pixels (the
// window with --labels, the web page): the pixel of each moon's dot in the
// frame just drawn, Io to Callisto, or none while the moon is hidden or
// outside the field, which way the picture is turned, and the instant drawn.
// The program hands them over after each frame's dots, and none when it
// leaves the picture for the start dialogue; backends read them
// (console_harness.h).
struct PictureMarks {
  struct Moon {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool shown = false;
  };
  Moon moons[4] = {};
  bool southUp = false;   // the south pole at the top: north at the bottom, east at the right
  bool mirrored = false;  // east and west exchanged, as through a star diagonal
  bool named = false;     // the run asks for them to be named (galilean --labels)
  double centuries = 0;   // the instant drawn (UT), Julian centuries from J2000.0
};
void showPictureMarks(const PictureMarks& marks);

// --- what the polls are for ----------------------------------------------------------
// The program says what its polls of the keyboard are for, for a backend
// that paces them or shows it: frames that step the sky by a fixed step each
// (the display's rate is then the sky's pace, so every refresh counts),
// frames that follow the clock (the sky is the clock's instant however often
// a frame is drawn), or the pause (nothing changes until a key).
enum class PollPurpose { SteppedFrames, ClockFrames, Pause };
void setPollPurpose(PollPurpose purpose);
// Frames that follow the clock: the program has looked ahead and found that
// the picture just drawn stays as it is for `seconds` of the clock unless a
// key changes it, so a backend may leave its display alone until then or a
// key. It holds for the next poll only.
void holdPicture(double seconds);

// --- keyboard -----------------------------------------------------------------------
// Returns the waiting keystroke, or an empty one at once when none waits.
// Each call lets the backend show the frame and pace to the display.
Keystroke pollKey();
// Waits for one keystroke; nothing is echoed. Gives an empty one only when the program is ending.
Keystroke waitKey();
// Writes the prompt and "? ", reads a typed line of comma-separated numbers
// into the variables (echo, Backspace, Enter), then ends the line. A wrong
// line gives "Redo from start" and the prompt again. Returns false only when
// the program is ending, in which case the variables are left unchanged.
[[nodiscard]] bool readNumbers(std::string_view prompt, std::span<double* const> variables);
[[nodiscard]] bool readNumbers(std::string_view prompt, std::initializer_list<double*> variables);
// The same, but an empty line is taken too: emptyLine tells, and the variables are then left unchanged.
[[nodiscard]] bool readNumbersOrEmpty(std::string_view prompt, std::initializer_list<double*> variables, bool& emptyLine);

// --- text files -----------------------------------------------------------------------
void openText(std::string_view fileName);  // fatal "File not found" when missing
std::int16_t readInteger();                // fatal "Input past end of file" when none left
double readReal();
std::string readWord();
void closeAll();

// --- ending -------------------------------------------------------------------------------
// The program ends cooperatively: terminate and the fatal file errors record
// the ending, every wait and read returns at once from then on, and the
// program's step loop returns to main, which closes the screen and exits with
// exitStatus(). This keeps whole sessions runnable inside one test process.
// terminate stands in a namespace of its own, so that a call reads
// console::terminate() and is never taken for std::terminate, which aborts.
namespace console {
void terminate();  // status 0
}  // namespace console
void fatalFileError(std::string_view message, std::string_view fileName);  // stderr, status 1
// A failure found while the program runs on (the Julian Day result could not
// be written): "MESSAGE: REASON" goes to standard error at closeConsole and
// the status is 1, however the program then ends.
void noteEndFailure(std::string_view message, std::string_view reason);
[[nodiscard]] bool programEnding();
[[nodiscard]] int exitStatus();
void closeConsole();  // called once by main after the program has ended

}  // namespace galilean
