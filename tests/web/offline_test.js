// Offline and installable: after a first visit the page starts, animates,
// reloads and lists the events with the server gone; a changed site is taken on the next
// visit with a network, while a page already open keeps its own version's files (its
// almanac too) until it is reloaded; the manifest and its icons make the page
// installable, and no request fails (no favicon error). Opened from a file
// the page says it must be served; and it puts nothing on the window.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { PNG } = require('pngjs');
const web = require('./browser');

// Each test has a browser and a server of its own: a test stops its server.
async function withSession(body) {
  const session = await web.startBrowser();
  try {
    await body(session);
  } finally {
    await session.close();
  }
}

const PAGES = 'galilean-pages';  // the worker's note of the version each open page runs
// The caches of the site's versions.
const versionCaches = (page) => page.evaluate(async (pages) => (await caches.keys()).filter((name) => name !== pages)
  .sort(), PAGES);

// Until the service worker controls the page and has kept the site.
async function untilKept(tab) {
  await tab.page.waitForFunction(async (pages) => {
    if (navigator.serviceWorker.controller === null) return false;
    const names = (await caches.keys()).filter((name) => name !== pages);
    if (names.length !== 1) return false;
    const kept = (await (await caches.open(names[0])).keys()).map((request) => new URL(request.url).pathname);
    return ['/', '/galilean.wasm', '/galilean.js', '/main.js', '/sample/GRS.TXT', '/icons/icon-192.png',
      '/almanac.js', '/almanac.wasm']
      .every((file) => kept.includes(file));
  }, { polling: 100, timeout: 15000 }, PAGES);
}

async function reloaded(tab) {
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  tab.sent = 0;
}

// The program animates at the page's own pace: Now, then frames go by.
async function expectAnimating(tab, label) {
  await web.waitForScreen(tab, 'menu');
  await tab.page.click('#now');
  await web.waitForScreen(tab, 'animation');
  const frames = (await tab.page.evaluate(() => galileanTest.state())).frames;
  await tab.page.waitForFunction((before) => galileanTest.state().frames > before + 10, { timeout: 5000 }, frames);
  assert.equal(await tab.page.$eval('#messages', (pre) => pre.textContent), '', `${label}: no message`);
}

test('offline: after a first visit the page starts, animates and reloads with no server', async () => {
  await withSession(async (session) => {
    const tab = await web.openPage(session, '?hooks');
    await untilKept(tab);
    await session.served.stop();
    await reloaded(tab);
    await expectAnimating(tab, 'the first reload');
    await reloaded(tab);
    await expectAnimating(tab, 'a second reload');
    // A new tab on the site, as a visit later in the night.
    const later = await tab.context.newPage();
    await later.goto(session.url + '?hooks');
    await later.waitForFunction(() => window.galileanTest !== undefined);
    await expectAnimating({ page: later }, 'a new visit');
    // The events panel's almanac, never opened online, lists with no server too.
    await later.click('#events-open');
    await later.waitForFunction(() => /^\d+ events in the next 24 hours/.test(
      document.getElementById('events-status').textContent), { timeout: 15000 });
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  });
});

// A new version of the site on the server: its page and its almanac's module
// mark themselves (a meta element; a name the module sets when it runs).
function serveNewVersion(session) {
  const index = fs.readFileSync(path.join(web.SITE, 'index.html'), 'utf8');
  const worker = fs.readFileSync(path.join(web.SITE, 'sw.js'), 'utf8');
  const almanac = fs.readFileSync(path.join(web.SITE, 'almanac.js'), 'utf8');
  assert.match(worker, /const VERSION = '[0-9a-f]{16}';/, 'the build wrote the version');
  session.served.overrides.set('index.html', index.replace('<title>', '<meta name="galilean-test" content="changed"><title>'));
  session.served.overrides.set('sw.js', worker.replace(/const VERSION = '[0-9a-f]{16}';/, "const VERSION = 'changed';"));
  session.served.overrides.set('almanac.js', almanac + '\nglobalThis.galileanTestAlmanac = "changed";\n');
}
const pageChanged = (tab) => tab.page.evaluate(() => document.querySelector('meta[name="galilean-test"]') !== null);
const untilUpdated = (tab) => tab.page.waitForFunction(
  () => document.getElementById('status').textContent.startsWith('updated'), { timeout: 15000 });

// Opens Events and waits for its list; gives which version's almanac listed it.
async function almanacListing(page) {
  await page.click('#events-open');
  await page.waitForFunction(() => /^\d+ events in /.test(document.getElementById('events-status').textContent),
    { timeout: 30000 });
  return page.evaluate(() => globalThis.galileanTestAlmanac ?? 'kept');
}

