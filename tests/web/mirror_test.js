// The mirrored view: the Mirror toggle starts the program again with
// --mirror, its picture is galilean-headless --mirror's for the same
// session, the page says that the view is mirrored, the choice is kept over
// a reload, and turned off the designed picture comes back.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const STEPS = [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] },
  { key: ['Z', 'Z', 'T'] }, { frames: 27 }, { png: 'mirror.png' }];

async function toggleMirror(tab) {
  const runs = await web.runsOf(tab);
  await tab.page.click('#mirror');
  await web.newRun(tab, runs);
}

const said = (tab) => tab.page.evaluate(() => ({
  pressed: document.getElementById('mirror').getAttribute('aria-pressed'),
  text: document.getElementById('mirror-text').hidden ? '' : document.getElementById('mirror-text').textContent,
}));

test('mirror: the page\'s picture is galilean-headless --mirror\'s, said, kept, and undone', async () => {
  const tab = await web.openPage(session);
  await web.settle(tab);
  assert.deepEqual(await said(tab), { pressed: 'false', text: '' });
  await toggleMirror(tab);
  assert.deepEqual(await said(tab),
    { pressed: 'true', text: 'Mirrored, as through a star diagonal: east and west exchanged.' });
  const mirrored = await web.expectSameSession(assert, tab, STEPS, web.SAMPLE, ['--mirror']);
  assert.match(await tab.page.evaluate(() => galileanTest.row(4)), /NORTH IS UP, MIRRORED/);

  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
  await web.settle(tab);
  assert.equal((await said(tab)).pressed, 'true', 'kept over a reload');
  await web.expectSameSession(assert, tab, STEPS, web.SAMPLE, ['--mirror']);

  await toggleMirror(tab);
  assert.deepEqual(await said(tab), { pressed: 'false', text: '' });
  const plain = await web.expectSameSession(assert, tab, STEPS);
  assert.notEqual(web.pictureDifference(plain['mirror.png'], mirrored['mirror.png']), '', 'the mirror shows');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('mirror: turned on while animating at now, the page shows now again, mirrored', async () => {
  const tab = await web.openPage(session);
  await web.settle(tab);
  await tab.page.click('#now');
  await web.waitForScreen(tab, 'animation');
  const runs = await web.runsOf(tab);
  await tab.page.click('#mirror');
  await web.newRun(tab, runs);
  await web.waitForScreen(tab, 'animation');
  assert.match(await tab.page.evaluate(() => galileanTest.row(4)), /MIRRORED/);
  assert.match(await tab.page.$eval('#now-text', (p) => p.textContent), /^Now: 2026-03-20 18:30:15 UT/);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
