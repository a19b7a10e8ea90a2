// The page by keyboard and for screen readers: keys reach the program only
// while its screen has the focus; Tab goes through the page's controls in
// order and Enter and Space press each of them; the focus outline shows;
// every key on the page says what it does; the rows are read aloud when
// asked, shown as they are read, and not every frame. And the key queue: bounded, keeping the last
// key (Escape) and taking a typed line only while one is read.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const log = (tab) => tab.page.evaluate(() => galileanTest.host.log);
const focused = (tab) => tab.page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim());
const START = [{ key: ['D'] }, { type: '12,16,1992' }, { type: '0' }, { type: '3600' }, { key: ['n'] }];
// The header's controls Tab reaches (the picture's "smaller" is disabled until it is enlarged).
const HEADER = ['now', 'events-open', 'night', 'mirror-toggle', 'enlarge', 'read-rows', 'help-open', 'files-open',
  'fullscreen', 'restart'];

// The ids (or words) of the controls Tab visits from a control, count times.
async function tabOrder(tab, from, count, shift = false) {
  await tab.page.focus(from);
  const order = [];
  if (shift) await tab.page.keyboard.down('Shift');
  for (let i = 0; i < count; ++i) {
    await tab.page.keyboard.press('Tab');
    order.push(await focused(tab));
  }
  if (shift) await tab.page.keyboard.up('Shift');
  return order;
}

test('keyboard: Tab order, and keys reach the program only from its screen', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.desktop);
  await web.settle(tab);
  assert.equal(await focused(tab), 'screen', 'the screen has the focus on load');
  assert.deepEqual(await tabOrder(tab, '#now', HEADER.length), [...HEADER.slice(1), 'screen'],
    'without the keys on the page');
  assert.deepEqual(await tabOrder(tab, '#screen', HEADER.length, true), [...HEADER].reverse(), 'Shift+Tab');
  await web.showPageKeys(tab);
  assert.deepEqual(await tabOrder(tab, '#now', HEADER.length + 3),
    [...HEADER.slice(1), 'screen', 'Date D', 'Julian Day J', 'Quit Q'],
    'with them');
  assert.deepEqual(await log(tab), [], 'no key reached the program');
  // Typed on a page button, a letter goes nowhere; on the screen, to the program.
  await tab.page.focus('#help-open');
  await tab.page.keyboard.press('x');
  await tab.page.focus('#screen');
  await tab.page.keyboard.press('x');
  await tab.page.waitForFunction(() => galileanTest.host.log.length > 0);
  assert.deepEqual(await log(tab), [120]);
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('keyboard: Enter and Space press every control, and only that', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.desktop);
  await web.showPageKeys(tab);
  // Clicks are counted before the page sees them, and stopped there.
  await tab.page.evaluate(() => {
    window.pressed = [];
    window.addEventListener('click', (event) => {
      const control = event.target.closest('button');
      if (control !== null) {
        window.pressed.push(control.id || control.textContent.replace(/\s+/g, ' ').trim());
        event.stopImmediatePropagation();
        event.preventDefault();
      }
    }, true);
  });
  const states = [[], [{ key: ['D'] }], [{ type: '12,16,1992' }, { type: '0' }, { type: '3600' }], [{ key: ['n'] }],
    [{ key: ['e'] }]];
  let checked = 0;
  for (const steps of states) {
    await tab.page.focus('#screen');
    for (const step of steps) await web.runStep(tab, step);
    await web.settle(tab);
    const controls = await tab.page.$$eval('button', (buttons) => buttons
      .map((button) => { delete button.dataset.probe; return button; })
      .filter((button) => button.getClientRects().length > 0 && !button.closest('dialog') && !button.disabled)
      .map((button, index) => { button.dataset.probe = String(index); return button.id || button.textContent.replace(/\s+/g, ' ').trim(); }));
    for (const [index, name] of controls.entries()) {
      for (const key of ['Enter', 'Space']) {
        await tab.page.focus(`[data-probe="${index}"]`);
        await tab.page.keyboard.press(key);
        const pressed = await tab.page.evaluate(() => window.pressed.splice(0));
        assert.deepEqual(pressed, [name], `${key} on "${name}"`);
        ++checked;
      }
    }
  }
  assert.ok(checked > 2 * 30, `controls pressed: ${checked / 2}`);
  assert.deepEqual(await log(tab), [68, ...[...'12,16,1992\r0\r3600\r'].map((c) => c.charCodeAt(0)), 110, 101],
    'the program got only the keys typed on its screen');
  await tab.context.close();
});

