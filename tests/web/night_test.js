// Night mode: the canvas shows every colour as its brightness in red (the
// sRGB relative luminance, written here once more from its definition), the
// page turns dark red, the choice is remembered, and the program's own
// picture is untouched: switched off, the canvas is the headless picture again.
// And no light of another colour anywhere: screenshots of the page in each
// state of its keys and of every dialog, at a phone and a desktop.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

// IEC 61966-2-1: the linear value of an 8-bit channel, and back.
const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
const encoded = (y) => 255 * (y <= 0.0031308 ? 12.92 * y : 1.055 * y ** (1 / 2.4) - 0.055);
const brightnessInRed = (r, g, b) => Math.round(encoded(0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)));

// The RGBA picture with each pixel as its brightness in red.
function inRed(rgba) {
  const red = Buffer.from(rgba);
  for (let i = 0; i < red.length; i += 4) {
    red[i] = brightnessInRed(rgba[i], rgba[i + 1], rgba[i + 2]);
    red[i + 1] = 0;
    red[i + 2] = 0;
  }
  return red;
}

const STEPS = [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] },
  { key: ['Z', 'Z', 'T'] }, { frames: 27 }, { png: 'io.png' }];

test('night: the canvas in red, the page dark red, remembered, and day again exactly', async () => {
  const tab = await web.openPage(session);
  const want = web.headlessPictures(STEPS)['io.png'];
  for (const step of STEPS.slice(0, -1)) await web.runStep(tab, step);
  await tab.page.click('#night');
  assert.equal(await tab.page.$eval('#night', (button) => button.getAttribute('aria-pressed')), 'true');
  const night = await web.canvasPixels(tab);
  web.expectSamePicture(assert, night, inRed(want), 'the picture in red', web.scriptOf(STEPS));
  // The disc's greys and the white text keep their levels, in red.
  const reds = new Set();
  for (let i = 0; i < night.length; i += 4) reds.add(night[i]);
  for (const level of [0x55, 0xAA, 0xFF]) assert.ok(reds.has(level), `red ${level.toString(16)} shown`);

  // The page: text and lines in reds only.
  const styles = await tab.page.evaluate(() => ['body', '#hint', '#now', '#status'].map((selector) => {
    const style = getComputedStyle(document.querySelector(selector));
    return [style.color, style.backgroundColor, style.borderColor];
  }).flat());
  for (const colour of styles) {
    const [, g, b] = colour.match(/\d+/g).map(Number);
    assert.ok(g === 0 && b === 0, `a colour with green or blue: ${colour}`);
  }

  // The next visit keeps it.
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
  assert.equal(await tab.page.evaluate(() => document.documentElement.classList.contains('night')), true);
  for (const step of STEPS.slice(0, -1)) await web.runStep(tab, step);
  web.expectSamePicture(assert, await web.canvasPixels(tab), inRed(want), 'red after a reload', web.scriptOf(STEPS));

  // Off: the program's own picture, unchanged.
  await tab.page.click('#night');
  web.expectSamePicture(assert, await web.canvasPixels(tab), want, 'day again', web.scriptOf(STEPS));
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

// The first pixel of a screenshot with any green or blue in it (none is
// allowed in night mode: the page's text, lines, controls, the picture, the
// marks over it, dialogs and their icons are all in reds), and their count.
function lightOtherThanRed(png) {
  let count = 0;
  let first = null;
  for (let i = 0; i < png.data.length; i += 4) {
    if (png.data[i + 1] > LEAK || png.data[i + 2] > LEAK) {
      if (first === null) first = [(i / 4) % png.width, Math.floor(i / 4 / png.width), ...png.data.subarray(i, i + 3)];
      ++count;
    }
  }
  return { count, first };
}
const LEAK = 8;  // the most green or blue a pixel may have (of 255)

// A screenshot of the whole viewport, with none but reds; kept for a look when
// GALILEAN_SHOTS names a folder.
async function expectOnlyReds(tab, label) {
  await new Promise((resolve) => setTimeout(resolve, 150));  // the last layout and paint
  const shot = await tab.page.screenshot();
  if (process.env.GALILEAN_SHOTS) fs.writeFileSync(path.join(process.env.GALILEAN_SHOTS, label.replace(/\W+/g, '_') + '.png'), shot);
  const { count, first } = lightOtherThanRed(PNG.sync.read(shot));
  assert.equal(count, 0, `${label}: ${count} pixels with green or blue, the first at ${first}`);
}

// Scrolls a dialog to its end, for the part of it below the first screen.
const scrollToEnd = (tab, id) => tab.page.$eval('#' + id, (dialog) => { dialog.scrollTop = dialog.scrollHeight; });

test('night: no pixel of another colour than red, on the page, in every state of its keys and every dialog', async () => {
  for (const viewport of ['portrait', 'desktop']) {
    const tab = await web.openPage(session, undefined, null, web.VIEWPORTS[viewport]);
    await tab.page.click('#night');
    if (viewport === 'desktop') await web.showPageKeys(tab);
    await web.settle(tab);
    await expectOnlyReds(tab, `${viewport} menu`);
    await tab.page.focus('#screen');
    await web.runStep(tab, { key: ['D'] });
    await web.settle(tab);
    await tab.page.type('#line', '12,3');  // the field with text in it
    await expectOnlyReds(tab, `${viewport} a line`);
    await tab.page.$eval('#line', (field) => { field.value = ''; });
    await tab.page.focus('#screen');
    for (const step of [{ type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] }, { frames: 3 }]) {
      await web.runStep(tab, step);
    }
    await web.settle(tab);
    await tab.page.focus('#enlarge');  // a focus outline on a page control
    await expectOnlyReds(tab, `${viewport} animation`);
    await tab.page.click('#enlarge');
    await tab.page.focus('#screen');
    await web.runStep(tab, { key: ['x'] });
    await web.settle(tab);
    await expectOnlyReds(tab, `${viewport} paused, enlarged`);
    await web.runStep(tab, { key: ['e'] });
    await web.settle(tab);
    await expectOnlyReds(tab, `${viewport} the eyepiece menu`);

    await tab.page.click('#help-open');
    await expectOnlyReds(tab, `${viewport} help, at its top`);
    await scrollToEnd(tab, 'help');
    await tab.page.focus('#setting-keys');  // the checkboxes and radio buttons, one with the focus
    await expectOnlyReds(tab, `${viewport} help, its settings`);
    await tab.page.click('#help-close');

    await tab.page.click('#events-open');
    await tab.page.waitForFunction(() => / events in /.test(document.getElementById('events-status').textContent),
      { timeout: 30000 });
    await tab.page.type('#site-latitude', '52');  // one field typed, one showing its placeholder
    await expectOnlyReds(tab, `${viewport} events, at its top`);
    await scrollToEnd(tab, 'events');
    await expectOnlyReds(tab, `${viewport} events, its list`);
    await tab.page.click('#events-close-top');

    await tab.page.click('#files-open');
    await expectOnlyReds(tab, `${viewport} files`);
    await tab.page.click('#files-close');
    await tab.page.click('#restart');
    await tab.page.waitForSelector('#confirm[open]');
    await expectOnlyReds(tab, `${viewport} the question before a restart`);
    await tab.page.click('#confirm-no');
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});
