// The script driver against the headless console: keystrokes handed over one
// at a time as the program asks, frames as polls that find nothing, output
// lines run at once, and the endings with their statuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "state/program_state.h"
#include "script.h"
#include "script_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace galilean;

struct SessionsDriverRun : ::testing::Test {
  headless::Script script;
  headless::ScriptRun run;
  ProgramState state;
  SkySource skySource;
  FrameSky sky;

  void start(const std::string& source) {
    resetConsole();
    setGraphicsMode();
    std::string message;
    ASSERT_TRUE(headless::parseScript(source, script, message)) << message;
    run.script = &script;
    run.record = &state;
    run.source = &skySource;
    run.sky = &sky;
    headless::startScript(run);
  }
};

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// comparison.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SessionsDriverRun, HandsOverOneKeystrokeAtATimeAsTheProgramAsks) {
  start("type 12,16,1992\nkey <F1> q\n");
  std::vector<std::string> got;
  // Ten characters of "12,16,1992", the Enter that "type" adds, F1 and q make 13 keystrokes.
  for (int i = 0; i < 13; ++i) {
    got.emplace_back(waitKey().text());
    EXPECT_EQ(waitingKeys(), 0) << "nothing is left waiting in the buffer";
  }
  // F1 is one keystroke of two bytes, a zero byte and a semicolon. The explicit length 2 is needed
  // because a plain C string would end at the zero byte.
  const std::vector<std::string> want = {"1", "2", ",", "1", "6", ",", "1", "9", "9", "2", "\r",
                                         std::string("\0;", 2), "q"};
  EXPECT_EQ(got, want);
  EXPECT_FALSE(programEnding());
  EXPECT_EQ(waitKey(), "") << "the request after the script's end ends the program";
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 0);
  EXPECT_EQ(headless::firstLineNotRun(run), nullptr);
}

TEST_F(SessionsDriverRun, FramesAreThatManyPollsThatFindNothing) {
  start("key a\nframes 3\nkey b\nframes 0\nkey c\n");
  std::vector<std::string> got;
  // Six polls: a, three empty frames, b and c. "frames 0" takes up no poll, so c follows b
  // directly.
  for (int i = 0; i < 6; ++i) got.emplace_back(pollKey().text());
  EXPECT_EQ(got, (std::vector<std::string>{"a", "", "", "", "b", "c"}));
  EXPECT_FALSE(programEnding());
  // An empty answer looks the same for a frame and for the end of the script; only programEnding
  // tells them apart.
  EXPECT_EQ(pollKey(), "");
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(SessionsDriverRun, AWaitDuringAFramesCountDropsTheRestOfIt) {
  start("frames 1000\nkey y\nframes 2\n");
  // These two polls use 2 of the 1000 frames; the wait below drops the other 998.
  EXPECT_EQ(pollKey(), "");
  EXPECT_EQ(pollKey(), "");
  EXPECT_EQ(waitKey(), "y") << "a waiting program draws no frames: the script goes on";
  EXPECT_EQ(waitKey(), "") << "frames 2 is dropped at once by a wait, then the script is done";
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(SessionsDriverRun, OutputLinesRunOnceTheKeysBeforeThemAreTaken) {
  // The process number keeps test programs running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("galilean-driver-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  run.outputFolder = folder.string();
  start("key a\ntext rows.txt\nstate state.json\nkey b\n");
  moveCursor(2, 1);
  writeText("before");
  EXPECT_EQ(pollKey(), "a");
  EXPECT_FALSE(fs::exists(folder / "rows.txt")) << "not before the program has asked again";
  moveCursor(2, 1);
  writeText("after ");  // over all of "before"
  state.scale = 0.5;
  // This one poll runs both output lines before it hands over b, so the files show the screen and
  // the scale as they stand now.
  EXPECT_EQ(pollKey(), "b");
  // Row 1 is empty, row 2 has lost its trailing blank and row 3 is empty: 1 + 5 + 1 + 1 = 8
  // characters.
  EXPECT_EQ(fileText(folder / "rows.txt").substr(0, 8), "\nafter\n\n");
  // The comma closes the number, so a value such as 0.55 would not match.
  EXPECT_NE(fileText(folder / "state.json").find("\"scale\":0.5,"), std::string::npos);
  fs::remove_all(folder);
}

TEST_F(SessionsDriverRun, AnUnwritableOutputEndsWithStatusTwoNamingTheLine) {
  start("key a\n# comment\npng /nonexistent-folder/x.png\nkey b\n");
  EXPECT_EQ(pollKey(), "a");
  ::testing::internal::CaptureStderr();
  // The failing line stops the script inside this poll, so b is never handed over.
  EXPECT_EQ(pollKey(), "");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 2);
  EXPECT_EQ(err,
            "galilean-headless: script line 3: cannot write /nonexistent-folder/x.png: No such file or "
            "directory: \"png /nonexistent-folder/x.png\"\n");
  EXPECT_FALSE(fs::exists("/nonexistent-folder/x.png"));
}

TEST_F(SessionsDriverRun, KnowsTheFirstLineTheProgramNeverGotTo) {
  start("key Q\npng never.png\n");
  EXPECT_EQ(waitKey(), "Q");
  console::terminate();  // the program quits on its own
  const headless::ScriptLine* line = headless::firstLineNotRun(run);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->lineNumber, 2);
  EXPECT_EQ(exitStatus(), 0);
}

TEST(SessionsDriver, RelativeOutputPathsStartInTheOutputFolder) {
  headless::ScriptRun run;
  run.outputFolder = "/home/observer";
  EXPECT_EQ(headless::outputPath(run, "shot.png"), "/home/observer/shot.png");
  EXPECT_EQ(headless::outputPath(run, "/tmp/shot.png"), "/tmp/shot.png");
  EXPECT_EQ(headless::outputPath(run, "-"), "-");
  // With no folder set the name stays relative; joining it with a slash would point to the root
  // folder.
  run.outputFolder.clear();
  EXPECT_EQ(headless::outputPath(run, "shot.png"), "shot.png");
}

}  // namespace
