// The page around the program: runs of the program (the WebAssembly module,
// started again in the page for a restart), the screen sized to the
// viewport, the keyboard while the screen has the focus, the keys on the
// page that follow what the program waits for, "Now", the events panel and
// the events it shows, the mirrored view, night mode, reading the rows
// aloud, the configuration files, the help, full screen and the service
// worker for offline use. Nothing is put on the window object but,
// in test builds, window.galileanTest (test_hooks.js).
//
// The address's query: ?test (test builds) runs the program as the headless
// runner does (host.js), with ?now=M,D,YYYY,HH.MMSS as its clock; ?hooks
// only installs the test hooks; with either, the page acts as on a later
// visit (no help opening, the dialogue first) unless ?visit=first.
// ?start=now or ?start=dialogue chooses how the program starts, over the
// setting "Open on now".
import createGalilean from './galilean.js';
import { programCode } from './program_code.js';
import { createHost } from './host.js';
import { keystrokeOf } from './keys.js';
import { createScreenView } from './screen_view.js';
import { createScreenText, screenState } from './screen_state.js';
import { fitScreen } from './screen_fit.js';
import { createControls } from './controls.js';
import { hintFor } from './hints.js';
import { createNowDriver, NOW } from './now_driver.js';
import { instantOfJulianDay, instantOfClockText, universalText, localText, localTimeOfInstantRow,
  dialogueLines } from './instant_text.js';
import { createEventsPanel } from './events_panel.js';
import { readSetting, writeSetting } from './storage.js';
import { startingFiles, createFilesDialog } from './configuration.js';
import { confirmAction } from './confirm.js';
import { keepOffline } from './offline.js';

const firstFiles = startingFiles();  // fetched while the page sets itself up
const params = new URLSearchParams(location.search);
// Test mode waits for the hooks (the program's pace depends on them); ?hooks
// alone installs them beside a program that starts at once, as it would.
const hooks = params.has('test') || params.has('hooks') ? import('./test_hooks.js').catch(() => null) : null;
const testMode = params.has('test') && (await hooks) !== null;
const asVisitor = hooks === null || params.get('visit') === 'first';

const element = (id) => document.getElementById(id);
const ui = {
  root: document.documentElement, canvas: element('screen'), stage: element('stage'), status: element('status'),
  hint: element('hint'), nowText: element('now-text'), ended: element('ended'), messages: element('messages'),
  spoken: element('spoken'), night: element('night'), help: element('help'), confirm: element('confirm'),
  openOnNow: element('setting-open-on-now'), keysSetting: element('setting-keys'), mirror: element('mirror'),
  mirrorText: element('mirror-text'),
};
const Y_KEY = 89;
const N_KEY = 78;
const SPACE = 32;
const EVENT_LEAD_MS = 5 * 60000;  // an event is shown from five minutes before
const EVENT_STEP_SECONDS = '10';  // at ten seconds a frame: the five minutes in half a second

const view = createScreenView(ui.canvas);
let run = null;        // the program's current run: {host, text, state, answered}
let runs = 0;
let runFiles = null;   // the files the current run started with
let filesOfRun = null; // the same, as a promise from the run's start
let mirrored = false;  // the current run shows the mirrored view (--mirror)
let shownEvent = null; // the event "Now" answers the dialogue for, or null for now
let offlineKept = false;

const setStatus = (text) => { ui.status.textContent = text; };
const showMessage = (text) => { ui.messages.textContent += text + '\n'; };

