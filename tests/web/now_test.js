// "Now": the program started again on now in real time (--live, with the
// theory, the mirror and the orientation chosen), its picture that of
// galilean-headless --live on the same clock; "A minute a frame", the
// designed dialogue answered for the user, from the animation in real time,
// its pause and the eyepiece menu; and the first visit, which opens on now
// with the help open at its top, and the orientation kept as answered or set.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const BERLIN = async (page) => page.emulateTimezone('Europe/Berlin');
const D = 68;
const ENTER = 13;
const ESCAPE = 27;
// D, an empty date line, an empty time line, "60", north up: the designed dialogue's "now".
const NOW_KEYS = [D, ENTER, ENTER, '6'.charCodeAt(0), '0'.charCodeAt(0), ENTER, 'N'.charCodeAt(0)];

const log = (tab) => tab.page.evaluate(() => galileanTest.host.log);
const args = (tab) => tab.page.evaluate(() => galileanTest.arguments());
const text = (tab, selector) => tab.page.$eval(selector, (element) => (element.hidden ? '' : element.textContent));

// Presses a page button that starts the program again, and waits for the new run.
async function pressForNewRun(tab, selector) {
  const runs = await web.runsOf(tab);
  await tab.page.click(selector);
  await web.newRun(tab, runs);
}

// The page's log of keystrokes and frames as headless script steps.
function stepsOfLog(entries) {
  return entries.map((entry) => (typeof entry === 'object' ? { frames: entry.frames } : { key: [web.scriptToken(entry)] }));
}

// The canvas after the run's log, compared with galilean-headless given the same options and keys.
async function expectLikeHeadless(tab, options, label) {
  const steps = stepsOfLog(await log(tab));
  tab.sent = steps.length;
  const want = web.headlessPictures([...steps, { png: 'now.png' }], web.SAMPLE, options);
  web.expectSamePicture(assert, await web.canvasPixels(tab), want['now.png'], label, web.scriptOf(steps));
}

