// openText on names that are not plain readable files: each ends the program
// at once with a message that says what happened, and only a name that is
// not there says "File not found". Also the byte-order mark some editors
// write at the start of a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "console/console.h"

namespace galilean {
namespace {

namespace fs = std::filesystem;

class FileTypes : public testing::Test {
 protected:
  void SetUp() override {
    resetConsole();
    previous_ = fs::current_path();
    folder_ = fs::path(testing::TempDir()) /
              ("galilean_types_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  void TearDown() override {
    closeAll();
    fs::current_path(previous_);
    fs::remove_all(folder_);
    resetConsole();
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

// What openText reports for a name, and the status it ends with.
std::string openingMessage(const char* name) {
  resetConsole();
  testing::internal::CaptureStderr();
  openText(name);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(programEnding()) << name;
  EXPECT_EQ(exitStatus(), 1) << name;
  return err;
}

TEST_F(FileTypes, EachKindOfUnreadableNameSaysWhatItIs) {
  struct Case {
    const char* name;
    std::function<bool()> make;  // false: cannot be made here, skipped
    std::string message;
  };
  const Case cases[] = {
      {"EYEPIECE.TXT", [] { return true; }, "File not found: EYEPIECE.TXT\n"},
      {"DANGLING.TXT", [] { fs::create_symlink("nowhere", "DANGLING.TXT"); return true; },
       "File not found: DANGLING.TXT\n"},
      {"OBJFL.TXT", [] { return fs::create_directory("OBJFL.TXT"); }, "Cannot read OBJFL.TXT: Is a directory\n"},
      {"GRS.TXT", [] { return ::mkfifo("GRS.TXT", 0600) == 0; }, "Cannot read GRS.TXT: Is a named pipe\n"},
      {"LOOP.TXT",
       [] {
         fs::create_symlink("LOOP2.TXT", "LOOP.TXT");
         fs::create_symlink("LOOP.TXT", "LOOP2.TXT");
         return true;
       },
       "Cannot read LOOP.TXT: " + std::string(std::strerror(ELOOP)) + "\n"},
      {"DEVICE.TXT", [] { return ::mknod("DEVICE.TXT", S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "Cannot read DEVICE.TXT: Is a character device\n"},
      {"LOCKED.TXT",
       [] {
         std::ofstream("LOCKED.TXT") << "1\n";
         // Root reads any file, so the case only holds for other users.
         return ::chmod("LOCKED.TXT", 0) == 0 && ::access("LOCKED.TXT", R_OK) != 0;
       },
       "Cannot read LOCKED.TXT: Permission denied\n"},
  };
  int tried = 0;
  for (const Case& c : cases) {
    if (!c.make()) continue;
    ++tried;
    EXPECT_EQ(openingMessage(c.name), c.message);
  }
  EXPECT_GE(tried, 5);
}

TEST_F(FileTypes, AByteOrderMarkAtTheStartIsSkipped) {
  std::ofstream("EYEPIECE.TXT", std::ios::binary) << "\xEF\xBB\xBF" "2\r\n\"A\",50,25\r\n";
  std::ofstream("OBJFL.TXT", std::ios::binary) << "\xEF\xBB\xBF" "80\n";
  openText("EYEPIECE.TXT");
  EXPECT_EQ(readInteger(), 2);
  EXPECT_EQ(readWord(), "A");
  openText("OBJFL.TXT");
  EXPECT_EQ(readReal(), 80);
  // Only at the very start: elsewhere the same bytes are part of a field.
  std::ofstream("GRS.TXT", std::ios::binary) << "\"\xEF\xBB\xBF" "x\"\n";
  openText("GRS.TXT");
  EXPECT_EQ(readWord(), "\xEF\xBB\xBF" "x");
  EXPECT_FALSE(programEnding());
}

}  // namespace
}  // namespace galilean
