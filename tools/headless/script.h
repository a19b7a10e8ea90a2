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

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace galilean::headless {

enum class Command : std::int16_t { Keys, Frames, Png, Text, State };

struct ScriptLine {
  Command command = Command::Keys;
  int lineNumber = 0;              // from 1, as in the script file
  std::string source;              // the line as written, for messages
  std::vector<std::string> keys;   // Keys: the keystrokes in order
  std::int64_t frames = 0;         // Frames: the count
  std::string path;                // Png, Text, State: the file ("-" standard output)
};

struct Script {
  std::vector<ScriptLine> lines;  // commands only, comments and blank lines dropped
};

inline constexpr std::int64_t kMaxFrames = 1000000000;

// Reads the whole script. On the first bad line gives false with a message
// naming its number and text, and leaves `script` empty.
bool parseScript(std::string_view source, Script& script, std::string& message);

// One key token of a `key` line: a single character, or a <NAME>. Gives
// false for anything else.
bool keystrokeForToken(std::string_view token, std::string& keystroke);

}  // namespace galilean::headless