// --- runs of the program ------------------------------------------------------
function startRun(files) {
  if (ui.ended.contains(document.activeElement)) ui.canvas.focus({ preventScroll: true });
  run?.host.retire();
  view.detach();
  ui.messages.textContent = '';
  ui.ended.hidden = true;
  setStatus('starting');
  const current = { host: null, text: null, state: screenState(null, true, false), answered: false };
  run = current;
  ++runs;
  runFiles = null;
  filesOfRun = Promise.resolve(files);
  current.host = createHost({
    testMode,
    fixedNow: testMode ? params.get('now') ?? '' : '',
    view,
    onText(where) { current.text = createScreenText(where); },
    onTurn(waiting) { if (run === current) programTurn(current, waiting); },
    onTaken(code) { if (run === current) keyTaken(current, code); },
    onEnded(status) { if (run === current) programEnded(current, status); },
  });
  const module = {
    galilean: current.host,
    arguments: mirrored ? ['--mirror'] : [],
    print: showMessage,     // the Julian Day path's rows
    printErr: showMessage,  // "File not found: ...", "Input past end of file: ..."
    preRun: [() => {
      module.addRunDependency('galilean-configuration');
      Promise.resolve(files).then((resolved) => {
        if (run !== current) return;
        runFiles = resolved;
        for (const [name, text] of resolved) if (text !== null) module.FS.writeFile(name, text);
        module.removeRunDependency('galilean-configuration');
      });
    }],
    instantiateWasm(imports, receive) {
      programCode.then((code) => WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
        .catch((error) => showMessage('The program could not be loaded: ' + error));
      return {};  // the exports come later, to receive
    },
    onRuntimeInitialized() { if (run === current) setStatus('running'); },
    onAbort(what) {  // a fault inside the program: say so rather than freeze
      showMessage('The program stopped: ' + what);
      current.host.ended(1);
    },
  };
  createGalilean(module).catch((error) => showMessage('The program could not be loaded: ' + error));
}

const restart = () => startRun(runFiles ?? startingFiles());

function programTurn(current, waiting) {
  const state = screenState(current.text, waiting, false);
  current.answered = false;
  if (state.key !== current.state.key) {
    current.state = state;
    stateChanged(state);
  }
  now.turn(state, current.text, current.host.queued());
  if (!offlineKept) {  // once the first row is on the screen
    offlineKept = true;
    keepOffline(() => setStatus('updated: the new version starts when the page is next opened'));
  }
}

// The first key taken after the orientation question answers it: "Now" answers it the same way next time.
function keyTaken(current, code) {
  if (current.state.kind === 'orientation' && !current.answered) {
    current.answered = true;
    writeSetting('southUp', code === Y_KEY || code === Y_KEY + 32);
  }
}

function programEnded(current, status) {
  setStatus(status === 0 ? 'ended' : 'ended with an error');
  ui.ended.hidden = false;
  current.state = screenState(current.text, true, true);
  stateChanged(current.state);
  if (now.active) now.turn(current.state, current.text, 0);
  else element('start-again').focus();
}

function stateChanged(state) {
  ui.hint.textContent = hintFor(state);
  controls.show(state);
  if (state.kind === 'menu' && !now.active) ui.nowText.hidden = true;
}

// --- keys for the program -----------------------------------------------------------
function userKey(code) {
  now.cancel();
  run.host.pushKey(code);
}

// A typed line goes to the program only while it reads one (or waits in a way the page does not
// know, where the line field is offered): its printable characters, then Enter.
function userLine(text) {
  if (run.state.kind !== 'line' && run.state.kind !== 'other') return;
  now.cancel();
  const codes = [...text].map((c) => c.charCodeAt(0)).filter((code) => code >= 32 && code <= 126);
  run.host.pushLine(codes);
}

const controls = createControls({
  root: element('controls'), line: element('line'), lineLabel: element('line-label'), form: element('line-form'),
  eyepieces: element('eyepieces'),
}, {
  key(code, byPointer) {
    userKey(code);
    if (byPointer) ui.canvas.focus({ preventScroll: true });
  },
  line: userLine,
});

ui.canvas.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && event.altKey) {
    event.preventDefault();
    toggleFullScreen();
    return;
  }
  const code = keystrokeOf(event);
  if (code === null) return;
  event.preventDefault();
  userKey(code);
});

// A tap on the picture is a key in the animation: it pauses, and the next resumes.
ui.canvas.addEventListener('click', (event) => {
  if ((event.pointerType === 'touch' || event.pointerType === 'pen') && run.state.kind === 'animation') {
    userKey(SPACE);
  }
});

// --- "Now" --------------------------------------------------------------------------
const now = createNowDriver({
  pushKey: (code) => run.host.pushKey(code),
  pushLine: (codes) => run.host.pushLine(codes),
  restart,
  orientationKey: () => (readSetting('southUp', false) ? Y_KEY : N_KEY),
  done(julianDay, lines) {
    const instant = instantOfJulianDay(julianDay);
    const known = !Number.isNaN(instant.getTime());
    if (lines === NOW) {
      ui.nowText.textContent = known ? `Now: ${universalText(instant)} (${localText(instant)}), one minute a frame.`
        : 'Now, one minute a frame.';
    } else {
      ui.nowText.textContent = `${shownEvent.phrase}, at ${localText(shownEvent.instant)}: from ` +
        `${known ? `${universalText(instant)} (${localText(instant)})` : 'five minutes before'}, ten seconds a frame.`;
    }
    ui.nowText.hidden = false;
  },
  failed() { ui.hint.textContent = 'Now could not reach the animation: answer the program with its keys.'; },
});

// The animation at now, or with an event of the panel from a few minutes before it.
function showNow(event = null) {
  ui.nowText.hidden = true;
  shownEvent = event;
  now.start(event === null ? NOW : dialogueLines(new Date(event.instant.getTime() - EVENT_LEAD_MS), EVENT_STEP_SECONDS));
  // A program that waits for the page gives no turn until it gets something.
  if (run.host.hasEnded || run.host.blocked) now.turn(run.state, run.text, run.host.queued());
}

