// Runs a parsed script against the program through the headless backend's
// driver hook, which gets control each time the program polls or waits for a
// key.
//
// At each request for a key:
// - a poll moves a fixed clock on by a sixtieth of a second;
// - while the program has not yet taken the last keystroke handed over,
//   nothing happens;
// - `frames N` makes the next N polls find nothing, so the program draws N
//   more frames. A wait for a key during the count draws no frames at all, so
//   the rest of the count is dropped and the script goes on at that wait;
// - `png`, `text` and `state` lines are written at once, one after another;
// - the keystrokes of `key` and `type` lines are handed over one per request,
//   so the keyboard buffer never holds more than one of them;
// - when the script is done, the request ends the program with status 0. An
//   output file that cannot be written ends it with a message naming the line
//   and status 2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sky/frame_sky.h"
#include "sky/sky_source.h"
#include "state/program_state.h"
#include "script.h"

namespace galilean::headless {

// The time a poll of the keyboard stands for: a frame of a 60 Hz display. A
// clock fixed by --now moves on by it at every poll.
inline constexpr double kSecondsPerPoll = 1.0 / 60;

struct ScriptRun {
  const Script* script = nullptr;
  // What `state` lines write: the record, the theory with its work, the sky.
  const ProgramState* record = nullptr;
  const SkySource* source = nullptr;
  const FrameSky* sky = nullptr;
  std::string outputFolder;             // the folder relative outputs go to, as messages name it
  int outputFolderFd = -1;              // that folder as opened at start; -1: use outputFolder
  std::size_t currentLine = 0;          // the line being worked on
  std::size_t nextKey = 0;              // the byte of its next keystroke, on a key line
  std::int64_t idlePolls = 0;           // polls that still find nothing
};

// Installs the driver for `run`, from the script's first line.
void startScript(ScriptRun& run);

// What the driver does at one request for a key (waiting: waitKey or
// readNumbers, else pollKey).
void onKeyRequest(ScriptRun& run, bool waiting);

// The first script line the program never got to, or nullptr when it got
// through all of them (for the note when the program ends by itself).
const ScriptLine* firstLineNotRun(const ScriptRun& run);

// A relative output path joined to the output folder; "-" stays as it is.
std::string outputPath(const ScriptRun& run, const std::string& path);

}  // namespace galilean::headless
