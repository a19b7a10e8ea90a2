// The page's side of the browser backend (src/console/browser_backend.cpp):
// the canvas the program's rows are put on, the queue of keystrokes it takes
// them from, and the turns it waits for: a poll waits for the next animation
// frame, a wait for a keystroke.
//
// Test mode (the page's address ends in ?test): the program runs as the
// headless runner drives it, so the browser tests can compare pictures
// exactly. Keystrokes are handed over one at a time, as the program asks;
// galileanTest.frames(n) lets n polls find nothing (n frames drawn); when
// nothing is queued, a poll waits instead of drawing a frame. The program
// then stands still at exactly the state galilean-headless writes a PNG in.
// ?test&now=M,D,YYYY,HH.MMSS fixes the clock, as galilean-headless --now does.
'use strict';

const GALILEAN_KEYBOARD_SLOTS = 16;  // the program's keyboard buffer
const GALILEAN_MAX_QUEUED_KEYS = 64;  // key presses held beyond that are dropped

function createGalileanHost(canvas, options) {
  const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  const queue = [];   // entries {code, held}, or {idle: true} in test mode
  let wake = null;    // resolves the program's current wait
  const host = {
    testMode: !!options.testMode,
    fixedNow: options.fixedNow || '',  // test mode: the clock behind the dialogue's "now"
    received: 0,      // entries queued so far
    blocked: false,   // the program waits for the page and nothing is queued
    firstWaitAt: 0,   // performance.now() of the first wait for a key
    frames: 0,        // polls answered
    hasEnded: false,
    log: [],          // test mode: every entry queued, a keystroke code or {frames: n}

    putRows(heap, address, firstRow, lastRow) {
      const bytes = new Uint8ClampedArray(heap.buffer, address + firstRow * 640 * 4, (lastRow - firstRow) * 640 * 4);
      context.putImageData(new ImageData(bytes, 640, lastRow - firstRow), 0, firstRow);
    },

    // The next keystroke for the program, or -1. buffered: keystrokes in its buffer.
    takeKey(waiting, buffered) {
      if (host.testMode) {
        if (buffered > 0) return -1;
        while (queue.length > 0) {
          const entry = queue.shift();
          if (!entry.idle) return entry.code;
          if (!waiting) return -1;  // a poll that finds nothing
        }
        return -1;
      }
      if (queue.length === 0) return -1;
      const entry = queue.shift();
      if (buffered + 1 >= GALILEAN_KEYBOARD_SLOTS) {
        // The buffer is full now: key presses still waiting are dropped, as on a PC.
        for (let i = queue.length - 1; i >= 0; --i) if (!queue[i].held) queue.splice(i, 1);
      }
      return entry.code;
    },

    waitTurn(waiting) {
      if (waiting && host.firstWaitAt === 0) host.firstWaitAt = performance.now();
      if (!waiting) ++host.frames;
      if (host.testMode || waiting) {
        if (queue.length > 0) return Promise.resolve();
        return new Promise((resolve) => {
          host.blocked = true;
          wake = resolve;
        });
      }
      return new Promise((resolve) => requestAnimationFrame(() => resolve()));
    },

    // A keystroke from a key press (dropped when too many wait) or, held,
    // from a typed line (kept until the program takes it).
    push(code, held) {
      if (!held && queue.length >= GALILEAN_MAX_QUEUED_KEYS) return;
      if (host.testMode) host.log.push(code);
      queue.push({ code, held: !!held });
      host.wakeProgram();
    },

    pushIdle(count) {
      if (host.testMode) host.log.push({ frames: count });
      for (let i = 0; i < count; ++i) queue.push({ idle: true });
      host.wakeProgram();
    },

    wakeProgram() {
      ++host.received;
      if (wake !== null) {
        const resolve = wake;
        wake = null;
        host.blocked = false;
        resolve();
      }
    },

    queued() { return queue.length; },

    ended(status) {
      host.hasEnded = true;
      options.onEnded(status);
    },
  };
  return host;
}
