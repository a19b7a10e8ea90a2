// The 8x16 glyphs of the text cells.
#pragma once

#include <cstdint>

namespace galilean {

// One glyph for every character code a char can hold, 0 to 255 (taken as
// unsigned char, so every char indexes safely), of 16 pixel rows.
inline constexpr int kGlyphCodes = 256;
inline constexpr int kGlyphRows = 16;

// kGlyphs8x16[code][row]: the pixel rows of the glyph for a character code,
// one byte per row, the most significant bit the leftmost pixel.
extern const std::uint8_t kGlyphs8x16[kGlyphCodes][kGlyphRows];

}  // namespace galilean
