// The canvas the program's picture is shown on. The backend converts the
// rows that changed through the VGA palette into an RGBA picture in the
// module's memory and names them; they go onto the canvas from there. In
// night mode each colour is shown as its brightness in red (night_colours.js)
// on the way: the program's colour numbers and its RGBA picture stay as
// they are, only what the canvas shows changes.
import { nightWord } from './night_colours.js';

export const SCREEN_WIDTH = 640;
export const SCREEN_HEIGHT = 480;

export function createScreenView(canvas) {
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  const nightImage = new ImageData(SCREEN_WIDTH, SCREEN_HEIGHT);
  const nightWords = new Uint32Array(nightImage.data.buffer);
  let memory = null;   // the module's memory buffer the day picture lies in
  let address = -1;
  let dayImage = null;  // the program's RGBA picture, in its memory (which never moves)
  let dayWords = null;
  let night = false;

  function attach(heap, at) {
    if (heap.buffer === memory && at === address) return;
    memory = heap.buffer;
    address = at;
    dayImage = new ImageData(new Uint8ClampedArray(memory, at, SCREEN_WIDTH * SCREEN_HEIGHT * 4), SCREEN_WIDTH);
    dayWords = new Uint32Array(memory, at, SCREEN_WIDTH * SCREEN_HEIGHT);
  }

  // Rows firstRow up to endRow (not included), columns firstColumn up to
  // endColumn, onto the canvas: the smaller the part, the less the browser
  // copies and composes again.
  function present(firstRow, endRow, firstColumn = 0, endColumn = SCREEN_WIDTH) {
    let image = dayImage;
    if (night) {
      let last = -1;
      let red = 0;
      for (let i = firstRow * SCREEN_WIDTH; i < endRow * SCREEN_WIDTH; ++i) {
        const word = dayWords[i];
        if (word !== last) {  // most neighbours share a colour
          last = word;
          red = nightWord(word);
        }
        nightWords[i] = red;
      }
      image = nightImage;
    }
    context.putImageData(image, 0, 0, firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow);
  }

  return {
    putRows(heap, at, firstRow, endRow, firstColumn, endColumn) {
      attach(heap, at);
      present(firstRow, endRow, firstColumn, endColumn);
    },
    // Night mode on or off: the whole picture is shown again in its colours.
    setNight(on) {
      night = on;
      if (dayImage !== null) present(0, SCREEN_HEIGHT);
    },
    // A new run draws from its own memory.
    detach() {
      memory = null;
      address = -1;
      dayImage = null;
      dayWords = null;
    },
  };
}
