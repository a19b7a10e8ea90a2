// Writing the runner's output files whole or not at all, into whatever the
// name stands for:
//   - a regular file (or no file yet) is written to a temporary file in the
//     same folder and renamed over the name, so a reader never sees a partial
//     file; an existing file keeps its permission bits and, where we may set
//     it, its owner and group (a file with several hard links keeps its
//     contents under the other names: the rename gives this name a new file);
//   - a symbolic link is followed, to the end of a chain of links, and the
//     same rules apply to its target; the link stays a link;
//   - a device, a named pipe or a socket is written into directly, never
//     replaced (so /dev/null and /dev/stdout work, and /dev/full gives its
//     write error). A pipe nobody reads gives an error at once ("No such
//     device or address") rather than a wait;
//   - a folder is refused.
#pragma once

#include <span>
#include <string>

namespace galilean::headless {

// Writes the bytes to `path`; a relative path starts at the open folder
// `folder` (AT_FDCWD: the current folder). "-" writes to standard output. On
// failure gives false and a message naming `shownName` and the reason.
[[nodiscard]] bool writeWholeFileAt(int folder, const std::string& path, const std::string& shownName,
                      std::span<const unsigned char> bytes, std::string& message);

// The same, from the current folder, with the path as the name shown.
[[nodiscard]] bool writeWholeFile(const std::string& path, std::span<const unsigned char> bytes, std::string& message);
[[nodiscard]] bool writeWholeFile(const std::string& path, const std::string& text, std::string& message);

}  // namespace galilean::headless
