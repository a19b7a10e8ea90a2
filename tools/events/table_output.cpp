#include "table_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace galilean::events {

namespace {

// Where a regular file stood before anything was written: the length to cut
// it back to; -1 for anything else.
off_t lengthBefore(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_APPEND) != 0) return status.st_size;
  return ::lseek(fd, 0, SEEK_CUR);
}

}  // namespace

WriteOutcome writeWhole(int fd, std::string_view text) {
  const off_t before = lengthBefore(fd);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    const int error = wrote < 0 ? errno : EIO;  // a write of nothing would never end
    if (done > 0 && before >= 0 && ::ftruncate(fd, before) == 0) ::lseek(fd, before, SEEK_SET);
    return WriteOutcome{false, error};
  }
  return WriteOutcome{true, 0};
}

}  // namespace galilean::events
