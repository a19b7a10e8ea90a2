// galilean-headless against a hostile or clumsy user: closed and broken
// standard streams, odd configuration files, huge scripts, control bytes in
// names and lines, a starting folder that is removed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "script.h"
#include "text_dump.h"
#include "sessions_support.h"

namespace {

using namespace sessions;

const std::string kStart = "key D\ntype 1,1,2000\ntype 12\ntype 3600\nkey n\n";
const std::string kJulianDay = "key J\ntype 2451545\n";

// Runs galilean-headless in `folder` with the script on standard input,
// standard output and error as the caller sets them up in the child (a
// descriptor closed, a pipe nobody reads). Gives the exit status, or -1
// when a signal ended the program.
template <typename Setup>
int runWithStreams(const fs::path& folder, const std::vector<std::string>& arguments, const std::string& script,
                   Setup setup) {
  std::ofstream(folder / "stdin.txt", std::ios::binary) << script;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(120);
    const int in = ::open("stdin.txt", O_RDONLY);
    ::dup2(in, 0);
    ::close(in);
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    ::close(err);
    setup();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(GALILEAN_HEADLESS_PROGRAM));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  int raw = 0;
  ::waitpid(child, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(SessionsHardening, ClosedStandardStreamsAreOpenedOnTheNullDevice) {
  // With standard output closed, an output file would take its number and
  // `text -` would fail (or land in the file). Both streams go nowhere instead.
  const fs::path folder = freshFolder("closed-streams");
  const int status = runWithStreams(folder, {"--dir", kConfig.string(), "-"},
                                    kStart + "text rows.txt\ntext -\nstate -\n", [] { ::close(1); });
  EXPECT_EQ(status, 0) << fileText(folder / "stderr.txt");
  EXPECT_EQ(fileText(folder / "stderr.txt"), "");
  EXPECT_EQ(fileText(folder / "rows.txt").substr(0, 2), "\n ") << "the file holds the rows and nothing else";
  EXPECT_EQ(fileText(folder / "rows.txt").find('{'), std::string::npos);
}

TEST(SessionsHardening, AnUnwrittenJulianDayResultIsReportedWithStatusOne) {
  // A pipe whose reader is gone: no SIGPIPE death, the failure on standard
  // error once the program ends, status 1.
  const fs::path folder = freshFolder("broken-pipe");
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const int status = runWithStreams(folder, {"--dir", kConfig.string(), "-"}, kJulianDay, [&] {
    ::dup2(ends[1], 1);
    ::close(ends[1]);
  });
  ::close(ends[1]);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(fileText(folder / "stderr.txt"), "Cannot write to standard output: Broken pipe\n");

  // Written as before when the reader is there.
  const RunResult fine = runHeadless("julian-day-rows", "--dir " + quoted(kConfig.string()) + " -", kJulianDay);
  EXPECT_EQ(fine.status, 0);
  EXPECT_EQ(fine.out, "DATE:  1 / 1 / 2000\nUT:  12\n");
}

TEST(SessionsHardening, AScriptOverItsSizeLimitRunsNothing) {
  // As `yes 'frames 1' | galilean-headless -` would send, without end.
  std::string endless = "png first.png\n";
  while (endless.size() <= galilean::headless::kMaxScriptBytes) endless += "frames 1\n";
  const RunResult run = runHeadless("endless", "--dir " + quoted(kConfig.string()) + " -", endless);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "galilean-headless: the script - is longer than 16777216 bytes (16 MiB)\n");
  EXPECT_FALSE(fs::exists(run.folder / "first.png"));

  // One line over its limit: named, quoted only in part.
  const std::string longLine = "png first.png\ntype " + std::string(galilean::headless::kMaxScriptLineBytes, '7') + "\n";
  const RunResult line = runHeadless("long-line", "--dir " + quoted(kConfig.string()) + " -", longLine);
  EXPECT_EQ(line.status, 2);
  EXPECT_EQ(line.err, "galilean-headless: script line 2: longer than 1048576 bytes (1 MiB): \"type " +
                          std::string(75, '7') + "...\"\n");
  EXPECT_FALSE(fs::exists(line.folder / "first.png"));

  // Just within both limits, the script runs.
  const std::string within = kStart + "type " + std::string(galilean::headless::kMaxScriptLineBytes - 5, '7') + "\n";
  EXPECT_EQ(runHeadless("within", "--dir " + quoted(kConfig.string()) + " -", within).status, 0);
}

TEST(SessionsHardening, AParsedScriptTakesMemoryInProportionToItsText) {
  // A long typed line and many short lines: a few bytes a keystroke and a
  // few dozen a line, not a string each.
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"typed", "type " + std::string(1000000, 'x') + "\n"},
      {"keys", [] {
         std::string text;
         for (int i = 0; i < 20000; ++i) text += "key a <F1> b\nframes 1\n";
         return text;
       }()},
  };
  for (const auto& c : cases) {
    galilean::headless::Script script;
    std::string message;
    const std::size_t before = ::mallinfo2().uordblks + ::mallinfo2().hblkhd;
    ASSERT_TRUE(galilean::headless::parseScript(c.text, script, message)) << message;
    const std::size_t used = ::mallinfo2().uordblks + ::mallinfo2().hblkhd - before;
    if (used == 0) GTEST_SKIP() << "the allocator here does not report its use";
    EXPECT_LT(used, 4 * c.text.size()) << c.label << ": " << used << " bytes for " << c.text.size();
  }
}