// --- the rows read aloud ---------------------------------------------------------------
function spokenRows() {
  const text = run.text;
  if (text === null) return 'The program is starting.';
  if (run.state.kind !== 'animation' && run.state.kind !== 'eyepiece') {
    return 'The program shows: ' + text.row(text.cursorRow()).trim();
  }
  const clean = (row) => text.row(row).replace(/\(\s?\)/g, '').replace(/\s+/g, ' ').trim();
  const local = localTimeOfInstantRow(text.row(2));
  return `${clean(2)}${local === '' ? '' : ` (${local})`}. ${clean(3)}. ${clean(4)}.`;
}

element('read-rows').addEventListener('click', () => {
  ui.spoken.textContent = '';
  const words = spokenRows();
  requestAnimationFrame(() => { ui.spoken.textContent = words; });  // the same words are read again
});

// --- the screen's size, night mode, keys on the page, full screen ----------------------
const fit = () => fitScreen(ui.stage, ui.canvas);
new ResizeObserver(fit).observe(ui.stage);
window.addEventListener('resize', fit);

function setNight(on) {
  ui.root.classList.toggle('night', on);
  view.setNight(on);
  ui.night.setAttribute('aria-pressed', String(on));
}
ui.night.addEventListener('click', () => {
  const on = !ui.root.classList.contains('night');
  setNight(on);
  writeSetting('night', on);
});

const coarse = matchMedia('(pointer: coarse)');
function showKeys() {
  ui.root.classList.toggle('keys-shown', coarse.matches || ui.keysSetting.checked);
  fit();
}
coarse.addEventListener('change', showKeys);
ui.keysSetting.addEventListener('change', () => {
  writeSetting('keys', ui.keysSetting.checked);
  showKeys();
});
ui.openOnNow.addEventListener('change', () => writeSetting('openOnNow', ui.openOnNow.checked));

// The mirrored view is the program's --mirror: a change starts it again, and
// what "Now" or an event had shown is shown again.
function setMirrored(on) {
  mirrored = on;
  ui.mirror.checked = on;
  ui.mirrorText.hidden = !on;
}
ui.mirror.addEventListener('change', () => {
  setMirrored(ui.mirror.checked);
  writeSetting('mirror', mirrored);
  const again = now.active || ui.nowText.hidden === false;
  restart();
  if (again) showNow(shownEvent);
});

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else document.documentElement.requestFullscreen?.().catch(() => {});
}

// --- buttons and dialogs ------------------------------------------------------------------
const files = createFilesDialog(element('files'), ui.confirm, startRun);
const events = createEventsPanel(element('events'), {
  async grsText() { return (await filesOfRun).find(([name]) => name === 'GRS.TXT')?.[1] ?? null; },
  now: () => (testMode && params.get('now') ? instantOfClockText(params.get('now')) : new Date()),
  showEvent(event) {
    element('events').close();
    showNow(event);
  },
});
element('now').addEventListener('click', () => showNow());
element('events-open').addEventListener('click', () => events.open());
element('help-open').addEventListener('click', () => ui.help.showModal());
element('files-open').addEventListener('click', () => files.open());
element('fullscreen').addEventListener('click', toggleFullScreen);
element('start-again').addEventListener('click', restart);
element('restart').addEventListener('click', async () => {
  if (await confirmAction(ui.confirm, 'Restart the program? What it shows now is lost.', 'Restart')) restart();
});
// A page button pressed with the pointer hands the keyboard back to the program; from the keyboard, the focus stays.
for (const button of document.querySelectorAll('#tools button:not([aria-haspopup])')) {
  button.addEventListener('click', (event) => { if (event.detail > 0) ui.canvas.focus({ preventScroll: true }); });
}
// The last dialog closed hands the keyboard back to the program at once. The browser gives the focus to
// the button that opened the dialog, and the dialog's close event comes a task later: a key typed at that
// moment (with an event's button, say) went to that button. Changes of the open attribute are observed
// before any further input.
const dialogsChanged = new MutationObserver(() => {
  if (document.querySelector('dialog[open]') === null) ui.canvas.focus({ preventScroll: true });
});
for (const dialog of document.querySelectorAll('dialog')) {
  dialogsChanged.observe(dialog, { attributes: true, attributeFilter: ['open'] });
}

// --- start ------------------------------------------------------------------------------------
ui.keysSetting.checked = readSetting('keys', false);
ui.openOnNow.checked = readSetting('openOnNow', true);
showKeys();
setNight(readSetting('night', false));
setMirrored(readSetting('mirror', false));
hooks?.then((loaded) => loaded?.installTestHooks({ host: () => run.host, runs: () => runs, screenState: () => run.state,
  text: () => run.text }));

firstFiles.then((kept) => files.fill(kept));
startRun(firstFiles);
const start = params.get('start') ?? (asVisitor && ui.openOnNow.checked ? 'now' : 'dialogue');
if (start === 'now') showNow();
ui.canvas.focus({ preventScroll: true });
if (asVisitor && !readSetting('helpSeen', false)) {
  writeSetting('helpSeen', true);
  ui.help.showModal();
}
