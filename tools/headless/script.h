// The scripts that drive galilean-headless: one command a line, parsed and
// checked as a whole before anything runs.
//
//   key K ...     one keystroke per blank-separated token: a single character,
//                 or a name such as <ESC>, <ENTER>, <F1>, <UP> (either case)
//   type TEXT     the characters of TEXT (everything after one blank), then Enter
//   frames N      the next N polls of the keyboard find nothing (N = 0 ... 1e9)
//   png FILE      the screen as a 640x480 PNG in the program's palette
//   text FILE     the 30 text rows ("-" for standard output)
//   state FILE    the program record as one JSON object ("-" for standard output)
//
// A line whose first non-blank character is "#" is a comment; blank lines are
// skipped. Elsewhere "#" is an ordinary character. Lines may end in CR LF;
// a UTF-8 byte-order mark at the start is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/message_text.h"
#include "state/keystroke.h"

namespace galilean::headless {

enum class Command : std::int16_t { Keys, Frames, Png, Text, State };

// One command. Its text and its keystrokes or file name are kept in the
// script's two buffers, so a line costs a few dozen bytes and a keystroke one
// or two: a parsed script takes memory in proportion to its text.
struct ScriptLine {
  Command command = Command::Keys;
  std::int32_t lineNumber = 0;        // from 1, as in the script file
  std::int32_t frames = 0;            // Frames: the count (at most kMaxFrames)
  std::uint32_t sourceAt = 0;         // where the line starts in Script::text
  std::uint32_t dataAt = 0;           // Keys: the keystrokes; Png, Text, State: the file,
  std::uint32_t dataSize = 0;         //   in Script::data
};

struct Script {
  std::string text;                // the script as read
  std::string data;                // the lines' keystrokes and file names, one after another
  std::vector<ScriptLine> lines;   // commands only, comments and blank lines dropped
};

// The line as written, for messages.
std::string_view lineSource(const Script& script, const ScriptLine& line);

// Keys: the keystrokes one after another, each one byte, or two for a
// function or cursor key (0, then the PC scan code; a lone 0 is never a
// keystroke, so the bytes need no separators).
std::string_view lineKeys(const Script& script, const ScriptLine& line);

// The length of the keystroke that starts at `at` in lineKeys.
inline std::size_t keystrokeLength(std::string_view keys, std::size_t at) { return keys[at] == '\0' ? 2 : 1; }

// Keys: the keystrokes as separate strings (for tests and messages).
std::vector<std::string> keystrokes(const Script& script, const ScriptLine& line);

// Png, Text, State: the file ("-" standard output).
std::string_view linePath(const Script& script, const ScriptLine& line);

inline constexpr std::int64_t kMaxFrames = 1000000000;

// The largest script, and the longest line, the runner takes. Real scripts
// are a few hundred lines of a few dozen bytes, and a typed line longer than
// the program's 255 characters only fills its buffer; these bounds leave room
// for generated scripts many thousand times that size, while a script read
// from a device or a pipe without end is refused before it exhausts memory.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;     // 16 MiB
inline constexpr std::size_t kMaxScriptLineBytes = std::size_t{1} << 20;  // 1 MiB

// Reads the whole script. On the first bad line gives false with a message
// naming its number and text, and leaves `script` empty. A script over
// kMaxScriptBytes, or a line over kMaxScriptLineBytes, is refused.
[[nodiscard]] bool parseScript(std::string_view source, Script& script, std::string& message);
[[nodiscard]] bool parseScriptText(std::string&& source, Script& script, std::string& message);  // takes the text over

// Text for a message: control bytes and bytes outside ASCII as \xHH, and at
// most `limit` bytes of the text, "..." marking the cut (text/message_text.h).
using galilean::printable;

// One key token of a `key` line: a single character, or a <NAME>. Gives
// nothing for anything else.
[[nodiscard]] std::optional<Keystroke> keystrokeForToken(std::string_view token);

}  // namespace galilean::headless