test('keyboard: Enter and Space do what the controls say, dialogs included', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.desktop);
  await web.settle(tab);
  await tab.page.focus('#night');
  await tab.page.keyboard.press('Space');
  assert.equal(await tab.page.evaluate(() => document.documentElement.classList.contains('night')), true);
  await tab.page.keyboard.press('Enter');
  assert.equal(await tab.page.evaluate(() => document.documentElement.classList.contains('night')), false);
  await tab.page.focus('#help-open');
  await tab.page.keyboard.press('Enter');
  await tab.page.waitForSelector('#help[open]');
  assert.equal(await focused(tab), 'help-close-top', 'the dialog takes the focus, at its top');
  await tab.page.keyboard.press('Escape');
  await tab.page.waitForFunction(() => !document.getElementById('help').open && document.activeElement.id === 'screen');
  // Restart asks first; Cancel keeps the run.
  const runs = await web.runsOf(tab);
  await tab.page.focus('#restart');
  await tab.page.keyboard.press('Enter');
  await tab.page.waitForSelector('#confirm[open]');
  assert.equal(await focused(tab), 'confirm-no');
  await tab.page.keyboard.press('Enter');
  await tab.page.waitForFunction(() => !document.getElementById('confirm').open);
  assert.equal(await web.runsOf(tab), runs);
  // After Q, "Start again" has the focus; Enter starts the program again.
  await tab.page.focus('#screen');
  await web.pressKey(tab, 'q');
  await tab.page.waitForSelector('#ended:not([hidden])');
  assert.equal(await focused(tab), 'start-again');
  await tab.page.keyboard.press('Enter');
  await web.newRun(tab, runs);
  assert.equal(await web.screenKind(tab), 'menu');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('keyboard: a visible focus outline on the screen and on the controls', async () => {
  const tab = await web.openPage(session, undefined, null, web.VIEWPORTS.desktop);
  await web.settle(tab);
  const outline = (selector) => tab.page.$eval(selector, (element) => {
    const style = getComputedStyle(element);
    return `${style.outlineStyle} ${style.outlineWidth} ${style.outlineColor}`;
  });
  assert.equal(await outline('#screen'), 'solid 3px rgb(102, 170, 255)');
  await tabOrder(tab, '#screen', 1, true);
  assert.equal(await focused(tab), 'restart');
  assert.equal(await outline('#restart'), 'solid 3px rgb(102, 170, 255)');
  assert.match(await outline('#screen'), /^none /, 'the screen without the focus');
  // The outline lies outside the picture, inside the page.
  const room = await tab.page.$eval('#screen', (canvas) => {
    const box = canvas.getBoundingClientRect();
    return Math.min(box.left, box.top, innerWidth - box.right, canvas.parentElement.getBoundingClientRect().bottom - box.bottom);
  });
  assert.ok(room >= 3, `room for the outline: ${room}`);
  await tab.context.close();
});

