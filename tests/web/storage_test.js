// The configuration files under a storage that is switched off (it throws
// on every use) and one that is full: "Apply and restart" keeps all three
// files or none, does not restart when it keeps none, says why, and offers
// to start with the edits anyway.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const START = [{ key: ['D'] }, { type: '12,16,1992' }, { type: '0' }, { type: '3600' }, { key: ['n'] }];

async function applyEdits(tab, edits) {
  await tab.page.click('#files-open');
  for (const [name, text] of Object.entries(edits)) {
    await tab.page.$eval('#file-' + name.replace('.', '\\.'), (area, value) => { area.value = value; }, text);
  }
  await tab.page.click('#apply');
}

const message = (tab) => tab.page.$eval('#files-message', (p) => p.textContent);
const kept = (tab) => tab.page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('galilean.file.'))
  .sort().map((key) => [key, localStorage.getItem(key).length]));

test('storage switched off: the page runs, keeps nothing, says so, and starts with the edits when asked', async () => {
  const tab = await web.openPage(session, undefined, async (page) => {
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
      });
    });
  });
  await web.settle(tab);
  assert.equal(await web.screenKind(tab), 'menu', 'the program starts with the sample files');
  await tab.page.click('#night');  // a setting that cannot be kept lasts for the visit
  await tab.page.click('#night');
  const runs = await web.runsOf(tab);
  await applyEdits(tab, { 'GRS.TXT': '40\n' });
  assert.match(await message(tab), /keeps no local storage for this page \(it is switched off\): the edits were not kept/);
  assert.equal(await web.runsOf(tab), runs, 'no restart');
  assert.equal(await tab.page.$eval('#files', (dialog) => dialog.open), true, 'the edits are still there');
  // Started with the edits anyway, they are what the program reads.
  await tab.page.click('#apply-unkept');
  await web.newRun(tab, runs);
  const folder = web.folderWith('GRS.TXT', '40\n');
  await web.expectSameSession(assert, tab, [...START, { png: 'unkept.png' }], folder);
  fs.rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('storage full: all three files or none are kept, and the program goes on', async () => {
  const tab = await web.openPage(session);
  await web.settle(tab);
  let runs = await web.runsOf(tab);
  await applyEdits(tab, { 'GRS.TXT': '50\n' });
  await web.newRun(tab, runs);
  const before = await kept(tab);
  assert.deepEqual(before.map(([key]) => key), ['galilean.file.EYEPIECE.TXT', 'galilean.file.GRS.TXT', 'galilean.file.OBJFL.TXT']);

  // EYEPIECE.TXT and OBJFL.TXT fit, a 5 MiB GRS.TXT does not: none of the three is kept.
  runs = await web.runsOf(tab);
  await applyEdits(tab, { 'EYEPIECE.TXT': '1\n"Only one",50,25\n', 'OBJFL.TXT': '100\n', 'GRS.TXT': '9'.repeat(5 << 20) });
  assert.match(await message(tab), /storage for this page is full: the edits were not kept and the program goes on/);
  assert.equal(await web.runsOf(tab), runs, 'no restart');
  assert.deepEqual(await kept(tab), before, 'the files kept before stay as they were');
  assert.equal(await tab.page.evaluate(() => localStorage.getItem('galilean.file.GRS.TXT')), '50\n');

  // The program runs on with the files it had.
  await tab.page.click('#files-close');
  await tab.page.waitForFunction(() => document.activeElement.id === 'screen');
  const folder = web.folderWith('GRS.TXT', '50\n');
  await web.expectSameSession(assert, tab, [...START, { png: 'kept.png' }], folder);
  fs.rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
