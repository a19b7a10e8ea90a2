// Shared pieces of the program-control tests: a temporary working folder with
// the three configuration files, and a headless session driver that hands
// over keystrokes one per request and records what the program looked like
// at each poll of the keyboard.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"
#include "control/program.h"
#include "control/program_steps.h"
#include "control/start_up_values.h"
#include "sky/state_dump_fields.h"
#include "state/program_state.h"

namespace galilean::test {

// A fresh folder under the system's temporary folder; the process works in
// it while the object lives, and it is removed afterwards.
class WorkingFolder {
 public:
  WorkingFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "galilean-control-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  void write(const std::string& name, std::string_view contents) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << contents;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The three files as an observer might write them: five eyepieces, an 8-inch
// f/10 objective, a GRS longitude.
inline void writeUsualFiles(const WorkingFolder& folder) {
  folder.write("EYEPIECE.TXT",
               "5\n32 mm Plossl, 52, 32\n25 mm Plossl, 52, 25\n15 mm Wide, 68, 15\n"
               "10 mm Wide, 66, 10\n6 mm Ultra, 82, 6\n");
  folder.write("OBJFL.TXT", "80\n");
  folder.write("GRS.TXT", "88\n");
}

// What the program looked like when it asked for a key.
struct PollRecord {
  bool waiting = false;  // waitKey or a typed line (the start dialogue), not pollKey
  double centuries = 0;
  double lastRedrawCenturies = 0;
  double frameCount = 0;
  double stepCenturies = 0;
  double scale = 0;
  double trailsOn = 0;
  std::int16_t gridOn = 0;
  std::array<std::array<std::int16_t, 4>, 4> phenomenonFlags{};
  const void* frameAddress = nullptr;  // the driver's stack frame: tells the call depth
};

// Keystrokes handed over one per request of the program; an empty entry lets
// one poll find nothing. When the list is used up the session ends as if the
// window were closed. `observe` runs at every request before the key is
// handed over, with the index of the entry about to be used.
struct Session {
  Program* program = nullptr;
  std::vector<std::string> keys;
  std::size_t next = 0;
  std::vector<PollRecord> polls;
  std::function<void(Session&, bool waiting)> observe;

  // --- building the key list ---------------------------------------------------
  Session& press(std::string_view characters) {
    for (char c : characters) keys.emplace_back(1, c);
    return *this;
  }
  Session& key(std::string keystroke) {
    keys.push_back(std::move(keystroke));
    return *this;
  }
  Session& type(std::string_view line) {
    press(line);
    keys.emplace_back(1, keys::kEnter);
    return *this;
  }
  Session& frames(int count) {
    for (int i = 0; i < count; ++i) keys.emplace_back();
    return *this;
  }
  // The start dialogue's calendar path: date, clock, increment, orientation.
  Session& startDate(std::string_view date, std::string_view clock, std::string_view seconds,
                     char orientation = 'n') {
    press("D");
    type(date);
    type(clock);
    type(seconds);
    keys.emplace_back(1, orientation);
    return *this;
  }

  // The animation's polls, in order (the dialogue's waits left out).
  std::vector<PollRecord> framePolls() const {
    std::vector<PollRecord> result;
    for (const PollRecord& record : polls)
      if (!record.waiting) result.push_back(record);
    return result;
  }
};

inline void driveSession(void* context, bool waiting) {
  Session& session = *static_cast<Session*>(context);
  const ProgramState& state = session.program->state;
  PollRecord record;
  record.waiting = waiting;
  record.centuries = state.centuries;
  record.lastRedrawCenturies = state.lastRedrawCenturies;
  record.frameCount = state.frameCount;
  record.stepCenturies = state.stepCenturies;
  record.scale = state.scale;
  record.trailsOn = state.trailsOn;
  record.gridOn = state.gridOn;
  record.phenomenonFlags = phenomenonFlags(session.program->sky);
  record.frameAddress = __builtin_frame_address(0);
  session.polls.push_back(record);
  if (session.observe) session.observe(session, waiting);
  if (session.next >= session.keys.size()) {
    requestEnd(0);
    return;
  }
  const std::string& keystroke = session.keys[session.next++];
  if (!keystroke.empty()) pushKey(keystroke);
}

// A record as start-up leaves it, with the configuration set directly: three
// eyepieces (the first 50 degrees and 25 mm), the 80-inch default objective
// and a GRS longitude of 77 degrees.
inline void prepareState(Program& program) {
  resetConsole();
  program = Program{};
  ProgramState& state = program.state;
  setStartUpValues(state);
  state.eyepieceCount = 3;
  state.eyepieceTable[0] = {"Test 25 mm", 50, 25};
  state.eyepieceTable[1] = {"Test 32 mm", 52, 32};
  state.eyepieceTable[2] = {"Test 15 mm", 68, 15};
  state.objectiveFocalLength = constants::kDefaultObjectiveFocalLength;
  state.grsLongitude = constants::kDefaultGrsLongitude;
}

// Runs the program from the start dialogue (or the start the program chose)
// until the session's keys are used up (or the program ends by itself).
inline void runSession(Program& program, Session& session) {
  session.program = &program;
  headless::setDriver(driveSession, &session);
  runProgram(program, program.start.direct ? Step::DirectStart : Step::StartDialogue);
  headless::setDriver(nullptr, nullptr);
}

inline std::int16_t pixelAt(int x, int y) { return surface().pixels[y * kScreenWidth + x]; }

}  // namespace galilean::test
