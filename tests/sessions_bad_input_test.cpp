// galilean-headless on bad input: refused scripts run nothing and write
// nothing, unwritable outputs end with status 2 and leave no partial file,
// and the program's own endings keep their messages and statuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sessions_support.h"

namespace {

using namespace sessions;

// The files in a run's folder besides its standard streams.
std::set<std::string> outputs(const RunResult& run) {
  // A set, because directory_iterator lists entries in no fixed order and the tests compare whole
  // collections of names.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(run.folder)) {
    const std::string name = entry.path().filename().string();
    // Any other entry counts, including a subfolder or a left-over temporary file, so an empty
    // result shows that the run left nothing behind. The listing does not go into subfolders.
    if (name != "stdin.txt" && name != "stdout.txt" && name != "stderr.txt") names.insert(name);
  }
  return names;
}

const std::string kStart = "key D\ntype 1,1,2000\ntype 12\ntype 3600\nkey n\n";

TEST(SessionsBadInput, ARefusedScriptRunsNothingAndWritesNothing) {
  struct Case {
    const char* label;
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"key-name", "png before.png\nkey D\nkey <FOO>\n",
       "galilean-headless: script line 3: unknown key name <FOO>: \"key <FOO>\"\n"},
      {"frames", "text before.rows\n# five more\nframes five\n",
       "galilean-headless: script line 3: bad frames count (a whole number from 0 to 1000000000): \"frames "
       "five\"\n"},
      {"negative-frames", "state before.json\nframes -3\n",
       "galilean-headless: script line 2: bad frames count (a whole number from 0 to 1000000000): \"frames "
       "-3\"\n"},
      {"command", kStart + "snapshot shot.png\n",
       "galilean-headless: script line 6: unknown command snapshot: \"snapshot shot.png\"\n"},
      {"file-name", "png\n", "galilean-headless: script line 1: no file name after \"png\": \"png\"\n"},
  };
  for (const Case& c : cases) {
    // The lone "-" in the place of SCRIPT makes the program read the script from standard input,
    // which runHeadless fills from its last argument.
    const RunResult run = runHeadless(std::string("refused-") + c.label, "--dir " + quoted(kConfig.string()) + " -",
                                      c.script);
    EXPECT_EQ(run.status, 2) << c.label;
    // The whole error stream is compared, so a second message after the expected one would fail
    // too.
    EXPECT_EQ(run.err, c.message) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
    EXPECT_TRUE(outputs(run).empty()) << c.label << ": nothing is written before the script is checked";
  }
}

TEST(SessionsBadInput, AnUnwritableOutputEndsWithStatusTwoAndNoPartialFile) {
  const std::string script = kStart + "png first.png\nframes 2\npng no-such-folder/later.png\nstate never.json\n";
  const RunResult run = runHeadless("unwritable", "--dir " + quoted(kConfig.string()) + " -", script);
  EXPECT_EQ(run.status, 2);
  // The message names the file by its full path in the run's folder, then quotes the script line
  // as it was written, with the relative name.
  EXPECT_EQ(run.err, "galilean-headless: script line 8: cannot write " + (run.folder / "no-such-folder/later.png").string() +
                         ": No such file or directory: \"png no-such-folder/later.png\"\n");
  // Equality also shows that the missing folder was not created on the way, since it would be
  // listed here.
  EXPECT_EQ(outputs(run), std::set<std::string>{"first.png"}) << "the lines before it ran, none after it";

  // A file that exists but is a folder: the rename fails and the temporary
  // file is removed.
  const RunResult folder = runHeadless("unwritable-folder", "--dir " + quoted(kConfig.string()) + " -",
                                       kStart + "text .\n");
  EXPECT_EQ(folder.status, 2);
  // Only the two ends of the message are checked; the path and the system's reason between them
  // are left open.
  EXPECT_NE(folder.err.find("galilean-headless: script line 6: cannot write "), std::string::npos) << folder.err;
  EXPECT_NE(folder.err.find(": \"text .\"\n"), std::string::npos) << folder.err;
  EXPECT_TRUE(outputs(folder).empty());
}

TEST(SessionsBadInput, AFolderWithoutTheConfigurationGivesTheProgramsOwnMessage) {
  const fs::path empty = freshFolder("empty-config");
  const RunResult run = runHeadless("no-config", "--dir " + quoted(empty.string()) + " -", kStart + "png shot.png\n");
  // Status 1 belongs to the program's own failure. Refused scripts, bad command lines and
  // unwritable outputs give 2, and their messages start with "galilean-headless:", which this one
  // lacks.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "File not found: EYEPIECE.TXT\n");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(outputs(run).empty());
}

