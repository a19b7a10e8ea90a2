// The keys on the page, which follow what the program waits for: its
// menu's letters, a line field with a keypad of digits, comma, point and
// minus, the orientation's Y and N, the animation's keys with their words,
// the eyepiece menu's letters with the eyepieces' names, and the key that
// ends the Julian Day's result. Each group is shown only in its state, so no
// key reaches the program that does not fit what it asks: the field sends
// its line (and Enter) only while a line is read.
//
// A key pressed with the pointer gives the focus back to the program's
// screen (so the keyboard types into it again); pressed from the keyboard
// (Enter or Space on a focused key), the focus stays, and when the group
// goes, it moves to the first control of the one that comes.

const LINE_LABELS = {
  date: 'Start date: month,day,year (12,16,1992). Enter alone: today.',
  time: 'Universal Time: hours.minutes (21.30). Enter alone: now.',
  step: 'Seconds a frame: 60 is one minute; negative runs backwards.',
  julian: 'A Julian Day (2451545): its date is shown and the program ends.',
};

// elements: root (the section), line, lineLabel, form, eyepieces;
// actions: key(code, byPointer), line(text).
export function createControls(elements, actions) {
  const groups = [...elements.root.querySelectorAll('[data-for]')];
  let shownKind = '';
  let eyepieceKey = '';

  elements.root.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (button === null || button.type === 'submit') return;
    const field = elements.line;
    if (button.dataset.key !== undefined) {
      actions.key(Number(button.dataset.key), event.detail > 0);
      return;
    }
    if (button.dataset.char !== undefined && field.value.length < field.maxLength) field.value += button.dataset.char;
    else if (button.dataset.erase !== undefined) field.value = field.value.slice(0, -1);
    else if (button.dataset.clear !== undefined) field.value = '';
  });

  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    actions.line(elements.line.value);
    elements.line.value = '';
  });

  function showEyepieces(state) {
    const key = state.entries.map((entry) => entry.letter + entry.name).join('\n') + state.complete;
    if (key === eyepieceKey) return;
    eyepieceKey = key;
    // A menu whose names scrolled off the screen: every letter the program takes.
    const entries = state.complete || state.entries.length > 0 ? state.entries
      : [...'ABCDEFGHIJKLMNOPQRST'].map((letter) => ({ letter, name: '' }));
    elements.eyepieces.replaceChildren(...entries.map(({ letter, name }) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.key = String(letter.charCodeAt(0));
      button.textContent = name === '' ? letter : `${letter}  ${name}`;
      button.setAttribute('aria-label', name === '' ? `Eyepiece ${letter}` : `${letter}: ${name}`);
      return button;
    }));
  }

  // The animation's keys, from the program's table of its commands: each
  // command's label and key, and its words for a screen reader; the pause
  // (any other key) is Space.
  function setCommands(commands) {
    const group = elements.root.querySelector('[data-for="animation"]');
    group.replaceChildren(...commands.map((command) => {
      const button = document.createElement('button');
      button.type = 'button';
      const pause = command.key === 0;
      button.dataset.key = String(pause ? 32 : command.key);
      const key = document.createElement('kbd');
      key.textContent = pause ? '\u2423' : command.keyName;
      button.append(`${command.button} `, key);
      const spoken = command.keyName === 'Esc' ? 'Escape' : command.keyName;
      button.setAttribute('aria-label', pause ? command.name[0].toUpperCase() + command.name.slice(1)
        : `${spoken}: ${command.name}`);
      return button;
    }));
  }

  return {
    setCommands,

    // Shows the group of the program's state ({kind, prompt, entries}).
    show(state) {
      if (state.kind === 'eyepiece') showEyepieces(state);
      if (state.kind === 'line') elements.lineLabel.textContent = LINE_LABELS[state.prompt];
      if (state.kind === 'other') elements.lineLabel.textContent = 'A line for the program';
      if (state.kind === shownKind && state.kind !== 'eyepiece') return;
      const hadFocus = elements.root.contains(document.activeElement);
      shownKind = state.kind;
      let shown = null;
      // A wait the page does not know (none of the program's) gets the line field.
      const kind = state.kind === 'other' ? 'line' : state.kind;
      for (const group of groups) {
        group.hidden = group.dataset.for !== kind;
        if (!group.hidden) shown = group;
      }
      if (hadFocus && (document.activeElement === document.body || !elements.root.contains(document.activeElement) ||
                       document.activeElement.closest('[hidden]') !== null)) {
        shown?.querySelector('input, button')?.focus();
      }
    },
  };
}
