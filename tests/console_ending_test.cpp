// The cooperative ending: its status, the fatal file message, the close.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/console_harness.h"

namespace galilean {
namespace {

// Ends the program through the console's different routes and checks the status that sticks, the
// text on standard error, and how input calls behave afterwards. The ending and its status live in
// console state shared by the whole test program, so SetUp resets it before each test. The two
// table tests reset it again for each row.
class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override { resetConsole(); }
};

TEST_F(EndingTest, TheFirstRecordedEndDecidesTheStatus) {
  enum Kind { kTerminate, kFatal, kRequest2 };
  struct Case {
    std::vector<Kind> ends;
    int status;
    const char* label;
  };
  const Case cases[] = {
      {{}, 0, "running"},
      {{kTerminate}, 0, "quit"},
      {{kFatal}, 1, "fatal file error"},
      {{kRequest2, kTerminate}, 2, "backend end first"},
      {{kTerminate, kFatal}, 0, "quit first"},
      {{kFatal, kRequest2, kTerminate}, 1, "fatal first"},
  };
  for (const Case& c : cases) {
    // Without this reset the end recorded by the previous row would still be the first one, and
    // would decide this row's status.
    resetConsole();
    testing::internal::CaptureStderr();
    for (const Kind kind : c.ends) {
      if (kind == kTerminate) {
        console::terminate();
      } else if (kind == kFatal) {
        fatalFileError("File not found", "GRS.TXT");
      } else {
        requestEnd(2);
      }
    }
    testing::internal::GetCapturedStderr();
    // Status 0 belongs both to a running program and to one that quit, so the flag is checked as
    // well.
    EXPECT_EQ(programEnding(), !c.ends.empty()) << c.label;
    EXPECT_EQ(exitStatus(), c.status) << c.label;
  }
}

TEST_F(EndingTest, FatalFileErrorsNameTheFileOnStandardError) {
  struct Case {
    const char* message;
    const char* file;
    const char* want;
  };
  const Case cases[] = {
      {"File not found", "GRS.TXT", "File not found: GRS.TXT\n"},
      {"Input past end of file", "EYEPIECE.TXT", "Input past end of file: EYEPIECE.TXT\n"},
  };
  for (const Case& c : cases) {
    resetConsole();
    testing::internal::CaptureStderr();
    fatalFileError(c.message, c.file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.want);
    EXPECT_TRUE(programEnding());
    EXPECT_EQ(exitStatus(), 1);
  }
}

TEST_F(EndingTest, WaitsReturnAtOnceAfterTheEnd) {
  console::terminate();
  // A marker value: the refused read must leave it alone.
  double value = 42;
  EXPECT_FALSE(readNumbers("Value", {&value}));
  EXPECT_EQ(value, 42);
  EXPECT_EQ(textRow(1), "") << "no prompt once the program is ending";
  EXPECT_EQ(waitKey(), "");
  EXPECT_EQ(pollKey(), "");
  closeConsole();
  // Closing a second time must do no harm and must not change the status.
  closeConsole();
  EXPECT_EQ(exitStatus(), 0);
}

}  // namespace
}  // namespace galilean
