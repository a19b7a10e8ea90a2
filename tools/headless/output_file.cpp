#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace galilean::headless {
namespace {

// As many links as the kernel follows in one path before it gives ELOOP.
constexpr int kMaxLinksFollowed = 40;
// Tries at a fresh temporary name before giving up.
constexpr int kTemporaryNameTries = 100;

std::string failure(const std::string& name, int error) { return "cannot write " + name + ": " + std::strerror(error); }

bool writeAll(int fd, const unsigned char* data, std::size_t size, int& error) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows a chain of symbolic links in the last part of `path`; the folders
// above it the kernel resolves itself. Gives the path of what the chain ends
// at (which may not exist yet), relative to the same folder when relative.
// `descriptor` tells that the chain passes through /proc (as /dev/stdout
// does, to /proc/self/fd/1): such a link stands for an open descriptor, and
// what it names must be written through, not replaced.
bool followLinks(int folder, std::string& path, bool& descriptor, int& error) {
  descriptor = false;
  for (int hop = 0; hop <= kMaxLinksFollowed; ++hop) {
    struct stat link {};
    if (::fstatat(folder, path.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return true;  // a new file
      error = errno;
      return false;
    }
    if (!S_ISLNK(link.st_mode)) return true;
    char target[4096];
    const ssize_t size = ::readlinkat(folder, path.c_str(), target, sizeof target - 1);
    if (size < 0) {
      error = errno;
      return false;
    }
    const std::string next(target, static_cast<std::size_t>(size));
    path = next.front() == '/' ? next : folderOf(path) + next;
    if (path.starts_with("/proc/")) {
      descriptor = true;
      return true;
    }
  }
  error = ELOOP;
  return false;
}

// A device, pipe or socket: opened for writing as it is, never created or
// truncated (`extraFlags` O_TRUNC for a regular file reached through an open
// descriptor). A pipe is opened without waiting for a reader.
bool writeInto(int folder, const std::string& path, std::span<const unsigned char> bytes, int& error,
               int extraFlags = 0) {
  const int fd = ::openat(folder, path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | extraFlags);
  if (fd < 0) {
    error = errno;
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // then write as usual, waiting if need be
  bool ok = writeAll(fd, bytes.data(), bytes.size(), error);
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  return ok;
}

// A temporary file beside `path`, made exclusively; its short name keeps
// within the length limit of a name whatever the target's name.
int makeTemporary(int folder, const std::string& path, std::string& temporary, int& error) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const unsigned long stamp = static_cast<unsigned long>(std::time(nullptr)) ^
                                (static_cast<unsigned long>(::getpid()) << 16) ^ (++counter * 2654435761u);
    char name[32];
    std::snprintf(name, sizeof name, ".galilean-%08lx", stamp & 0xFFFFFFFFul);
    temporary = folderOf(path) + name;
    const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = errno;
  return -1;
}

// A regular file, or none yet: written beside it and renamed over it.
bool replaceWhole(int folder, const std::string& path, const struct stat* existing,
                  std::span<const unsigned char> bytes, int& error) {
  std::string temporary;
  const int fd = makeTemporary(folder, path, temporary, error);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size(), error);
  mode_t mode = 0;
  if (existing != nullptr) {
    // The owner first (only root may give a file away; a group we belong to
    // we may set), then the mode, since changing the owner clears set-id bits.
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) != 0) {
      // Neither is allowed: the new file keeps our own owner and group.
    }
    mode = existing->st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;  // a new file gets the usual permissions (it was made private)
  }
  if (ok && ::fchmod(fd, mode) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && ::renameat(folder, temporary.c_str(), folder, path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) ::unlinkat(folder, temporary.c_str(), 0);
  return ok;
}

}  // namespace

bool writeWholeFileAt(int folder, const std::string& path, const std::string& shownName,
                      std::span<const unsigned char> bytes, std::string& message) {
  if (path == "-") {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      message = failure("standard output", errno);
      return false;
    }
    return true;
  }
  int error = 0;
  bool ok = false;
  struct stat existing {};
  if (::fstatat(folder, path.c_str(), &existing, 0) == 0 && !S_ISREG(existing.st_mode)) {
    // What the name leads to, links followed by the kernel (so also the
    // links of /proc that name a pipe or a terminal): a folder is refused,
    // anything else but a regular file is written into.
    if (S_ISDIR(existing.st_mode)) {
      error = EISDIR;
    } else {
      ok = writeInto(folder, path, bytes, error);
    }
  } else {
    // A regular file or none yet: find the name the links end at, and
    // replace what stands there.
    std::string target = path;
    bool descriptor = false;
    if (followLinks(folder, target, descriptor, error)) {
      if (descriptor) {
        ok = writeInto(folder, path, bytes, error, O_TRUNC);
      } else if (::fstatat(folder, target.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        ok = S_ISREG(existing.st_mode) ? replaceWhole(folder, target, &existing, bytes, error)
                                       : writeInto(folder, target, bytes, error);
      } else if (errno == ENOENT) {
        ok = replaceWhole(folder, target, nullptr, bytes, error);
      } else {
        error = errno;
      }
    }
  }
  if (!ok) message = failure(shownName, error);
  return ok;
}

bool writeWholeFile(const std::string& path, std::span<const unsigned char> bytes, std::string& message) {
  return writeWholeFileAt(AT_FDCWD, path, path, bytes, message);
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string& message) {
  return writeWholeFile(
      path, std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()),
      message);
}

}  // namespace galilean::headless
