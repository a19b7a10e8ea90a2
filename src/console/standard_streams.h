// The program's standard streams, made safe before anything else runs.
#pragma once

#include <string_view>

namespace galilean {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null (0 for
// reading, 1 and 2 for writing), so that no file, window connection or pipe
// the program opens later takes one of their numbers and receives what is
// meant for standard output or standard error. Also ignores SIGPIPE, so a
// reader that went away gives a write error instead of killing the program.
// Call it first thing in main.
void openClosedStandardStreams();

// Writes text to standard output and flushes it. A failure is reported when
// the program ends (closeConsole): a message on standard error and status 1.
void writeStandardOutput(std::string_view text);

}  // namespace galilean
