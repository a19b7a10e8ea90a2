// The galilean-headless script parser: every command, every key name, and
// the lines it refuses with their line number and text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "script.h"

namespace {

using galilean::headless::Command;
using galilean::headless::parseScript;
using galilean::headless::Script;
using galilean::headless::keystrokes;
using galilean::headless::linePath;
using galilean::headless::lineSource;

// A keystroke of the extended kind is two characters, a NUL and then the scan code, so F10 is 0,
// 68. The NUL is built by count because a plain "\0" literal would convert to an empty string.
// Codes above 127, such as 133, may turn negative in the cast, but the byte compared stays the
// same.
std::string extended(unsigned char code) { return std::string(1, '\0') + static_cast<char>(code); }

TEST(SessionsScript, ReadsEveryCommandInOrderWithItsLineNumber) {
  const std::string source =
      "# the first frame\n"
      "\n"
      "key D\n"
      "type 12,16,1992\r\n"
      "   key <esc> x <F10>\n"
      "frames 25\n"
      "png shots/first frame.png  \n"
      "text -\n"
      "state state.json\n"
      "  # indented comment\n"
      "type\n"
      "type   two blanks\n";
  Script script;
  std::string message;
  ASSERT_TRUE(parseScript(source, script, message)) << message;
  // Fatal on a wrong count, since the checks below index up to l[8].
  ASSERT_EQ(script.lines.size(), 9u);

  const auto& l = script.lines;
  EXPECT_EQ(l[0].lineNumber, 3);
  EXPECT_EQ(l[0].command, Command::Keys);
  EXPECT_EQ(keystrokes(script, l[0]), std::vector<std::string>{"D"});

  EXPECT_EQ(l[1].lineNumber, 4);
  std::vector<std::string> typed;
  // Typed text becomes one keystroke per character and ends with Enter, here 10 characters and 11
  // keystrokes.
  for (char c : std::string("12,16,1992")) typed.emplace_back(1, c);
  typed.emplace_back(1, galilean::keys::kEnter);
  EXPECT_EQ(keystrokes(script, l[1]), typed) << "a CR before the line end is not typed";
  EXPECT_EQ(lineSource(script, l[1]), "type 12,16,1992");

  // Indentation before the command is ignored, and names and plain characters may be mixed on one
  // line. The extra parentheses keep the commas inside the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(keystrokes(script, l[2]), (std::vector<std::string>{std::string(1, 27), "x", extended(68)}));

  EXPECT_EQ(l[3].command, Command::Frames);
  EXPECT_EQ(l[3].frames, 25);

  EXPECT_EQ(l[4].command, Command::Png);
  EXPECT_EQ(linePath(script, l[4]), "shots/first frame.png") << "the rest of the line, outer blanks removed";
  EXPECT_EQ(l[5].command, Command::Text);
  EXPECT_EQ(linePath(script, l[5]), "-");
  EXPECT_EQ(l[6].command, Command::State);
  EXPECT_EQ(linePath(script, l[6]), "state.json");

  EXPECT_EQ(l[7].lineNumber, 11);
  EXPECT_EQ(keystrokes(script, l[7]), std::vector<std::string>{std::string(1, 13)}) << "type alone is Enter alone";
  std::vector<std::string> blanks;
  // Three blanks follow the command in the source. The first separates it from its text, so two
  // blanks, ten more characters and Enter remain: 13 keystrokes.
  for (char c : std::string("  two blanks")) blanks.emplace_back(1, c);
  blanks.emplace_back(1, 13);
  EXPECT_EQ(keystrokes(script, l[8]), blanks) << "exactly one blank after type is dropped";
}

TEST(SessionsScript, KeyNamesGiveThePcKeystrokes) {
  struct Case {
    const char* token;
    std::string keystroke;
  };
  // F11 and F12 do not continue the run from F1 to F10: the codes jump from 68 to 133. The
  // mixed-case and lower-case rows show that names match in either case. A lone <, > or # is an
  // ordinary key, neither the start of a name nor a comment.
  const std::vector<Case> cases = {
      {"<ESC>", std::string(1, 27)},   {"<ENTER>", std::string(1, 13)}, {"<BACKSPACE>", std::string(1, 8)},
      {"<TAB>", std::string(1, 9)},    {"<SPACE>", " "},                {"<F1>", extended(59)},
      {"<F2>", extended(60)},          {"<F3>", extended(61)},          {"<F4>", extended(62)},
      {"<F5>", extended(63)},          {"<F6>", extended(64)},          {"<F7>", extended(65)},
      {"<F8>", extended(66)},          {"<F9>", extended(67)},          {"<F10>", extended(68)},
      {"<F11>", extended(133)},        {"<F12>", extended(134)},        {"<HOME>", extended(71)},
      {"<UP>", extended(72)},          {"<PGUP>", extended(73)},        {"<LEFT>", extended(75)},
      {"<RIGHT>", extended(77)},       {"<END>", extended(79)},         {"<DOWN>", extended(80)},
      {"<PGDN>", extended(81)},        {"<INS>", extended(82)},         {"<DEL>", extended(83)},
      {"<Esc>", std::string(1, 27)},   {"<pgdn>", extended(81)},        {"a", "a"},
      {"Z", "Z"},                      {"<", "<"},                      {">", ">"},
      {"#", "#"},                      {"7", "7"},
  };
  for (const Case& c : cases) {
    const std::optional<galilean::Keystroke> keystroke = galilean::headless::keystrokeForToken(c.token);
    // Must stop the test here, because reading an empty optional on the next line is undefined.
    ASSERT_TRUE(keystroke.has_value()) << c.token;
    EXPECT_EQ(keystroke->text(), c.keystroke) << c.token;
  }
}

TEST(SessionsScript, RefusesBadLinesNamingTheLineAndItsText) {
  struct Case {
    std::string source;
    // Only the start of the expected message, so a row may leave out the quoted source text.
    std::string message;
  };
  // The two sources holding a NUL give their length, 6 and 9, or the string would end at the NUL
  // and test another script. Commands, unlike key names, must be in lower case. For frames,
  // 1000000001 is one past the limit, the long row of nines overflows 64 bits, and a # after the
  // count does not begin a comment.
  const std::vector<Case> cases = {
      {"key D\npress X\n", "script line 2: unknown command press: \"press X\""},
      {"KEY D\n", "script line 1: unknown command KEY: \"KEY D\""},
      {"\n# c\nkey a <FOO> b\n", "script line 3: unknown key name <FOO>: \"key a <FOO> b\""},
      {"key ab\n", "script line 1: unknown key name ab: \"key ab\""},
      {"key <F13>\n", "script line 1: unknown key name <F13>: \"key <F13>\""},
      {"key <>\n", "script line 1: unknown key name <>: \"key <>\""},
      {"key\n", "script line 1: no key after \"key\": \"key\""},
      {std::string("key \0\n", 6), "script line 1: unknown key name"},
      {std::string("type a\0b\n", 9), "script line 1: a NUL character cannot be typed"},
      {"frames -1\n", "script line 1: bad frames count (a whole number from 0 to 1000000000): \"frames -1\""},
      {"frames x\n", "script line 1: bad frames count"},
      {"frames 1.5\n", "script line 1: bad frames count"},
      {"frames\n", "script line 1: bad frames count"},
      {"frames 5 # five\n", "script line 1: bad frames count"},
      {"frames 1000000001\n", "script line 1: bad frames count"},
      {"frames 99999999999999999999999\n", "script line 1: bad frames count"},
      {"key D\r\npng\r\n", "script line 2: no file name after \"png\": \"png\""},
      {"text   \n", "script line 1: no file name after \"text\""},
      {"state\n", "script line 1: no file name after \"state\""},
      {"png -\n", "script line 1: a picture cannot go to standard output"},
  };
  for (const Case& c : cases) {
    Script script;
    std::string message;
    EXPECT_FALSE(parseScript(c.source, script, message)) << c.source;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "want a message starting " << c.message << "\ngot " << message;
    // The first case matters most here: its valid "key D" precedes the bad line and must not
    // remain in the script.
    EXPECT_TRUE(script.lines.empty()) << "nothing is kept from a refused script";
  }
}

TEST(SessionsScript, SkipsAByteOrderMarkAtTheStart) {
  Script script;
  std::string message;
  // A hex escape takes in every hex digit after it. The k of "key" ends the last one, whereas a
  // command starting with f, such as frames, would be swallowed into it.
  ASSERT_TRUE(parseScript("\xEF\xBB\xBFkey D\r\ntext -\r\n", script, message)) << message;
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(keystrokes(script, script.lines[0]), std::vector<std::string>{"D"});
  EXPECT_FALSE(parseScript("key D\n\xEF\xBB\xBFkey D\n", script, message)) << "only at the very start";
  EXPECT_EQ(message.rfind("script line 2: unknown command", 0), 0u) << message;
}

// Both ends of the range are accepted, 0 as well as 1000000000, and leading zeros are allowed, so
// 007 gives 7.
TEST(SessionsScript, AcceptsTheLimitsOfTheFramesCount) {
  Script script;
  std::string message;
  ASSERT_TRUE(parseScript("frames 0\nframes 1000000000\nframes 007\n", script, message)) << message;
  ASSERT_EQ(script.lines.size(), 3u);
  EXPECT_EQ(script.lines[0].frames, 0);
  EXPECT_EQ(script.lines[1].frames, 1000000000);
  EXPECT_EQ(script.lines[2].frames, 7);
}

TEST(SessionsScript, AnEmptyScriptOrOneOfCommentsHasNoLines) {
  // A script without commands is a success. A refused script has no lines either, so only the
  // returned value tells the two apart. The sources also cover a # with no blank after it and a
  // line of blanks and a tab.
  for (const char* source : {"", "\n\n", "# only\n  #comments\n", "   \t \n"}) {
    Script script;
    std::string message;
    EXPECT_TRUE(parseScript(source, script, message)) << message;
    EXPECT_TRUE(script.lines.empty()) << source;
  }
}

}  // namespace
