// Parser of galilean-headless scripts.
#include "script.h"

#include <array>
#include <cctype>
#include <optional>

#include "text/blanks.h"
#include "console/console.h"

namespace galilean::headless {
namespace {

struct KeyName {
  std::string_view name;      // without the angle brackets, upper case
  unsigned char code;
  bool extended;              // two characters: 0 and the PC scan code
};

// The names must be in upper case, since equalsUpper folds only the token it is given. F2 to F10
// are counted up from kF1, which relies on their scan codes being consecutive; F11 and F12 do not
// continue that run and have constants of their own.
constexpr std::array<KeyName, 27> kKeyNames = {{
    {"ESC", keys::kEscape, false},
    {"ENTER", keys::kEnter, false},
    {"BACKSPACE", keys::kBackspace, false},
    {"TAB", keys::kTab, false},
    {"SPACE", ' ', false},
    {"F1", keys::kF1, true},
    {"F2", keys::kF1 + 1, true},
    {"F3", keys::kF1 + 2, true},
    {"F4", keys::kF1 + 3, true},
    {"F5", keys::kF1 + 4, true},
    {"F6", keys::kF1 + 5, true},
    {"F7", keys::kF1 + 6, true},
    {"F8", keys::kF1 + 7, true},
    {"F9", keys::kF1 + 8, true},
    {"F10", keys::kF1 + 9, true},
    {"F11", keys::kF11, true},
    {"F12", keys::kF12, true},
    {"UP", keys::kUp, true},
    {"DOWN", keys::kDown, true},
    {"LEFT", keys::kLeft, true},
    {"RIGHT", keys::kRight, true},
    {"HOME", keys::kHome, true},
    {"END", keys::kEnd, true},
    {"PGUP", keys::kPageUp, true},
    {"PGDN", keys::kPageDown, true},
    {"INS", keys::kInsert, true},
    {"DEL", keys::kDelete, true},
}};

bool equalsUpper(std::string_view text, std::string_view upperName) {
  if (text.size() != upperName.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // toupper is undefined for negative values, so a byte above 127 has to pass through unsigned
    // char first.
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(upperName[i]))
      return false;
  }
  return true;
}

// The tokens are views into `text` and live no longer than it does. Runs of blanks produce no
// empty tokens: "  a  b " gives "a" and "b".
std::vector<std::string_view> splitTokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// Takes digits only, so a sign or an exponent such as "1e9" gives nothing; leading zeros are
// harmless.
std::optional<std::int64_t> parseCount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps `value` at or below kMaxFrames before the next
    // multiplication, so even a very long run of digits cannot overflow 64 bits.
    if (value > kMaxFrames) return std::nullopt;
  }
  return value;
}

std::string lineMessage(int number, std::string_view source, std::string_view problem) {
  std::string message = "script line " + std::to_string(number) + ": " + printable(problem, 120);
  message += ": \"" + printable(source) + "\"";
  return message;
}

// Parses one non-comment line, adding its keystrokes or file name to `data`;
// gives an empty string or the problem.
std::string parseCommand(std::string_view body, ScriptLine& line, std::string& data) {
  std::size_t end = 0;
  while (end < body.size() && !isBlank(body[end])) ++end;
  // Command words are compared exactly, so "Key" is unknown although key names may be in either
  // case.
  const std::string_view command = body.substr(0, end);
  const std::string_view rest = body.substr(end);

  if (command == "type") {
    line.command = Command::Keys;
    // `rest` still begins with the blank that ended the command word. Further blanks are typed:
    // with two blanks before "hi" the text is " hi". A bare "type" sends Enter alone.
    std::string_view text = rest.empty() ? rest : rest.substr(1);  // drop exactly one blank
    // In the stored bytes a 0 announces a two-byte key, so a typed NUL would swallow the character
    // after it.
    if (text.find('\0') != std::string_view::npos) return "a NUL character cannot be typed";
    data += text;
    data += keys::kEnter;
    return {};
  }
  if (command == "key") {
    line.command = Command::Keys;
    const auto tokens = splitTokens(rest);
    if (tokens.empty()) return "no key after \"key\"";
    for (std::string_view token : tokens) {
      const std::optional<Keystroke> keystroke = keystrokeForToken(token);
      if (!keystroke) return "unknown key name " + std::string(token);
      // Keystrokes before an unknown name are already in `data` when the error returns;
      // parseScriptText then discards the whole script, so none survive.
      data += keystroke->text();
    }
    return {};
  }
  if (command == "frames") {
    line.command = Command::Frames;
    const auto tokens = splitTokens(rest);
    // Exactly one token is required, so "frames" and "frames 5 6" fail with the same message as a
    // malformed number.
    const std::optional<std::int64_t> count = tokens.size() == 1 ? parseCount(tokens[0]) : std::nullopt;
    if (!count) return "bad frames count (a whole number from 0 to 1000000000)";
    line.frames = static_cast<std::int32_t>(*count);  // at most kMaxFrames
    return {};
  }
  if (command == "png" || command == "text" || command == "state") {
    line.command = command == "png" ? Command::Png : command == "text" ? Command::Text : Command::State;
    // The name is not split into tokens, so one with a blank inside, such as "my screen.png",
    // stays whole.
    const std::string_view path = trimBlanks(rest);
    if (path.empty()) return "no file name after \"" + std::string(command) + "\"";
    if (line.command == Command::Png && path == "-") return "a picture cannot go to standard output";
    if (path.find('\0') != std::string_view::npos) return "a NUL character cannot be part of a file name";
    data += path;
    return {};
  }
  return "unknown command " + std::string(command);
}

}  // namespace

