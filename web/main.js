// The page around the program: runs of the program (the WebAssembly module,
// started again in the page for a restart, for "Now" and for an event, each
// with its command line: launch.js), the screen sized to the viewport and
// enlarged around Jupiter, the moons named over it, the instant and the rows
// as the page's text, the keyboard while the screen has the focus, the keys
// on the page that follow what the program waits for, "Now" in real time and
// a minute a frame, the events panel and the events it shows, the theory,
// the mirrored view, night mode, reading the rows aloud, the configuration
// files, the help, full screen and the service worker for offline use.
// Nothing is put on the window object but, in test builds,
// window.galileanTest (test_hooks.js).
//
// The address's query: ?test (test builds) runs the program as the headless
// runner does (host.js), with ?now=M,D,YYYY,HH.MMSS as its clock; ?hooks
// only installs the test hooks; with either, the page acts as on a later
// visit (no help opening, the dialogue first) unless ?visit=first.
// ?start=now or ?start=dialogue chooses how the program starts, over the
// setting "Open on now"; ?theory=modern or ?theory=design the theory, over
// the setting.
import createGalilean from './galilean.js';
import { programCode } from './program_code.js';
import { createHost } from './host.js';
import { keystrokeOf } from './keys.js';
import { createScreenView } from './screen_view.js';
import { createScreenText, screenState, setProgramTexts } from './screen_state.js';
import { fitScreen } from './screen_fit.js';
import { createControls } from './controls.js';
import { hintFor } from './hints.js';
import { createNowDriver } from './now_driver.js';
import { instantOfJulianDay, instantOfClockText, universalText, localText, localClockText, localTimeOfInstantRow }
  from './instant_text.js';
import { createEventsPanel, readSite } from './events_panel.js';
import { readItem, writeItems, readSetting, writeSetting } from './storage.js';
import { chosenTheory, launchArguments, THEORY_NAMES } from './launch.js';
import { createMarksTable } from './picture_marks.js';
import { createMarksOverlay } from './marks_overlay.js';
import { createReadout } from './readout.js';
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
  mirrorToggle: element('mirror-toggle'), mirrorText: element('mirror-text'), theoryText: element('theory-text'),
  labelsSetting: element('setting-labels'), southSetting: element('setting-south'), nowFast: element('now-fast'),
  faster: element('faster'),
  enlarge: element('enlarge'), shrink: element('shrink'),
};
const Y_KEY = 89;
const N_KEY = 78;
const F_KEY = 70;
const SPACE = 32;
const EVENT_LEAD_MS = 60000;  // an event is shown from a minute before, in real time
const DIALOGUE = { kind: 'dialogue' };
const LIVE = { kind: 'live' };
const THEORY_SETTING = 'setting.theory';

const view = createScreenView(ui.canvas);
const overlay = createMarksOverlay(element('marks'));
const readout = createReadout({ readout: element('readout'), shown: element('shown'),
  rows: [element('row-2'), element('row-3'), element('row-4')] }, {
  site: readSite,
  altitude: (centuries, latitude, longitude) => run.module._galileanJupiterAltitude?.(centuries, latitude, longitude) ?? NaN,
});
let run = null;        // the program's current run: {host, module, text, marks, state, answered, launch}
let runs = 0;
let runFiles = null;   // the files the current run started with
let filesOfRun = null; // the same, as a promise from the run's start
let mirrored = false;  // the mirrored view (--mirror) is chosen
let pageTheory = chosenTheory(params, readItem(THEORY_SETTING));  // the theory runs start with
let note = '';         // what the note under the header says: '', 'live', 'fast', 'event'
let placement = null;  // where the canvas stands in the stage (screen_fit.js)
let enlargement = 0;   // the page's enlargement around Jupiter, in levels
let offlineKept = false;

const setStatus = (text) => { ui.status.textContent = text; };
const showMessage = (text) => { ui.messages.textContent += text + '\n'; };

