// How the program ends: cooperatively. terminate, the fatal file errors and
// the backends record the end and its status; from then on every wait and
// read returns at once, the step loop returns to main, and main closes the
// console and exits with exitStatus().
#include "console/ending.h"

#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/console_harness.h"
#include "console/console_backend.h"

namespace galilean {
namespace {

struct Ending {
  bool ending = false;
  int status = 0;
  bool closed = false;
  std::string failure;  // a failure to report when the program ends
};

Ending ending;

}  // namespace

void requestEnd(int status) {
  if (!ending.ending) {  // the first reason to end decides the status
    ending.ending = true;
    ending.status = status;
  }
}

void console::terminate() { requestEnd(0); }

void fatalFileError(std::string_view message, std::string_view fileName) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(message.size()), message.data(),
               static_cast<int>(fileName.size()), fileName.data());
  std::fflush(stderr);
  requestEnd(1);
}

bool programEnding() { return ending.ending; }

void noteEndFailure(std::string_view message, std::string_view reason) {
  if (ending.failure.empty()) ending.failure = std::string(message) + ": " + std::string(reason);
}

int exitStatus() { return ending.failure.empty() ? ending.status : 1; }

void closeConsole() {
  if (!ending.closed) {
    ending.closed = true;
    backend::close();
    if (!ending.failure.empty()) std::fprintf(stderr, "%s\n", ending.failure.c_str());
  }
}

void resetEnding() { ending = Ending{}; }

}  // namespace galilean
