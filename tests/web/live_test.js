// The page at the telescope: after Now the instant shown (#shown) keeps to
// the clock, at a phone and at a desktop; the page says when the program is
// paused; and the theory: the modern one on a first visit, the setting in
// the help, kept, and the address's ?theory over it, always said, each
// drawn as galilean-headless draws it.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const SESSION = [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] }, { frames: 3 }];
const args = (tab) => tab.page.evaluate(() => galileanTest.arguments());
const said = (tab) => tab.page.$eval('#theory-text', (p) => p.textContent);

// The UT instant #shown gives, in milliseconds, with the page's clock when it was read.
const shownAt = (tab) => tab.page.evaluate(() => {
  const match = /^Shown: (\d{4}-\d\d-\d\d) (\d\d:\d\d:\d\d) UT \(/.exec(document.getElementById('shown').textContent);
  return { shown: match === null ? NaN : Date.parse(`${match[1]}T${match[2]}Z`), clock: Date.now() };
});

test('live: after Now, 10 s of the clock move the instant shown by 10 s, at a phone and a desktop', async () => {
  const tabs = await Promise.all(['portrait', 'desktop'].map(async (name) => {
    const tab = await web.openPage(session, '?hooks', null, web.VIEWPORTS[name]);  // the computer's clock, the real pace
    tab.name = name;
    const runs = await web.runsOf(tab);
    await tab.page.click('#now');
    await tab.page.waitForFunction((was) => galileanTest.state().runs > was && galileanTest.screen().kind === 'animation',
      { timeout: 10000 }, runs);
    await tab.page.waitForFunction(() => /^Shown: /.test(document.getElementById('shown').textContent));
    return tab;
  }));
  const first = await Promise.all(tabs.map(shownAt));
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const last = await Promise.all(tabs.map(shownAt));
  for (const [i, tab] of tabs.entries()) {
    const moved = (last[i].shown - first[i].shown) / 1000;
    const clock = (last[i].clock - first[i].clock) / 1000;
    assert.ok(Math.abs(moved - clock) <= 1 && clock >= 10, `${tab.name}: ${moved} s shown in ${clock} s`);
    assert.ok(Math.abs(last[i].shown - last[i].clock) < 2000, `${tab.name}: the instant shown is now`);
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});

test('live: the page says when the program is paused, and not in the eyepiece menu', async () => {
  const tab = await web.openPage(session);
  for (const step of SESSION) await web.runStep(tab, step);
  await web.settle(tab);
  const hint = () => tab.page.$eval('#hint', (p) => p.textContent);
  assert.equal(await hint(), 'Animating: a key without a command pauses, the next resumes.');
  await web.pressKey(tab, 'x');
  await web.settle(tab);
  assert.equal(await hint(), 'Paused: the next key resumes');
  assert.equal((await tab.page.evaluate(() => galileanTest.screen())).paused, true);
  // The next key only resumes (Z is dropped, not a zoom), as the headless program does.
  await web.pressKey(tab, 'z');
  await web.runStep(tab, { frames: 2 });
  await web.settle(tab);
  assert.equal(await hint(), 'Animating: a key without a command pauses, the next resumes.');
  const steps = [...SESSION, { key: ['x'] }, { key: ['z'] }, { frames: 2 }];
  web.expectSamePicture(assert, await web.canvasPixels(tab), web.headlessPictures([...steps, { png: 'p.png' }])['p.png'],
    'after the pause', web.scriptOf(steps));
  await web.pressKey(tab, 'e');
  await web.settle(tab);
  assert.equal(await hint(), 'Choose an eyepiece by its letter, or Esc to skip.');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('theory: modern on a first visit, the setting kept, ?theory over it, always said, as galilean-headless draws each', async () => {
  const tab = await web.openPage(session);
  await web.settle(tab);
  assert.deepEqual(await args(tab), ['--theory', 'modern']);
  assert.equal(await said(tab), 'Theory: the sky (modern theory).');
  const checked = () => tab.page.$eval('input[name="theory"]:checked', (input) => input.value);
  assert.equal(await checked(), 'modern');

  // The setting in the help: the design, the program started again in it, kept over a reload.
  const runs = await web.runsOf(tab);
  await tab.page.click('#help-open');
  await tab.page.click('input[name="theory"][value="design"]');
  await tab.page.click('#help-close');
  await web.newRun(tab, runs);
  assert.deepEqual(await args(tab), ['--theory', 'design']);
  assert.equal(await said(tab), 'Theory: the design.');
  const design = await web.expectSameSession(assert, tab, [...SESSION, { png: 'design.png' }], web.SAMPLE,
    ['--theory', 'design']);
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  assert.deepEqual(await args(tab), ['--theory', 'design'], 'kept');
  assert.equal(await checked(), 'design');

  // The address's ?theory wins over the setting, and leaves it as it is.
  await tab.page.goto(`${session.url}?test&now=${web.TEST_NOW}&theory=modern`);
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
  assert.deepEqual(await args(tab), ['--theory', 'modern']);
  assert.equal(await said(tab), 'Theory: the sky (modern theory).');
  const modern = await web.expectSameSession(assert, tab, [...SESSION, { png: 'modern.png' }]);
  assert.notEqual(web.pictureDifference(modern['modern.png'], design['design.png']), '', 'the theories differ here');
  assert.equal(await tab.page.evaluate(() => localStorage.getItem('galilean.setting.theory')), 'design');
  // A choice made on the page is the page's from then on: the address loses its ?theory.
  const before = await web.runsOf(tab);
  await tab.page.click('#help-open');
  await tab.page.click('input[name="theory"][value="design"]');
  await tab.page.click('#help-close');
  await web.newRun(tab, before);
  assert.equal(await tab.page.evaluate(() => new URLSearchParams(location.search).has('theory')), false);
  assert.deepEqual(await args(tab), ['--theory', 'design']);
  // An unknown word in the address is no theory: the setting stands.
  await tab.page.goto(`${session.url}?test&now=${web.TEST_NOW}&theory=ptolemy`);
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  assert.deepEqual(await args(tab), ['--theory', 'design']);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
