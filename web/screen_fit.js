// The size of the screen on the page: the largest the stage allows (the
// stage is what the page's controls leave of the viewport).
//
// In device pixels, with s the largest scale that fits (stage width / 640
// and height / 480, the smaller):
// 1. s >= 2: the largest whole multiple k = floor(s), so every pixel of the
//    screen is the same k x k square of device pixels.
// 2. s < 2: the largest size, a whole number of device pixels wide (W) and
//    high (H), 4:3 within a device pixel. The canvas is drawn with
//    nearest-neighbour sampling (image-rendering: pixelated) and placed on
//    whole device pixels, so device column d shows pixel column
//    floor((d + 0.5) x 640 / W): every pixel column is floor(W / 640) or
//    floor(W / 640) + 1 device pixels wide, and the wider ones are spread
//    evenly (the same for rows, with H / 480). Below one device pixel a
//    pixel (a window smaller than 640x480 device pixels) some rows and
//    columns are not shown.
// The canvas keeps its 640x480 CSS box and is scaled and moved by a
// transform, which keeps the exact size and place: the layout's own lengths
// are sixty-fourths of a CSS pixel, and 1280 device pixels at 3 device
// pixels a CSS pixel are none (the picture came out 1278 wide). Its offset
// in the stage is rounded so that its corner falls on a device pixel. It is
// centred in the stage, or put at its top when the style sheet says so
// (--screen-align: top, where the keys come under the picture).
//
// Enlarged (the page's zoom, around Jupiter): level n shows every pixel as
// a square of floor(s) + n device pixels, s the scale that fits, so each
// pixel is the same whole number of device pixels and nothing is blurred;
// Jupiter's centre pixel stays at the middle of the stage, and what falls
// outside the stage is not shown.
import { SCREEN_WIDTH, SCREEN_HEIGHT } from './screen_view.js';

export const OUTLINE = 3;  // CSS pixels kept free around the canvas for its focus outline
export const MOST_DEVICE_PIXELS = 12;  // the largest enlargement: 12 device pixels a pixel
const JUPITER_X = 416.5;  // the middle of Jupiter's centre pixel (416, 240)
const JUPITER_Y = 240.5;

// The device-pixel size for a stage of width x height device pixels.
export function screenSize(width, height) {
  const largest = Math.min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT);
  if (largest >= 2) {
    const whole = Math.floor(largest);
    return { width: SCREEN_WIDTH * whole, height: SCREEN_HEIGHT * whole, whole };
  }
  const fitWidth = Math.max(1, Math.floor(Math.min(width, (height * SCREEN_WIDTH) / SCREEN_HEIGHT)));
  const fitHeight = Math.max(1, Math.min(Math.floor(height), Math.round((fitWidth * SCREEN_HEIGHT) / SCREEN_WIDTH)));
  return { width: fitWidth, height: fitHeight, whole: 0 };
}

// The levels of enlargement a fit of `size` has room for (0: none).
export function enlargementLevels(size) {
  return Math.max(0, MOST_DEVICE_PIXELS - Math.floor(size.width / SCREEN_WIDTH));
}

// Sizes and places the canvas in the stage, enlarged by `enlargement`
// levels (clamped to those there are). Gives the placement in CSS pixels
// of the stage: the canvas's corner (left, top), its CSS pixels a pixel
// (scaleX, scaleY; fitScale without the enlargement), the stage's size, the
// level used and the levels there are.
export function fitScreen(stage, canvas, enlargement = 0) {
  const ratio = window.devicePixelRatio || 1;
  const box = stage.getBoundingClientRect();
  const room = (length) => Math.max(0, Math.floor((length - 2 * OUTLINE) * ratio));
  let size = screenSize(room(box.width), room(box.height));
  const fitScale = size.height / ratio / SCREEN_HEIGHT;
  const levels = enlargementLevels(size);
  const level = Math.max(0, Math.min(levels, Math.round(enlargement)));
  let left;
  let top;
  if (level > 0) {
    const whole = Math.floor(size.width / SCREEN_WIDTH) + level;
    size = { width: SCREEN_WIDTH * whole, height: SCREEN_HEIGHT * whole, whole };
    left = Math.round(box.left * ratio + (box.width * ratio) / 2 - JUPITER_X * whole) / ratio - box.left;
    top = Math.round(box.top * ratio + (box.height * ratio) / 2 - JUPITER_Y * whole) / ratio - box.top;
  } else {
    // The corner on a whole device pixel of the viewport, centred in the stage.
    left = Math.round(box.left * ratio + (box.width * ratio - size.width) / 2) / ratio - box.left;
    const atTop = getComputedStyle(stage).getPropertyValue('--screen-align').trim() === 'top';
    const free = atTop ? 2 * OUTLINE * ratio : box.height * ratio - size.height;
    top = Math.round(box.top * ratio + free / 2) / ratio - box.top;
  }
  const scaleX = size.width / ratio / SCREEN_WIDTH;
  const scaleY = size.height / ratio / SCREEN_HEIGHT;
  canvas.style.transform = `translate(${left}px, ${top}px) scale(${scaleX}, ${scaleY})`;
  canvas.dataset.scale = size.whole > 0 ? String(size.whole) : (size.width / SCREEN_WIDTH).toFixed(3);
  return { left, top, scaleX, scaleY, fitScale, width: box.width, height: box.height, level, levels };
}
