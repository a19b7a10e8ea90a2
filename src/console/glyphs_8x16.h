// The 8x16 glyphs of the text cells.
#pragma once

#include <cstdint>

namespace galilean {

// kGlyphs8x16[code][row]: the 16 pixel rows of the glyph for a character
// code (taken as unsigned char, so every char indexes safely), one byte per
// row, the most significant bit the leftmost pixel.
extern const std::uint8_t kGlyphs8x16[256][16];

}  // namespace galilean
