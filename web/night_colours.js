// Night mode's colours: every colour shown as its brightness in red, so the
// picture keeps its contrasts in the only light that spares the eye's dark
// adaptation.
//
// The brightness is the colour's relative luminance (IEC 61966-2-1, sRGB):
//   Y = 0.2126 R + 0.7152 G + 0.0722 B
// on the linear values of its channels, and the red shown has the same
// linear value, Y, in its red channel:
//   red = 255 x encode(Y), rounded;   green = blue = 0.
// Notes:
// 1. linear(c) = c / 12.92 for c <= 0.04045, else ((c + 0.055) / 1.055)^2.4,
//    with c the channel / 255; encode is its inverse.
// 2. A grey keeps its level (VGA 0x555555 gives red 0x55, 0xAAAAAA 0xAA,
//    white 0xFF), black stays black; a blue, whose luminance is low, turns
//    dark (0x0000AA gives red 0x30).

function linear(channel) {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

function encode(y) {
  return y <= 0.0031308 ? 12.92 * y : 1.055 * y ** (1 / 2.4) - 0.055;
}

// The red level (0-255) of a colour's brightness.
export function nightRed(r, g, b) {
  const y = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  return Math.round(255 * encode(Math.min(1, y)));
}

const words = new Map();  // RGBA word to its night word; the picture has 16 colours

// A canvas pixel as a little-endian word (bytes R, G, B, A) to its night pixel.
export function nightWord(word) {
  let night = words.get(word);
  if (night === undefined) {
    const red = nightRed(word & 0xFF, (word >>> 8) & 0xFF, (word >>> 16) & 0xFF);
    night = ((word & 0xFF000000) | red) >>> 0;
    words.set(word, night);
  }
  return night;
}
