// The text screen as the runner writes it: the 30 rows, each the characters
// last written to its cells with trailing blanks removed, one line each.
//
// What a cell holds is written to a terminal or a file as it is only when it
// is printable: ASCII from the blank to "~", and whole UTF-8 sequences (an
// eyepiece name written in UTF-8 reads as it was written). Control bytes
// (escape sequences could retitle or clear the terminal), the C1 controls and
// bytes that are no part of a UTF-8 sequence are written as "?", one a byte.
#pragma once

#include <string>
#include <string_view>

namespace galilean::headless {

std::string textDump();

// One row's bytes with the stand-in for what is not printable.
std::string visibleText(std::string_view row);

}  // namespace galilean::headless
