// The marks of the picture the program last drew, read from the table the
// browser backend keeps in the module's memory (src/browser/browser_backend.cpp)
// and fills at each of its turns: each moon's dot pixel and whether it is
// shown (a moon hidden behind Jupiter, eclipsed or outside the field is
// not), whether the picture is south up and mirrored, the instant drawn, and
// what the program's polls are for. Read, never written.

export const PURPOSE = { steppedFrames: 0, clockFrames: 1, pause: 2 };
const MOONS = 4;
const SOUTH_UP = 12;
const MIRRORED = 13;
const CENTURIES = 14;
const PURPOSE_AT = 15;
const SIZE = 16;

// where: {heap, address} as the backend names the table.
export function createMarksTable({ heap, address }) {
  const table = new Float64Array(heap.buffer, address, SIZE);
  return {
    // {moons: [{x, y, shown}] Io to Callisto, southUp, mirrored, centuries, purpose}
    read() {
      const moons = [];
      for (let m = 0; m < MOONS; ++m) {
        moons.push({ x: table[3 * m], y: table[3 * m + 1], shown: table[3 * m + 2] === 1 });
      }
      return { moons, southUp: table[SOUTH_UP] === 1, mirrored: table[MIRRORED] === 1,
        centuries: table[CENTURIES], purpose: table[PURPOSE_AT] };
    },
    paused() { return table[PURPOSE_AT] === PURPOSE.pause; },
  };
}
