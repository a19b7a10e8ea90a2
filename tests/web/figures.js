// The web edition's figures, measured in headless Chromium on a test build
// of the site (reported, not tested):
// - the page's weight: every file a first visit downloads, as served and
//   gzip-compressed (zlib at level 9, as `gzip -9`): the page's own files for
//   its first row, then those its service worker keeps for use with no
//   network, the whole site with the almanac's module (counted as the
//   server sent them, each file once); and what opening the events panel
//   then downloads;
// - the time from navigation to the first dialogue row on the canvas, in 7
//   fresh browser contexts, and again with the processor slowed 4 times (as
//   on a phone: CDP's CPU throttling);
// - the main thread's busy time while animating at a minute a frame, 10
//   seconds, three runs (CDP Performance metrics).
// With --screenshot FILE it also takes the README's picture of the page at
// 1280x800, and with --phone FILE one of the phone layout at 390x844.
//   node figures.js [--screenshot ../../docs/web-screenshot.png] [--phone phone.png]
'use strict';

const zlib = require('zlib');
const web = require('./browser');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const option = (name) => (process.argv.indexOf(name) > 0 ? process.argv[process.argv.indexOf(name) + 1] : null);
const SESSION = [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] },
  { key: ['Z', 'Z', 'T'] }, { frames: 27 }];

// Files by their bytes, each name once: their count, bytes as served and gzip-compressed.
function weigh(files) {
  let plain = 0;
  let gzip = 0;
  for (const bytes of files.values()) {
    plain += bytes.length;
    gzip += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return { files: files.size, plain, gzip };
}

// The files the server sent from `from` on, by name. The test hooks are left
// out: only a test build has them, and its service worker keeps them too.
function sentSince(session, from) {
  const files = new Map();
  for (const { name, bytes } of session.served.sent.slice(from)) if (name !== 'test_hooks.js') files.set(name, bytes);
  return files;
}

// A first visit: the page's own files until its first row (as the page got
// them), then everything the server sent once the service worker has kept
// the site and taken the page over (the worker asks again for the files the
// page already has: checked with the server, which answers 304 where it
// names their dates or tags, as Python's http.server does; they count once
// here), then what opening the events panel adds.
async function pageWeight(session) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  const bodies = new Map();
  page.on('response', async (response) => {
    if (response.request().method() === 'GET' && response.ok()) {
      bodies.set(response.url(), response.buffer().catch(() => Buffer.alloc(0)));
    }
  });
  const start = session.served.sent.length;
  await page.goto(session.url + '?start=dialogue');
  await page.waitForFunction(() => document.getElementById('hint').textContent.startsWith('The program asks'));
  await new Promise((resolve) => setTimeout(resolve, 500));
  const own = new Map();
  for (const [url, body] of bodies) own.set(url, await body);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  const visit = sentSince(session, start);
  let events = null;
  if (await page.$('#events-open') !== null) {  // a site of before the almanac has none
    const before = session.served.sent.length;
    await page.evaluate(() => document.getElementById('help').close());  // open on a first visit
    await page.click('#events-open');
    await page.waitForFunction(() => / events in /.test(document.getElementById('events-status').textContent));
    events = weigh(sentSince(session, before));
  }
  await context.close();
  return { own: weigh(own), visit: weigh(visit), almanac: weigh(new Map([...visit].filter(([name]) => /^almanac\./.test(name)))),
    events };
}

// Navigation to the first dialogue row: the first wait for a key comes
// right after the title and the menu rows are put on the canvas.
async function firstRow(session, slowdown) {
  const starts = [];
  for (let run = 0; run < 7; ++run) {
    const tab = await web.openPage(session, '?hooks', async (page) => {
      const client = await page.createCDPSession();
      await client.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    });
    await tab.page.waitForFunction(() => galileanTest.state().firstWaitAt > 0);
    starts.push(await tab.page.evaluate(() => galileanTest.state().firstWaitAt));
    await tab.context.close();
  }
  return starts;
}

// The main thread's busy share while animating at the display's pace.
async function busy(session) {
  const tab = await web.openPage(session, '?hooks', null, web.VIEWPORTS.desktop);
  await web.settle(tab);
  for (const step of [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '60' }, { key: ['n'] }]) {
    await web.runStep(tab, step);
  }
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const client = await tab.page.createCDPSession();
  await client.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await client.send('Performance.getMetrics');
    const value = (name) => metrics.find((m) => m.name === name).value;
    return { task: value('TaskDuration'), script: value('ScriptDuration'), time: value('Timestamp') };
  };
  const framesBefore = (await tab.page.evaluate(() => galileanTest.state())).frames;
  const before = await metric();
  await new Promise((resolve) => setTimeout(resolve, 10000));
  const afterwards = await metric();
  const frames = (await tab.page.evaluate(() => galileanTest.state())).frames - framesBefore;
  await tab.context.close();
  const seconds = afterwards.time - before.time;
  return { seconds, frames, task: 100 * (afterwards.task - before.task) / seconds,
    script: 100 * (afterwards.script - before.script) / seconds };
}

async function screenshot(session, viewport, file) {
  const shot = await web.openPage(session, undefined, null, viewport);
  await shot.page.focus('#screen');
  for (const step of SESSION) await web.runStep(shot, step);
  await web.settle(shot);
  await shot.page.evaluate(() => document.activeElement.blur());
  await shot.page.screenshot({ path: file });
  console.log(`screenshot: ${file}`);
  await shot.context.close();
}

async function main() {
  const session = await web.startBrowser();
  try {
    const weight = await pageWeight(session);
    const said = (w) => `${w.files} files, ${kib(w.plain)} as served, ${kib(w.gzip)} (${(w.gzip / 1000).toFixed(1)} KB) ` +
      'gzip-compressed';
    console.log(`page weight of a first visit, the service worker's files with the page's: ${said(weight.visit)}`);
    console.log(`  of it the page's own files for its first row: ${said(weight.own)}`);
    console.log(`  of it the almanac's module (almanac.js, almanac.wasm): ${said(weight.almanac)}`);
    if (weight.events !== null) console.log(`opening Events afterwards downloads: ${said(weight.events)}`);
    for (const slowdown of [1, 4]) {
      const starts = await firstRow(session, slowdown);
      console.log(`navigation to the first dialogue row${slowdown > 1 ? `, processor slowed ${slowdown}x` : ''}: ` +
        `median ${median(starts).toFixed(0)} ms (${starts.map((t) => t.toFixed(0)).join(', ')})`);
    }
    const runs = [];
    for (let run = 0; run < 3; ++run) runs.push(await busy(session));
    for (const run of runs) {
      console.log(`animating for ${run.seconds.toFixed(1)} s: ${run.frames} frames, main thread busy ` +
        `${run.task.toFixed(1)}% of one core (script ${run.script.toFixed(1)}%)`);
    }
    console.log(`main thread busy while animating: median ${median(runs.map((run) => run.task)).toFixed(1)}% of one core`);
    if (option('--screenshot')) await screenshot(session, web.VIEWPORTS.desktop, option('--screenshot'));
    if (option('--phone')) await screenshot(session, web.VIEWPORTS.portrait, option('--phone'));
  } finally {
    await session.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
