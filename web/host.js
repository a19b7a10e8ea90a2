// The page's side of the browser backend (src/browser/browser_backend.cpp)
// for one run of the program: the queue of keystrokes it takes them from,
// the turns it waits for (a poll waits for the next animation frame, a wait
// for a keystroke), the rows it puts on the screen, and where its text grid
// stands in its memory.
//
// The queue is bounded like a keyboard and keeps what was typed last: at
// most KEYBOARD_SLOTS key presses wait in the page (one more drops the
// oldest, so an Escape typed after a burst of keys is never lost), and while
// the program animates it holds at most one of them in its own buffer, so a
// key reaches the program within KEYBOARD_SLOTS frames. A typed line is
// queued only while the program reads one; a new line replaces one that has
// not begun, so at most two lines (one begun, one waiting) are queued.
//
// Test mode: the program runs as the headless runner drives it, so the
// browser tests can compare pictures exactly. Keystrokes are handed over one
// at a time, as the program asks, and none is dropped; pushIdle(n) lets n
// polls find nothing (n frames drawn); when nothing is queued, a poll waits
// instead of drawing a frame. The program then stands still at exactly the
// state galilean-headless writes a PNG in.

export const KEYBOARD_SLOTS = 16;  // the program's keyboard buffer, and the key presses the page holds
export const MAX_LINE = 255;       // characters the program takes in a typed line
const ENTER = 13;

// options: testMode, fixedNow (test mode's clock, M,D,YYYY,HH.MMSS), view
// (the screen, screen_view.js), onText(text) (the text grid is known),
// onMarks(where) (the table of the picture's marks is known: picture_marks.js),
// onTexts(texts) (the program's own texts: its prompts and its commands),
// onTurn(waiting) (the program is about to wait: true for a keystroke,
// false for a frame), onTaken(code) (the program took a keystroke),
// onEnded(status).
export function createHost(options) {
  const queue = [];   // entries {code, line}: line 0 for a key press, else the line's number; {idle: true} in test mode
  let wake = null;    // resolves the program's current wait
  let lines = 0;      // lines queued so far
  let begunLine = 0;  // the line whose first keystroke the program has taken
  let retired = false;

  const host = {
    testMode: !!options.testMode,
    fixedNow: options.fixedNow || '',
    received: 0,      // keystrokes and frame entries (one for pushIdle) queued so far
    blocked: false,   // the program waits for the page and nothing is queued
    waiting: true,    // the program's last turn was a wait for a keystroke (not a poll)
    firstWaitAt: 0,   // performance.now() of the first wait for a key
    frames: 0,        // polls answered
    hasEnded: false,
    log: [],          // test mode: every entry queued, a keystroke code or {frames: n}

    putRows(heap, address, firstRow, endRow, firstColumn, endColumn) {
      if (!retired) options.view.putRows(heap, address, firstRow, endRow, firstColumn, endColumn);
    },

    showText(heap, cells, cursorRow, cursorColumn) {
      options.onText({ heap, cells, cursorRow, cursorColumn });
    },

    showMarks(heap, address) {
      options.onMarks?.({ heap, address });
    },

    // The program's own texts (its dialogue's prompts, its commands), once the screen opens.
    programTexts(json) {
      options.onTexts?.(JSON.parse(json));
    },

    // The next keystroke for the program, or -1. buffered: keystrokes in its buffer.
    takeKey(waiting, buffered) {
      if (retired) return -1;
      if (host.testMode) {
        if (buffered > 0) return -1;
        while (queue.length > 0) {
          const entry = queue.shift();
          if (!entry.idle) return taken(entry);
          if (!waiting) return -1;  // a poll that finds nothing
        }
        return -1;
      }
      if (queue.length === 0 || (!waiting && buffered > 0)) return -1;
      return taken(queue.shift());
    },

    waitTurn(waiting) {
      host.waiting = waiting;
      if (waiting && host.firstWaitAt === 0) host.firstWaitAt = performance.now();
      if (!waiting) ++host.frames;
      options.onTurn(waiting);
      if (retired) return new Promise(() => {});  // a run that was replaced never resumes
      if (host.testMode || waiting) {
        if (queue.length > 0) return Promise.resolve();
        return new Promise((resolve) => {
          host.blocked = true;
          wake = resolve;
        });
      }
      return new Promise((resolve) => requestAnimationFrame(() => { if (!retired) resolve(); }));
    },

    // A key press; with too many waiting, the oldest press is dropped.
    pushKey(code) {
      if (retired || host.hasEnded) return;
      if (host.testMode) {
        host.log.push(code);
      } else {
        const presses = queue.filter((entry) => entry.line === 0);
        if (presses.length >= KEYBOARD_SLOTS) queue.splice(queue.indexOf(presses[0]), 1);
      }
      queue.push({ code, line: 0 });
      wakeProgram(1);
    },

    // A typed line: its keystroke codes, then Enter. The codes are at most
    // MAX_LINE characters, and Backspaces to wipe a line begun before them.
    pushLine(codes) {
      if (retired || host.hasEnded) return;
      const line = ++lines;
      if (!host.testMode) {
        for (let i = queue.length - 1; i >= 0; --i) {
          if (queue[i].line !== 0 && queue[i].line !== begunLine) queue.splice(i, 1);
        }
      }
      const keystrokes = [...codes.slice(0, 2 * MAX_LINE), ENTER];
      for (const code of keystrokes) {
        if (host.testMode) host.log.push(code);
        queue.push({ code, line });
      }
      wakeProgram(keystrokes.length);
    },

    pushIdle(count) {
      if (host.testMode) host.log.push({ frames: count });
      for (let i = 0; i < count; ++i) queue.push({ idle: true });
      wakeProgram(1);
    },

    queued() { return queue.length; },

    // Another run takes the screen: this one never resumes and draws nothing more.
    retire() {
      retired = true;
      queue.length = 0;
      wake = null;
    },

    ended(status) {
      host.hasEnded = true;
      options.onEnded(status);
    },
  };

  function taken(entry) {
    if (entry.line !== 0) begunLine = entry.line;
    options.onTaken(entry.code);
    return entry.code;
  }

  function wakeProgram(entries) {
    host.received += entries;
    if (wake !== null) {
      const resolve = wake;
      wake = null;
      host.blocked = false;
      resolve();
    }
  }

  return host;
}