test('screen readers: the keys say what they do, and the rows are read when asked, not every frame', async () => {
  const tab = await web.openPage(session, undefined, (page) => page.emulateTimezone('UTC'), web.VIEWPORTS.desktop);
  await web.showPageKeys(tab);
  for (const step of START) await web.runStep(tab, step);
  await web.settle(tab);
  const labels = await tab.page.$$eval('#controls [data-for="animation"] button', (buttons) =>
    buttons.map((button) => button.getAttribute('aria-label')));
  // The program's table of its commands, in its order (the legend's).
  assert.deepEqual(labels, ['Escape: new date',
    'B: back up, reverse the direction of time', 'F: faster, double the time step', 'S: slower, halve the time step',
    'Z: zoom in by two', 'M: zoom out by two', 'T: moon trails on or off', 'R: reset the scale', 'G: grid on or off',
    'E: eyepiece view, choose an eyepiece', 'Pause, or resume after a pause']);
  const unnamed = await tab.page.$$eval('button', (buttons) => buttons
    .filter((button) => !(button.getAttribute('aria-label') || button.textContent.trim())).length);
  assert.equal(unnamed, 0, 'every button has a name');

  // Read rows: rows 2 to 4 as galilean-headless writes them, blanks and the dots' brackets dropped.
  const rows = execFileSync(web.HEADLESS, ['--dir', web.SAMPLE, '--theory', 'modern', '-'],
    { input: web.scriptOf(START) + 'text -\n' })
    .toString().split('\n');
  const clean = (row) => row.replace(/\(\s?\)/g, '').replace(/\s+/g, ' ').trim();
  await tab.page.click('#read-rows');
  await tab.page.waitForFunction(() => document.getElementById('spoken').textContent !== '');
  const spoken = await tab.page.$eval('#spoken', (region) => region.textContent);
  assert.equal(spoken, `${clean(rows[1])} (00:00 local time). ${clean(rows[2])}. ${clean(rows[3])}.`);
  assert.match(spoken, /^12 \/ 16 \/ 1992 UT: 0\.00 GRS Delta: .* MAG= .*NORTH IS UP Grid Size:/);
  // What is read is also shown, for a sighted user: on the page, in view, at the page's size.
  const box = await tab.page.$eval('#spoken', (region) => {
    const r = region.getBoundingClientRect();
    return { width: r.width, height: r.height, bottom: r.bottom, inside: r.bottom <= innerHeight,
      size: parseFloat(getComputedStyle(region).fontSize), clip: getComputedStyle(region).clipPath };
  });
  assert.ok(box.width > 200 && box.height >= 14 && box.inside && box.size >= 14 && box.clip === 'none',
    `the words read are shown: ${JSON.stringify(box)}`);

  // Frames go by: the live regions keep still.
  await tab.page.evaluate(() => {
    window.announcements = 0;
    const observer = new MutationObserver((changes) => { window.announcements += changes.length; });
    for (const id of ['hint', 'spoken', 'status', 'now-text']) {
      observer.observe(document.getElementById(id), { subtree: true, childList: true, characterData: true });
    }
  });
  await web.runStep(tab, { frames: 30 });
  await web.settle(tab);
  assert.equal(await tab.page.evaluate(() => window.announcements), 0, 'nothing changes while it animates');
  assert.equal(await tab.page.$eval('#spoken', (region) => region.getAttribute('aria-live')), 'polite');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('the key queue: lines only while one is read, at most 16 key presses, the last ones kept', async () => {
  const tab = await web.openPage(session, '?hooks', null, web.VIEWPORTS.desktop);  // the real pace
  await web.settle(tab);
  for (const step of START) await web.runStep(tab, step);
  await web.waitForScreen(tab, 'animation');
  // Three lines submitted in the animation are refused; Escape comes through at once.
  const refused = await tab.page.evaluate(() => {
    const field = document.getElementById('line');
    for (let i = 0; i < 3; ++i) {
      field.value = '1234567890,'.repeat(23);
      document.getElementById('line-form').requestSubmit();
    }
    return galileanTest.state().queued;
  });
  assert.equal(refused, 0);
  const escapeAt = Date.now();
  await tab.page.keyboard.press('Escape');
  await web.waitForScreen(tab, 'menu', 2000);
  assert.ok(Date.now() - escapeAt < 1500, `Escape taken after ${Date.now() - escapeAt} ms`);

  // In the animation again: a burst of 40 key presses and then Escape.
  for (const step of START) await web.runStep(tab, step);
  await web.waitForScreen(tab, 'animation');
  const queued = await tab.page.evaluate(() => {
    const screen = document.getElementById('screen');
    for (let i = 0; i < 40; ++i) screen.dispatchEvent(new KeyboardEvent('keydown', { key: 'b', bubbles: true }));
    screen.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    return galileanTest.state().queued;
  });
  assert.ok(queued <= 16, `key presses waiting: ${queued}`);
  await web.waitForScreen(tab, 'menu', 2000);

  // 2000 lines submitted while the date is asked: the last one stands, the queue holds one line.
  await tab.page.keyboard.press('D');
  await web.waitForScreen(tab, 'line');
  const lineQueue = await tab.page.evaluate(() => {
    const field = document.getElementById('line');
    for (let i = 0; i < 2000; ++i) {
      field.value = i === 1999 ? '12,16,1992' : '1234567890,'.repeat(23);
      document.getElementById('line-form').requestSubmit();
    }
    return galileanTest.state().queued;
  });
  assert.ok(lineQueue <= 2 * 256, `keys queued: ${lineQueue}`);
  await tab.page.waitForFunction(() => galileanTest.screen().kind === 'line' && galileanTest.screen().prompt === 'time');
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});
