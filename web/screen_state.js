// What the program waits for, read from its screen: the text grid the
// surface keeps (the characters last written to each cell, 80 columns by 30
// rows), the cursor, and whether its last turn was a wait for a keystroke
// or a poll between frames. The page offers the keys that fit and types for
// the user from this; it changes nothing the program computes or draws.
//
// Waiting for a keystroke, the cursor stands after what the program asked:
//   the dialogue's menu line               the menu (the program's texts: setProgramTexts)
//   the orientation question               Y or N
//   a prompt and "? ", then what is typed  a line of numbers
//   below "DATE: ..." and "UT: ..."        the Julian Day's result, waiting for any key
// Polling between frames, the cursor is on row 2 (the instant's row is the
// last text of every frame) in the animation and its pause, and below the
// list in the eyepiece menu, whose entries read "<A> name" from row 10 on.

const COLUMNS = 80;
const ROWS = 30;

// The dialogue's texts, as the program writes them: the program hands them
// over when its screen opens (setProgramTexts), so the page copies none.
let MENU = null;
let ORIENTATION = null;
let EYEPIECE_MENU = null;
let PROMPTS = {};  // each prompt with the "? " that follows it on the row
const EYEPIECE_FIRST_ROW = 10;
const INSTANT_ROW = 2;

// texts: the program's own (src/browser/program_texts.cpp): menu,
// orientation, eyepieceMenu, promptEnd and prompts {date, time, step, julian}.
export function setProgramTexts(texts) {
  MENU = texts.menu;
  ORIENTATION = texts.orientation.trimEnd();  // the row as read, trailing blanks removed
  EYEPIECE_MENU = texts.eyepieceMenu;
  PROMPTS = Object.fromEntries(Object.entries(texts.prompts).map(([name, prompt]) => [name, prompt + texts.promptEnd]));
}
const LINE_ROWS = 4;  // a prompt and the longest typed line take at most this many rows

// The text grid of one run: rows as strings (trailing blanks removed,
// control characters as "?") and the cursor.
export function createScreenText({ heap, cells, cursorRow, cursorColumn }) {
  const ints = new Int32Array(heap.buffer);
  return {
    row(row) {
      const start = cells + (row - 1) * COLUMNS;
      let text = '';
      for (let i = 0; i < COLUMNS; ++i) {
        const code = heap[start + i];
        text += code === 0 ? ' ' : code < 32 || code > 126 ? '?' : String.fromCharCode(code);
      }
      return text.trimEnd();
    },
    cursorRow() { return ints[cursorRow >> 2]; },
    cursorColumn() { return ints[cursorColumn >> 2]; },
  };
}

// The eyepiece menu's entries, {letter, name}, in the order of their letters.
function eyepieceEntries(text) {
  const entries = [];
  for (let row = EYEPIECE_FIRST_ROW; row <= ROWS && entries.length < 20; ++row) {
    const letter = String.fromCharCode(65 + entries.length);
    const line = text.row(row);
    if (!line.startsWith(`<${letter}> `)) break;
    let name = line.slice(4);
    while (text.row(row).length === COLUMNS && row < ROWS) name += text.row(++row);  // a long name wraps
    entries.push({ letter, name: name.trim() });
  }
  return entries;
}

// The line being typed: which prompt, and how many characters follow it.
function typedLine(text, cursorRow, cursorColumn) {
  for (let row = cursorRow; row > 0 && row > cursorRow - LINE_ROWS; --row) {
    const line = text.row(row);
    for (const [prompt, promptText] of Object.entries(PROMPTS)) {
      if (line.startsWith(promptText.trimEnd()) && (row < cursorRow || cursorColumn > promptText.length)) {
        const typed = (cursorRow - row) * COLUMNS + cursorColumn - 1 - promptText.length;
        if (typed >= 0) return { prompt, typed };
      }
    }
  }
  return null;
}

// { kind, ... } with kind one of: 'starting', 'ended', 'menu', 'line' (with
// prompt and typed), 'orientation', 'julian-result', 'animation' (with
// paused), 'eyepiece' (with entries), 'other'; and a key that changes when
// the state does. paused: the program said its polls are the pause's
// (picture_marks.js), which in the animation waits for the key that resumes.
export function screenState(text, waiting, ended, paused = false) {
  if (ended) return { kind: 'ended', key: 'ended' };
  if (text === null) return { kind: 'starting', key: 'starting' };
  const cursorRow = text.cursorRow();
  const cursorColumn = text.cursorColumn();
  if (!waiting) {
    if (cursorRow === INSTANT_ROW) return { kind: 'animation', paused, key: paused ? 'animation paused' : 'animation' };
    const entries = eyepieceEntries(text);
    const menuShown = text.row(7) === EYEPIECE_MENU;
    return { kind: 'eyepiece', entries, complete: menuShown,
      key: 'eyepiece ' + menuShown + entries.map((entry) => entry.letter + entry.name).join('\n') };
  }
  const line = text.row(cursorRow);
  if (line === MENU) return { kind: 'menu', key: 'menu' };
  if (line === ORIENTATION) return { kind: 'orientation', key: 'orientation' };
  if (line === '' && cursorRow > 2 && text.row(cursorRow - 1).startsWith('UT: ') &&
      text.row(cursorRow - 2).startsWith('DATE: ')) {
    return { kind: 'julian-result', key: 'julian-result' };
  }
  const typed = typedLine(text, cursorRow, cursorColumn);
  if (typed !== null) return { kind: 'line', ...typed, key: 'line ' + typed.prompt };
  return { kind: 'other', key: 'other' };
}

// The Julian Day the calendar path took, from its "JD: " row (two rows
// above the increment prompt), or NaN.
export function julianDayShown(text) {
  for (let row = text.cursorRow(); row > 0; --row) {
    const line = text.row(row);
    if (line.startsWith('JD: ') && PROMPTS.julian !== undefined && !line.startsWith(PROMPTS.julian)) {
      return Number(line.slice(4));
    }
  }
  return NaN;
}
