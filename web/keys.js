// The browser's key events as PC keystrokes, the same as the window gives:
// the character of a text key (printable ASCII), 27 Escape, 13 Enter,
// 8 Backspace, and for function and cursor keys SCAN_BASE + the PC scan
// code (the program receives 0 and the scan code). The keypad with Num Lock
// off gives cursor keys, which the browser already reports by their names.
// Tab is no keystroke here: it moves the focus through the page, as
// everywhere (the program takes it nowhere but as "any other key").

export const SCAN_BASE = 256;

const SCAN_CODES = {
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68, F11: 133, F12: 134,
  Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79, ArrowDown: 80, PageDown: 81,
  Insert: 82, Delete: 83,
};

const CONTROL_KEYS = { Escape: 27, Enter: 13, Backspace: 8 };

// The keystroke code of a keydown event, or null when it is no keystroke
// (Tab, modifiers alone, dead keys, shortcuts with Ctrl or the command key).
export function keystrokeOf(event) {
  const key = event.key;
  if (Object.hasOwn(CONTROL_KEYS, key)) return CONTROL_KEYS[key];
  if (Object.hasOwn(SCAN_CODES, key)) return SCAN_BASE + SCAN_CODES[key];
  if (event.metaKey || (event.ctrlKey && !event.altKey)) return null;  // Ctrl+Alt is AltGr on some systems
  if (key.length === 1) {
    const code = key.charCodeAt(0);
    if (code >= 32 && code <= 126) return code;
  }
  return null;
}
