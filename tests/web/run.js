// The browser tests of the web edition: whole sessions typed as key events
// into the page in Debian's Chromium, the canvas compared byte for byte with
// galilean-headless's picture of the same session; the configuration editor;
// the ended state; bad input.
//
// The pictures are compared at states both programs reach exactly: in its
// test mode the page hands the program one keystroke at a time as it asks
// (as the headless runner does), `frames n` lets n polls find nothing, and
// with nothing queued a poll waits instead of drawing. The canvas is read
// when the program waits with nothing left: the state in which the runner
// writes its PNG.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { _keyDefinitions: KEY_DEFINITIONS } = require('puppeteer-core/lib/cjs/puppeteer/common/USKeyboardLayout.js');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const START = [{ key: ['D'] }, { type: '12,16,1992' }, { type: '0' }, { type: '3600' }];

const SESSIONS = {
  'the dialogue, with a wrong menu key and a refused line': [
    { key: ['x'] }, { key: ['d'] }, { type: '12,16' }, { type: '12,16,1992' }, { type: '21.3' }, { type: '60' },
    { png: 'dialogue.png' }],
  'the first frames': [...START, { key: ['n'] }, { png: 'first.png' }, { frames: 5 }, { png: 'later.png' }],
  'south up with zoom and grid': [...START, { key: ['y'] }, { key: ['Z', 'Z', 'G'] }, { frames: 3 },
    { png: 'south.png' }, { key: ['T'] }, { frames: 12 }, { png: 'trails.png' }],
  'now: an empty date and time line under a fixed clock': [{ key: ['D'] }, { type: '' }, { type: '' },
    { type: '120' }, { key: ['n'] }, { frames: 2 }, { png: 'now.png' }],
  'the eyepiece view': [{ key: ['D'] }, { type: '1,1,2000' }, { type: '12' }, { type: '3600' }, { key: ['n'] },
    { key: ['e'] }, { png: 'menu.png' }, { key: ['a'] }, { png: 'eyepiece.png' }],
};

for (const [name, steps] of Object.entries(SESSIONS)) {
  test(`session: ${name}`, async () => {
    const tab = await web.openPage(session);
    await web.expectSameSession(assert, tab, steps);
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  });
}

// Edits a file in the files dialog and applies it: the program starts again in the page.
async function editFile(tab, name, text) {
  const runs = await web.runsOf(tab);
  await tab.page.click('#files-open');
  await tab.page.$eval('#file-' + name.replace('.', '\\.'), (area, value) => { area.value = value; }, text);
  await tab.page.click('#apply');
  await web.newRun(tab, runs);
}

// Back to the sample files, after saying yes to the question.
async function backToSample(tab) {
  const runs = await web.runsOf(tab);
  await tab.page.click('#files-open');
  await tab.page.click('#reset-sample');
  await tab.page.waitForSelector('#confirm[open]');
  await tab.page.click('#confirm-yes');
  await web.newRun(tab, runs);
}

