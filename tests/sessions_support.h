// Running the built galilean-headless on a script, and comparing what it
// wrote with the expected files beside the scripts in tests/sessions/.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "state/program_state.h"
#include "png_image.h"

namespace sessions {

namespace fs = std::filesystem;

inline const fs::path kSessions = GALILEAN_SESSIONS_DIR;
inline const fs::path kConfig = kSessions / "config";
inline const fs::path kDocs = fs::path(GALILEAN_SESSIONS_DIR).parent_path().parent_path() / "docs";

inline std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  fs::path folder;  // where it ran, and where relative outputs went
};

// Runs galilean-headless with the arguments (already quoted as needed) in a
// fresh folder named for the test, with `input` on standard input. A run
// that does not end within two minutes is stopped (status 124).
// The folders of this test process's runs, removed when it exits; each
// process has its own, so tests running side by side never share one.
inline std::vector<fs::path>& runFolders() {
  static std::vector<fs::path> folders;
  return folders;
}

inline void removeRunFolders() {
  std::error_code ignored;
  for (const fs::path& folder : runFolders()) fs::remove_all(folder, ignored);
}

inline fs::path freshFolder(const std::string& name) {
  if (runFolders().empty()) std::atexit(removeRunFolders);
  const fs::path folder =
      fs::temp_directory_path() / ("galilean-sessions-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  runFolders().push_back(folder);
  return folder;
}

inline RunResult runHeadless(const std::string& name, const std::string& arguments, const std::string& input = "") {
  RunResult run;
  run.folder = freshFolder(name);
  std::ofstream(run.folder / "stdin.txt", std::ios::binary) << input;
  const std::string command = "cd " + quoted(run.folder.string()) + " && " + "timeout 120 " + quoted(GALILEAN_HEADLESS_PROGRAM) + " " +
                              arguments + " <stdin.txt >stdout.txt 2>stderr.txt";
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = fileText(run.folder / "stdout.txt");
  run.err = fileText(run.folder / "stderr.txt");
  return run;
}

// The options a session script names on its "# options:" line (none
// without one), which scripts/remake-goldens.sh reads too.
inline std::string scriptOptions(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  const std::string key = "# options:";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return "";
}

// Runs tests/sessions/NAME.script with the sessions' own configuration and
// the options its "# options:" line names, or those given instead.
inline RunResult runSession(const std::string& name, const std::string* options = nullptr) {
  const fs::path script = kSessions / (name + ".script");
  return runHeadless(name, (options ? *options : scriptOptions(script)) + " --dir " + quoted(kConfig.string()) + " " +
                               quoted(script.string()));
}

inline galilean::headless::ColourPicture readPicture(const fs::path& path) {
  galilean::headless::ColourPicture picture;
  std::string message;
  EXPECT_TRUE(galilean::headless::readColourPng(path.string(), picture, message)) << message;
  return picture;
}

inline int pixel(const galilean::headless::ColourPicture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return -1;
  return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
}

// Compares a written picture with the golden PNG NAME.png, colour number
// for colour number. On a difference the picture is kept as
// NAME.actual.png in the build folder's tests/output, never in the sources.
inline void expectGoldenPictureAt(const fs::path& actualFile, const fs::path& golden) {
  const fs::path keepFolder = GALILEAN_TEST_OUTPUT;
  fs::create_directories(keepFolder);
  const fs::path keep = keepFolder / golden.filename().replace_extension(".actual.png");
  const std::string name = golden.stem().string();
  std::string message;
  galilean::headless::ColourPicture actual;
  ASSERT_TRUE(galilean::headless::readColourPng(actualFile.string(), actual, message)) << message;
  galilean::headless::ColourPicture expected;
  if (!galilean::headless::readColourPng(golden.string(), expected, message)) {
    fs::copy_file(actualFile, keep, fs::copy_options::overwrite_existing);
    ADD_FAILURE() << message << "; the picture written is kept as " << keep;
    return;
  }
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  long differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] != expected.pixels[i] && differing++ == 0) first = i;
  }
  if (differing > 0) {
    fs::copy_file(actualFile, keep, fs::copy_options::overwrite_existing);
    const int x = static_cast<int>(first % actual.width);
    const int y = static_cast<int>(first / actual.width);
    ADD_FAILURE() << name << ": " << differing << " pixels differ; the first at (" << x << ", " << y << ") is colour "
                  << int(actual.pixels[first]) << ", want " << int(expected.pixels[first]) << "; kept as " << keep;
  } else {
    fs::remove(keep);
  }
}

inline void expectGoldenPicture(const fs::path& actualFile, const std::string& name) {
  expectGoldenPictureAt(actualFile, kSessions / (name + ".png"));
}

// Compares written text rows with the expected NAME.rows.
inline void expectRows(const fs::path& actualFile, const std::string& name) {
  const fs::path expected = kSessions / (name + ".rows");
  ASSERT_TRUE(fs::exists(actualFile)) << actualFile;
  ASSERT_TRUE(fs::exists(expected)) << expected;
  EXPECT_EQ(fileText(actualFile), fileText(expected)) << name << ".rows";
}

// A top-level member of the state dump, as its JSON text.
inline std::string member(const std::string& json, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "<missing " + name + ">";
  std::size_t end = at + key.size();
  int depth = 0;
  bool inString = false;
  for (; end < json.size(); ++end) {
    const char c = json[end];
    if (inString) {
      if (c == '\\') ++end;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') ++depth;
    else if (c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    } else if (c == ',' && depth == 0) break;
  }
  return json.substr(at + key.size(), end - at - key.size());
}

inline double number(const std::string& json, const std::string& name) { return std::strtod(member(json, name).c_str(), nullptr); }

// Element i of a top-level array of numbers.
inline double element(const std::string& json, const std::string& name, int i) {
  std::string text = member(json, name);
  std::size_t at = 1;
  for (int k = 0; k < i; ++k) at = text.find(',', at) + 1;
  return std::strtod(text.c_str() + at, nullptr);
}

// A field of record m in a top-level array of records (moonDots, shadowDots).
inline int recordField(const std::string& json, const std::string& name, int m, const std::string& field) {
  const std::string text = member(json, name);
  std::size_t at = 0;
  for (int k = 0; k <= m; ++k) at = text.find('{', at) + 1;
  const std::size_t found = text.find("\"" + field + "\":", at);
  return std::atoi(text.c_str() + found + field.size() + 3);
}

// Element [kind][m] of phenomenonFlags, written kind by kind in the order of
// PhenomenonKind.
inline int flag(const std::string& json, galilean::PhenomenonKind kind, int m) {
  const std::string text = member(json, "phenomenonFlags");
  return text[2 + kind * 10 + m * 2] - '0';  // [[a,b,c,d],[...],...]
}

}  // namespace sessions
