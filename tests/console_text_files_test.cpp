// openText, readInteger, readReal, readWord and closeAll on real files,
// including the fatal endings and names that are not plain readable files.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/text_files.h"

namespace galilean {
namespace {

namespace fs = std::filesystem;

// The search resumes one character past each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa". The tests compare the count with 1 or 0, which also catches a message printed
// twice.
std::size_t occurrences(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Each test runs in a folder of its own, as the program runs in the folder
// that holds its three files.
class TextFiles : public testing::Test {
 protected:
  // The console state and the open file belong to the whole process, not to the fixture, so what
  // an earlier test left behind is cleared first. The working folder is saved before it changes,
  // since TearDown has to return to it.
  void SetUp() override {
    resetConsole();
    closeAll();
    previous_ = fs::current_path();
    // The process id and the test name keep test processes running side by side out of each
    // other's folders.
    folder_ = fs::path(testing::TempDir()) /
              ("galilean_text_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder of the same name, and its files would make a
    // test for a missing file fail.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  // The order matters: the file is closed and the working folder restored before the removal, so
  // the process never stands in a deleted folder. The final reset keeps a fatal ending from
  // reaching the next test.
  void TearDown() override {
    closeAll();
    fs::current_path(previous_);
    fs::remove_all(folder_);
    resetConsole();
  }
  // Binary mode keeps "\r\n" and a lone "\r" byte for byte. The stream closes on return, so the
  // contents are on disk before openText looks for them.
  static void write(const std::string& name, std::string_view contents) {
    std::ofstream out(name, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

TEST_F(TextFiles, ReadsFieldsInOrder) {
  // The comma inside the quotes belongs to the word, while the other commas and the line ends
  // separate fields. The blanks around 45 must not disturb the number.
  write("EYEPIECE.TXT", "2\r\n\"Plossl, 25 mm\",52,25\r\nOrtho 9 mm, 45 ,9.5\r\n");
  openText("EYEPIECE.TXT");
  EXPECT_EQ(readInteger(), 2);
  EXPECT_EQ(readWord(), "Plossl, 25 mm");
  EXPECT_EQ(readReal(), 52);
  EXPECT_EQ(readReal(), 25);
  EXPECT_EQ(readWord(), "Ortho 9 mm");
  EXPECT_EQ(readReal(), 45);
  EXPECT_EQ(readReal(), 9.5);
  closeAll();
  EXPECT_FALSE(programEnding());
}

TEST_F(TextFiles, LastLineWithoutLineEnd) {
  // No separator follows the field here, so the end of the file has to complete it.
  write("OBJFL.TXT", "80");
  openText("OBJFL.TXT");
  EXPECT_EQ(readReal(), 80);
  closeAll();
  // Two empty lines ended by a lone "\r" and two blanks come before the number. All of them must
  // be passed over without counting as empty fields.
  write("GRS.TXT", "\r\r  359.25");
  openText("GRS.TXT");
  EXPECT_EQ(readReal(), 359.25);
  closeAll();
  EXPECT_FALSE(programEnding());
}

TEST_F(TextFiles, OpeningAnotherFileClosesTheFirst) {
  // The 2 and 3 stay unread on purpose: the next read must give 7 from the second file, not a
  // leftover of the first.
  write("A.TXT", "1,2,3");
  write("B.TXT", "7");
  openText("A.TXT");
  EXPECT_EQ(readInteger(), 1);
  openText("B.TXT");
  EXPECT_EQ(readInteger(), 7);
  EXPECT_FALSE(programEnding());
}

TEST_F(TextFiles, MissingFileIsFatal) {
  testing::internal::CaptureStderr();
  openText("GRS.TXT");
  // Taken before the reads below, because a read can end the program as well and would hide an
  // openText that failed to.
  const bool endingAfterOpen = programEnding();
  const double value = readReal();     // returns at once, no second message
  openText("OBJFL.TXT");               // also missing: nothing more is reported
  const std::int16_t count = readInteger();
  const std::string word = readWord();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(endingAfterOpen);
  EXPECT_EQ(exitStatus(), 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(word, "");
  EXPECT_EQ(occurrences(err, "File not found: GRS.TXT"), 1u) << err;
  EXPECT_EQ(occurrences(err, "OBJFL.TXT"), 0u) << err;
  EXPECT_EQ(occurrences(err, "Input past end of file"), 0u) << err;
}

TEST_F(TextFiles, FolderIsNotAFile) {
  fs::create_directory("OBJFL.TXT");
  testing::internal::CaptureStderr();
  // Linux lets a folder be opened for reading and fails only at the read itself, so a successful
  // open does not prove that there is a file to read.
  openText("OBJFL.TXT");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(exitStatus(), 1);
  EXPECT_EQ(occurrences(err, "Cannot read OBJFL.TXT: Is a directory"), 1u) << err;
}

TEST_F(TextFiles, ReadingPastTheEndIsFatal) {
  // A count of 3 with only two entries.
  write("EYEPIECE.TXT", "3\n\"A\",50,25\n\"B\",60,12\n");
  openText("EYEPIECE.TXT");
  EXPECT_EQ(readInteger(), 3);
  for (int entry = 0; entry < 2; ++entry) {
    EXPECT_FALSE(readWord().empty());
    EXPECT_GT(readReal(), 0);
    EXPECT_GT(readReal(), 0);
  }
  // This shows that both entries were read without trouble, so the ending seen below can only come
  // from the third readWord. It stands before the capture because a failed ASSERT leaves the test
  // at once and would leave stderr captured.
  ASSERT_FALSE(programEnding());
  testing::internal::CaptureStderr();
  const std::string third = readWord();
  const bool endingAfterRead = programEnding();
  // Once the program is ending, further reads return 0 and print nothing, which is why the count
  // below is exactly 1 after three failed reads.
  const double field = readReal();
  const double focal = readReal();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(third, "");
  EXPECT_TRUE(endingAfterRead);
  EXPECT_EQ(exitStatus(), 1);
  EXPECT_EQ(field, 0);
  EXPECT_EQ(focal, 0);
  EXPECT_EQ(occurrences(err, "Input past end of file: EYEPIECE.TXT"), 1u) << err;
}

struct EmptyCase {
  std::string_view contents;
  const char* label;
};

TEST_F(TextFiles, FilesWithoutFieldsEndAtTheFirstRead) {
  const EmptyCase cases[] = {{"", "empty file"}, {"\r\n\n  \r", "only line ends and blanks"}};
  for (const EmptyCase& c : cases) {
    // Each case ends the program. Without this reset the second one would start in the ending
    // state, in which openText and the reads stay silent, and its message would be missing.
    resetConsole();
    write("GRS.TXT", c.contents);
    openText("GRS.TXT");
    testing::internal::CaptureStderr();
    const double value = readReal();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(value, 0) << c.label;
    EXPECT_TRUE(programEnding()) << c.label;
    EXPECT_EQ(exitStatus(), 1) << c.label;
    EXPECT_EQ(occurrences(err, "Input past end of file: GRS.TXT"), 1u) << c.label << ": " << err;
  }
}

TEST_F(TextFiles, ReadAfterCloseIsPastTheEnd) {
  write("OBJFL.TXT", "80,90");
  openText("OBJFL.TXT");
  EXPECT_EQ(readReal(), 80);
  // The 90 is still unread here, so the read below fails only if closing also drops the remaining
  // text.
  closeAll();
  testing::internal::CaptureStderr();
  const double value = readReal();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(occurrences(err, "Input past end of file"), 1u) << err;
}

// Only the first kMaxTextFileBytes bytes of a file are read.
TEST_F(TextFiles, ReadIsCapped) {
  // The blanks and the 7 together fill the cap exactly. A cap one byte longer would give 78, and
  // one byte shorter would leave no field at all.
  std::string within(kMaxTextFileBytes - 1, ' ');
  within += "7";
  write("GRS.TXT", within + "8");
  openText("GRS.TXT");
  EXPECT_EQ(readInteger(), 7);  // the 8 lies beyond the cap
  EXPECT_FALSE(programEnding());

  // Here the line ends alone fill the cap and the 9 is the first byte after it, so the file reads
  // as one without fields.
  std::string beyond(kMaxTextFileBytes, '\n');
  beyond += "9";
  write("OBJFL.TXT", beyond);
  openText("OBJFL.TXT");
  testing::internal::CaptureStderr();
  const double value = readReal();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(programEnding());
  EXPECT_EQ(occurrences(err, "Input past end of file: OBJFL.TXT"), 1u) << err;
}

// Names that are not plain readable files: each ends the program at once
// with a message that says what happened; only a name that is not there
// says "File not found".
// What openText reports for a name, and the status it ends with.
std::string openingMessage(const char* name) {
  // The ending left by the previous name would silence openText, so every call starts from a fresh
  // console.
  resetConsole();
  testing::internal::CaptureStderr();
  openText(name);
  const std::string err = testing::internal::GetCapturedStderr();
  // EXPECT rather than ASSERT, since ASSERT can only be used in functions that return void.
  EXPECT_TRUE(programEnding()) << name;
  EXPECT_EQ(exitStatus(), 1) << name;
  return err;
}

TEST_F(TextFiles, EachKindOfUnreadableNameSaysWhatItIs) {
  struct Case {
    const char* name;
    std::function<bool()> make;  // false: cannot be made here, skipped
    // The whole of stderr, line end included, so extra output fails the case as well.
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
         // A link may be made before its target exists. The two names point at each other, so
         // resolving either one fails with ELOOP.
         fs::create_symlink("LOOP2.TXT", "LOOP.TXT");
         fs::create_symlink("LOOP.TXT", "LOOP2.TXT");
         return true;
       },
       "Cannot read LOOP.TXT: " + std::string(std::strerror(ELOOP)) + "\n"},
      {"DEVICE.TXT", [] { return ::mknod("DEVICE.TXT", S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "Cannot read DEVICE.TXT: Is a character device\n"},
      {"LOCKED.TXT",
       [] {
         // The temporary stream closes at the end of this statement, so the line is written before
         // the permissions are taken away.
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
    // The named pipe has no writer, so an openText that waited for one would hang here instead of
    // failing.
    EXPECT_EQ(openingMessage(c.name), c.message);
  }
  // Five cases do not depend on the user's rights: the missing name, the dangling link, the
  // folder, the pipe and the loop. Only the device and the locked file may be skipped.
  EXPECT_GE(tried, 5);
}

TEST_F(TextFiles, AByteOrderMarkAtTheStartIsSkipped) {
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows: "\xBF2" would be read as one escape, not as a byte and a 2.
  std::ofstream("EYEPIECE.TXT", std::ios::binary) << "\xEF\xBB\xBF" "2\r\n\"A\",50,25\r\n";
  std::ofstream("OBJFL.TXT", std::ios::binary) << "\xEF\xBB\xBF" "80\n";
  openText("EYEPIECE.TXT");
  EXPECT_EQ(readInteger(), 2);
  EXPECT_EQ(readWord(), "A");
  // A second file with a mark shows that it is skipped at each opening, not just at the first.
  openText("OBJFL.TXT");
  EXPECT_EQ(readReal(), 80);
  // Only at the very start: elsewhere the same bytes are part of a field.
  std::ofstream("GRS.TXT", std::ios::binary) << "\"\xEF\xBB\xBF" "x\"\n";
  // The quote is the first byte of this file, so the mark is no longer at the start and must come
  // back as part of the word.
  openText("GRS.TXT");
  EXPECT_EQ(readWord(), "\xEF\xBB\xBF" "x");
  EXPECT_FALSE(programEnding());
}

}  // namespace
}  // namespace galilean
