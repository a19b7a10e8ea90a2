#include "configuration/user_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "text/message_text.h"
#include "console/text_files.h"

namespace galilean {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "galilean";
constexpr std::string_view kSamplesBesideBin = "../share/galilean/sample";
// Paths in messages: long enough for any real one, short enough for a line.
constexpr std::size_t kPathInMessage = 256;

std::string shown(std::string_view path) { return printable(path, kPathInMessage); }

// The variable's value, or empty when it is unset.
std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

bool isAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

bool isFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether any name `path` exists, a link that points nowhere included.
bool nameExists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// Makes `folder` and the folders above it that are missing, each 0700.
bool makeFolders(const std::string& folder, std::string& problem) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    if (!prefix.empty() && prefix.back() != '/' && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      problem = "cannot make the folder " + shown(prefix) + ": " + std::strerror(errno);
      return false;
    }
    if (slash == std::string::npos) break;
  }
  if (!isFolder(folder)) {
    problem = "cannot use " + shown(folder) + " as your folder: it is not a folder";
    return false;
  }
  return true;
}

// Writes `contents` to a new file `target` that no other name may take
// meanwhile: into a file of its own in the same folder, then linked to its
// name, which fails where the name has come to exist. False with errno when
// it could not be written; true with `copied` false when the name was taken.
bool writeNewFile(const std::string& target, const std::string& contents, bool& copied) {
  copied = false;
  const std::string part = target + "." + std::to_string(::getpid()) + ".part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  bool ok = written == contents.size();
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::link(part.c_str(), target.c_str()) == 0) {
    copied = true;
  } else if (ok && errno != EEXIST) {
    ok = false;
    error = errno;
  }
  ::unlink(part.c_str());
  errno = error;
  return ok;
}

}  // namespace

bool userFolderPath(std::string& folder, std::string& problem) {
  const std::string_view configHome = environment("XDG_CONFIG_HOME");
  if (isAbsolute(configHome)) {
    folder = std::string(configHome) + "/" + std::string(kFolderName);
    return true;
  }
  const std::string_view home = environment("HOME");
  if (!isAbsolute(home)) {
    problem = home.empty() ? "cannot find your folder: neither XDG_CONFIG_HOME nor HOME is set"
                           : "cannot find your folder: HOME (" + shown(home) + ") is not an absolute path";
    return false;
  }
  folder = std::string(home) + "/.config/" + std::string(kFolderName);
  return true;
}

std::string sampleFolderBeside(std::string_view program) {
  const fs::path samples = (fs::path(program).parent_path() / kSamplesBesideBin).lexically_normal();
  return isFolder(samples.string()) ? samples.string() : std::string();
}

std::string installedSampleFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return sampleFolderBeside(program.string());
}

bool prepareUserFolder(const std::string& samples, UserFolder& folder, std::string& problem) {
  folder = UserFolder{};
  std::string path;
  if (!userFolderPath(path, problem)) return false;
  const bool made = !nameExists(path);
  if (!makeFolders(path, problem)) return false;

  std::vector<std::string_view> copied;
  std::vector<std::string_view> lacking;
  for (const std::string_view name : kConfigurationFiles) {
    const std::string target = path + "/" + std::string(name);
    if (nameExists(target)) continue;
    std::string contents;
    const char* reason = "";
    bool missing = false;
    if (samples.empty() || !readWholeFile(samples + "/" + std::string(name), contents, reason, missing)) {
      lacking.push_back(name);
      continue;
    }
    bool written = false;
    if (!writeNewFile(target, contents, written)) {
      problem = "cannot copy the sample file " + std::string(name) + " into " + shown(path) + ": " + std::strerror(errno);
      return false;
    }
    if (written) copied.push_back(name);
  }

  folder.path = path;
  const std::string files = copied.size() == 1 ? "the sample file " : "the sample files ";
  if (made && !copied.empty()) {
    folder.note = "made your folder " + shown(path) + " with " + files + listed(copied) + " from " + shown(samples);
  } else if (!copied.empty()) {
    folder.note = "copied " + files + listed(copied) + " from " + shown(samples) + " into your folder " + shown(path);
  } else if (made) {
    folder.note = "made your folder " + shown(path);
  }
  if (!lacking.empty()) {
    folder.note += (folder.note.empty() ? "your folder " + shown(path) + " lacks " : "; it lacks ") + listed(lacking) +
                   (samples.empty() ? ", and no sample files are installed beside the program"
                                    : ", which the sample folder " + shown(samples) + " does not hold");
  }
  return true;
}

std::string missingFileNote(std::string_view fileName) {
  // As openText finds a file: through links, so one that points nowhere is missing too.
  struct stat status {};
  if (::stat(std::string(fileName).c_str(), &status) == 0 || errno != ENOENT) return {};
  const std::string samples = installedSampleFolder();
  if (samples.empty()) return {};
  std::string folder;
  std::string problem;
  const std::string own = userFolderPath(folder, problem) ? shown(folder) : "$XDG_CONFIG_HOME/galilean";
  return "The sample files are in " + shown(samples) + ": --user reads your own copy of them in " + own +
         ", made from them the first time, and --dir DIR reads another folder.";
}

void noteMissingFile(std::string_view fileName) {
  const std::string note = missingFileNote(fileName);
  if (note.empty()) return;
  std::fprintf(stderr, "%s\n", note.c_str());
  std::fflush(stderr);
}

}  // namespace galilean