test('config: a changed GRS.TXT changes GRS Delta, and the edit survives a reload', async () => {
  const tab = await web.openPage(session);
  const grs = '40\n';
  await editFile(tab, 'GRS.TXT', grs);
  const steps = [...START, { key: ['n'] }, { png: 'edited.png' }];
  const folder = web.folderWith('GRS.TXT', grs);
  const edited = await web.expectSameSession(assert, tab, steps, folder);
  const sample = web.headlessPictures(steps);
  assert.notEqual(web.pictureDifference(edited['edited.png'], sample['edited.png']), '', 'the edit shows');

  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
  assert.equal(await tab.page.$eval('#file-GRS\\.TXT', (area) => area.value), grs);
  await web.expectSameSession(assert, tab, steps, folder);

  // Back to the sample: the page reads the sample files again.
  await backToSample(tab);
  assert.equal(await tab.page.$eval('#file-GRS\\.TXT', (area) => area.value),
    fs.readFileSync(path.join(web.SAMPLE, 'GRS.TXT'), 'utf8'));
  await web.expectSameSession(assert, tab, steps);
  fs.rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

async function endedMessages(tab) {
  await tab.page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  return tab.page.$eval('#messages', (element) => element.textContent);
}

test('config: an emptied OBJFL.TXT gives its fatal message and the ended state', async () => {
  const tab = await web.openPage(session);
  await editFile(tab, 'OBJFL.TXT', '');
  assert.equal(await endedMessages(tab), 'Input past end of file: OBJFL.TXT\n');
  assert.equal(await tab.page.$eval('#status', (element) => element.textContent), 'ended with an error');
  // Starting again with the sample brings the dialogue back.
  await backToSample(tab);
  assert.equal(await tab.page.$eval('#ended', (element) => element.hidden), true);
  await tab.context.close();
});

test('config: a sample file the page cannot fetch gives "File not found"', async () => {
  const tab = await web.openPage(session, '?test', async (page) => {
    await page.setRequestInterception(true);
    page.on('request', (request) => (request.url().endsWith('/sample/GRS.TXT') ? request.abort() : request.continue()));
  });
  assert.equal(await endedMessages(tab), 'File not found: GRS.TXT\n');
  await tab.context.close();
});

test('ending: Q and the Julian Day path end in the ended state, with the conversion on the page', async () => {
  const tab = await web.openPage(session);
  await web.pressKey(tab, 'q');
  assert.equal(await endedMessages(tab), '');
  const runs = await web.runsOf(tab);
  await tab.page.click('#start-again');
  await web.newRun(tab, runs);
  assert.equal(await tab.page.$eval('#ended', (element) => element.hidden), true);
  assert.equal(await tab.page.evaluate(() => document.activeElement.id), 'screen', 'the keys go to the program again');
  for (const step of [{ key: ['J'] }, { type: '2451545' }]) await web.runStep(tab, step);
  await web.settle(tab);
  assert.equal(await tab.page.$eval('#ended', (element) => element.hidden), true, 'the result waits for a key');
  await web.pressKey(tab, 'x');
  const rows = execFileSync(web.HEADLESS, ['--dir', web.SAMPLE, '-'], { input: 'key J\ntype 2451545\nkey x\n' });
  assert.match(rows.toString(), /^DATE: {2}1 \/ 1 \/ 2000\n/);
  assert.equal(await endedMessages(tab), rows.toString(), 'the rows galilean-headless writes');
  await tab.context.close();
});

// The page's log of what it queued, as headless script steps.
function stepsOfLog(log) {
  const steps = [];
  for (const entry of log) {
    if (typeof entry === 'object') {
      steps.push({ frames: entry.frames });
    } else if (steps.length > 0 && steps[steps.length - 1].key) {
      steps[steps.length - 1].key.push(web.scriptToken(entry));
    } else {
      steps.push({ key: [web.scriptToken(entry)] });
    }
  }
  return steps;
}

async function expectSameAsLog(tab, label) {
  const log = await tab.page.evaluate(() => galileanTest.host.log);
  tab.sent = log.length;  // each entry counts once in the page's received count
  const got = await web.canvasPixels(tab);
  const want = web.headlessPictures([...stepsOfLog(log), { png: 'last.png' }]);
  web.expectSamePicture(assert, got, want['last.png'], label, web.scriptOf([...stepsOfLog(log), { png: 'last.png' }]));
  return log;
}

// The keystrokes the page makes of key events: those of the window (one
// character for a text key; 27, 13, 8; 0 and the PC scan code, here
// 256 + the code, for function and cursor keys), none for modifiers alone
// or shortcuts. (Tab moves the focus: keyboard_test.js.)
test('keys: the same keystrokes as the window', async () => {
  const tab = await web.openPage(session);
  const scan = (code) => 256 + code;
  const cases = [
    ['Escape', 27], ['Enter', 13], ['NumpadEnter', 13], ['Backspace', 8], [' ', 32],
    ['F1', scan(59)], ['F5', scan(63)], ['F10', scan(68)], ['F11', scan(133)], ['F12', scan(134)],
    ['Home', scan(71)], ['ArrowUp', scan(72)], ['PageUp', scan(73)], ['ArrowLeft', scan(75)],
    ['ArrowRight', scan(77)], ['End', scan(79)], ['ArrowDown', scan(80)], ['PageDown', scan(81)],
    ['Insert', scan(82)], ['Delete', scan(83)],
    ['a', 97], ['Z', 90], ['7', 55], ['#', 35], ['~', 126],
    // The keypad without Num Lock: cursor keys (its 5 is none).
    ['Numpad8', scan(72)], ['Numpad0', scan(82)], ['Numpad5', null],
    ['Shift', null], ['Control', null], ['Alt', null], ['Meta', null], ['CapsLock', null],
  ];
  const want = [];
  for (const [name, code] of cases) {
    await tab.page.keyboard.press(name);
    if (code !== null) want.push(code);
  }
  // With Shift the layout's character; Ctrl with a letter is a shortcut, no keystroke.
  await tab.page.keyboard.down('Shift');
  await tab.page.keyboard.press('KeyB');
  await tab.page.keyboard.press('Digit1');
  await tab.page.keyboard.press('Numpad8');  // the keypad's digit, as with Num Lock
  await tab.page.keyboard.up('Shift');
  want.push(66, 33, 56);
  await tab.page.keyboard.down('Control');
  await tab.page.keyboard.press('KeyC');
  await tab.page.keyboard.up('Control');
  await tab.page.waitForFunction((count) => galileanTest.host.log.length >= count, { timeout: 3000 }, want.length)
    .catch(() => {});
  assert.deepEqual(await tab.page.evaluate(() => galileanTest.host.log), want);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('bad input: every key of the keyboard, one frame after each', async () => {
  const tab = await web.openPage(session);
  for (const step of [...START, { key: ['n'] }]) await web.runStep(tab, step);
  // Every key puppeteer knows, without and with Shift, except Q and J: they
  // end the program when the keys have led back to the dialogue's menu; and
  // Tab, which moves the focus off the screen.
  const names = Object.keys(KEY_DEFINITIONS).filter((name) => !/^(Key[QJ]|[qjQJ]|Tab|\t)$/.test(name));
  for (const shift of [false, true]) {
    if (shift) await tab.page.keyboard.down('Shift');
    for (const name of names) {
      await tab.page.keyboard.press(name);
      await tab.page.evaluate(() => galileanTest.frames(1));
    }
    if (shift) await tab.page.keyboard.up('Shift');
  }
  const log = await expectSameAsLog(tab, 'the picture after every key');
  assert.ok(log.filter((entry) => typeof entry === 'number').length > 150, 'keystrokes taken');
  assert.equal((await tab.page.evaluate(() => galileanTest.state())).ended, false, 'the program still runs');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('bad input: 10,000 characters pasted into the touch field', async () => {
  const tab = await web.openPage(session);
  await web.showPageKeys(tab);
  await web.runStep(tab, { key: ['D'] });
  await web.settle(tab);
  await tab.page.focus('#line');
  await tab.page.keyboard.sendCharacter('1234567890,'.repeat(910).slice(0, 10000));
  await tab.page.click('#line-form button');
  const log = await expectSameAsLog(tab, 'the refused long line');
  assert.equal(log.length, 1 + 255 + 1, 'D, the 255 characters the program takes, Enter');
  // The dialogue goes on: a date typed into the field, then the keys.
  for (const line of ['12,16,1992', '0', '3600']) {
    await tab.page.type('#line', line);
    await tab.page.click('#line-form button');
  }
  await tab.page.focus('#screen');
  await web.pressKey(tab, 'n');
  await tab.page.evaluate(() => galileanTest.frames(2));
  await expectSameAsLog(tab, 'the animation after the touch field');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('bad input: resizing the page during the animation', async () => {
  const tab = await web.openPage(session, '?hooks');  // the real pace: animation frames
  await web.settle(tab);
  for (const step of [...START, { key: ['n'] }]) await web.runStep(tab, step);
  const before = (await tab.page.evaluate(() => galileanTest.state())).frames;
  const sizes = [[1400, 1100], [500, 400], [2000, 1600], [641, 481], [320, 700], [1300, 1000]];
  for (let round = 0; round < 3; ++round) {
    for (const [width, height] of sizes) {
      await tab.page.setViewport({ width, height });
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }
  await new Promise((resolve) => setTimeout(resolve, 300));
  const state = await tab.page.evaluate(() => galileanTest.state());
  assert.equal(state.ended, false);
  assert.ok(state.frames > before + 10, `frames drawn while resizing: ${state.frames - before}`);
  // The canvas keeps its 640x480 pixels, shown larger (sizes: layout_test.js).
  const shown = await tab.page.$eval('#screen', (c) => [c.width, c.height, c.getBoundingClientRect().width > 640]);
  assert.deepEqual(shown, [640, 480, true]);
  await tab.page.setViewport({ width: 1400, height: 1250 });
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(await tab.page.$eval('#screen', (c) => c.getBoundingClientRect().width), 1280, '2x when it fits');
  // A phone's dense display: the width of the page less the focus outline's
  // room, not one display pixel a pixel.
  await tab.page.setViewport(web.VIEWPORTS.portrait);
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(await tab.page.$eval('#screen', (c) => c.getBoundingClientRect().width), 384, 'a phone');
  // 1.5 display pixels a page pixel: a whole 2 display pixels a pixel.
  await tab.page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 1.5 });
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(Math.round(await tab.page.$eval('#screen', (c) => c.getBoundingClientRect().width * 1.5)), 1280,
    'whole display pixels');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
