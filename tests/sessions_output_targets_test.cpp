// Where the runner's output files go when the name is not a plain new file:
// an existing file keeps its mode, a symbolic link is followed, a device or
// a named pipe is written into and never replaced. Every file, link, pipe
// and device node is made in the test's own folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "output_file.h"

namespace {

namespace fs = std::filesystem;
namespace headless = galilean::headless;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OutputTargets : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("galilean-targets-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The names in the folder, so a test sees that no temporary file is left.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename().string());
    return found;
  }

  fs::path folder_;
};

TEST_F(OutputTargets, AnExistingFileIsReplacedKeepingItsMode) {
  const fs::path file = folder_ / "rows.txt";
  std::ofstream(file) << "old\n";
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  std::string message;
  ASSERT_TRUE(headless::writeWholeFile(file.string(), std::string("new\n"), message)) << message;
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(fileText(file), "new\n");
  EXPECT_EQ(names(), std::set<std::string>{"rows.txt"});
}

TEST_F(OutputTargets, ASymbolicLinkIsFollowedAndStaysALink) {
  // A chain of two links, the second relative to its own folder.
  fs::create_directory(folder_ / "sub");
  std::ofstream(folder_ / "sub" / "target.txt") << "old\n";
  ASSERT_EQ(::chmod((folder_ / "sub" / "target.txt").c_str(), 0640), 0);
  fs::create_symlink("target.txt", folder_ / "sub" / "inner");
  fs::create_symlink("sub/inner", folder_ / "outer");
  // A link to a file that does not exist yet makes that file.
  fs::create_symlink("fresh.txt", folder_ / "dangling");

  std::string message;
  ASSERT_TRUE(headless::writeWholeFile((folder_ / "outer").string(), std::string("new\n"), message)) << message;
  EXPECT_TRUE(fs::is_symlink(folder_ / "outer"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "sub" / "inner"));
  EXPECT_EQ(fileText(folder_ / "sub" / "target.txt"), "new\n");
  struct stat after {};
  ASSERT_EQ(::stat((folder_ / "sub" / "target.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);

  ASSERT_TRUE(headless::writeWholeFile((folder_ / "dangling").string(), std::string("x\n"), message)) << message;
  EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
  EXPECT_EQ(fileText(folder_ / "fresh.txt"), "x\n");
  EXPECT_EQ(names(), (std::set<std::string>{"sub", "outer", "dangling", "fresh.txt"}));

  // A loop of links is an error, not a hang, and leaves the links alone.
  fs::create_symlink("loop-b", folder_ / "loop-a");
  fs::create_symlink("loop-a", folder_ / "loop-b");
  EXPECT_FALSE(headless::writeWholeFile((folder_ / "loop-a").string(), std::string("x"), message));
  EXPECT_EQ(message, "cannot write " + (folder_ / "loop-a").string() + ": " + std::strerror(ELOOP));
  EXPECT_TRUE(fs::is_symlink(folder_ / "loop-a"));
}

TEST_F(OutputTargets, ANamedPipeIsWrittenIntoAndStaysAPipe) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string message;
  // Nobody reading: a clean error at once rather than a wait for a reader.
  EXPECT_FALSE(headless::writeWholeFile(pipe.string(), std::string("x"), message));
  EXPECT_EQ(message, "cannot write " + pipe.string() + ": " + std::strerror(ENXIO));

  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(headless::writeWholeFile(pipe.string(), std::string("rows\n"), message)) << message;
  char buffer[16] = {};
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer), "rows\n");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(names(), std::set<std::string>{"pipe"});
}

TEST_F(OutputTargets, ACharacterDeviceIsWrittenIntoAndNeverReplaced) {
  // Nodes of our own with the numbers of the null and the full device.
  const fs::path null = folder_ / "null";
  const fs::path full = folder_ / "full";
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "cannot make device nodes here: " << std::strerror(errno);
  }
  std::string message;
  EXPECT_TRUE(headless::writeWholeFile(null.string(), std::string("rows\n"), message)) << message;
  EXPECT_FALSE(headless::writeWholeFile(full.string(), std::string("rows\n"), message));
  EXPECT_EQ(message, "cannot write " + full.string() + ": " + std::strerror(ENOSPC));
  EXPECT_TRUE(fs::is_character_file(null));
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_EQ(names(), (std::set<std::string>{"null", "full"}));
}

TEST_F(OutputTargets, ALinkToAnOpenDescriptorWritesThroughIt) {
  // As /dev/stdout is: a link to /proc/self/fd/N, whose own link names no
  // file for a pipe ("pipe:[...]") and a file that must stay the one the
  // descriptor holds.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  fs::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), folder_ / "to-pipe");
  const fs::path file = folder_ / "held.txt";
  const int held = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::write(held, "old contents\n", 13), 13);
  fs::create_symlink("/proc/self/fd/" + std::to_string(held), folder_ / "to-file");

  std::string message;
  ASSERT_TRUE(headless::writeWholeFile((folder_ / "to-pipe").string(), std::string("rows\n"), message)) << message;
  char buffer[16] = {};
  EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer), "rows\n");

  ASSERT_TRUE(headless::writeWholeFile((folder_ / "to-file").string(), std::string("new\n"), message)) << message;
  struct stat status {};
  ASSERT_EQ(::fstat(held, &status), 0);
  EXPECT_EQ(status.st_nlink, 1u) << "the descriptor's file is still the named one";
  EXPECT_EQ(fileText(file), "new\n");
  ::close(held);
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_EQ(names(), (std::set<std::string>{"to-pipe", "to-file", "held.txt"}));
}

TEST_F(OutputTargets, AFolderIsRefusedAndLeftAlone) {
  fs::create_directory(folder_ / "shots");
  std::string message;
  EXPECT_FALSE(headless::writeWholeFile((folder_ / "shots").string(), std::string("x"), message));
  EXPECT_EQ(message, "cannot write " + (folder_ / "shots").string() + ": " + std::strerror(EISDIR));
  EXPECT_TRUE(fs::is_empty(folder_ / "shots"));
  EXPECT_EQ(names(), std::set<std::string>{"shots"});
}

}  // namespace
