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
//    is a regular file, the file is put back as it was: cut to the length it
//    had before, and, where the table was laid over what it held (standard
//    output opened read-write, 1<> file, starts at its beginning), those
//    bytes written back; the offset is where the writing began. So it holds
//    nothing of the table. The bytes to put back are read before writing;
//    a file not open for reading has none to lose but those past its
//    offset, and is cut back.
// 2. From a pipe, a terminal or a device the part already written cannot be
//    taken back: the reader has it. A reader that went away gives EPIPE
//    (galilean-events ignores SIGPIPE), a file size limit EFBIG
//    (galilean-events ignores SIGXFSZ, which would end it half way).
// 3. An interrupted write is tried again.
WriteOutcome writeWhole(int fd, std::string_view text);

}  // namespace galilean::events
