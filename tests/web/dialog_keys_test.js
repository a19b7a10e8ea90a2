// A key pressed together with a button that closes a dialog (an event of
// the events panel, the panel's Close, the help's Close) goes to the
// program: the screen has the focus again before any further input, where
// the browser would give it to the button that opened the dialog.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const Z = 122;
const CLOSERS = [
  { label: 'an event of the events panel', open: '#events-open', ready: '#events-list button.event',
    close: '#events-list button.event' },
  { label: 'the events panel\'s Close', open: '#events-open', ready: '#events-list button.event', close: '#events-close' },
  { label: 'the help\'s Close', open: '#help-open', ready: '#help[open]', close: '#help-close' },
];

test('keys: a key pressed together with a button that closes a dialog goes to the program', async () => {
  for (const closer of CLOSERS) {
    const tab = await web.openPage(session);  // test mode: the page logs every keystroke it queues
    await web.settle(tab);
    await tab.page.click(closer.open);
    await tab.page.waitForSelector(closer.ready, { timeout: 30000 });
    // The button pressed, and where a key would go at the first moment after it.
    const focused = await tab.page.evaluate((selector) => new Promise((resolve) => {
      document.querySelector(selector).click();
      queueMicrotask(() => resolve(document.activeElement.id));
    }), closer.close);
    await tab.page.keyboard.press('z');
    const log = await tab.page.evaluate(() => galileanTest.host.log);
    assert.equal(log.filter((code) => code === Z).length, 1, `${closer.label}: the key reached the program once`);
    assert.equal(focused, 'screen', `${closer.label}: the screen has the focus at once`);
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});
