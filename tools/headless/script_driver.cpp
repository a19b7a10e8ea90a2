#include "script_driver.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "calendar/utc_clock.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "headless/headless.h"
#include "output_file.h"
#include "png_image.h"
#include "state_json.h"
#include "text_dump.h"

namespace galilean::headless {
namespace {

void driver(void* context, bool waiting) { onKeyRequest(*static_cast<ScriptRun*>(context), waiting); }

// Relative names start at the starting folder as it was opened, so they stay
// there even when the program has entered --dir or the folder was renamed
// or removed (then the write fails).
bool writeBytes(const ScriptRun& run, const std::string& name, std::span<const unsigned char> bytes,
                std::string& message) {
  // The joined path is what messages show; with an open folder the write itself goes through the
  // descriptor and the relative name.
  const std::string shown = outputPath(run, name);
  if (run.outputFolderFd < 0) return writeWholeFile(shown, bytes, message);
  return writeWholeFileAt(run.outputFolderFd, name, shown, bytes, message);
}

std::span<const unsigned char> bytesOf(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

bool writeOutput(const ScriptRun& run, const ScriptLine& line) {
  const std::string name(linePath(*run.script, line));
  std::string message;
  bool ok = false;
  switch (line.command) {
    case Command::Png: {
      std::vector<unsigned char> png;
      ok = encodeScreenPng(std::span<const std::uint8_t>(surface().pixels), png, message) &&
           writeBytes(run, name, png, message);
      break;
    }
    case Command::Text:
      ok = writeBytes(run, name, bytesOf(textDump()), message);
      break;
    case Command::State:
      ok = writeBytes(run, name, bytesOf(stateJson(*run.record, *run.source, *run.sky)), message);
      break;
    case Command::Keys:
    case Command::Frames:
      ok = true;
      break;
  }
  if (!ok) {
    std::fprintf(stderr, "galilean-headless: script line %d: %s: \"%s\"\n", line.lineNumber,
                 printable(message, message.size()).c_str(), printable(lineSource(*run.script, line)).c_str());
  }
  return ok;
}

}  // namespace

std::string outputPath(const ScriptRun& run, const std::string& path) {
  // front() needs a non-empty path, which the parser ensures by refusing output lines without a
  // file name.
  if (path == "-" || path.front() == '/' || run.outputFolder.empty()) return path;
  std::string joined = run.outputFolder;
  if (joined.back() != '/') joined += '/';
  return joined + path;
}

void startScript(ScriptRun& run) {
  run.currentLine = 0;
  run.nextKey = 0;
  run.idlePolls = 0;
  setDriver(driver, &run);
}

void onKeyRequest(ScriptRun& run, bool waiting) {
  // A frame of a 60 Hz display passes at every poll, for a clock fixed by --now.
  if (!waiting) advanceFixedClock(kSecondsPerPoll);
  if (programEnding() || waitingKeys() > 0) return;
  if (run.idlePolls > 0) {
    if (!waiting) {
      --run.idlePolls;
      return;
    }
    run.idlePolls = 0;
  }
  const auto& lines = run.script->lines;
  while (run.currentLine < lines.size()) {
    const ScriptLine& line = lines[run.currentLine];
    if (line.command == Command::Keys) {
      const std::string_view keys = lineKeys(*run.script, line);
      if (run.nextKey < keys.size()) {
        const std::size_t length = keystrokeLength(keys, run.nextKey);
        pushKey(keys.substr(run.nextKey, length));
        run.nextKey += length;
        return;
      }
      ++run.currentLine;
      run.nextKey = 0;
      continue;
    }
    ++run.currentLine;
    if (line.command == Command::Frames) {
      if (line.frames > 0 && !waiting) {
        run.idlePolls = line.frames - 1;  // this poll is the first that finds nothing
        return;
      }
      continue;
    }
    if (!writeOutput(run, line)) {
      requestEnd(2);
      return;
    }
  }
  requestEnd(0);
}

const ScriptLine* firstLineNotRun(const ScriptRun& run) {
  const auto& lines = run.script->lines;
  std::size_t index = run.currentLine;
  // onKeyRequest leaves a finished key line current until another request comes, so that line must
  // be passed over here.
  if (index < lines.size() && lines[index].command == Command::Keys &&
      run.nextKey >= lines[index].dataSize)
    ++index;  // every keystroke of this line was handed over
  return index < lines.size() ? &lines[index] : nullptr;
}

}  // namespace galilean::headless
