// The keys on the page at a phone's viewport with touch: they follow what
// the program waits for, every one is a target of at least 48 CSS pixels,
// the eyepiece menu is answered by its names without freezing the
// animation, a tap on the picture pauses and resumes, and no key reaches
// the program that the user did not press.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const MIN_TARGET = 48;

// The visible keys on the page: their words and sizes.
const shownKeys = (tab) => tab.page.$$eval('#controls button', (buttons) => buttons
  .filter((button) => button.getClientRects().length > 0)
  .map((button) => {
    const box = button.getBoundingClientRect();
    return { words: button.textContent.replace(/\s+/g, ' ').trim(), width: box.width, height: box.height };
  }));

async function expectKeys(tab, words, label) {
  const keys = await shownKeys(tab);
  assert.deepEqual(keys.map((key) => key.words), words, label);
  for (const key of keys) {
    assert.ok(key.width >= MIN_TARGET && key.height >= MIN_TARGET, `${label}: "${key.words}" is ${key.width}x${key.height}`);
  }
}

// A tap, then the program has taken what it gave.
async function tap(tab, selector, keystrokes = 1) {
  await tab.page.tap(selector);
  tab.sent += keystrokes;
  await web.settle(tab);
}

const button = (words) => `::-p-xpath(//section[@id="controls"]//button[normalize-space(.)="${words}"])`;
const log = (tab) => tab.page.evaluate(() => galileanTest.host.log);

test('touch: the keys follow the program, and the eyepiece menu by taps keeps the animation going', async () => {
  for (const viewport of ['portrait', 'landscape']) {
    const tab = await web.openPage(session, undefined, null, web.VIEWPORTS[viewport]);
    await web.settle(tab);
    await expectKeys(tab, ['Date D', 'Julian Day J', 'Quit Q'], `${viewport}: the menu`);
    await tap(tab, button('Date D'));
    await tab.page.waitForFunction(() => document.getElementById('line-label').textContent.startsWith('Start date'));
    await expectKeys(tab, ['Enter', '7', '8', '9', '0', '⌫', '4', '5', '6', ',', '.', '1', '2', '3', '-', 'Clear'],
      `${viewport}: a line`);
    // The keypad types into the field; Enter sends it.
    for (const key of ['1', ',', '1', ',', '2', '0', '0', '0']) await tab.page.tap(button(key));
    assert.equal(await tab.page.$eval('#line', (field) => field.value), '1,1,2000');
    await tap(tab, '#line-form button[type=submit]', 9);
    await tab.page.type('#line', '12');
    await tap(tab, '#line-form button[type=submit]', 3);
    for (const key of ['3', '6', '0', '0']) await tab.page.tap(button(key));
    await tap(tab, '#line-form button[type=submit]', 5);
    await expectKeys(tab, ['South up Y', 'North up N'], `${viewport}: the orientation`);
    await tap(tab, button('North up N'));
    await expectKeys(tab, ['New date Esc', 'Reverse B', 'Faster F', 'Slower S', 'Zoom in Z', 'Zoom out M', 'Trails T',
      'Reset scale R', 'Grid G', 'Eyepiece E', 'Pause ␣'], `${viewport}: the animation`);
    await tap(tab, button('Eyepiece E'));
    await expectKeys(tab, ['A 32 mm Plossl', 'B 25 mm Plossl', 'C 15 mm Wide Field', 'D 10 mm Wide Field',
      'E 6 mm Ultra Wide', 'Skip Esc'], `${viewport}: the eyepiece menu, with the sample's names`);
    await tap(tab, button('A 32 mm Plossl'));
    await web.waitForScreen(tab, 'animation');
    // Only what was tapped reached the program, and it animates on.
    const session1 = '1,1,2000\r12\r3600\r';
    assert.deepEqual(await log(tab), [68, ...[...session1].map((c) => c.charCodeAt(0)), 78, 69, 65]);
    const frames = (await tab.page.evaluate(() => galileanTest.state())).frames;
    await web.runStep(tab, { frames: 4 });
    await web.settle(tab);
    assert.equal((await tab.page.evaluate(() => galileanTest.state())).frames, frames + 4, 'frames go on');
    const steps = [{ key: ['D'] }, { type: '1,1,2000' }, { type: '12' }, { type: '3600' }, { key: ['N'] },
      { key: ['E'] }, { key: ['A'] }, { frames: 4 }, { png: 'eyepiece.png' }];
    const want = web.headlessPictures(steps);
    web.expectSamePicture(assert, await web.canvasPixels(tab), want['eyepiece.png'], `${viewport}: eyepiece by taps`,
      web.scriptOf(steps));
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});

test('touch: a tap on the picture pauses and resumes; the field sends nothing outside a line', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.portrait);
  for (const step of [{ key: ['D'] }, { type: '12,16,1992' }, { type: '0' }, { type: '3600' }, { key: ['n'] }]) {
    await web.runStep(tab, step);
  }
  await web.settle(tab);
  const before = (await log(tab)).length;
  // The field is not shown in the animation; submitted anyway, its line goes nowhere.
  await tab.page.$eval('#line', (field) => { field.value = '12,16,1992'; });
  await tab.page.$eval('#line-form', (form) => form.requestSubmit());
  await tap(tab, '#screen', 1);
  await web.runStep(tab, { frames: 3 });
  await tap(tab, '#screen', 1);
  await web.runStep(tab, { frames: 2 });
  assert.deepEqual((await log(tab)).slice(before), [32, { frames: 3 }, 32, { frames: 2 }]);
  const steps = [{ key: ['D'] }, { type: '12,16,1992' }, { type: '0' }, { type: '3600' }, { key: ['n'] },
    { key: ['<SPACE>'] }, { frames: 3 }, { key: ['<SPACE>'] }, { frames: 2 }, { png: 'paused.png' }];
  const want = web.headlessPictures(steps);
  web.expectSamePicture(assert, await web.canvasPixels(tab), want['paused.png'], 'pause and resume by taps',
    web.scriptOf(steps));
  // In the dialogue a tap on the picture is no key.
  await web.pressKey(tab, 'Escape');
  await web.waitForScreen(tab, 'menu');
  await tab.page.tap('#screen');
  await web.settle(tab);
  assert.equal((await log(tab)).at(-1), 27, 'no key from a tap outside the animation');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('touch: full screen keeps the keys', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.landscape);
  await web.settle(tab);
  await tab.page.tap('#fullscreen');
  await tab.page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await expectKeys(tab, ['Date D', 'Julian Day J', 'Quit Q'], 'in full screen');
  await tab.page.tap('#fullscreen');
  await tab.page.waitForFunction(() => document.fullscreenElement === null);
  await tab.context.close();
});
