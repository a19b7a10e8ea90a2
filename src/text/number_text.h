// The printed forms of a number, pure and without the console: the free form
// (behind writeNumber, and the text the clock reading takes its digits from)
// and the fixed patterns "##.##", "####", "###.#" (behind writeFormatted).
// The rules of each form stand beside its code in number_text.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace galilean {

// The free form, without the trailing blank writeNumber adds.
std::string numberText(double value);

// What writeFormatted writes. room: the columns left on the row from where
// the text starts (writeFormatted gives the room left on the screen's row
// less the columns of the unit it writes after the number);
// a value too wide for its pattern is written in full behind "%" when that
// fits in room, otherwise behind "%" in exponent form.
std::string formattedText(std::string_view pattern, double value, std::size_t room);

}  // namespace galilean