test('offline: a changed site is taken on the next visit with a network', async () => {
  await withSession(async (session) => {
    const tab = await web.openPage(session, '?hooks');
    await untilKept(tab);
    const [kept] = await versionCaches(tab.page);
    serveNewVersion(session);
    // This visit runs what it has kept, and fetches the change meanwhile.
    await reloaded(tab);
    assert.equal(await pageChanged(tab), false);
    await untilUpdated(tab);
    assert.deepEqual(await versionCaches(tab.page), ['galilean-changed', kept].sort(), 'both versions while the old runs');
    // The next visit runs the new version, with or without a network, and the old one's files are dropped.
    await session.served.stop();
    await reloaded(tab);
    assert.equal(await pageChanged(tab), true);
    await expectAnimating(tab, 'the new version');
    await tab.page.waitForFunction(async (pages) => (await caches.keys()).filter((name) => name !== pages).join() ===
      'galilean-changed', { polling: 100, timeout: 5000 }, PAGES);
    await tab.context.close();
  });
});

// A page the worker served (reloaded), the page of a first visit (from the
// network), and a page served by a worker that kept no note of its version
// (as before the notes): open while a new version takes over, each lists the
// events with its own version's almanac, though it never loaded it before;
// reloaded, it runs the new one.
test('offline: an open page keeps its own version, the almanac too, until it is reloaded', async () => {
  for (const visit of ['a later visit', 'a first visit', 'a later visit without a note']) {
    await withSession(async (session) => {
      const tab = await web.openPage(session, '?hooks');
      await untilKept(tab);
      if (visit !== 'a first visit') await reloaded(tab);
      if (visit === 'a later visit without a note') {
        await tab.page.evaluate(async (name) => {
          const pages = await caches.open(name);
          for (const key of await pages.keys()) await pages.delete(key);
        }, PAGES);
      }
      const [kept] = await versionCaches(tab.page);
      serveNewVersion(session);
      // The browser looks for a new worker, as it does on a visit and once a day; the page stays open.
      await tab.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await untilUpdated(tab);
      assert.equal(await almanacListing(tab.page), 'kept', `${visit}: the old page's own almanac`);
      assert.equal(await pageChanged(tab), false);
      assert.deepEqual(await versionCaches(tab.page), ['galilean-changed', kept].sort(), `${visit}: both versions kept`);
      await tab.page.keyboard.press('Escape');  // the panel closes
      await reloaded(tab);
      assert.equal(await pageChanged(tab), true, `${visit}: reloaded, the new page`);
      assert.equal(await almanacListing(tab.page), 'changed', `${visit}: reloaded, the new almanac`);
      assert.deepEqual(tab.errors, []);
      await tab.context.close();
    });
  }
});

test('installable: the manifest and its icons; no request fails, no console error', async () => {
  await withSession(async (session) => {
    // In the browser's own profile: a page in a private context is never installable.
    const failed = [];
    const errors = [];
    const page = await session.browser.newPage();
    page.on('response', (response) => { if (response.status() >= 400) failed.push(response.url()); });
    page.on('requestfailed', (request) => failed.push(request.url()));
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(session.url + '?hooks');
    const tab = { page };
    await untilKept(tab);
    const client = await tab.page.createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = JSON.parse(fs.readFileSync(path.join(web.SITE, 'manifest.webmanifest'), 'utf8'));
    let pngs = 0;
    for (const icon of manifest.icons) {
      const bytes = await tab.page.evaluate(async (src) => {
        const response = await fetch(src);
        return response.ok ? [...new Uint8Array(await response.arrayBuffer())] : null;
      }, icon.src);
      assert.ok(bytes !== null, icon.src);
      if (icon.type === 'image/png') {
        const png = PNG.sync.read(Buffer.from(bytes));
        assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
        ++pngs;
      }
    }
    assert.equal(pngs, 2, 'the 192 and 512 pixel icons');
    assert.deepEqual(failed, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

test('from a file the page says it must be served, and how', async () => {
  await withSession(async (session) => {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto('file://' + path.join(web.SITE, 'index.html'));
    const note = await page.$eval('#from-file', (p) => (getComputedStyle(p).display === 'none' ? '' : p.textContent));
    assert.match(note.replace(/\s+/g, ' '), /must be served by a web server.*Run bash scripts\/web\.sh and open http:\/\/127\.0\.0\.1:8000\//);
    await context.close();
  });
});

test('no globals: without the test hooks the page puts nothing on the window', async () => {
  await withSession(async (session) => {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    // An empty page of the same site, looked at the same way, has the window's own names.
    session.served.overrides.set('blank.html', '<!doctype html><title>blank</title><p id="hint">The program asks</p>');
    const names = async () => {
      await page.waitForFunction(() => document.getElementById('hint').textContent.startsWith('The program asks'));
      return page.evaluate(() => Object.keys(window));
    };
    await page.goto(session.url + 'blank.html');
    const blank = await names();
    await page.goto(session.url + '?start=dialogue');
    await names();
    const added = await page.evaluate((names) => Object.keys(window).filter((name) => !names.includes(name)), blank);
    assert.deepEqual(added, []);
    assert.equal(await page.evaluate(() => 'galileanTest' in window || 'Module' in window), false);
    await context.close();
  });
});
