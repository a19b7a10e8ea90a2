// The browser's key events as PC keystrokes, the same as the window gives:
// the character of a text key (printable ASCII), 27 Escape, 13 Enter,
// 8 Backspace, 9 Tab, and for function and cursor keys 256 + the PC scan
// code (the program receives 0 and the scan code). The keypad with Num Lock
// off gives cursor keys, which the browser already reports by their names.
'use strict';

const GALILEAN_SCAN_CODES = {
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68, F11: 133, F12: 134,
  Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79, ArrowDown: 80, PageDown: 81,
  Insert: 82, Delete: 83,
};

const GALILEAN_CONTROL_KEYS = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };

// The keystroke code of a keydown event, or null when it is no keystroke
// (modifiers alone, dead keys, shortcuts with Ctrl or the command key).
function galileanKeystroke(event) {
  const key = event.key;
  if (key in GALILEAN_CONTROL_KEYS) return GALILEAN_CONTROL_KEYS[key];
  if (key in GALILEAN_SCAN_CODES) return 256 + GALILEAN_SCAN_CODES[key];
  if (event.metaKey || (event.ctrlKey && !event.altKey)) return null;  // Ctrl+Alt is AltGr on some systems
  if (key.length === 1) {
    const code = key.charCodeAt(0);
    if (code >= 32 && code <= 126) return code;
  }
  return null;
}
