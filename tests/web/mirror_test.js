// The mirrored view: the setting Mirrored starts the program again with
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

// The setting, as a user changes it in the help dialog.
async function toggleMirror(tab) {
  const runs = await web.runsOf(tab);
  await tab.page.click('#help-open');
  await tab.page.click('#mirror');
  await tab.page.click('#help-close');
  await web.newRun(tab, runs);
}

const said = (tab) => tab.page.evaluate(() => ({
  checked: document.getElementById('mirror').checked,
  text: document.getElementById('mirror-text').hidden ? '' : document.getElementById('mirror-text').textContent,
}));

test('mirror: the page\'s picture is galilean-headless --mirror\'s, said, kept, and undone', async () => {
  const tab = await web.openPage(session);
  await web.settle(tab);
  assert.deepEqual(await said(tab), { checked: false, text: '' });
  await toggleMirror(tab);
  assert.deepEqual(await said(tab),
    { checked: true, text: 'Mirrored, as through a star diagonal: east and west exchanged.' });
  const mirrored = await web.expectSameSession(assert, tab, STEPS, web.SAMPLE, ['--mirror']);
  assert.match(await tab.page.evaluate(() => galileanTest.row(4)), /NORTH IS UP, MIRRORED/);

  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
  await web.settle(tab);
  assert.equal((await said(tab)).checked, true, 'kept over a reload');
  await web.expectSameSession(assert, tab, STEPS, web.SAMPLE, ['--mirror']);

  await toggleMirror(tab);
  assert.deepEqual(await said(tab), { checked: false, text: '' });
  const plain = await web.expectSameSession(assert, tab, STEPS);
  assert.notEqual(web.pictureDifference(plain['mirror.png'], mirrored['mirror.png']), '', 'the mirror shows');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('mirror: turned on while animating at now, the page shows now again, mirrored', async () => {
  const tab = await web.openPage(session);
  await web.settle(tab);
  const runs = await web.runsOf(tab);
  await tab.page.click('#now');
  await web.newRun(tab, runs);
  await toggleMirror(tab);
  await web.waitForScreen(tab, 'animation');
  assert.deepEqual(await tab.page.evaluate(() => galileanTest.arguments()), ['--theory', 'modern', '--mirror', '--live']);
  assert.match(await tab.page.evaluate(() => galileanTest.row(4)), /MIRRORED/);
  assert.equal(await tab.page.$eval('#now-text', (p) => p.textContent), 'Now, in real time.');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
