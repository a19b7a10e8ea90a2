// The page around the program: the screen scaled by whole pixels, the
// configuration editor (kept in the browser's local storage, written into the
// program's file system before it starts), the touch keys and typed line,
// the program's messages and its ended state.
'use strict';

const GALILEAN_FILES = ['EYEPIECE.TXT', 'OBJFL.TXT', 'GRS.TXT'];
const GALILEAN_STORAGE = 'galilean.file.';
const GALILEAN_MAX_LINE = 255;  // characters the program takes in a typed line

const page = {
  canvas: document.getElementById('screen'),
  stage: document.getElementById('stage'),
  status: document.getElementById('status'),
  ended: document.getElementById('ended'),
  messages: document.getElementById('messages'),
  line: document.getElementById('line'),
  testMode: new URLSearchParams(location.search).has('test'),
  fixedNow: new URLSearchParams(location.search).get('now'),
};

function storedFile(name) {
  try {
    return localStorage.getItem(GALILEAN_STORAGE + name);
  } catch (error) {
    return null;  // storage switched off: the sample files are used
  }
}

function storeFile(name, text) {
  try {
    if (text === null) localStorage.removeItem(GALILEAN_STORAGE + name);
    else localStorage.setItem(GALILEAN_STORAGE + name, text);
  } catch (error) {
    showMessage('The browser keeps no local storage here; the edit lasts until the page is left.');
  }
}

// The sample file, or null when it cannot be had: then the program finds no
// file and says so ("File not found: ...").
async function sampleFile(name) {
  try {
    const response = await fetch('sample/' + name, { cache: 'no-cache' });
    return response.ok ? await response.text() : null;
  } catch (error) {
    return null;
  }
}

// The three files as the program will read them: the stored edit, or the sample.
const configuration = Promise.all(GALILEAN_FILES.map(async (name) => {
  const stored = storedFile(name);
  return [name, stored !== null ? stored : await sampleFile(name)];
}));

function showMessage(text) {
  page.messages.textContent += text + '\n';
}

function setStatus(text) {
  page.status.textContent = text;
}

// --- the screen -------------------------------------------------------------
// The largest whole multiple of 640x480 in device pixels that fits, so every
// pixel of the screen is the same square of the display's pixels; where that
// would be smaller than one page pixel per pixel (a phone's dense display),
// the largest 4:3 fit instead, still sampled nearest-neighbour.
function fitScreen() {
  const ratio = window.devicePixelRatio || 1;
  const width = page.stage.clientWidth;
  const height = page.stage.clientHeight;
  const whole = Math.floor(Math.min(width * ratio / 640, height * ratio / 480));
  const scale = whole >= ratio ? whole / ratio : Math.min(width / 640, height / 480);
  page.canvas.style.width = (640 * scale) + 'px';
  page.canvas.style.height = (480 * scale) + 'px';
}
new ResizeObserver(fitScreen).observe(page.stage);
window.addEventListener('resize', fitScreen);
fitScreen();

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (page.stage.requestFullscreen) page.stage.requestFullscreen().catch(() => {});
}

// --- the program ------------------------------------------------------------
const host = createGalileanHost(page.canvas, {
  testMode: page.testMode,
  fixedNow: page.testMode ? page.fixedNow : '',
  onEnded(status) {
    setStatus(status === 0 ? 'ended' : 'ended with an error');
    page.ended.hidden = false;
    document.getElementById('restart').focus();
  },
});

window.Module = {
  galilean: host,
  canvas: page.canvas,
  print(text) { showMessage(text); },     // the Julian Day path's rows
  printErr(text) { showMessage(text); },  // "File not found: ...", "Input past end of file: ..."
  preRun: [() => {
    Module.addRunDependency('galilean-configuration');
    configuration.then((files) => {
      for (const [name, text] of files) if (text !== null) Module.FS.writeFile(name, text);
      Module.removeRunDependency('galilean-configuration');
    });
  }],
  onRuntimeInitialized() { setStatus('running'); },
  onAbort(what) {  // a fault inside the program: say so rather than freeze
    showMessage('The program stopped: ' + what);
    host.ended(1);
  },
};

const program = document.createElement('script');
program.src = 'galilean.js';
program.onerror = () => showMessage('The program could not be loaded (galilean.js).');
document.body.appendChild(program);

window.galileanTest = {
  host,
  frames(count) { host.pushIdle(count); },
  state() {
    return {
      blocked: host.blocked, queued: host.queued(), received: host.received, ended: host.hasEnded,
      frames: host.frames, firstWaitAt: host.firstWaitAt,
    };
  },
};

function restart() { location.reload(); }

// --- keys ---------------------------------------------------------------------
function editing(target) {
  return target instanceof HTMLElement && (target.matches('input, textarea, select') || target.isContentEditable);
}

window.addEventListener('keydown', (event) => {
  if (editing(event.target)) return;
  if (event.key === 'Enter' && event.altKey) {
    event.preventDefault();
    toggleFullScreen();
    return;
  }
  const code = galileanKeystroke(event);
  if (code === null) return;
  event.preventDefault();
  if (!host.hasEnded) host.push(code, false);
});

for (const button of document.querySelectorAll('#touch-keys button')) {
  button.addEventListener('click', () => {
    host.push(Number(button.dataset.key), false);
    button.blur();  // so the keyboard's Enter and Space go to the program, not the button
  });
}

// A typed line: its printable characters, at most as many as the program
// takes, then Enter; they wait until the program asks for them.
document.getElementById('line-form').addEventListener('submit', (event) => {
  event.preventDefault();
  const text = page.line.value.slice(0, GALILEAN_MAX_LINE);
  for (const character of text) {
    const code = character.charCodeAt(0);
    if (character.length === 1 && code >= 32 && code <= 126) host.push(code, true);
  }
  host.push(13, true);
  page.line.value = '';
});

// --- buttons and the configuration editor ----------------------------------------
document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
document.getElementById('restart').addEventListener('click', restart);
document.getElementById('restart-top').addEventListener('click', restart);

configuration.then((files) => {
  for (const [name, text] of files) document.getElementById('file-' + name).value = text === null ? '' : text;
});

document.getElementById('apply').addEventListener('click', () => {
  for (const name of GALILEAN_FILES) storeFile(name, document.getElementById('file-' + name).value);
  restart();
});

document.getElementById('reset-sample').addEventListener('click', () => {
  for (const name of GALILEAN_FILES) storeFile(name, null);
  restart();
});
