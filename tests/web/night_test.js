// Night mode: the canvas shows every colour as its brightness in red (the
// sRGB relative luminance, written here once more from its definition), the
// page turns dark red, the choice is remembered, and the program's own
// picture is untouched: switched off, the canvas is the headless picture again.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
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