TEST(SessionsBadInput, BadCommandLines) {
  struct Case {
    const char* label;
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"missing-dir", "--dir /no/such/galilean/folder -",
       "galilean-headless: cannot enter the folder /no/such/galilean/folder: No such file or directory\n"},
      {"missing-script", "no-such-script.txt", "galilean-headless: cannot read the script no-such-script.txt: No such file or directory\n"},
      {"no-script", "--dir " + quoted(kConfig.string()), "galilean-headless: no SCRIPT given\n"},
      {"two-scripts", "a b", "galilean-headless: only one SCRIPT may be given\n"},
      {"dir-without-folder", "- --dir", "galilean-headless: --dir needs a folder\n"},
      {"unknown-option", "--frames 3 -", "galilean-headless: unknown option --frames\n"},
      {"now-without-instant", "- --now", "galilean-headless: --now needs M,D,YYYY,HH.MMSS\n"},
      {"now-bad-month", "--now 13,1,2000,0.0000 -",
       "galilean-headless: --now needs M,D,YYYY,HH.MMSS (month 1-12, day 1-31, hours 0-23)\n"},
      {"now-bad-clock", "--now=1,1,2000,12 -",
       "galilean-headless: --now needs M,D,YYYY,HH.MMSS (month 1-12, day 1-31, hours 0-23)\n"},
      {"theory-unknown", "--theory sky -", "galilean-headless: --theory \"sky\" is not a theory: give modern or design\n"},
      {"theory-missing", "- --theory", "galilean-headless: --theory needs a theory: modern or design\n"},
      {"theory-escaped", "--theory=\"$(printf '\\033[31m')\" -",
       "galilean-headless: --theory \"\\x1B[31m\" is not a theory: give modern or design\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = runHeadless(std::string("arguments-") + c.label, c.arguments, "key Q\n");
    EXPECT_EQ(run.status, 2) << c.label;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.message) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
  }
}

TEST(SessionsBadInput, HelpDescribesTheCommandLineAndEveryScriptLine) {
  const RunResult run = runHeadless("help", "--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  for (const char* text : {"galilean-headless [--dir DIR | --user]", "  --user", "--theory design|modern", "--mirror", "SCRIPT", "  key K", "  type TEXT", "  frames N",
                           "  png FILE", "  text FILE", "  state FILE", "<ESC>", "<F1>..<F12>", "<PGDN>", "<DEL>",
                           "comment", "--now M,D,YYYY,HH.MMSS", "Exit status", "  2  ", "standard input"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << "missing " << text;
  }
  // A help text that cannot be written is no success.
  if (::access("/dev/full", W_OK) == 0) {
    const int raw = std::system((quoted(GALILEAN_HEADLESS_PROGRAM) + " --help >/dev/full 2>/dev/null").c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
  }
}

// --now fixes the clock behind the dialogue's empty date and time lines, so a
// session that uses "now" gives the same Julian Day on every run.
TEST(SessionsBadInput, TheNowOptionFixesTheClockOfEmptyDateAndTimeLines) {
  // Noon on 1 January 2000 is Julian Day 2451545 exactly, so the expected line has no fraction.
  // The two bare "type" lines answer the date and the time with Enter alone, and "text -" sends
  // the screen to standard output.
  const RunResult run = runHeadless("now", "--now 1,1,2000,12.0000 --dir " + quoted(kConfig.string()) + " -",
                                    "key D\ntype\ntype\ntext -\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("MO,DY,YR(4DIGIT): ?\nUT (HR.MISEHU)?\nJD:  2451545\n"), std::string::npos) << run.out;
}

TEST(SessionsBadInput, LinesAfterTheProgramEndedItselfAreReported) {
  const RunResult run = runHeadless("after-quit", "--dir " + quoted(kConfig.string()) + " -",
                                    "key Q\npng never.png\n");
  EXPECT_EQ(run.status, 0) << "the program's own ending keeps its status";
  // The report goes to the error stream although the status stays 0, so a caller that looks at the
  // status alone will not notice the skipped line.
  EXPECT_EQ(run.err, "galilean-headless: the program ended before script line 2: \"png never.png\"\n");
  EXPECT_TRUE(outputs(run).empty());
}

TEST(SessionsBadInput, TheScriptMayEndAnywhere) {
  // The end of the script ends the program with status 0 wherever it stands:
  // in the menu, in a typed line, in the pause, in the eyepiece menu, during
  // a frames count, in the Julian Day line.
  const std::vector<std::string> scripts = {
      "", "key x", "key D\ntype 1,1", "key D\ntype 1,1,2000\ntype 12", kStart, kStart + "key x",
      kStart + "key e", kStart + "key e\nframes 100", kStart + "frames 1000", "key J\nkey 2"};
  // Numbers the runs ends-0 to ends-9 in the order of the list. Several scripts have no newline at
  // their end, so an unfinished last line is covered as well.
  int i = 0;
  for (const std::string& script : scripts) {
    const RunResult run = runHeadless("ends-" + std::to_string(i++), "--dir " + quoted(kConfig.string()) + " -", script);
    EXPECT_EQ(run.status, 0) << script;
    EXPECT_EQ(run.err, "") << script;
  }
}

TEST(SessionsBadInput, AScriptFileRunsLikeStandardInput) {
  const fs::path script = freshFolder("script-file-source") / "script.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program opens it.
  std::ofstream(script) << "# from a file, with CR LF line ends\r\nkey J\r\ntype 2451545\r\n";
  const RunResult run = runHeadless("script-file", "--dir=" + quoted(kConfig.string()) + " " + quoted(script.string()));
  EXPECT_EQ(run.status, 0) << run.err;
  // A Julian Day begins at noon, so the whole number 2451545 gives UT 12 and not 0.
  EXPECT_EQ(run.out, "DATE:  1 / 1 / 2000\nUT:  12\n");
}

}  // namespace
