// galilean-headless: the whole program without a window, driven by a script.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/utc_clock.h"
#include "console/console.h"
#include "console/standard_streams.h"
#include "console/whole_file.h"
#include "control/start_up.h"
#include "launch/launch_options.h"
#include "script.h"
#include "script_driver.h"

namespace {

constexpr const char* kHelp = R"(Usage: galilean-headless [--dir DIR | --user] [--now M,D,YYYY,HH.MMSS] [--theory design|modern]
                         [--mirror] [--live | --at INSTANT] [--step SECONDS] [--south] SCRIPT
       galilean-headless --help

Runs Galilean without a window: start-up, the start dialogue and the
animation, with the keystrokes taken from SCRIPT.
  SCRIPT        the script file, or - for standard input
  --now M,D,YYYY,HH.MMSS
                the instant the computer's clock shows, in Universal Time,
                for the start dialogue's "now" (an empty line at the date
                prompt means today, at the time prompt the current time);
                hundredths may follow: HH.MMSSHU. Without it the computer's
                clock is read, so sessions that use "now" vary. The clock
                moves on a sixtieth of a second at every frame (every poll of
                the keyboard), as a 60 Hz display would show them: a session
                in real time (--live) from --now, 3600 frames on, shows the
                clock's instant plus one minute.
@LAUNCH_OPTIONS@
                The script's relative output files are written from the
                folder galilean-headless was started in, whatever --dir or
                --user reads the files from.
Script lines, one command a line, run in order:
  key K ...     one keystroke per blank-separated token: a single character,
                or one of the names <ESC> <ENTER> <BACKSPACE> <TAB> <SPACE>
                <F1>..<F12> <UP> <DOWN> <LEFT> <RIGHT> <HOME> <END> <PGUP>
                <PGDN> <INS> <DEL> (in either case)
  type TEXT     the characters of TEXT (everything after one blank), then Enter
  frames N      the program draws N more frames: the next N polls of the
                keyboard find nothing (N from 0 to 1000000000). If the program
                waits for a key during the count, it draws no frames, so the
                rest of the count is dropped and the script goes on there.
                (The pause and the eyepiece menu poll too; each poll counts.)
  png FILE      write the screen as it stands: a 640x480 PNG, 4-bit indexed
                in the standard 16-colour VGA palette (index = colour number)
  text FILE     write the 30 text rows: the characters last written to each
                cell, trailing blanks removed (- for standard output)
  state FILE    write the program record as one JSON object, each field by
                its name (- for standard output). Numbers have 17 significant
                digits; numbers that are not finite are the strings "NaN",
                "Infinity", "-Infinity"; tables are arrays; bytes of strings
                outside printable ASCII are escaped as \u00XX.
A line whose first non-blank character is # is a comment; blank lines are
skipped. Elsewhere # is an ordinary character (key # presses it). Lines may
end in LF or CR LF; a byte-order mark at the start is skipped.

The program gets the keystrokes one at a time, as it asks for keys; png, text
and state lines run as soon as the keystrokes before them have been taken.
Output files appear whole or not at all (written to a temporary file, then
renamed), an existing file keeping its permissions; a symbolic link writes
its target, and a device or named pipe (/dev/null, /dev/stdout) is written
into, never replaced. A NUL byte in a file name is refused. In text output,
control characters of the screen are written as ?.

A script may be at most 16 MiB, and a line at most 1 MiB.

When the script is done, the next time the program asks for a key it ends
with status 0, as if the window had been closed. When the program
ends before the script does (Q, the Julian Day conversion), the first line it
never got to is named on standard error.

Exit status:
  0  the script ran to its end, or the program ended itself (Q, the Julian
     Day conversion)
  1  the program's own fatal file errors (File not found, Cannot read,
     Input past end of file), with their message on standard error
  2  a bad command line, a script that cannot be read, a bad script line
     (unknown command or key name, bad frames count, missing file name, a
     script or line over its limit; the whole script is checked before
     anything runs), a DIR that cannot be entered, or an output file that
     cannot be written; the message names the line. Also this help, when
     it cannot be written to standard output

Example: the first frame of 1992 December 16, 0 h UT, one hour a frame,
north up, and the picture five frames later:
  key D
  type 12,16,1992
  type 0
  type 3600
  key n
  png first.png
  frames 5
  png later.png
  text -
)";

// The help, with the options the animation programs share in their place.
std::string helpText() {
  std::string help = kHelp;
  const std::string_view marker = "@LAUNCH_OPTIONS@";
  help.replace(help.find(marker), marker.size(), galilean::launchOptionsHelp());
  return help;
}

