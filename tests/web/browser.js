// What the browser tests share: the site served on a free loopback port,
// Debian's Chromium started headless through puppeteer-core, the page in
// its test mode, keystrokes typed as key events, the canvas read back, and
// galilean-headless run on the same session for the expected picture.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');
const { serveSite } = require('./site_server');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = path.resolve(process.env.GALILEAN_SITE || path.join(ROOT, 'build-web', 'site'));
const HEADLESS = path.resolve(process.env.GALILEAN_HEADLESS || path.join(ROOT, 'build', 'tools', 'headless', 'galilean-headless'));
const EVENTS = path.resolve(process.env.GALILEAN_EVENTS || path.join(ROOT, 'build', 'tools', 'events', 'galilean-events'));
const SAMPLE = path.join(ROOT, 'sample');
// The clock both programs read for the dialogue's "now" (an empty date or time line).
const TEST_NOW = '3,20,2026,18.301507';
const CHROMIUM = process.env.GALILEAN_CHROMIUM || '/usr/bin/chromium';

// Puppeteer's key names for the headless runner's named keys.
const NAMED_KEYS = {
  '<ESC>': 'Escape', '<ENTER>': 'Enter', '<BACKSPACE>': 'Backspace', '<TAB>': 'Tab', '<SPACE>': ' ',
  '<UP>': 'ArrowUp', '<DOWN>': 'ArrowDown', '<LEFT>': 'ArrowLeft', '<RIGHT>': 'ArrowRight', '<HOME>': 'Home',
  '<END>': 'End', '<PGUP>': 'PageUp', '<PGDN>': 'PageDown', '<INS>': 'Insert', '<DEL>': 'Delete',
};
for (let n = 1; n <= 12; ++n) NAMED_KEYS[`<F${n}>`] = `F${n}`;

// The headless runner's token for a keystroke code the page received.
const SCAN_NAMES = {
  59: '<F1>', 60: '<F2>', 61: '<F3>', 62: '<F4>', 63: '<F5>', 64: '<F6>', 65: '<F7>', 66: '<F8>', 67: '<F9>',
  68: '<F10>', 133: '<F11>', 134: '<F12>', 71: '<HOME>', 72: '<UP>', 73: '<PGUP>', 75: '<LEFT>', 77: '<RIGHT>',
  79: '<END>', 80: '<DOWN>', 81: '<PGDN>', 82: '<INS>', 83: '<DEL>',
};
function scriptToken(code) {
  if (code >= 256) return SCAN_NAMES[code - 256];
  return { 27: '<ESC>', 13: '<ENTER>', 8: '<BACKSPACE>', 9: '<TAB>', 32: '<SPACE>' }[code] || String.fromCharCode(code);
}

async function startBrowser() {
  const served = await serveSite(SITE);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'galilean-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to run as root with its sandbox
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, userDataDir: profile });
  return {
    browser,
    url: served.url,
    served,  // the site's server: its overrides, the files it sent, and stop()
    async close() {
      await browser.close();
      if (served.server.listening) await served.stop();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Viewports the page is tried at: two desktops and a phone held both ways, with touch.
const VIEWPORTS = {
  desktop: { width: 1280, height: 800 },
  large: { width: 1920, height: 1080 },
  portrait: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  landscape: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};

// A page of its own (own local storage) in test mode, with its errors (page
// errors, console errors, failed requests) collected.
async function openPage(session, query = `?test&now=${TEST_NOW}`, prepare = null,
  viewport = { width: 1400, height: 1100 }) {
  const ctx = await session.browser.createBrowserContext();
  const page = await ctx.newPage();
  if (prepare) await prepare(page);
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push('console: ' + message.text()); });
  await page.goto(session.url + query);
  await page.waitForFunction(() => window.galileanTest !== undefined);
  return { page, context: ctx, errors, sent: 0 };
}

// After a restart in the page (Apply, Start again, Restart): the new run, nothing sent to it yet.
async function newRun(tab, runsBefore) {
  await tab.page.waitForFunction((runs) => galileanTest.state().runs > runs, { timeout: 10000 }, runsBefore);
  tab.sent = 0;
  await settle(tab);
}

// The setting "Keys on the page", as a user sets it in the help dialog.
async function showPageKeys(tab) {
  await tab.page.click('#help-open');
  await tab.page.click('#setting-keys');
  await tab.page.click('#help-close');
  await tab.page.waitForFunction(() => document.documentElement.classList.contains('keys-shown') &&
    document.activeElement.id === 'screen');  // the closed dialog gives the focus back to the screen
}

const runsOf = (tab) => tab.page.evaluate(() => galileanTest.state().runs);
const screenKind = (tab) => tab.page.evaluate(() => galileanTest.screen().kind);

// Waits until the program waits in the state of the given kind.
async function waitForScreen(tab, kind, timeout = 10000) {
  await tab.page.waitForFunction((want) => galileanTest.screen().kind === want, { timeout }, kind);
}