test('now: in real time, with the theory, the mirror and the orientation, as galilean-headless --live draws it', async () => {
  const tab = await web.openPage(session, undefined, BERLIN);
  await web.settle(tab);
  assert.equal(await web.screenKind(tab), 'menu');
  await pressForNewRun(tab, '#now');
  assert.deepEqual(await args(tab), ['--theory', 'modern', '--live']);
  assert.equal(await web.screenKind(tab), 'animation', 'no dialogue');
  assert.deepEqual(await log(tab), [], 'nothing typed for it');
  assert.equal(await text(tab, '#now-text'), 'Now, in real time.');
  assert.equal(await tab.page.$eval('#now-fast', (button) => button.hidden), false, 'the second choice beside it');
  await web.runStep(tab, { frames: 5 });
  await expectLikeHeadless(tab, ['--live'], 'now in real time');
  // TEST_NOW is 3,20,2026,18.301507; six frames later the clock stands 0.1 s on, in Berlin an hour ahead.
  await tab.page.waitForFunction(() => document.getElementById('shown').textContent.includes('18:30:15'));
  assert.equal(await text(tab, '#shown'), 'Shown: 2026-03-20 18:30:15 UT (19:30:15 local time, UTC+01:00).');

  // South up, once answered in the dialogue, and the mirror toggle beside Night: the next "Now" takes both.
  await web.pressKey(tab, 'Escape');
  for (const step of [{ key: ['D'] }, { type: '' }, { type: '' }, { type: '60' }, { key: ['y'] }]) {
    await web.runStep(tab, step);
  }
  await web.settle(tab);
  await pressForNewRun(tab, '#mirror-toggle');
  assert.equal(await tab.page.$eval('#mirror-toggle', (button) => button.getAttribute('aria-pressed')), 'true');
  assert.equal(await tab.page.$eval('#mirror', (box) => box.checked), true, 'the setting in the help follows');
  await pressForNewRun(tab, '#now');
  assert.deepEqual(await args(tab), ['--theory', 'modern', '--mirror', '--live', '--south']);
  await web.runStep(tab, { frames: 3 });
  await expectLikeHeadless(tab, ['--mirror', '--live', '--south'], 'now, mirrored and south up');
  assert.match(await tab.page.evaluate(() => galileanTest.row(4)), /SOUTH IS UP, MIRRORED/);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('now: a minute a frame answers the designed dialogue, from real time, its pause and the eyepiece menu', async () => {
  const tab = await web.openPage(session, undefined, BERLIN);
  await web.settle(tab);
  await pressForNewRun(tab, '#now');
  const cases = [
    // From the animation in real time: Escape leaves it.
    { label: 'the animation in real time', keys: [], answers: [ESCAPE, ...NOW_KEYS] },
    // Escape ends the pause, the second leaves the animation.
    { label: 'a pause', keys: ['x'], answers: [ESCAPE, ESCAPE, ...NOW_KEYS] },
    // Escape skips the eyepiece menu, the second leaves the animation.
    { label: 'the eyepiece menu', keys: ['e'], answers: [ESCAPE, ESCAPE, ...NOW_KEYS] },
  ];
  for (const { label, keys, answers } of cases) {
    for (const key of keys) await web.pressKey(tab, key);
    await web.settle(tab);
    const before = (await log(tab)).length;
    await tab.page.click('#now-fast');
    await tab.page.waitForFunction(() => document.getElementById('now-text').textContent.includes('one minute a frame'));
    assert.deepEqual((await log(tab)).slice(before), answers, `${label}: the keys the page typed`);
    assert.equal(await web.runsOf(tab), 2, `${label}: the same run`);
    // The dialogue's "now" is the clock's, TEST_NOW, to the second.
    assert.equal(await text(tab, '#now-text'),
      'Now: 2026-03-20 18:30:15 UT (19:30:15 local time, UTC+01:00), one minute a frame.', label);
    await web.runStep(tab, { frames: 2 });
  }
  // The whole session, as the page typed it, gives the headless picture.
  await expectLikeHeadless(tab, ['--live'], 'a minute a frame after all three');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('now: a first visit opens on now with the help open at its top; the orientation and the setting are kept', async () => {
  const tab = await web.openPage(session, `?test&now=${web.TEST_NOW}&visit=first`, BERLIN);
  await tab.page.waitForSelector('#help[open]');
  assert.deepEqual(await args(tab), ['--theory', 'modern', '--live'], 'the first run is now, in real time');
  await web.waitForScreen(tab, 'animation');
  assert.deepEqual(await tab.page.evaluate(() => [document.activeElement.id, document.getElementById('help').scrollTop]),
    ['help-close-top', 0], 'the help at its top');
  await tab.page.click('#help-close-top');
  await tab.page.waitForFunction(() => document.activeElement.id === 'screen');

  // South up answered once by the user: the next visit's "Now" is south up.
  await web.pressKey(tab, 'Escape');
  for (const step of [{ key: ['D'] }, { type: '' }, { type: '' }, { type: '60' }, { key: ['y'] }]) {
    await web.runStep(tab, step);
  }
  await web.waitForScreen(tab, 'animation');
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  await web.waitForScreen(tab, 'animation');
  assert.equal(await tab.page.$eval('#help', (dialog) => dialog.open), false, 'the help opens on the first visit only');
  assert.deepEqual(await args(tab), ['--theory', 'modern', '--live', '--south'], 'south up, as chosen');
  // The setting in the help shows the answer; unset, now is shown again, north up.
  const runs = await web.runsOf(tab);
  await tab.page.click('#help-open');
  assert.equal(await tab.page.$eval('#setting-south', (box) => box.checked), true);
  await tab.page.click('#setting-south');
  await tab.page.click('#help-close');
  await web.newRun(tab, runs);
  assert.deepEqual(await args(tab), ['--theory', 'modern', '--live']);

  // Without "Open on now" the page opens on the program's dialogue.
  await tab.page.click('#help-open');
  await tab.page.click('#setting-open-on-now');
  await tab.page.click('#help-close');
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  await web.waitForScreen(tab, 'menu');
  assert.deepEqual(await args(tab), ['--theory', 'modern']);
  assert.deepEqual(await log(tab), []);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
