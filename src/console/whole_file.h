// Reading a whole file into memory: the configuration files (openText) and
// the scripts of galilean-headless.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace galilean {

// Appends up to `limit` bytes of the open stream to `contents`, in blocks, so
// a small file costs a small buffer. False when the stream reports an error,
// and contents is then emptied. The stream is left open.
[[nodiscard]] bool readWholeStream(std::FILE* stream, std::string& contents, std::size_t limit);

}  // namespace galilean
