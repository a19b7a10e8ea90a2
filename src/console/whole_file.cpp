/*
 * Drains a stream through a fixed stack buffer into a string.
 */
#include "console/whole_file.h"

#include <algorithm>

namespace galilean {

bool readWholeStream(std::FILE* stream, std::string& contents, std::size_t limit) {
  char block[4096];
  std::size_t taken = 0;
  while (taken < limit) {
    // With a limit of 5000 this asks for 4096, then 904.
    const std::size_t want = std::min(sizeof block, limit - taken);
    const std::size_t got = std::fread(block, 1, want, stream);
    contents.append(block, got);
    taken += got;
    // A short count means end of file or an error; ferror below tells which.
    if (got < want) break;
  }
  if (std::ferror(stream) != 0) {
    contents.clear();
    return false;
  }
  return true;
}

}  // namespace galilean
