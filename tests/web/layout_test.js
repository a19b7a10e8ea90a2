// The screen's size on the page at two desktops and a phone held both ways:
// the largest the viewport allows with the page's controls in view, a whole
// multiple of 640x480 in device pixels from 2 up, and below that the
// largest size where every pixel row and column is shown the same number
// of device pixels within one (checked on a checkerboard drawn into the
// canvas and read back from a screenshot). The files dialog opens over the
// picture and leaves its size. A phone shows the instant and the rows as
// text it can read, and the Events dialog fits it.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const { PNG } = require('pngjs');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const OUTLINE = 3;  // CSS pixels the stage keeps around the screen for its focus outline

// The screen's box and the stage's, in CSS pixels, and the device pixel ratio.
const boxes = (tab) => tab.page.evaluate(() => {
  const rect = (element) => { const r = element.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; };
  return { canvas: rect(document.getElementById('screen')), stage: rect(document.getElementById('stage')),
    ratio: devicePixelRatio, width: innerWidth, height: innerHeight };
});

// Every control shown lies inside the viewport.
async function expectControlsInView(tab, label) {
  const outside = await tab.page.$$eval('button, input', (controls) => controls
    .filter((control) => control.getClientRects().length > 0 && !control.closest('dialog'))
    .map((control) => [control.id || control.textContent.trim(), control.getBoundingClientRect()])
    .filter(([, r]) => r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5)
    .map(([name]) => name));
  assert.deepEqual(outside, [], `${label}: controls outside the viewport`);
}

// Runs of equal colour along a line of a screenshot through the checkerboard.
function runs(png, horizontal, at, from, to) {
  const lengths = [];
  let last = null;
  for (let i = from; i < to; ++i) {
    const o = 4 * (horizontal ? at * png.width + i : i * png.width + at);
    const [r, g, b] = [png.data[o], png.data[o + 1], png.data[o + 2]];
    const colour = r > 200 && g > 200 && b > 200 ? 'white' : b > 200 && r < 60 && g < 60 ? 'blue' : null;
    if (colour === null) { last = null; continue; }
    if (colour === last) ++lengths[lengths.length - 1];
    else lengths.push(1);
    last = colour;
  }
  return lengths;
}

