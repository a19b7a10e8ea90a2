// The web edition's figures, measured in headless Chromium (reported, not
// tested): the size of galilean.wasm and galilean.js, the time from
// navigation to the first dialogue row on the canvas, and the main thread's
// busy time while animating over 10 seconds (CDP Performance metrics). With
// --screenshot FILE it also takes the README's picture of the page.
//   node figures.js [--screenshot ../../docs/web-screenshot.png]
'use strict';

const fs = require('fs');
const path = require('path');
const web = require('./browser');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const screenshotAt = process.argv.indexOf('--screenshot');
  const wasm = fs.statSync(path.join(web.SITE, 'galilean.wasm')).size;
  const js = fs.statSync(path.join(web.SITE, 'galilean.js')).size;
  console.log(`galilean.wasm ${wasm} bytes, galilean.js ${js} bytes, together ${((wasm + js) / 1024).toFixed(1)} KiB`);

  const session = await web.startBrowser();
  try {
    // Navigation to the first dialogue row: the first wait for a key comes
    // right after the title and the menu rows are put on the canvas.
    const starts = [];
    for (let run = 0; run < 7; ++run) {
      const tab = await web.openPage(session, '');
      await tab.page.waitForFunction(() => galileanTest.state().firstWaitAt > 0);
      starts.push(await tab.page.evaluate(() => galileanTest.state().firstWaitAt));
      await tab.context.close();
    }
    console.log(`navigation to the first dialogue row: median ${median(starts).toFixed(0)} ms ` +
      `(${starts.map((t) => t.toFixed(0)).join(', ')})`);

    // Busy time while animating at the display's pace, a minute a frame.
    const tab = await web.openPage(session, '');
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
    const framesAfter = (await tab.page.evaluate(() => galileanTest.state())).frames;
    const seconds = afterwards.time - before.time;
    console.log(`animating for ${seconds.toFixed(1)} s: ${framesAfter - framesBefore} frames, main thread busy ` +
      `${(100 * (afterwards.task - before.task) / seconds).toFixed(1)}% of one core ` +
      `(script ${(100 * (afterwards.script - before.script) / seconds).toFixed(1)}%)`);
    await tab.context.close();

    if (screenshotAt > 0) {
      const shot = await web.openPage(session);
      await shot.page.setViewport({ width: 1000, height: 720 });
      for (const step of [{ key: ['D'] }, { type: '12,3,2026' }, { type: '2' }, { type: '120' }, { key: ['n'] },
        { key: ['Z', 'Z', 'T'] }, { frames: 27 }]) {
        await web.runStep(shot, step);
      }
      await web.settle(shot);
      await shot.page.screenshot({ path: process.argv[screenshotAt + 1] });
      console.log(`screenshot: ${process.argv[screenshotAt + 1]}`);
      await shot.context.close();
    }
  } finally {
    await session.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
