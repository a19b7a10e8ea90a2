#include "output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace galilean::headless {
namespace {

std::string failure(const std::string& path, int error) {
  return "cannot write " + path + ": " + std::strerror(error);
}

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

}  // namespace

bool writeWholeFile(const std::string& path, std::span<const unsigned char> bytes, std::string& message) {
  if (path == "-") {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      message = failure("standard output", errno);
      return false;
    }
    return true;
  }
  // The temporary file lies in the target's folder so that the rename stays
  // within one file system and is atomic; its short name keeps within the
  // length limit of a name whatever the target's name.
  const std::size_t slash = path.rfind('/');
  std::string temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".galilean-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    message = failure(path, errno);
    return false;
  }
  int error = 0;
  bool ok = writeAll(fd, bytes.data(), bytes.size(), error);
  // New files get the usual permissions (mkstemp makes them private).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (ok && ::fchmod(fd, 0666 & ~mask) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    message = failure(path, error);
  }
  return ok;
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string& message) {
  return writeWholeFile(
      path, std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()),
      message);
}

}  // namespace galilean::headless
