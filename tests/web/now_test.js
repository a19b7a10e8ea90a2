// "Now": the page answers the designed dialogue (D, the empty date and time
// lines, a minute a frame, the orientation) and writes the instant it took
// in UT and local time; from any state of the program; and the first visit,
// which opens on now with the help open.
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
const NOW_STEPS = [{ key: ['D'] }, { type: '' }, { type: '' }, { type: '60' }, { key: ['N'] }];

const log = (tab) => tab.page.evaluate(() => galileanTest.host.log);

// The picture after n more frames, compared with galilean-headless on the same keys.
async function expectFramesLikeHeadless(tab, steps, frames, label) {
  tab.sent = (await log(tab)).length;
  await web.runStep(tab, { frames });
  const want = web.headlessPictures([...steps, { frames }, { png: 'now.png' }]);
  web.expectSamePicture(assert, await web.canvasPixels(tab), want['now.png'], label,
    web.scriptOf([...steps, { frames }]));
}

test('now: the designed dialogue answered for the user, and the instant in UT and local time', async () => {
  const tab = await web.openPage(session, undefined, BERLIN);
  await web.settle(tab);
  assert.equal(await tab.page.$eval('#now-text', (p) => p.hidden), true);
  await tab.page.click('#now');
  await web.waitForScreen(tab, 'animation');
  assert.deepEqual(await log(tab), NOW_KEYS, 'the keys the page typed');
  // TEST_NOW is 3,20,2026,18.301507: 18 h 30 min 15.07 s UT, an hour later in Berlin (CET).
  assert.equal(await tab.page.$eval('#now-text', (p) => (p.hidden ? '' : p.textContent)),
    'Now: 2026-03-20 18:30:15 UT (19:30:15 local time, UTC+01:00), one minute a frame.');
  await expectFramesLikeHeadless(tab, NOW_STEPS, 3, 'the animation at now');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('now: from a paused animation, the eyepiece menu, a typed date, the end and the Julian Day path', async () => {
  const tab = await web.openPage(session);
  const start = [{ key: ['D'] }, { type: '12,16,1992' }, { type: '0' }, { type: '3600' }, { key: ['n'] }];
  const code = (text) => [...text].map((c) => c.charCodeAt(0));
  // Each case starts where the one before left the program: in the animation at now.
  const cases = [
    // Escape ends the pause, the second leaves the animation.
    { label: 'a pause', steps: [...start, { key: ['x'] }], answers: [ESCAPE, ESCAPE, ...NOW_KEYS] },
    { label: 'the eyepiece menu', steps: [{ key: ['e'] }], answers: [ESCAPE, ESCAPE, ...NOW_KEYS] },
    // A date typed by the user is no "now": the page finishes the dialogue, then starts it again.
    { label: 'a typed date', steps: [{ key: ['Escape'] }, { key: ['D'] }, { type: '12,16,1992' }, { type: '2' }],
      answers: [...code('60'), ENTER, 'N'.charCodeAt(0), ESCAPE, ...NOW_KEYS] },
  ];
  for (const { label, steps, answers } of cases) {
    for (const step of steps) await web.runStep(tab, step);
    await web.settle(tab);
    const before = (await log(tab)).length;
    await tab.page.click('#now');
    await web.waitForScreen(tab, 'animation');
    assert.deepEqual((await log(tab)).slice(before), answers, `${label}: the keys the page typed`);
    assert.equal(await tab.page.$eval('#now-text', (p) => p.hidden), false, label);
  }
  // The whole session, as the page typed it, gives the headless picture.
  tab.sent = (await log(tab)).length;
  await web.runStep(tab, { frames: 2 });
  const steps = stepsOfLog(await log(tab));
  const want = web.headlessPictures([...steps, { png: 'all.png' }]);
  web.expectSamePicture(assert, await web.canvasPixels(tab), want['all.png'], 'now after all three', web.scriptOf(steps));

  // After Q the program has ended: "Now" starts it again and answers.
  await web.pressKey(tab, 'Escape');
  await web.waitForScreen(tab, 'menu');
  await web.pressKey(tab, 'q');
  await tab.page.waitForSelector('#ended:not([hidden])');
  const runs = await web.runsOf(tab);
  await tab.page.click('#now');
  await web.waitForScreen(tab, 'animation');
  assert.equal(await web.runsOf(tab), runs + 1);
  assert.deepEqual(await log(tab), NOW_KEYS, 'the new run got the dialogue\'s answers');

  // The Julian Day path can only end the program: "Now" starts it again too.
  await web.pressKey(tab, 'Escape');
  await web.waitForScreen(tab, 'menu');
  await web.pressKey(tab, 'j');
  await web.waitForScreen(tab, 'line');
  await tab.page.click('#now');
  await web.waitForScreen(tab, 'animation');
  assert.equal(await web.runsOf(tab), runs + 2);
  assert.deepEqual(await log(tab), NOW_KEYS);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

// The page's log of keystrokes and frames as headless script steps.
function stepsOfLog(entries) {
  return entries.map((entry) => (typeof entry === 'object' ? { frames: entry.frames } : { key: [web.scriptToken(entry)] }));
}

test('now: a first visit opens on now with the help open; the setting and the orientation are kept', async () => {
  const tab = await web.openPage(session, `?test&now=${web.TEST_NOW}&visit=first`, BERLIN);
  await tab.page.waitForSelector('#help[open]');
  await web.waitForScreen(tab, 'animation');
  assert.deepEqual(await log(tab), NOW_KEYS);
  assert.match(await tab.page.$eval('#now-text', (p) => p.textContent), /^Now: 2026-03-20 18:30:15 UT/);
  await tab.page.click('#help-close');
  await tab.page.waitForFunction(() => document.activeElement.id === 'screen');

  // South up answered once by the user: the next "Now" answers the same.
  await web.pressKey(tab, 'Escape');
  for (const step of [{ key: ['D'] }, { type: '' }, { type: '' }, { type: '60' }, { key: ['y'] }]) {
    await web.runStep(tab, step);
  }
  await web.waitForScreen(tab, 'animation');
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  await web.waitForScreen(tab, 'animation');
  assert.equal(await tab.page.$eval('#help', (dialog) => dialog.open), false, 'the help opens on the first visit only');
  assert.deepEqual(await log(tab), [...NOW_KEYS.slice(0, -1), 'Y'.charCodeAt(0)], 'south up, as chosen');

  // Without "Open on now" the page opens on the program's dialogue.
  await tab.page.click('#help-open');
  await tab.page.click('#setting-open-on-now');
  await tab.page.click('#help-close');
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  await web.waitForScreen(tab, 'menu');
  assert.deepEqual(await log(tab), []);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
