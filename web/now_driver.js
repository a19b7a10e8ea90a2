// "Now, a minute a frame": the page answers the designed dialogue for the
// user, one answer each time the program waits for one: Escape out of the
// animation (again if the first only ended a pause) and out of the eyepiece
// menu, D at the menu, an empty line at the date and at the time prompt
// (the program's "now", from the computer's clock), the step of one
// minute, and the orientation last chosen. A line already begun is wiped
// with Backspace first. On the Julian Day path, which can only end the program, and after
// the end, the program is started again and the answers follow. Only when
// the program asked for the date, the time and the step in that order is
// the instant its "now": otherwise (a date typed by the user before) the
// animation that follows is left again with Escape for another try.
//
// The program itself is unchanged: it reads the same keys as from the
// keyboard. The instant it took is read from its "JD: " row.
import { julianDayShown } from './screen_state.js';

export const NOW_STEP_SECONDS = '60';
export const NOW = { date: '', time: '', step: NOW_STEP_SECONDS };  // the program's "now", a minute a frame
const ESCAPE = 27;
const BACKSPACE = 8;
const MAX_ANSWERS = 40;  // a dialogue that does not go as expected ends the attempt

// actions: pushKey(code), pushLine(codes), restart(), orientationKey() (the
// code of "Y" or "N"), done(julianDay), failed().
export function createNowDriver(actions) {
  let active = false;
  let answers = 0;
  let dateNow = false;  // the date line just answered was ours, empty
  let timeNow = false;  // and then the time line
  let stepNow = false;  // and then the step
  let julianDay = NaN;

  function forget() {
    dateNow = timeNow = stepNow = false;
    julianDay = NaN;
  }

  function line(state, text) {
    actions.pushLine([...Array(state.typed).fill(BACKSPACE), ...[...text].map((c) => c.charCodeAt(0))]);
  }

  // One answer for the state the program waits in; text: its screen text.
  function answer(state, text) {
    switch (state.kind) {
      case 'animation':
        if (stepNow) {
          active = false;
          actions.done(julianDay);
          return;
        }
        forget();
        actions.pushKey(ESCAPE);
        return;
      case 'eyepiece':
        actions.pushKey(ESCAPE);
        return;
      case 'menu':
        forget();
        actions.pushKey('D'.charCodeAt(0));
        return;
      case 'line':
        if (state.prompt === 'date') {
          line(state, NOW.date);
          dateNow = true;
        } else if (state.prompt === 'time') {
          line(state, NOW.time);
          timeNow = dateNow;
        } else if (state.prompt === 'step') {
          julianDay = julianDayShown(text);
          line(state, NOW.step);
          stepNow = timeNow;
        } else {
          forget();
          actions.restart();
        }
        return;
      case 'orientation':
        actions.pushKey(actions.orientationKey());
        return;
      case 'julian-result':
      case 'ended':
        forget();
        actions.restart();
        return;
      case 'starting':
        --answers;  // nothing to answer yet
        return;
      default:
        active = false;
        actions.failed();
    }
  }

  return {
    get active() { return active; },
    start() {
      active = true;
      answers = 0;
      forget();
    },
    cancel() { active = false; },
    // Each turn of the program: answers when nothing the driver sent is still queued.
    turn(state, text, queued) {
      if (!active || queued > 0) return;
      if (++answers > MAX_ANSWERS) {
        active = false;
        actions.failed();
        return;
      }
      answer(state, text);
    },
  };
}