// A lone "<" is an ordinary character because the one-byte case comes first. "<>" is too short to
// hold a name and gives nothing, while "<up>" gives 0 followed by the code of kUp, with length 2.
std::optional<Keystroke> keystrokeForToken(std::string_view token) {
  // The size is in bytes, so a character that takes several bytes in UTF-8 is refused here,
  // whereas a `type` line passes its bytes on one by one.
  if (token.size() == 1) {
    if (token[0] == '\0') return std::nullopt;  // code 0 only begins a two-character key
    return Keystroke{{token[0], '\0'}, 1};
  }
  if (token.size() < 3 || token.front() != '<' || token.back() != '>') return std::nullopt;
  const std::string_view name = token.substr(1, token.size() - 2);
  for (const KeyName& key : kKeyNames) {
    if (!equalsUpper(name, key.name)) continue;
    const char code = static_cast<char>(key.code);
    return key.extended ? Keystroke{{'\0', code}, 2} : Keystroke{{code, '\0'}, 1};
  }
  return std::nullopt;
}

// Recovers the line from its offset by the parser's own rules for line ends. The view points into
// script.text and is valid only while that stays unchanged.
std::string_view lineSource(const Script& script, const ScriptLine& line) {
  std::string_view source = std::string_view(script.text).substr(line.sourceAt);
  // On a last line without a newline, find gives npos and substr then keeps everything.
  source = source.substr(0, source.find('\n'));
  if (!source.empty() && source.back() == '\r') source.remove_suffix(1);
  return source;
}

// The command is checked because an output line's range in script.data holds a file name, which
// must not be handed over as keys.
std::string_view lineKeys(const Script& script, const ScriptLine& line) {
  return line.command == Command::Keys ? std::string_view(script.data).substr(line.dataAt, line.dataSize)
                                       : std::string_view();
}

std::vector<std::string> keystrokes(const Script& script, const ScriptLine& line) {
  const std::string_view keys = lineKeys(script, line);
  std::vector<std::string> list;
  // Steps by each keystroke's own length: "key a <UP>" is stored as three bytes and gives two
  // strings, of one and two bytes.
  for (std::size_t at = 0; at < keys.size(); at += keystrokeLength(keys, at))
    list.emplace_back(keys.substr(at, keystrokeLength(keys, at)));
  return list;
}

std::string_view linePath(const Script& script, const ScriptLine& line) {
  return line.command == Command::Keys || line.command == Command::Frames
             ? std::string_view()
             : std::string_view(script.data).substr(line.dataAt, line.dataSize);
}

bool parseScript(std::string_view source, Script& script, std::string& message) {
  return parseScriptText(std::string(source), script, message);
}

// On failure `script` is emptied, including the text it took over, and the caller's `source` has
// been moved from either way.
bool parseScriptText(std::string&& source, Script& script, std::string& message) {
  script.lines.clear();
  script.data.clear();
  script.text = std::move(source);
  // The view must be taken after the move, from the string that now owns the bytes; parsing and
  // messages read through it.
  const std::string_view text = script.text;
  // This bound also lets the offsets fit in 32 bits. script.data cannot outgrow the text, as a
  // line stores fewer bytes than it has: "type hi" takes seven and stores three.
  if (text.size() > kMaxScriptBytes) {
    message = "the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes (16 MiB)";
    script = Script{};
    return false;
  }
  int number = 0;
  std::size_t position = 0;
  if (text.starts_with("\xEF\xBB\xBF")) position = 3;  // a byte-order mark some editors write
  while (position < text.size()) {
    std::size_t newline = text.find('\n', position);
    // A last line without a newline ends at the end of the text; `position` then lands one past it
    // and stops the loop.
    if (newline == std::string_view::npos) newline = text.size();
    std::string_view written = text.substr(position, newline - position);
    const std::size_t at = position;
    position = newline + 1;
    // Counted before comments and blank lines are skipped, so that numbers in messages match the
    // file.
    ++number;
    if (!written.empty() && written.back() == '\r') written.remove_suffix(1);
    if (written.size() > kMaxScriptLineBytes) {
      // The message has to be built before `script` is reset, because `written` points into
      // script.text.
      message = lineMessage(number, written, "longer than " + std::to_string(kMaxScriptLineBytes) + " bytes (1 MiB)");
      script = Script{};
      return false;
    }

    const std::string_view body = trimLeadingBlanks(written);
    if (body.empty() || body.front() == '#') continue;

    ScriptLine line;
    line.lineNumber = number;
    line.sourceAt = static_cast<std::uint32_t>(at);
    // parseCommand only appends, so the growth of script.data from here is exactly this line's
    // share.
    const std::size_t dataStart = script.data.size();
    const std::string problem = parseCommand(body, line, script.data);
    if (!problem.empty()) {
      message = lineMessage(number, written, problem);
      script = Script{};
      return false;
    }
    line.dataAt = static_cast<std::uint32_t>(dataStart);
    line.dataSize = static_cast<std::uint32_t>(script.data.size() - dataStart);
    script.lines.push_back(line);
  }
  script.data.shrink_to_fit();
  script.lines.shrink_to_fit();
  return true;
}

}  // namespace galilean::headless
