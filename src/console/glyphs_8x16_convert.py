#!/usr/bin/env python3
"""Writes glyphs_8x16.cpp from a PSF1 console font with a Unicode table.

Usage: zcat Lat15-VGA16.psf.gz | python3 glyphs_8x16_convert.py > glyphs_8x16.cpp

The font comes from Debian's console-setup-linux package
(/usr/share/consolefonts/Lat15-VGA16.psf.gz), built from u_vga16.bdf; its
licence is in glyphs_8x16_LICENSE.txt beside this script. Character codes
0-255 are taken as Latin-1: each code's glyph is the one the font's Unicode
table gives for that code point. Control codes (0-31, 127-159) are blank; a
code point the font lacks is drawn as a box.
"""
import sys

data = sys.stdin.buffer.read()
if data[0:2] != b"\x36\x04":
    sys.exit("not a PSF1 font")
mode, height = data[2], data[3]
if height != 16 or not (mode & 0x02):
    sys.exit("need an 8x16 font with a Unicode table")
count = 512 if mode & 0x01 else 256
glyphs = [data[4 + 16 * i: 4 + 16 * (i + 1)] for i in range(count)]

# Unicode table: per glyph, 16-bit code points up to 0xFFFF; 0xFFFE starts
# combining sequences, which are skipped.
position = 4 + 16 * count
by_code_point = {}
for index in range(count):
    in_sequence = False
    while True:
        value = data[position] | (data[position + 1] << 8)
        position += 2
        if value == 0xFFFF:
            break
        if value == 0xFFFE:
            in_sequence = True
        elif not in_sequence:
            by_code_point.setdefault(value, index)

blank = bytes(16)
box = bytes([0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42,
             0x42, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00, 0x00])
out = sys.stdout
out.write("""// Glyph rows of the 8x16 text cells: one byte per pixel row, the most
// significant bit at the left. Written by glyphs_8x16_convert.py from the
// console font Lat15-VGA16 of Debian's console-setup-linux package (made
// from u_vga16.bdf, Copyright (C) 2000, 2001 Dmitry Bolkhovityanov; see
// glyphs_8x16_LICENSE.txt). Codes are Latin-1; control codes are blank and
// characters the font lacks are a box.
#include "console/glyphs_8x16.h"

namespace galilean {

const std::uint8_t kGlyphs8x16[kGlyphCodes][kGlyphRows] = {
""")
for code in range(256):
    if code < 32 or 127 <= code < 160:
        rows = blank
    elif code in by_code_point:
        rows = glyphs[by_code_point[code]]
    else:
        rows = box
    text = ", ".join("0x%02X" % b for b in rows)
    shown = chr(code) if 32 <= code < 127 else ""
    comment = " // %d %s" % (code, shown) if shown and shown != "\\" else " // %d" % code
    out.write("    {%s},%s\n" % (text, comment.rstrip()))
out.write("""};

}  // namespace galilean
""")