// A checkerboard of white and blue pixels on the canvas, shown: 640 columns
// and 480 rows, each floor(scale) or floor(scale) + 1 device pixels, or all
// equal at a whole multiple.
async function expectEvenPixels(tab, label) {
  await tab.page.evaluate(() => {
    document.activeElement.blur();
    const canvas = document.getElementById('screen');
    const image = new ImageData(640, 480);
    for (let i = 0; i < 640 * 480; ++i) {
      const white = ((i % 640) + Math.floor(i / 640)) % 2 === 0;
      image.data.set(white ? [255, 255, 255, 255] : [0, 0, 255, 255], 4 * i);
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
  });
  await new Promise((resolve) => setTimeout(resolve, 100));
  const { canvas, ratio } = await boxes(tab);
  const png = PNG.sync.read(await tab.page.screenshot());
  const left = Math.floor(canvas.left * ratio) - 2;
  const top = Math.floor(canvas.top * ratio) - 2;
  const width = Math.round(canvas.width * ratio);
  const height = Math.round(canvas.height * ratio);
  for (const [horizontal, at, from, count, size] of [
    [true, top + 2 + Math.floor(height / 3), left, 640, width],
    [false, left + 2 + Math.floor(width / 2), top, 480, height],
  ]) {
    const lengths = runs(png, horizontal, at, from, from + size + 4);
    const direction = horizontal ? 'columns' : 'rows';
    assert.equal(lengths.length, count, `${label}: ${direction} shown`);
    const low = Math.floor(size / count);
    const odd = lengths.filter((length) => length !== low && length !== low + 1);
    assert.deepEqual(odd, [], `${label}: ${direction} of ${low} or ${low + 1} device pixels`);
    if (size % count === 0) assert.ok(lengths.every((length) => length === low), `${label}: ${direction} all ${low}`);
  }
}

const CASES = [
  // viewport, whole multiple expected (0: the largest size), the side that limits
  ['desktop', 0, 'height'],
  ['large', 2, null],
  ['portrait', 0, 'width'],
  ['landscape', 2, null],
];

for (const [name, whole, limit] of CASES) {
  test(`layout: the screen at ${web.VIEWPORTS[name].width}x${web.VIEWPORTS[name].height}` +
       `${web.VIEWPORTS[name].hasTouch ? ' with touch' : ''}`, async () => {
    const tab = await web.openPage(session, undefined, null, web.VIEWPORTS[name]);
    await web.settle(tab);
    const { canvas, stage, ratio } = await boxes(tab);
    const device = (css) => Math.round(css * ratio);
    const scale = device(canvas.width) / 640;
    if (whole > 0) {
      assert.deepEqual([device(canvas.width), device(canvas.height)], [640 * whole, 480 * whole], `${whole}x`);
      assert.ok((stage.width - 2 * OUTLINE) * ratio < 640 * (whole + 1) ||
                (stage.height - 2 * OUTLINE) * ratio < 480 * (whole + 1), 'the largest whole multiple');
    } else {
      assert.ok(scale > 1 && scale < 2, `between 1 and 2 device pixels a pixel: ${scale}`);
      const room = limit === 'width' ? stage.width - 2 * OUTLINE : stage.height - 2 * OUTLINE;
      const used = limit === 'width' ? canvas.width : canvas.height;
      assert.ok(Math.abs(used - room) * ratio <= 1, `the ${limit} filled: ${used} of ${room}`);
      assert.ok(Math.abs(device(canvas.width) * 3 - device(canvas.height) * 4) <= 4, '4:3 within a device pixel');
    }
    // The corner on a whole device pixel, as near as the layout's sixty-fourths of a CSS pixel come.
    const near = (css) => Math.abs(css * ratio - Math.round(css * ratio)) <= ratio / 64;
    assert.ok(near(canvas.left) && near(canvas.top), `corner at ${canvas.left}, ${canvas.top}`);
    await expectControlsInView(tab, `${name}, the menu`);
    await expectEvenPixels(tab, name);
    if (web.VIEWPORTS[name].hasTouch) {
      await tab.page.focus('#screen');
      await web.runStep(tab, { key: ['D'] });
      await web.settle(tab);
      await expectControlsInView(tab, `${name}, a line with its keypad`);
      for (const step of [{ type: '1,1,2000' }, { type: '0' }, { type: '60' }, { key: ['n'] }]) await web.runStep(tab, step);
      await web.settle(tab);
      await expectControlsInView(tab, `${name}, the animation`);
    }
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  });
}

test('layout: the files dialog opens over the picture and leaves its size', async () => {
  for (const name of ['desktop', 'portrait']) {
    const tab = await web.openPage(session, undefined, null, web.VIEWPORTS[name]);
    await web.settle(tab);
    const before = await boxes(tab);
    await tab.page.click('#files-open');
    await tab.page.waitForSelector('#files[open]');
    await new Promise((resolve) => setTimeout(resolve, 100));
    const opened = await boxes(tab);
    assert.deepEqual(opened.canvas, before.canvas, `${name}: the picture keeps its place and size`);
    const dialog = await tab.page.$eval('#files', (d) => { const r = d.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; });
    assert.ok(dialog[2] <= opened.width + 0.5 && dialog[3] <= opened.height + 0.5, `${name}: the dialog in view`);
    await tab.context.close();
  }
});

// The instant and the rows as the page's text, as a phone shows them, and
// the Events dialog: in the viewport, no wider than it, its Close at its top
// while its list scrolls, the site fields empty with the format as their hint.
test('layout: a phone reads the instant and rows 2 to 4 as text; the Events dialog fits, its Close at its top', async () => {
  const steps = [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] }, { frames: 2 }];
  const rows = execFileSync(web.HEADLESS, ['--dir', web.SAMPLE, '--theory', 'modern', '-'],
    { input: web.scriptOf(steps) + 'text -\n' }).toString().split('\n');
  const clean = (row) => row.replace(/\(\s?\)/g, '').replace(/\s+/g, ' ').trim();
  for (const name of ['portrait', 'landscape', 'large']) {
    const tab = await web.openPage(session, undefined, (page) => page.emulateTimezone('Europe/Amsterdam'),
      web.VIEWPORTS[name]);
    await tab.page.focus('#screen');
    for (const step of steps) await web.runStep(tab, step);
    await web.settle(tab);
    await tab.page.waitForFunction(() => document.getElementById('shown').textContent.includes('02:04:00'));
    const texts = await tab.page.$$eval('#shown, #row-2, #row-3, #row-4', (elements) => elements.map((element) => {
      const box = element.getBoundingClientRect();
      return { text: element.textContent, size: parseFloat(getComputedStyle(element).fontSize),
        shown: element.getClientRects().length > 0 && box.top >= 0 && box.bottom <= innerHeight && box.right <= innerWidth };
    }));
    // Row 2's instant to the second, in UT and local time, then its GRS Delta; rows 3 and 4 as the program wrote them.
    const want = ['Shown: 2026-12-03 02:04:00 UT (03:04:00 local time, UTC+01:00).', clean(rows[1]).replace(/^.*(GRS)/, '$1'),
      clean(rows[2]), clean(rows[3])];
    assert.deepEqual(texts.map((t) => t.text), want, `${name}: the text`);
    // The canvas's own rows are large enough at 2x on the large screen: there rows 3 and 4 are not repeated.
    const shown = name === 'large' ? [true, true, false, false] : [true, true, true, true];
    assert.deepEqual(texts.map((t) => t.shown), shown, `${name}: in view`);
    for (const t of texts) assert.ok(t.size >= 14, `${name}: "${t.text}" at ${t.size} CSS pixels`);
    if (name === 'large') {
      await tab.context.close();
      continue;
    }
    await expectControlsInView(tab, `${name}, the animation with its rows`);
    await tab.page.click('#read-rows');
    await tab.page.waitForFunction(() => document.getElementById('spoken').textContent !== '');
    await expectControlsInView(tab, `${name}, the rows read and shown`);

    await tab.page.click('#events-open');
    await tab.page.waitForFunction(() => / events in /.test(document.getElementById('events-status').textContent),
      { timeout: 30000 });
    const fields = await tab.page.$$eval('#site-latitude, #site-longitude', (inputs) => inputs.map((input) =>
      [input.value, input.placeholder]));
    assert.deepEqual(fields, [['', '\u00b1dd.dd'], ['', '\u00b1ddd.dd']], `${name}: no site, the format as the hint`);
    const dialog = async () => tab.page.$eval('#events', (events) => {
      const box = events.getBoundingClientRect();
      const close = document.getElementById('events-close-top').getBoundingClientRect();
      return { box: [box.left, box.top, box.right, box.bottom], wide: events.scrollWidth > events.clientWidth,
        closeFromTop: close.top - box.top, long: events.scrollHeight > events.clientHeight };
    });
    const atTop = await dialog();
    assert.ok(atTop.box[0] >= 0 && atTop.box[1] >= 0 && atTop.box[2] <= web.VIEWPORTS[name].width &&
      atTop.box[3] <= web.VIEWPORTS[name].height, `${name}: the dialog in the viewport: ${atTop.box}`);
    assert.equal(atTop.wide, false, `${name}: nothing wider than the dialog`);
    assert.ok(atTop.long, `${name}: a list that scrolls`);
    await tab.page.$eval('#events', (events) => { events.scrollTop = events.scrollHeight; });
    const atEnd = await dialog();
    assert.ok(atTop.closeFromTop < 60 && atEnd.closeFromTop < 60, `${name}: Close at the top, also scrolled: ` +
      `${atTop.closeFromTop}, ${atEnd.closeFromTop}`);
    await tab.page.click('#events-close-top');
    await tab.page.waitForFunction(() => !document.getElementById('events').open);

    // An event shown, with its note and Jupiter's altitude for a site: still every control in view.
    await tab.page.evaluate(() => localStorage.setItem('galilean.site', '52.37,4.9'));
    const listed = await tab.page.$eval('#events-list', (list) => Number(list.dataset.answers));
    await tab.page.click('#events-open');  // listed afresh at each opening
    await tab.page.waitForFunction((was) => Number(document.getElementById('events-list').dataset.answers) > was &&
      document.querySelector('#events-list button.event') !== null, { timeout: 30000 }, listed);
    const runs = await web.runsOf(tab);
    await tab.page.click('#events-list button.event');
    await web.newRun(tab, runs);
    await tab.page.waitForFunction(() => / the horizon\.$/.test(document.getElementById('shown').textContent));
    await expectControlsInView(tab, `${name}, an event shown`);
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});
