// The text screen as the runner writes it: the 30 rows, each the characters
// last written to its cells with trailing blanks removed, one line each.
#pragma once

#include <string>

namespace galilean::headless {

std::string textDump();

}  // namespace galilean::headless
