#include "table_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace galilean::events {

namespace {

// A regular file as it stood before anything was written: its length, where
// the writing starts (its end when it is open to append), and the bytes the
// writing would lay over, if any. For anything else, nothing.
struct Before {
  bool regular = false;
  off_t length = 0;
  off_t start = 0;
  std::string covered;
};

Before before(int fd, std::size_t size) {
  Before b;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return b;
  const int flags = ::fcntl(fd, F_GETFL);
  const bool appends = flags >= 0 && (flags & O_APPEND) != 0;
  b.length = status.st_size;
  b.start = appends ? status.st_size : ::lseek(fd, 0, SEEK_CUR);
  if (b.start < 0) return b;
  b.regular = true;
  // Opened read-write in the middle (1<> file), the table lands on what the
  // file holds: that is kept, to be put back. A file not open for reading
  // cannot be read back, and is cut to its length only.
  if (b.start < b.length && flags >= 0 && (flags & O_ACCMODE) == O_RDWR) {
    b.covered.resize(std::min<std::size_t>(size, std::size_t(b.length - b.start)));
    std::size_t got = 0;
    while (got < b.covered.size()) {
      const ssize_t n = ::pread(fd, b.covered.data() + got, b.covered.size() - got, b.start + off_t(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += std::size_t(n);
    }
    b.covered.resize(got);
  }
  return b;
}

// Puts the file back: the bytes laid over, its length, and the offset.
void restore(int fd, const Before& b) {
  std::size_t put = 0;
  while (put < b.covered.size()) {
    const ssize_t n = ::pwrite(fd, b.covered.data() + put, b.covered.size() - put, b.start + off_t(put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    put += std::size_t(n);
  }
  if (::ftruncate(fd, b.length) == 0) ::lseek(fd, b.start, SEEK_SET);
}

}  // namespace

WriteOutcome writeWhole(int fd, std::string_view text) {
  const Before was = before(fd, text.size());
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    const int error = wrote < 0 ? errno : EIO;  // a write of nothing would never end
    if (done > 0 && was.regular) restore(fd, was);
    return WriteOutcome{false, error};
  }
  return WriteOutcome{true, 0};
}

}  // namespace galilean::events
