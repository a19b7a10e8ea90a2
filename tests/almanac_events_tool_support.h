// What the tests of galilean-events as a program share: a fresh folder with
// its own GRS.TXT for each test, and a run of the program there with its
// status, standard output and standard error. Each run has XDG_CONFIG_HOME
// and HOME in the test's folder, so no developer's own kept settings change
// a result; settings() is where a test keeps some.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/proleptic_gregorian.h"
#include "console/console_harness.h"

namespace galilean::test {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class EventsTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "galilean-events-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    writeGrs("88\n");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    resetConsole();
  }
  void writeGrs(const std::string& contents) const { std::ofstream(folder_ / "GRS.TXT", std::ios::binary) << contents; }
  void removeGrs() const { fs::remove(folder_ / "GRS.TXT"); }
  // The kept settings of the runs, galilean-events.conf in the user's folder.
  fs::path settings() const { return folder_ / "config/galilean/galilean-events.conf"; }
  void writeSettings(const std::string& contents) const {
    fs::create_directories(settings().parent_path());
    std::ofstream(settings(), std::ios::binary) << contents;
  }

  // The program in the test's folder with `arguments`, as a shell command.
  std::string command(const std::string& arguments) const {
    return std::string("'") + GALILEAN_EVENTS_PROGRAM + "' --dir '" + folder_.string() + "' " + arguments;
  }
  // Runs it, standard output and standard error into files that are read back.
  ToolRun run(const std::string& arguments) const {
    return runShell(command(arguments) + " >'" + (folder_ / "out").string() + "'");
  }
  // Runs a bash command line, its standard error (and the status of its
  // first command) kept; standard output as the line sends it.
  ToolRun runShell(const std::string& line) const {
    std::ofstream(folder_ / "out", std::ios::trunc);
    std::ofstream(folder_ / "line.sh") << "exec 2>'" << (folder_ / "err").string() << "'\n"
                                       << "export XDG_CONFIG_HOME='" << (folder_ / "config").string() << "' HOME='"
                                       << (folder_ / "home").string() << "'\n"
                                       << line << "\nexit ${PIPESTATUS[0]}\n";
    ToolRun result;
    const int raw = std::system(("bash '" + (folder_ / "line.sh").string() + "'").c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = slurp(folder_ / "out");
    result.err = slurp(folder_ / "err");
    return result;
  }
  fs::path folder_;
};

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// Seconds from JD 0 of a date (proleptic Gregorian, as the machine formats
// and every date from 1582 on write it) and a time of day.
inline double secondsOf(const std::string& date, const std::string& clock) {
  return gregorianJulianDay(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))) *
             86400 +
         std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

// An ISO 8601 time with Z or an offset, as seconds of UT from JD 0, and its offset.
struct IsoTime {
  double ut = 0;
  int offset = 0;
};
inline IsoTime isoTime(const std::string& iso) {
  IsoTime time;
  const double shown = secondsOf(iso.substr(0, 10), iso.substr(11, 8));
  if (iso[19] != 'Z') {
    time.offset = (iso[19] == '-' ? -1 : 1) * (std::stoi(iso.substr(20, 2)) * 3600 + std::stoi(iso.substr(23, 2)) * 60);
  }
  time.ut = shown - time.offset;
  return time;
}

// The rows of a CSV table, split at their commas, the header left out.
inline std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> all = lines(csv);
  for (std::size_t i = 1; i < all.size(); ++i) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t comma; (comma = all[i].find(',', at)) != std::string::npos; at = comma + 1)
      fields.push_back(all[i].substr(at, comma - at));
    fields.push_back(all[i].substr(at));
    rows.push_back(fields);
  }
  return rows;
}

// iCalendar's content lines unfolded (a fold is CR LF and a blank).
inline std::string unfolded(std::string ics) {
  for (std::size_t at; (at = ics.find("\r\n ")) != std::string::npos;) ics.erase(at, 3);
  return ics;
}

}  // namespace galilean::test