// Hands back the status for a bad command line, so that main can report and leave in one return
// statement.
int usageError(const char* problem) {
  std::fprintf(stderr, "galilean-headless: %s\nUsage: galilean-headless [--dir DIR] SCRIPT (--help for more)\n",
               problem);
  return 2;
}

// Reads the script, at most kMaxScriptBytes and one byte more, so that a
// device or a pipe without end is refused instead of read until memory runs
// out. Gives false with errno set when it cannot be read, and `tooLong` when
// it is over the limit.
bool readScriptText(const std::string& name, std::string& text, bool& tooLong) {
  tooLong = false;
  // Opened as binary, so the size compared below counts the bytes as they stand in the file.
  // Standard input is borrowed: it is neither opened nor closed here.
  std::FILE* file = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
  if (file == nullptr) return false;
  // The extra byte tells a script of exactly the limit, which is accepted, from a longer one: with
  // 16777216 bytes allowed, a size of 16777217 means too long, however much more would follow.
  const bool ok = galilean::readWholeStream(file, text, galilean::headless::kMaxScriptBytes + 1);
  if (file != stdin) std::fclose(file);
  tooLong = text.size() > galilean::headless::kMaxScriptBytes;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  galilean::openClosedStandardStreams();
  std::string scriptName;
  bool haveScript = false;
  galilean::LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      // A help text that cannot be written (a full disc, a closed pipe) is no success.
      if (std::fputs(helpText().c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
      std::fprintf(stderr, "galilean-headless: cannot write the help: %s\n", std::strerror(errno));
      return 2;
    }
    if (argument == "--now" || argument.starts_with("--now=")) {
      const bool separate = argument == "--now";
      if (separate && i + 1 >= argc) return usageError("--now needs M,D,YYYY,HH.MMSS");
      galilean::UtcInstant now;
      if (!galilean::parseUtcInstant(separate ? std::string_view(argv[++i]) : argument.substr(6), now)) {
        return usageError("--now needs M,D,YYYY,HH.MMSS (month 1-12, day 1-31, hours 0-23)");
      }
      galilean::fixUtc(now);
      continue;
    }
    std::string problem;
    const galilean::LaunchOption shared = galilean::readLaunchOption(argc, argv, i, options, problem);
    if (shared == galilean::LaunchOption::Refused) return usageError(problem.c_str());
    if (shared == galilean::LaunchOption::Taken) continue;
    if (argument.size() > 1 && argument.front() == '-') {
      return usageError(("unknown option " + std::string(argument)).c_str());
    }
    if (haveScript) return usageError("only one SCRIPT may be given");
    scriptName = std::string(argument);
    haveScript = true;
  }
  if (!haveScript) return usageError("no SCRIPT given");

  std::string source;
  bool tooLong = false;
  if (!readScriptText(scriptName, source, tooLong)) {
    std::fprintf(stderr, "galilean-headless: cannot read the script %s: %s\n",
                 galilean::headless::printable(scriptName).c_str(), std::strerror(errno));
    return 2;
  }
  if (tooLong) {
    std::fprintf(stderr, "galilean-headless: the script %s is longer than %zu bytes (16 MiB)\n",
                 galilean::headless::printable(scriptName).c_str(), galilean::headless::kMaxScriptBytes);
    return 2;
  }
  static galilean::headless::Script script;
  std::string message;
  if (!galilean::headless::parseScriptText(std::move(source), script, message)) {
    std::fprintf(stderr, "galilean-headless: %s\n", message.c_str());
    return 2;
  }

  static galilean::Program program;
  program.source.theory = options.theory;
  program.start = galilean::runStartOf(options);  // after --now: "now" is its clock
  static galilean::headless::ScriptRun run;
  run.script = &script;
  run.record = &program.state;
  run.source = &program.source;
  run.sky = &program.sky;
  std::error_code error;
  run.outputFolder = std::filesystem::current_path(error).string();
  if (error) run.outputFolder.clear();  // gone already: messages give the names as written
  run.outputFolderFd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (run.outputFolderFd < 0) {
    std::fprintf(stderr, "galilean-headless: cannot open the current folder: %s\n", std::strerror(errno));
    return 2;
  }
  if (!galilean::enterConfigurationFolderSaying(options, "galilean-headless")) return 2;

  galilean::headless::startScript(run);
  galilean::startUp(program, options.view);
  galilean::closeConsole();
  const int status = galilean::exitStatus();
  if (const galilean::headless::ScriptLine* line = galilean::headless::firstLineNotRun(run);
      line != nullptr && status == 0) {
    std::fprintf(stderr, "galilean-headless: the program ended before script line %d: \"%s\"\n",
                 line->lineNumber, galilean::headless::printable(galilean::headless::lineSource(script, *line)).c_str());
  }
  return status;
}
