// One line under the page's header that says what the program waits for
// and how to answer (read out by screen readers when it changes).

const LINES = {
  starting: 'Starting the program.',
  menu: 'The program asks: D for a start date, J to convert a Julian Day, Q to quit. Or press Now.',
  'line date': 'Type the start date as month,day,year (12,16,1992), then Enter; Enter alone is today.',
  'line time': 'Type the Universal Time as hours.minutes (21.30), then Enter; Enter alone is now.',
  'line step': 'Type the seconds a frame (60 is one minute), then Enter.',
  'line julian': 'Type a Julian Day (2451545), then Enter.',
  orientation: 'South pole up? Y for south up, as in most telescopes; any other key for north up.',
  animation: 'Animating: a key without a command pauses, the next resumes.',
  eyepiece: 'Choose an eyepiece by its letter, or Esc to skip.',
  'julian-result': 'The Julian Day as a date and time: any key ends the program.',
  ended: 'The program has ended.',
  other: '',
};

export const PAUSED = 'Paused: the next key resumes';

export function hintFor(state) {
  if (state.kind === 'animation' && state.paused) return PAUSED;
  return LINES[state.kind === 'line' ? `line ${state.prompt}` : state.kind] ?? '';
}
