// The user's folder: where it is by XDG_CONFIG_HOME and HOME, its first
// making from the sample files, a second start that changes nothing and says
// nothing, a folder the user has begun, and the folders that cannot be had.
// Each test sets XDG_CONFIG_HOME and HOME itself, to a scratch folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "configuration/user_folder.h"

namespace galilean {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scratch root with a sample folder laid out as installed (prefix/bin and
// prefix/share/galilean/sample) and an empty home; the environment points at
// the home, with XDG_CONFIG_HOME unset.
class UserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "galilean-user-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    home_ = root_ / "home";
    fs::create_directories(home_);
    samples_ = root_ / "prefix/share/galilean/sample";
    fs::create_directories(samples_);
    fs::create_directories(root_ / "prefix/bin");
    write(samples_ / "EYEPIECE.TXT", "2\n\"Plossl 32mm\",52,32\n\"Wide 15mm\",68,15\n");
    write(samples_ / "OBJFL.TXT", "80\n");
    write(samples_ / "GRS.TXT", "88\n");
    ::setenv("HOME", home_.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }
  static void write(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
  }
  fs::path folder() const { return home_ / ".config/galilean"; }

  fs::path root_;
  fs::path home_;
  fs::path samples_;
};

TEST_F(UserFolderTest, WhereTheFolderIs) {
  struct Case {
    const char* label;
    const char* configHome;  // nullptr: unset
    const char* home;        // nullptr: unset
    std::string want;        // empty: no folder
    std::string problem;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME absolute", "/srv/config", "/home/ann", "/srv/config/galilean", ""},
      {"XDG_CONFIG_HOME unset", nullptr, "/home/ann", "/home/ann/.config/galilean", ""},
      {"XDG_CONFIG_HOME empty", "", "/home/ann", "/home/ann/.config/galilean", ""},
      {"XDG_CONFIG_HOME relative", "config", "/home/ann", "/home/ann/.config/galilean", ""},
      {"XDG_CONFIG_HOME absolute, no HOME", "/srv/config", nullptr, "/srv/config/galilean", ""},
      {"neither", nullptr, nullptr, "", "cannot find your folder: neither XDG_CONFIG_HOME nor HOME is set"},
      {"HOME empty", "", "", "", "cannot find your folder: neither XDG_CONFIG_HOME nor HOME is set"},
      {"HOME relative", "config", "ann", "", "cannot find your folder: HOME (ann) is not an absolute path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.configHome ? ::setenv("XDG_CONFIG_HOME", c.configHome, 1) : ::unsetenv("XDG_CONFIG_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    std::string folder = "untouched";
    std::string problem;
    const bool found = userFolderPath(folder, problem);
    EXPECT_EQ(found, !c.want.empty());
    if (found) {
      EXPECT_EQ(folder, c.want);
    } else {
      EXPECT_EQ(problem, c.problem);
    }
  }
}

TEST_F(UserFolderTest, FirstStartMakesItFromTheSamplesAndTheSecondIsSilent) {
  UserFolder made;
  std::string problem;
  ASSERT_TRUE(prepareUserFolder(samples_.string(), made, problem)) << problem;
  EXPECT_EQ(made.path, folder().string());
  EXPECT_EQ(made.note, "made your folder " + folder().string() +
                           " with the sample files EYEPIECE.TXT, OBJFL.TXT and GRS.TXT from " + samples_.string());
  struct stat status {};
  ASSERT_EQ(::stat(folder().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u) << "the folder is the user's alone";
  ASSERT_EQ(::stat((home_ / ".config").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u) << "so is the folder made above it";
  for (const char* name : {"EYEPIECE.TXT", "OBJFL.TXT", "GRS.TXT"}) {
    EXPECT_EQ(slurp(folder() / name), slurp(samples_ / name)) << name;
    ASSERT_EQ(::stat((folder() / name).c_str(), &status), 0);
    EXPECT_NE(status.st_mode & S_IWUSR, 0u) << name << " can be edited";
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 3) << "no file left behind";

  // The user edits a file; the next start keeps it and says nothing.
  write(folder() / "GRS.TXT", "61.5,1.2,11,1,2026\n");
  UserFolder again;
  ASSERT_TRUE(prepareUserFolder(samples_.string(), again, problem)) << problem;
  EXPECT_EQ(again.path, folder().string());
  EXPECT_EQ(again.note, "");
  EXPECT_EQ(slurp(folder() / "GRS.TXT"), "61.5,1.2,11,1,2026\n");
}

TEST_F(UserFolderTest, AFolderTheUserBegunGetsOnlyWhatItLacks) {
  // The site kept first, one's own eyepieces, and a link that points nowhere.
  fs::create_directories(folder());
  write(folder() / "galilean-events.conf", "site 52.37,4.90\n");
  write(folder() / "EYEPIECE.TXT", "1\nMine,50,25\n");
  fs::create_symlink(root_ / "nowhere", folder() / "GRS.TXT");
  UserFolder filled;
  std::string problem;
  ASSERT_TRUE(prepareUserFolder(samples_.string(), filled, problem)) << problem;
  EXPECT_EQ(filled.note, "copied the sample file OBJFL.TXT from " + samples_.string() + " into your folder " +
                             folder().string());
  EXPECT_EQ(slurp(folder() / "EYEPIECE.TXT"), "1\nMine,50,25\n");
  EXPECT_EQ(slurp(folder() / "OBJFL.TXT"), "80\n");
  EXPECT_TRUE(fs::is_symlink(folder() / "GRS.TXT")) << "a name the user made is never replaced";
  EXPECT_EQ(slurp(folder() / "galilean-events.conf"), "site 52.37,4.90\n");
}

TEST_F(UserFolderTest, WithoutSamplesTheNoteSaysWhatIsMissing) {
  UserFolder made;
  std::string problem;
  ASSERT_TRUE(prepareUserFolder("", made, problem)) << problem;
  EXPECT_EQ(made.note, "made your folder " + folder().string() +
                           "; it lacks EYEPIECE.TXT, OBJFL.TXT and GRS.TXT, and no sample files are installed "
                           "beside the program");
  EXPECT_TRUE(fs::is_directory(folder()));
  UserFolder again;
  ASSERT_TRUE(prepareUserFolder("", again, problem)) << problem;
  EXPECT_EQ(again.note, "your folder " + folder().string() +
                            " lacks EYEPIECE.TXT, OBJFL.TXT and GRS.TXT, and no sample files are installed beside "
                            "the program");

  // A sample folder short of a file: the others are copied, the missing one named.
  fs::remove(samples_ / "OBJFL.TXT");
  fs::remove_all(folder());
  ASSERT_TRUE(prepareUserFolder(samples_.string(), made, problem)) << problem;
  EXPECT_EQ(made.note, "made your folder " + folder().string() + " with the sample files EYEPIECE.TXT and GRS.TXT from " +
                           samples_.string() + "; it lacks OBJFL.TXT, which the sample folder " + samples_.string() +
                           " does not hold");
}

TEST_F(UserFolderTest, AFolderThatCannotBeHadIsAProblem) {
  struct Case {
    const char* label;
    std::string configHome;
    std::string problem;
  };
  write(root_ / "plain-file", "");
  fs::create_directories(root_ / "locked");
  fs::create_directories(root_ / "not-a-folder");
  write(root_ / "not-a-folder/galilean", "");
  const Case cases[] = {
      {"under a file", (root_ / "plain-file").string(),
       "cannot make the folder " + (root_ / "plain-file/galilean").string() + ": Not a directory"},
      {"a file of its name", (root_ / "not-a-folder").string(),
       "cannot use " + (root_ / "not-a-folder/galilean").string() + " as your folder: it is not a folder"},
      {"no permission", (root_ / "locked/config").string(),
       "cannot make the folder " + (root_ / "locked/config").string() + ": Permission denied"},
  };
  fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.problem.ends_with("Permission denied") && ::geteuid() == 0) continue;  // root writes anywhere
    ::setenv("XDG_CONFIG_HOME", c.configHome.c_str(), 1);
    UserFolder folder;
    std::string problem;
    EXPECT_FALSE(prepareUserFolder(samples_.string(), folder, problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(folder.path, "");
  }
}

TEST_F(UserFolderTest, SamplesAreFoundBesideTheProgramsFolder) {
  EXPECT_EQ(sampleFolderBeside((root_ / "prefix/bin/galilean").string()), samples_.string());
  EXPECT_EQ(sampleFolderBeside((root_ / "prefix/bin/../bin/galilean-events").string()), samples_.string());
  EXPECT_EQ(sampleFolderBeside((root_ / "elsewhere/galilean").string()), "");
  fs::remove_all(samples_);
  write(samples_, "");  // a file where the folder should be
  EXPECT_EQ(sampleFolderBeside((root_ / "prefix/bin/galilean").string()), "");
  // This test program stands in the build folder, where nothing is installed.
  EXPECT_EQ(installedSampleFolder(), "");
}

}  // namespace
}  // namespace galilean