// Waits until the program has taken everything sent and waits for more.
async function settle(tab) {
  await tab.page.waitForFunction((sent) => {
    const s = galileanTest.state();
    return s.ended || (s.received >= sent && s.queued === 0 && s.blocked);
  }, { timeout: 20000 }, tab.sent);
}

async function pressKey(tab, name) {
  await tab.page.keyboard.press(name);
  ++tab.sent;
}

// One session step, the same as a headless script line: {key: [...]},
// {type: 'text'}, {frames: n}.
async function runStep(tab, step) {
  if (step.key) for (const k of step.key) await pressKey(tab, NAMED_KEYS[k] || k);
  if (step.type !== undefined) {
    for (const c of step.type) await pressKey(tab, c);
    await pressKey(tab, 'Enter');
  }
  if (step.frames !== undefined) {
    await settle(tab);
    await tab.page.evaluate((n) => galileanTest.frames(n), step.frames);
    ++tab.sent;
  }
}

function scriptOf(steps) {
  return steps.map((step) => {
    if (step.key) return 'key ' + step.key.join(' ');
    if (step.type !== undefined) return 'type ' + step.type;
    if (step.frames !== undefined) return 'frames ' + step.frames;
    if (step.png) return 'png ' + step.png;
    throw new Error('unknown step');
  }).join('\n') + '\n';
}

// A folder of the sample files with one of them changed, for galilean-headless.
function folderWith(name, text) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'galilean-config-'));
  for (const file of ['EYEPIECE.TXT', 'OBJFL.TXT', 'GRS.TXT']) fs.copyFileSync(path.join(SAMPLE, file), path.join(folder, file));
  fs.writeFileSync(path.join(folder, name), text);
  return folder;
}

// galilean-headless on the same steps, in the folder of configuration
// files, with further options (--mirror); gives the pictures by name, as
// RGBA bytes.
function headlessPictures(steps, folder = SAMPLE, options = []) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'galilean-headless-'));
  try {
    execFileSync(HEADLESS, ['--now', TEST_NOW, '--dir', folder, ...options, '-'], { cwd: out, input: scriptOf(steps) });
    const pictures = {};
    for (const step of steps) {
      if (step.png) pictures[step.png] = PNG.sync.read(fs.readFileSync(path.join(out, step.png))).data;
    }
    return pictures;
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
}

// The canvas as RGBA bytes, once the program stands still.
async function canvasPixels(tab) {
  await settle(tab);
  const bytes = await tab.page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(bytes, 'base64');
}

// The count of differing pixels and the first of them, for the message.
function pictureDifference(got, want) {
  if (got.length !== want.length) return `sizes differ: ${got.length} and ${want.length} bytes`;
  let count = 0;
  let first = -1;
  for (let i = 0; i < got.length; i += 4) {
    if (got.readUInt32LE(i) !== want.readUInt32LE(i)) {
      if (first < 0) first = i / 4;
      ++count;
    }
  }
  if (count === 0) return '';
  const x = first % 640;
  const y = Math.floor(first / 640);
  return `${count} pixels differ, the first at (${x}, ${y}): page ${got.readUInt32LE(first * 4).toString(16)}, ` +
    `headless ${want.readUInt32LE(first * 4).toString(16)}`;
}

// Equal pictures, or a failure that names the count of differing pixels and
// the first, and leaves both pictures (and the script) in a folder to look at.
function expectSamePicture(assert, got, want, label, script) {
  const difference = pictureDifference(got, want);
  if (difference !== '') {
    const folder = path.join(os.tmpdir(), 'galilean-web-failures');
    fs.mkdirSync(folder, { recursive: true });
    const base = path.join(folder, label.replace(/[^A-Za-z0-9]+/g, '_'));
    for (const [suffix, data] of [['page', got], ['headless', want]]) {
      const png = new PNG({ width: 640, height: 480 });
      data.copy(png.data);
      fs.writeFileSync(`${base}.${suffix}.png`, PNG.sync.write(png));
    }
    fs.writeFileSync(`${base}.script`, script);
    assert.fail(`${label}: ${difference} (pictures in ${base}.page.png and .headless.png)`);
  }
}

// Runs the steps in the page and compares every png step with the headless picture.
async function expectSameSession(assert, tab, steps, folder = SAMPLE, options = []) {
  const want = headlessPictures(steps, folder, options);
  let compared = 0;
  for (const step of steps) {
    if (step.png) {
      const got = await canvasPixels(tab);
      expectSamePicture(assert, got, want[step.png], `picture ${step.png}`, scriptOf(steps));
      ++compared;
    } else {
      await runStep(tab, step);
    }
  }
  assert.ok(compared > 0, 'the session compares at least one picture');
  return want;
}

module.exports = {
  TEST_NOW, SAMPLE, SITE, HEADLESS, EVENTS, NAMED_KEYS, VIEWPORTS, scriptToken, startBrowser, openPage, newRun, runsOf,
  screenKind, waitForScreen, showPageKeys, settle, pressKey, runStep,
  folderWith, headlessPictures, canvasPixels, pictureDifference, expectSamePicture, expectSameSession, scriptOf,
};
