// The printed forms of a number, pure and without the console: the free form
// (behind writeNumber, and the text the clock reading takes its digits from)
// and the fixed patterns "##.##", "####", "###.#" (behind writeFormatted).
// The rules of each form stand beside its code in number_text.cpp.
#pragma once

#include <string>
#include <string_view>

namespace galilean {

std::string numberText(double value);                              // free form, no trailing blank
std::string formattedText(std::string_view pattern, double value);  // what writeFormatted writes

}  // namespace galilean