// --- runs of the program ------------------------------------------------------
// A run starts with the program's dialogue (DIALOGUE), on now in real time
// (LIVE) or from an instant in real time ({kind: 'at', instant}), in a theory.
function startRun(files, start = DIALOGUE, theory = pageTheory) {
  if (ui.ended.contains(document.activeElement)) ui.canvas.focus({ preventScroll: true });
  run?.host.retire();
  view.detach();
  ui.messages.textContent = '';
  ui.ended.hidden = true;
  setStatus('starting');
  const current = { host: null, module: null, text: null, marks: null, state: screenState(null, true, false),
    answered: false, launch: { start, theory } };
  run = current;
  ++runs;
  runFiles = null;
  filesOfRun = Promise.resolve(files);
  ui.theoryText.textContent = `Theory: ${THEORY_NAMES[theory]}.`;
  showPicture(current);
  current.host = createHost({
    testMode,
    fixedNow: testMode ? params.get('now') ?? '' : '',
    view,
    onText(where) { current.text = createScreenText(where); },
    onMarks(where) { current.marks = createMarksTable(where); },
    onTexts(texts) {
      setProgramTexts(texts);
      controls.setCommands(texts.commands);
    },
    onTurn(waiting) { if (run === current) programTurn(current, waiting); },
    onTaken(code) { if (run === current) keyTaken(current, code); },
    onEnded(status) { if (run === current) programEnded(current, status); },
  });
  const module = {
    galilean: current.host,
    arguments: launchArguments({ theory, mirrored, southUp: readSetting('southUp', false), start }),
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
  current.module = module;
  createGalilean(module).catch((error) => showMessage('The program could not be loaded: ' + error));
}

const filesNow = () => runFiles ?? startingFiles();
const restart = () => startRun(filesNow());

// The program started again with the page's settings as they are now (the
// mirror, a theory chosen): what "Now" or an event shows is shown again;
// otherwise it starts with its dialogue.
function startAgain(theory = run.launch.theory) {
  const fast = now.active || note === 'fast';
  const shown = note === 'live' || note === 'event';
  startRun(filesNow(), shown ? run.launch.start : DIALOGUE, theory);
  if (fast) showFast();
}

function programTurn(current, waiting) {
  const state = screenState(current.text, waiting, false, current.marks?.paused() ?? false);
  current.answered = false;
  if (state.key !== current.state.key) {
    current.state = state;
    stateChanged(state);
  }
  showPicture(current);
  now.turn(state, current.text, current.host.queued());
  if (!offlineKept) {  // once the first row is on the screen
    offlineKept = true;
    keepOffline(() => setStatus('updated: the new version starts when the page is next opened'));
  }
}

// The first key taken after the orientation question answers it: it is the
// setting South up, which the runs the page starts itself (Now, an event) and
// the dialogue it answers take from then on.
function keyTaken(current, code) {
  if (current.state.kind === 'orientation' && !current.answered) {
    current.answered = true;
    ui.southSetting.checked = code === Y_KEY || code === Y_KEY + 32;
    writeSetting('southUp', ui.southSetting.checked);
  }
}

function programEnded(current, status) {
  setStatus(status === 0 ? 'ended' : 'ended with an error');
  ui.ended.hidden = false;
  current.state = screenState(current.text, true, true);
  stateChanged(current.state);
  showPicture(current);
  if (now.active) now.turn(current.state, current.text, 0);
  else element('start-again').focus();
}

function stateChanged(state) {
  ui.hint.textContent = hintFor(state);
  ui.hint.classList.toggle('paused', state.kind === 'animation' && state.paused);
  controls.show(state);
  if (state.kind === 'menu' && !now.active) setNote('');
}

// While a picture is on the screen (the animation, its pause, the eyepiece
// menu): the moons named over it and the instant and rows as text.
function showPicture(current) {
  if (run !== current) return;
  const kind = current.state.kind;
  if ((kind !== 'animation' && kind !== 'eyepiece') || current.marks === null || current.text === null) {
    overlay.hide();
    readout.update(0, null);
    return;
  }
  const marks = current.marks.read();
  readout.update(marks.centuries, current.text);
  if (ui.labelsSetting.checked && placement !== null) overlay.show(marks, placement);
  else overlay.hide();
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
// The note under the header: what "Now" or an event shows, with the choice
// that goes with it (a minute a frame from now; faster through an event).
function setNote(kind, text = '') {
  note = kind;
  ui.nowText.textContent = text;
  ui.nowText.hidden = kind === '';
  ui.nowFast.hidden = kind !== 'live' && kind !== 'fast';
  ui.faster.hidden = kind !== 'event';
}

// Now in real time: the program started again on the clock (--live), so
// each frame shows the clock's own instant and nothing drifts.
function showLive(files = filesNow()) {
  now.cancel();
  startRun(files, LIVE);
  setNote('live', 'Now, in real time.');
}

// A minute a frame from now: the page answers the program's dialogue for the user.
const now = createNowDriver({
  pushKey: (code) => run.host.pushKey(code),
  pushLine: (codes) => run.host.pushLine(codes),
  restart,
  orientationKey: () => (readSetting('southUp', false) ? Y_KEY : N_KEY),
  done(julianDay) {
    const instant = instantOfJulianDay(julianDay);
    setNote('fast', Number.isNaN(instant.getTime()) ? 'Now, one minute a frame.'
      : `Now: ${universalText(instant)} (${localText(instant)}), one minute a frame.`);
  },
  failed() { ui.hint.textContent = 'Now could not reach the animation: answer the program with its keys.'; },
});

function showFast() {
  setNote('');
  now.start();
  // A program that waits for the page gives no turn until it gets something.
  if (run.host.hasEnded || run.host.blocked) now.turn(run.state, run.text, run.host.queued());
}

// An event of the panel, from a minute before it in real time (--at), on
// the modern theory, as the panel lists it.
function showEvent(event) {
  now.cancel();
  const from = new Date(event.instant.getTime() - EVENT_LEAD_MS);
  startRun(filesNow(), { kind: 'at', instant: from }, 'modern');
  setNote('event', `${event.phrase} at ${localClockText(event.instant)}: from a minute before, in real time.`);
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

// The words are also shown, over the foot of the picture, until SPOKEN_MS have passed.
const SPOKEN_MS = 20000;
let spokenTimer = 0;
element('read-rows').addEventListener('click', () => {
  ui.spoken.textContent = '';
  const words = spokenRows();
  requestAnimationFrame(() => { ui.spoken.textContent = words; });  // the same words are read again
  clearTimeout(spokenTimer);
  spokenTimer = setTimeout(() => { ui.spoken.textContent = ''; }, SPOKEN_MS);
});

// --- the screen's size and enlargement, night mode, keys on the page, full screen -------
// The program's rows 3 and 4 are repeated as the page's text where the
// picture is shown smaller than a CSS pixel a pixel (its 8x16 characters then
// under 16 CSS pixels high). Showing them takes room from the picture and
// hiding them gives it back, so neither undoes the other.
function fit() {
  placement = fitScreen(ui.stage, ui.canvas, enlargement);
  enlargement = placement.level;
  const legible = placement.fitScale >= 1;
  if (legible !== ui.root.classList.contains('rows-legible')) ui.root.classList.toggle('rows-legible', legible);
  ui.enlarge.disabled = placement.level >= placement.levels;
  ui.shrink.disabled = placement.level === 0;
  if (run !== null) showPicture(run);
}
new ResizeObserver(fit).observe(ui.stage);
window.addEventListener('resize', fit);

function enlarge(levels) {
  enlargement = Math.max(0, enlargement + levels);
  fit();
}
ui.enlarge.addEventListener('click', () => enlarge(1));
ui.shrink.addEventListener('click', () => enlarge(-1));

// Two fingers on the picture enlarge it as they spread and shrink it as
// they close, a level for each change of their distance by PINCH_STEP.
const PINCH_STEP = 1.3;
const touches = new Map();
let pinchDistance = 0;
const touchDistance = () => {
  const [a, b] = [...touches.values()];
  return Math.hypot(a.x - b.x, a.y - b.y);
};
ui.stage.addEventListener('pointerdown', (event) => {
  if (event.pointerType !== 'touch') return;
  touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
  if (touches.size === 2) pinchDistance = touchDistance();
});
ui.stage.addEventListener('pointermove', (event) => {
  if (!touches.has(event.pointerId)) return;
  touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
  if (touches.size !== 2 || pinchDistance === 0) return;
  const distance = touchDistance();
  if (distance > pinchDistance * PINCH_STEP || distance * PINCH_STEP < pinchDistance) {
    enlarge(distance > pinchDistance ? 1 : -1);
    pinchDistance = distance;
  }
});
for (const type of ['pointerup', 'pointercancel']) {
  ui.stage.addEventListener(type, (event) => {
    touches.delete(event.pointerId);
    pinchDistance = 0;
  });
}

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
// what "Now" or an event had shown is shown again. The toggle beside Night
// and the setting in the help are the same choice.
function setMirrored(on) {
  mirrored = on;
  ui.mirror.checked = on;
  ui.mirrorToggle.setAttribute('aria-pressed', String(on));
  ui.mirrorText.hidden = !on;
}
function mirrorChanged(on) {
  setMirrored(on);
  writeSetting('mirror', mirrored);
  startAgain();
}
ui.mirror.addEventListener('change', () => mirrorChanged(ui.mirror.checked));
ui.mirrorToggle.addEventListener('click', () => mirrorChanged(!mirrored));

// The theory: a choice in the help, kept, which starts the program again in
// it. A choice made here is the page's from now on, so it also leaves the
// address's ?theory, which a reload would otherwise take again.
const theoryChoices = [...document.querySelectorAll('input[name="theory"]')];
function showTheoryChoice() {
  for (const choice of theoryChoices) choice.checked = choice.value === pageTheory;
}
for (const choice of theoryChoices) {
  choice.addEventListener('change', () => {
    if (!choice.checked) return;
    pageTheory = choice.value;
    writeItems([[THEORY_SETTING, pageTheory]]);
    if (params.has('theory')) {
      params.delete('theory');
      const query = params.toString();
      history.replaceState(null, '', location.pathname + (query === '' ? '' : '?' + query) + location.hash);
    }
    startAgain(pageTheory);
  });
}

// South up for the runs the page starts on the animation (--south) and the
// dialogue it answers; a change starts the program again, as the mirror does.
ui.southSetting.addEventListener('change', () => {
  writeSetting('southUp', ui.southSetting.checked);
  startAgain();
});

ui.labelsSetting.addEventListener('change', () => {
  writeSetting('labels', ui.labelsSetting.checked);
  showPicture(run);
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
    showEvent(event);
  },
});
element('now').addEventListener('click', () => showLive());
ui.nowFast.addEventListener('click', showFast);
ui.faster.addEventListener('click', () => userKey(F_KEY));
element('events-open').addEventListener('click', () => events.open());
function openHelp() {
  ui.help.showModal();
  ui.help.scrollTop = 0;  // at its top, whichever control takes the focus
}
element('help-open').addEventListener('click', openHelp);
element('files-open').addEventListener('click', () => files.open());
element('fullscreen').addEventListener('click', toggleFullScreen);
element('start-again').addEventListener('click', restart);
element('restart').addEventListener('click', async () => {
  if (await confirmAction(ui.confirm, 'Restart the program? What it shows now is lost.', 'Restart')) restart();
});
// A page button pressed with the pointer hands the keyboard back to the program; from the keyboard, the focus stays.
for (const button of document.querySelectorAll('#tools button:not([aria-haspopup]), #notes button')) {
  button.addEventListener('click', (event) => { if (event.detail > 0) ui.canvas.focus({ preventScroll: true }); });
}
// The last dialog closed hands the keyboard back to the program at once. The browser gives the focus to
// the button that opened the dialog, and the dialog's close event comes a task later: a key typed at that
// moment (with an event's button, say) went to that button. Changes of the open attribute are observed
// before any further input. When the program has ended meanwhile, "Start again" keeps the focus it took.
const dialogsChanged = new MutationObserver(() => {
  if (document.querySelector('dialog[open]') === null && !ui.ended.contains(document.activeElement)) {
    ui.canvas.focus({ preventScroll: true });
  }
});
for (const dialog of document.querySelectorAll('dialog')) {
  dialogsChanged.observe(dialog, { attributes: true, attributeFilter: ['open'] });
}

// --- start ------------------------------------------------------------------------------------
ui.keysSetting.checked = readSetting('keys', false);
ui.openOnNow.checked = readSetting('openOnNow', true);
ui.labelsSetting.checked = readSetting('labels', true);
ui.southSetting.checked = readSetting('southUp', false);
showKeys();
setNight(readSetting('night', false));
setMirrored(readSetting('mirror', false));
showTheoryChoice();
hooks?.then((loaded) => loaded?.installTestHooks({ host: () => run.host, runs: () => runs, screenState: () => run.state,
  text: () => run.text, marks: () => run.marks?.read() ?? null, arguments: () => run.module.arguments }));

firstFiles.then((kept) => files.fill(kept));
const start = params.get('start') ?? (asVisitor && ui.openOnNow.checked ? 'now' : 'dialogue');
if (start === 'now') showLive(firstFiles);
else startRun(firstFiles);
ui.canvas.focus({ preventScroll: true });
if (asVisitor && !readSetting('helpSeen', false)) {
  writeSetting('helpSeen', true);
  openHelp();
}