TEST(SessionsHardening, TheTextDumpShowsControlBytesAsAStandIn) {
  galilean::resetConsole();
  galilean::setGraphicsMode();
  galilean::moveCursor(1, 1);
  // An eyepiece name with a terminal's title and clear-screen sequences, a
  // bell, a lone byte that is no UTF-8, a C1 control, and real UTF-8.
  galilean::writeText("A\x1B]0;pwned\x07" "B\x1B[2J\x9B" "C\xC2\x9B" "D Pl\xC3\xB6ssl \x7F!");
  const std::string first = galilean::headless::textDump().substr(0, galilean::headless::textDump().find('\n'));
  EXPECT_EQ(first, "A?]0;pwned?B?[2J?C??D Pl\xC3\xB6ssl ?!");
  galilean::resetConsole();
}

TEST(SessionsHardening, MessagesQuoteScriptLinesWithControlBytesEscaped) {
  struct Case {
    const char* label;
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"escape", "key \x1B[2J\r\n",
       "galilean-headless: script line 1: unknown key name \\x1B[2J: \"key \\x1B[2J\"\n"},
      {"carriage-return", "frames 1\rkey Q\n",
       "galilean-headless: script line 1: bad frames count (a whole number from 0 to 1000000000): "
       "\"frames 1\\x0Dkey Q\"\n"},
      {"nul-in-token", std::string("key a\0bc\n", 10),
       "galilean-headless: script line 1: unknown key name a\\x00bc: \"key a\\x00bc\"\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = runHeadless(std::string("quoted-") + c.label, "--dir " + quoted(kConfig.string()) + " -", c.script);
    EXPECT_EQ(run.status, 2) << c.label;
    EXPECT_EQ(run.err, c.message) << c.label;
  }
}

TEST(SessionsHardening, ANulInAnOutputNameIsRefused) {
  const RunResult run = runHeadless("nul-name", "--dir " + quoted(kConfig.string()) + " -",
                                    kStart + std::string("png a\0b.png\n", 12));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "galilean-headless: script line 6: a NUL character cannot be part of a file name: \"png a\\x00b.png\"\n");
  EXPECT_FALSE(fs::exists(run.folder / "a"));
}

TEST(SessionsHardening, OutputsStayInTheStartingFolderEvenWhenItIsGone) {
  // The runner starts in a folder that is already removed: relative outputs
  // must fail there, not land in the --dir folder.
  const fs::path config = freshFolder("gone-config");
  for (const char* name : {"EYEPIECE.TXT", "OBJFL.TXT", "GRS.TXT"}) fs::copy_file(kConfig / name, config / name);
  const fs::path base = freshFolder("gone-start");
  const std::string command = "cd " + quoted(base.string()) + " && mkdir start && cd start && rmdir ../start && " +
                              quoted(GALILEAN_HEADLESS_PROGRAM) + " --dir " + quoted(config.string()) +
                              " - <../stdin.txt >../stdout.txt 2>../stderr.txt";
  std::ofstream(base / "stdin.txt") << kStart << "png shot.png\n";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
  EXPECT_EQ(fileText(base / "stderr.txt"),
            "galilean-headless: script line 6: cannot write shot.png: No such file or directory: \"png shot.png\"\n");
  EXPECT_FALSE(fs::exists(config / "shot.png")) << "written into the --dir folder";
}

}  // namespace
