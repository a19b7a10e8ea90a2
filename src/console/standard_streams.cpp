/*
 * Fills the gaps among descriptors 0 to 2 in ascending order, and turns a failed write to standard
 * output into a failure noted for the program's end.
 */
#include "console/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "console/console.h"

namespace galilean {

void openClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open gives the lowest free number, which is this one.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
  std::signal(SIGPIPE, SIG_IGN);
}

void writeStandardOutput(std::string_view text) {
  // Cleared first, so a failure that sets no errno is reported as EIO, not with a stale reason.
  errno = 0;
  const bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  if (!ok) noteEndFailure("Cannot write to standard output", std::strerror(errno != 0 ? errno : EIO));
}

}  // namespace galilean
