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
import { SCREEN_WIDTH, SCREEN_HEIGHT } from './screen_view.js';

export const OUTLINE = 3;  // CSS pixels kept free around the canvas for its focus outline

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

// Sizes and places the canvas in the stage.
export function fitScreen(stage, canvas) {
  const ratio = window.devicePixelRatio || 1;
  const box = stage.getBoundingClientRect();
  const room = (length) => Math.max(0, Math.floor((length - 2 * OUTLINE) * ratio));
  const size = screenSize(room(box.width), room(box.height));
  // The corner on a whole device pixel of the viewport, centred in the stage.
  const left = Math.round(box.left * ratio + (box.width * ratio - size.width) / 2) / ratio - box.left;
  const atTop = getComputedStyle(stage).getPropertyValue('--screen-align').trim() === 'top';
  const free = atTop ? 2 * OUTLINE * ratio : box.height * ratio - size.height;
  const top = Math.round(box.top * ratio + free / 2) / ratio - box.top;
  const scaleX = size.width / ratio / SCREEN_WIDTH;
  const scaleY = size.height / ratio / SCREEN_HEIGHT;
  canvas.style.transform = `translate(${left}px, ${top}px) scale(${scaleX}, ${scaleY})`;
  canvas.dataset.scale = size.whole > 0 ? String(size.whole) : (size.width / SCREEN_WIDTH).toFixed(3);
  return size;
}
