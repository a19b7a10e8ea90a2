// The moons named over the picture: each moon's initial beside its dot, at
// the dot galilean-headless's program draws for the same session, and N, S,
// E, W at the frame's edges, turned with south up and exchanged by the
// mirror; following the program's zoom, its eyepiece view and the page's
// own enlargement; off by a setting. And the enlargement around Jupiter, by
// its control and by two fingers: every pixel the same whole number of
// device pixels, Jupiter's centre in the middle of the stage.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PNG } = require('pngjs');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

// Three moons in the field and Europa hidden behind Jupiter, a few frames on.
const START = [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }];
const INITIALS = ['I', 'E', 'G', 'C'];

// The moons' dots of galilean-headless's state dump after the steps: [x, y], or null where parked (hidden).
function headlessDots(steps, options = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'galilean-marks-'));
  try {
    const file = path.join(folder, 'state.json');
    execFileSync(web.HEADLESS, ['--now', web.TEST_NOW, '--dir', web.SAMPLE, '--theory', 'modern', ...options, '-'],
      { input: `${web.scriptOf(steps)}state ${file}\n` });
    return JSON.parse(fs.readFileSync(file, 'utf8')).moonDots
      .map((dot) => (dot.currentX === 0 && dot.currentY === 0 ? null : [dot.currentX, dot.currentY]));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The letters over the picture, the canvas's box and the program's marks.
const overlay = (tab) => tab.page.evaluate(() => {
  const box = (element) => element.getBoundingClientRect().toJSON();
  return {
    canvas: box(document.getElementById('screen')),
    stage: box(document.getElementById('stage')),
    letters: [...document.querySelectorAll('#marks span')].map((span) => ({ text: span.textContent,
      moon: span.dataset.moon ?? null, shown: !span.hidden && span.getClientRects().length > 0, box: box(span) })),
    marks: galileanTest.marks(),
  };
});

// Each shown moon's initial just above and to the right of its dot, the
// hidden moons' letters gone; the directions at the frame's edges as the
// view turns them. Gives the marks.
async function expectMarks(tab, { southUp, mirrored }, label) {
  await web.settle(tab);
  await new Promise((resolve) => setTimeout(resolve, 150));  // the letters move within 66 ms of the last turn
  const { canvas, letters, marks } = await overlay(tab);
  const scale = canvas.width / 640;
  const moons = letters.filter((letter) => letter.moon !== null);
  assert.deepEqual(moons.map((letter) => letter.text), INITIALS, label);
  for (const [m, letter] of moons.entries()) {
    const dot = marks.moons[m];
    assert.equal(letter.shown, dot.shown, `${label}: ${letter.moon}'s letter shown with its dot`);
    if (!dot.shown) continue;
    const right = canvas.left + (dot.x + 1) * scale;
    const top = canvas.top + dot.y * scale;
    assert.ok(letter.box.left >= right - 1 && letter.box.left <= right + 6 &&
      letter.box.bottom <= top + 1 && letter.box.bottom >= top - 6,
    `${label}: ${letter.moon}'s letter at ${letter.box.left},${letter.box.bottom} by its dot at ${right},${top}`);
  }
  const edge = (text) => letters.find((letter) => letter.moon === null && letter.text === text).box;
  const middle = (box) => [box.left + box.width / 2, box.top + box.height / 2];
  const [north, south, east, west] = ['N', 'S', 'E', 'W'].map((text) => middle(edge(text)));
  assert.equal(north[1] < south[1], !southUp, `${label}: north ${southUp ? 'at the bottom' : 'at the top'}`);
  assert.equal(east[0] < west[0], southUp === mirrored, `${label}: east ${southUp === mirrored ? 'left' : 'right'}`);
  // Inside the frame, by its edges: (191, 80) to (639, 400) on the canvas.
  const frameTop = canvas.top + 80 * scale;
  const frameBottom = canvas.top + 401 * scale;
  const [top, bottom] = southUp ? [south, north] : [north, south];
  assert.ok(top[1] > frameTop && top[1] < frameTop + 30 && bottom[1] < frameBottom && bottom[1] > frameBottom - 30,
    `${label}: the directions by the frame's top and bottom edges`);
  return marks;
}

// The page's marks are the program's dots: those galilean-headless draws
// for the same keys and frames as the page's run took (its log).
async function expectHeadlessDots(tab, marks, options, label) {
  const log = await tab.page.evaluate(() => galileanTest.host.log);
  const steps = log.map((entry) => (typeof entry === 'object' ? { frames: entry.frames } : { key: [web.scriptToken(entry)] }));
  const dots = headlessDots(steps, options);
  assert.ok(dots.some((dot) => dot !== null), `${label}: moons in the field`);
  assert.deepEqual(marks.moons.map((moon) => (moon.shown ? [moon.x, moon.y] : null)), dots, label);
}

test('marks: the moons named at their dots and the directions, with south up, the mirror, zoom and the eyepiece', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.desktop);
  const north = [...START, { key: ['n'] }, { frames: 3 }];
  for (const step of north) await web.runStep(tab, step);
  const all = await expectMarks(tab, { southUp: false, mirrored: false }, 'north up');
  assert.deepEqual(all.moons.map((moon) => moon.shown), [true, false, true, true], 'Europa behind Jupiter, unnamed');
  await expectHeadlessDots(tab, all, [], 'north up');
  for (const step of [{ key: ['Z', 'Z'] }, { frames: 2 }]) await web.runStep(tab, step);
  await expectHeadlessDots(tab, await expectMarks(tab, { southUp: false, mirrored: false }, 'zoomed in'), [], 'zoomed in');
  for (const step of [{ key: ['e'] }, { key: ['a'] }, { frames: 2 }]) await web.runStep(tab, step);
  await expectHeadlessDots(tab, await expectMarks(tab, { southUp: false, mirrored: false }, 'the eyepiece view'), [],
    'the eyepiece view');

  // South up, then the mirror (the program starts again with --mirror).
  await web.pressKey(tab, 'Escape');
  const south = [...START, { key: ['y'] }, { frames: 3 }];
  for (const step of south) await web.runStep(tab, step);
  await expectHeadlessDots(tab, await expectMarks(tab, { southUp: true, mirrored: false }, 'south up'), [], 'south up');
  const runs = await web.runsOf(tab);
  await tab.page.click('#mirror-toggle');
  await web.newRun(tab, runs);
  for (const step of south) await web.runStep(tab, step);
  await expectHeadlessDots(tab, await expectMarks(tab, { southUp: true, mirrored: true }, 'south up, mirrored'),
    ['--mirror'], 'south up, mirrored');
  await web.pressKey(tab, 'Escape');
  for (const step of north) await web.runStep(tab, step);
  await expectMarks(tab, { southUp: false, mirrored: true }, 'north up, mirrored');

  // The page's enlargement moves them with the canvas; the setting takes them away and brings them back.
  await tab.page.click('#enlarge');
  await expectMarks(tab, { southUp: false, mirrored: true }, 'enlarged');
  await tab.page.click('#help-open');
  await tab.page.click('#setting-labels');
  await tab.page.click('#help-close');
  assert.deepEqual((await overlay(tab)).letters.filter((letter) => letter.shown), [], 'none with the setting off');
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
  for (const step of north) await web.runStep(tab, step);
  await web.settle(tab);
  assert.deepEqual((await overlay(tab)).letters.filter((letter) => letter.shown), [], 'off is kept');
  await tab.page.click('#help-open');
  await tab.page.click('#setting-labels');
  await tab.page.click('#help-close');
  await expectMarks(tab, { southUp: false, mirrored: true }, 'on again');
  // In the dialogue there is no picture to name.
  await web.pressKey(tab, 'Escape');
  await web.settle(tab);
  assert.deepEqual((await overlay(tab)).letters.filter((letter) => letter.shown), [], 'none in the dialogue');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

// The lengths of the runs of one colour along a line of the screenshot, inside [from, to).
function runLengths(png, horizontal, at, from, to) {
  const lengths = [];
  let last = -1;
  for (let i = from; i < to; ++i) {
    const o = 4 * (horizontal ? at * png.width + i : i * png.width + at);
    const colour = png.data[o] > 128 ? 1 : 0;
    if (colour === last) ++lengths[lengths.length - 1];
    else lengths.push(1);
    last = colour;
  }
  return lengths.slice(1, -1);  // the runs cut by the stage's edges are left out
}

// Enlarged: Jupiter's centre pixel in the middle of the stage, and every
// pixel shown whole (a checkerboard drawn into the canvas, read from a
// screenshot: every run along a row and a column the same whole number of
// device pixels). Gives that number.
async function expectEnlarged(tab, label) {
  const { canvas, stage } = await overlay(tab);
  const ratio = await tab.page.evaluate(() => devicePixelRatio);
  const whole = Math.round((canvas.width * ratio) / 640);
  assert.ok(Math.abs(canvas.width * ratio - 640 * whole) < 0.01, `${label}: ${canvas.width * ratio} device pixels wide`);
  const jupiter = [canvas.left + 416.5 * (canvas.width / 640), canvas.top + 240.5 * (canvas.height / 480)];
  const centre = [stage.left + stage.width / 2, stage.top + stage.height / 2];
  assert.ok(Math.abs(jupiter[0] - centre[0]) <= 1 && Math.abs(jupiter[1] - centre[1]) <= 1,
    `${label}: Jupiter at ${jupiter}, the stage's middle at ${centre}`);
  await tab.page.evaluate(() => {
    document.activeElement.blur();
    const image = new ImageData(640, 480);
    for (let i = 0; i < 640 * 480; ++i) {
      const white = ((i % 640) + Math.floor(i / 640)) % 2 === 0;
      image.data.set(white ? [255, 255, 255, 255] : [0, 0, 0, 255], 4 * i);
    }
    document.getElementById('screen').getContext('2d').putImageData(image, 0, 0);
    document.getElementById('marks').hidden = true;
  });
  await new Promise((resolve) => setTimeout(resolve, 100));
  const png = PNG.sync.read(await tab.page.screenshot());
  const device = (css) => Math.round(css * ratio);
  const [left, right] = [device(Math.max(stage.left, canvas.left)), device(Math.min(stage.right, canvas.right))];
  const [top, bottom] = [device(Math.max(stage.top, canvas.top)), device(Math.min(stage.bottom, canvas.bottom))];
  for (const [horizontal, at, from, to] of [[true, Math.floor((top + bottom) / 2), left, right],
    [false, Math.floor((left + right) / 2), top, bottom]]) {
    const lengths = runLengths(png, horizontal, at, from, to);
    assert.ok(lengths.length > 20, `${label}: pixels shown`);
    assert.deepEqual([...new Set(lengths)], [whole], `${label}: every pixel ${whole} device pixels`);
  }
  await tab.page.evaluate(() => { document.getElementById('marks').hidden = false; });
  return whole;
}

test('enlargement: by the control at a desktop and by two fingers on a phone, on whole device pixels around Jupiter', async () => {
  const desk = await web.openPage(session, undefined, null, web.VIEWPORTS.desktop);
  await web.settle(desk);
  const fitted = (await overlay(desk)).canvas.width;
  assert.equal(await desk.page.$eval('#shrink', (button) => button.disabled), true, 'nothing to shrink at first');
  await desk.page.click('#enlarge');
  assert.equal(await expectEnlarged(desk, 'desktop, once'), 2);
  await desk.page.click('#enlarge');
  assert.equal(await expectEnlarged(desk, 'desktop, twice'), 3);
  await desk.page.click('#shrink');
  await desk.page.click('#shrink');
  assert.equal((await overlay(desk)).canvas.width, fitted, 'back to the fitted size');
  assert.deepEqual(desk.errors, []);
  await desk.context.close();

  const phone = await web.openPage(session, undefined, null, web.VIEWPORTS.portrait);
  await web.settle(phone);
  const { canvas } = await overlay(phone);
  const client = await phone.page.createCDPSession();
  const fingers = (spread) => [canvas.left + canvas.width / 2 - spread, canvas.left + canvas.width / 2 + spread]
    .map((x, id) => ({ x, y: canvas.top + canvas.height / 2, id }));
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (let spread = 24; spread <= 36; spread += 4) {
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(await expectEnlarged(phone, 'phone, spread'), 2, 'a fit of 1.8 device pixels a pixel, then 2');
  assert.equal(await phone.page.evaluate(() => galileanTest.state().received), 0, 'the fingers were no key');
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});
