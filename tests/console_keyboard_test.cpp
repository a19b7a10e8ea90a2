// The keyboard buffer and the headless backend's drivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"

namespace galilean {
namespace {

// Checks how keystrokes reach the program, from the fixed-size buffer filled by pushKey to pollKey
// and waitKey, which empty it. When the buffer is empty these two turn to the headless backend,
// whose driver may push a key: a prepared list, a custom function, or none. A poll may come back
// with an empty string, but a wait that gets no key ends the program. Buffer, driver, poll count
// and ending flag are shared console state, so each test starts from resetConsole.
class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { resetConsole(); }
};

// Built from a count and a character because a literal starting with NUL, converted to a string,
// would stop at that NUL and come out empty.
const std::string kF1 = std::string(1, '\0') + char(keys::kF1);
const std::string kUp = std::string(1, '\0') + char(keys::kUp);

TEST_F(KeyboardTest, BufferHoldsSixteenKeystrokesFirstInFirstOut) {
  for (int i = 0; i < kKeyboardSlots; ++i) {
    ASSERT_TRUE(pushKey(std::string(1, char('a' + i)))) << "slot " << i;
  }
  EXPECT_EQ(waitingKeys(), 16);
  EXPECT_FALSE(pushKey("z")) << "a seventeenth key is dropped";
  EXPECT_FALSE(pushKey(kF1));
  EXPECT_EQ(waitingKeys(), 16);
  EXPECT_EQ(waitKey(), "a");
  EXPECT_TRUE(pushKey(kF1)) << "a freed slot takes a key again";
  // Starts at 1 because "a" was read above. F1 took the freed slot, so it comes out last, after
  // the fifteen older letters.
  for (int i = 1; i < kKeyboardSlots; ++i) {
    EXPECT_EQ(waitKey(), std::string(1, char('a' + i)));
  }
  EXPECT_EQ(waitKey(), kF1);
  EXPECT_EQ(waitingKeys(), 0);
  EXPECT_FALSE(programEnding()) << "every key came from the buffer, no wait was needed";
}

TEST_F(KeyboardTest, KeystrokesAreOneCharacterOrZeroAndAScanCode) {
  struct Case {
    std::string key;
    bool accepted;
    const char* label;
  };
  const Case cases[] = {
      {"x", true, "text key"},          {"\x1b", true, "Escape"},
      {kF1, true, "F1"},                {kUp, true, "cursor up"},
      {"", false, "empty"},             {"ab", false, "two text characters"},
      {std::string("\0;x", 3), false, "three characters"},
  };
  for (const Case& c : cases) {
    resetConsole();
    EXPECT_EQ(pushKey(c.key), c.accepted) << c.label;
    EXPECT_EQ(waitingKeys(), c.accepted ? 1 : 0) << c.label;
    if (c.accepted) {
      EXPECT_EQ(pollKey(), c.key) << c.label;
    }
  }
}

TEST_F(KeyboardTest, WithoutADriverPollsFindNothingAndAWaitEndsTheProgram) {
  EXPECT_EQ(pollKey(), "");
  EXPECT_EQ(pollKey(), "");
  EXPECT_FALSE(programEnding());
  EXPECT_EQ(headless::polls(), 2);
  EXPECT_EQ(waitKey(), "");
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(KeyboardTest, ListDriverHandsKeysOverAsTheProgramAsks) {
  // An empty entry stands for a poll that finds no key.
  headless::feedKeys({"a", "", kF1, "", "", "b"});
  struct Step {
    bool wait;
    std::string want;
    bool ending;
  };
  const Step steps[] = {
      {false, "a", false}, {false, "", false}, {false, kF1, false},
      {true, "b", false},  // a wait passes over the empty entries
      {false, "", true},   // the list is used up: the next request ends the program
      {true, "", true},
  };
  int index = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(step.wait ? waitKey() : pollKey(), step.want) << "step " << index;
    EXPECT_EQ(programEnding(), step.ending) << "step " << index;
    ++index;
  }
  EXPECT_EQ(exitStatus(), 0);
  // The first three polls, the wait and the poll that ends the program make five. The wait counts
  // once although it skips two empty entries, and the sixth step adds nothing.
  EXPECT_EQ(headless::polls(), 5) << "no backend call once the program is ending";
}

TEST_F(KeyboardTest, ListDriverWaitsUntilTheBufferHasBeenRead) {
  // The line becomes three keystrokes, "1", "2" and Enter, and the idle frames become two empty
  // polls before "q".
  headless::addLine("12");
  headless::addIdleFrames(2);
  headless::addKeys("q");
  pushKey("x");
  EXPECT_EQ(pollKey(), "x") << "a waiting key comes first; the list holds back";
  const std::vector<std::string> want = {"1", "2", "\r", "", "", "q"};
  for (const std::string& key : want) {
    EXPECT_EQ(pollKey(), key);
  }
  EXPECT_FALSE(programEnding());
  EXPECT_EQ(pollKey(), "");
  EXPECT_TRUE(programEnding());
}

// Logs the waiting flag of each driver call, and lets a test switch off the supply of keys.
struct Recorder {
  std::vector<bool> calls;
  bool supply = true;
};

// The context must point to a live Recorder. The key pushed differs for a poll and a wait, so the
// test can tell which kind of call produced it.
void recordingDriver(void* context, bool waiting) {
  auto& recorder = *static_cast<Recorder*>(context);
  recorder.calls.push_back(waiting);
  if (recorder.supply) {
    pushKey(waiting ? "w" : "p");
  }
}

TEST_F(KeyboardTest, CustomDriverIsCalledAtEachPollAndWait) {
  Recorder recorder;
  headless::setDriver(recordingDriver, &recorder);
  EXPECT_EQ(pollKey(), "p");
  EXPECT_EQ(waitKey(), "w");
  pushKey("k");
  EXPECT_EQ(waitKey(), "k") << "a waiting key needs no call";
  EXPECT_EQ(recorder.calls, (std::vector<bool>{false, true}));
  recorder.supply = false;
  EXPECT_EQ(waitKey(), "") << "a driver that supplies nothing ends the program";
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(KeyboardTest, ResetConsoleDropsTheDriverAndItsList) {
  // "b" is still in the list and "c" in the buffer when the reset comes, so the checks below would
  // notice either one surviving.
  headless::feedKeys({"a", "b"});
  EXPECT_EQ(pollKey(), "a");
  pushKey("c");
  console::terminate();
  resetConsole();
  EXPECT_FALSE(programEnding());
  EXPECT_EQ(waitingKeys(), 0);
  EXPECT_EQ(headless::polls(), 0);
  EXPECT_EQ(pollKey(), "") << "no driver any more";
  EXPECT_FALSE(programEnding());
  EXPECT_EQ(headless::polls(), 1);
}

TEST_F(KeyboardTest, NoKeysOnceTheProgramIsEnding) {
  // Even a key already in the buffer is withheld once the program is ending.
  pushKey("a");
  console::terminate();
  EXPECT_EQ(pollKey(), "");
  EXPECT_EQ(waitKey(), "");
  EXPECT_EQ(headless::polls(), 0);
}

}  // namespace
}  // namespace galilean
