// Standard output for a table made whole beforehand: written at once, and a
// regular file left as it was when the writing fails part way.
#pragma once

#include <string_view>

namespace galilean::events {

// What writing gave: whether all of it was written, and otherwise errno.
struct [[nodiscard]] WriteOutcome {
  bool written = false;
  int error = 0;
};

// writeWhole: all of `text` to descriptor `fd`, in as few writes as the
// descriptor takes (one for a regular file, up to the pipe's buffer at a
// time for a pipe).
//
// Notes
// 1. When a write fails part way (a full disc, a file size limit) and `fd`
//    is a regular file, the file is cut back to the length it had before
//    (its offset, or its end when it was opened to append), so it holds
//    nothing of the table.
// 2. From a pipe, a terminal or a device the part already written cannot be
//    taken back: the reader has it. A reader that went away gives EPIPE
//    (galilean-events ignores SIGPIPE).
// 3. An interrupted write is tried again.
WriteOutcome writeWhole(int fd, std::string_view text);

}  // namespace galilean::events
