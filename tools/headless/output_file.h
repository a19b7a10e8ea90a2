// Writing the runner's output files whole or not at all.
#pragma once

#include <span>
#include <string>

namespace galilean::headless {

// Writes the bytes to a temporary file in the target's folder and renames it
// over `path`, so a reader never sees a partial file and a failed write leaves
// nothing behind. "-" writes to standard output. On failure gives false and a
// message naming the file and the reason.
bool writeWholeFile(const std::string& path, std::span<const unsigned char> bytes, std::string& message);
bool writeWholeFile(const std::string& path, const std::string& text, std::string& message);

}  // namespace galilean::headless
