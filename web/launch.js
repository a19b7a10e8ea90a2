// How the page starts a run of the program: the command line it hands the
// module, as galilean takes it. The theory the sky is computed with
// (--theory), the mirrored view (--mirror), and where the animation starts:
// the program's own dialogue, or at once (--live, now in real time; --at
// INSTANT, from an instant in real time; with --south for south up).
//
// The theory is the address's ?theory=modern or ?theory=design when it
// names one, else the setting kept in this browser, else the modern theory
// (the sky as the almanac and the events panel list it).

export const THEORIES = ['modern', 'design'];
export const THEORY_NAMES = { modern: 'the sky (modern theory)', design: 'the design' };
export const DEFAULT_THEORY = 'modern';

// The theory of the address's parameters, or of the setting, or the default.
export function chosenTheory(params, setting) {
  const asked = params.get('theory')?.toLowerCase();
  if (THEORIES.includes(asked)) return asked;
  return THEORIES.includes(setting) ? setting : DEFAULT_THEORY;
}

const two = (n) => String(n).padStart(2, '0');

// An instant as --at takes it: ISO 8601 in UTC to the second, 2027-01-03T21:27:00Z.
export function isoInstantText(date) {
  return `${String(date.getUTCFullYear()).padStart(4, '0')}-${two(date.getUTCMonth() + 1)}-${two(date.getUTCDate())}T` +
    `${two(date.getUTCHours())}:${two(date.getUTCMinutes())}:${two(date.getUTCSeconds())}Z`;
}

// The arguments of a run. start: {kind: 'dialogue'}, {kind: 'live'} or
// {kind: 'at', instant: Date}; theory: 'modern' or 'design'.
export function launchArguments({ theory, mirrored, southUp, start }) {
  const words = ['--theory', theory];
  if (mirrored) words.push('--mirror');
  if (start.kind === 'live') words.push('--live');
  if (start.kind === 'at') words.push('--at', isoInstantText(start.instant));
  if (start.kind !== 'dialogue' && southUp) words.push('--south');
  return words;
}
