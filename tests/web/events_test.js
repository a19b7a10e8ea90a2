// The events panel: the same events and times as galilean-events for the
// same span, site and GRS.TXT (its CSV in UTC, and its text table with
// --local in the page's time zone); an event shown in the animation from five minutes
// before, through the start dialogue; the site typed, kept in local
// storage and sent nowhere; the browser's geolocation only when asked, and
// named by what went wrong when it gives nothing; nights of the local clock,
// before the calendar reform too; an almanac that cannot be loaded; GRS.TXT
// with a NUL byte.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const web = require('./browser');

let session;
before(async () => { session = await web.startBrowser(); });
after(async () => { await session.close(); });

const inZone = (zone) => async (page) => page.emulateTimezone(zone);

// galilean-events' CSV rows for the options, in the folder's GRS.TXT, in
// the zone's local time with --local.
function eventsCsv(options, folder, zone) {
  const text = execFileSync(web.EVENTS, ['--dir', folder, '--format', 'csv', ...options],
    { env: { ...process.env, TZ: zone } }).toString();
  const [header, ...lines] = text.trim().split('\n');
  const names = header.split(',');
  return lines.map((line) => Object.fromEntries(line.split(',').map((field, i) => [names[i], field])));
}

async function openPanel(tab) {
  await tab.page.click('#events-open');
  await answered(tab, 0);
}

const answers = (tab) => tab.page.$eval('#events-list', (list) => Number(list.dataset.answers ?? 0));
// Waits for the panel's next answer after `before` answers.
async function answered(tab, before) {
  await tab.page.waitForFunction((was) => Number(document.getElementById('events-list').dataset.answers ?? 0) > was,
    { timeout: 30000 }, before);
}

const status = (tab) => tab.page.$eval('#events-status', (p) => p.textContent);
const rows = (tab) => tab.page.$$eval('#events-list button.event', (buttons) => buttons.map((button) => ({
  utc: button.dataset.utc, what: button.dataset.what, observable: button.dataset.observable,
  time: button.querySelector('time').textContent, label: button.getAttribute('aria-label') })));

async function typeSite(tab, latitude, longitude) {
  const before = await answers(tab);
  for (const [id, value] of [['#site-latitude', latitude], ['#site-longitude', longitude]]) {
    await tab.page.$eval(id, (field) => { field.value = ''; });
    await tab.page.type(id, value);
  }
  await tab.page.click('#site-apply');
  await answered(tab, before);
}

async function chooseNight(tab, isoDate) {
  const before = await answers(tab);
  await tab.page.$eval('#events-date', (field, value) => {
    field.value = value;
    field.dispatchEvent(new Event('change'));
  }, isoDate);
  await answered(tab, before);
}

// The clock of each row of galilean-events' text table with --local: the
// zone's own time, as the page shows it (CSV writes an offset of local mean
// time to the minute, as ISO 8601 requires, and its clock with it).
function eventsLocalClocks(options, folder, zone) {
  const text = execFileSync(web.EVENTS, ['--dir', folder, '--local', ...options],
    { env: { ...process.env, TZ: zone } }).toString();
  return text.split('\n').map((line) => /^-?\d{4}-\d\d-\d\d {2}(\d\d:\d\d:\d\d) /.exec(line))
    .filter((match) => match !== null).map((match) => match[1]);
}

// The panel's rows against galilean-events' for the same span: the same
// events at the same seconds, observable alike, at the same local times.
function expectSameEvents(got, options, folder, zone, label) {
  const utc = eventsCsv(options, folder, zone);
  const local = eventsLocalClocks(options, folder, zone);
  assert.ok(utc.length > 0, `${label}: galilean-events lists events`);
  assert.equal(local.length, utc.length, `${label}: the text table's rows`);
  assert.equal(got.length, utc.length, `${label}: the count of events`);
  for (const [i, row] of utc.entries()) {
    const want = { utc: row.utc, what: `${row.body},${row.event},${row.edge}`, observable: row.observable,
      time: local[i] };
    assert.deepEqual({ utc: got[i].utc, what: got[i].what, observable: got[i].observable, time: got[i].time }, want,
      `${label}: event ${i + 1}`);
  }
  return utc;
}

test('events: the panel lists what galilean-events lists for the same span, site and GRS.TXT', async () => {
  const cases = [
    { label: 'the night of 2026-12-23 at Amsterdam, mutual events among them', zone: 'Europe/Amsterdam',
      site: ['52.37', '4.9'], night: '2026-12-23', options: ['--from', '12,23,2026,11.00', '--days', '1'] },
    { label: 'a night of 2026 October at Santiago de Chile, Red Spot drifting', zone: 'America/Santiago',
      site: ['-33.45', '-70.67'], night: '2026-10-14', grs: '88,1.2,11,1,2026\n',
      options: ['--from', '10,14,2026,15.00', '--days', '1'] },
  ];
  for (const c of cases) {
    const tab = await web.openPage(session, undefined, inZone(c.zone));
    let folder = web.SAMPLE;
    if (c.grs) {
      const runs = await web.runsOf(tab);
      await tab.page.click('#files-open');
      await tab.page.$eval('#file-GRS\\.TXT', (area, value) => { area.value = value; }, c.grs);
      await tab.page.click('#apply');
      await web.newRun(tab, runs);
      folder = web.folderWith('GRS.TXT', c.grs);
    }
    await openPanel(tab);
    await typeSite(tab, ...c.site);
    await chooseNight(tab, c.night);
    const got = await rows(tab);
    const want = expectSameEvents(got, [...c.options, '--site', c.site.join(',')], folder, c.zone, c.label);
    assert.ok(want.some((row) => row.maximum !== ''), `${c.label}: a mutual event is listed`);
    assert.ok(want.some((row) => row.observable === 'yes') && want.some((row) => row.observable === 'no'),
      `${c.label}: events observable and not`);
    if (folder !== web.SAMPLE) fs.rmSync(folder, { recursive: true, force: true });
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});

// GRS.TXT as the files dialog gives it to the program, and a folder that holds it for galilean-events.
async function useGrs(tab, text) {
  const runs = await web.runsOf(tab);
  await tab.page.click('#files-open');
  await tab.page.$eval('#file-GRS\\.TXT', (area, value) => { area.value = value; }, text);
  await tab.page.click('#apply');
  await web.newRun(tab, runs);
  return web.folderWith('GRS.TXT', text);
}

test('events: each night runs noon to noon of the local clock, 23 or 25 hours across a change of clock', async () => {
  const cases = [
    { night: '2027-03-27', from: '2027-03-27T11:00:00Z', hours: 23, day: 'Saturday, March 27, 2027' },
    { night: '2031-10-25', from: '2031-10-25T10:00:00Z', hours: 25, day: 'Saturday, October 25, 2031' },
    { night: '2027-04-10', from: '2027-04-10T10:00:00Z', hours: 24, day: 'Saturday, April 10, 2027' },
  ];
  const tab = await web.openPage(session, undefined, inZone('Europe/Amsterdam'));
  await openPanel(tab);
  for (const c of cases) {
    await chooseNight(tab, c.night);
    expectSameEvents(await rows(tab), ['--from', c.from, '--days', String(c.hours / 24)], web.SAMPLE,
      'Europe/Amsterdam', `the night of ${c.night}`);
    assert.match(await status(tab), new RegExp(`^\\d+ events in the night of ${c.day}, noon to noon, `));
  }
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('events: nights before the calendar reform are the dates the browser shows', async () => {
  // The date field is proleptic Gregorian; galilean-events' month-first
  // form is Julian then: 1582-10-10 is its September 30, 1000-06-15 its June 9.
  const cases = [
    { zone: 'UTC', night: '1582-10-10', options: ['--from', '9,30,1582,12.00', '--days', '1'] },
    { zone: 'UTC', night: '1000-06-15', options: ['--from', '6,9,1000,12.00', '--days', '1'] },
    // Local mean time, +09:18:59: noon is 02:41:01 UTC, to the second.
    { zone: 'Asia/Tokyo', night: '1582-10-10', options: ['--from', '1582-10-10T02:41:01Z', '--days', '1'] },
  ];
  for (const c of cases) {
    const tab = await web.openPage(session, undefined, inZone(c.zone));
    await openPanel(tab);
    await chooseNight(tab, c.night);
    expectSameEvents(await rows(tab), c.options, web.SAMPLE, c.zone, `the night of ${c.night} in ${c.zone}`);
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});

test('events: an almanac that cannot be loaded is said so, and tried again at the next press', async () => {
  const blocked = new Set(['almanac.js']);
  const tab = await web.openPage(session, undefined, async (page) => {
    await page.setBypassServiceWorker(true);  // every request reaches the network, as on a first visit
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const file = new URL(request.url()).pathname.split('/').pop();
      if (blocked.has(file)) request.abort();
      else request.continue();
    });
  });
  const failed = /^No list: the almanac could not be loaded \(.+\); it is tried again at the next request\.$/;
  await openPanel(tab);
  assert.match(await status(tab), failed);
  // The script loads now, its WebAssembly not: said so again.
  blocked.clear();
  blocked.add('almanac.wasm');
  let before = await answers(tab);
  await tab.page.click('#events-now');
  await answered(tab, before);
  assert.match(await status(tab), failed);
  // And with both, the list.
  blocked.clear();
  before = await answers(tab);
  await tab.page.click('#events-now');
  await answered(tab, before);
  expectSameEvents(await rows(tab), ['--from', '3,20,2026,18.30', '--days', '1'], web.SAMPLE, 'UTC', 'after the retry');
  // The browser's own notes of the requests refused are not the page's errors.
  assert.deepEqual(tab.errors.filter((error) => !/Failed to load resource|ERR_FAILED|almanac/.test(error)), []);
  await tab.context.close();
});

test('events: GRS.TXT is read with its length, a NUL byte as the desktop program reads it', async () => {
  const tab = await web.openPage(session);
  // A field the NUL belongs to: galilean-events refuses the file, and the panel says the same, not that the site is wrong.
  const refused = '88,1.2\u0000,11,1,2026\n';
  let folder = await useGrs(tab, refused);
  const desktop = spawnSync(web.EVENTS, ['--dir', folder, '--format', 'csv'], { encoding: 'utf8' });
  assert.equal(desktop.status, 2);
  const message = desktop.stderr.replace(/^galilean-events: /, '').trim();
  assert.match(message, /^GRS\.TXT: the drift "1\.2\\x00" is not a number/);
  await openPanel(tab);
  await typeSite(tab, '52.37', '4.9');
  assert.equal(await status(tab), `No list: ${message}.`);
  assert.match(await tab.page.$eval('#site-message', (p) => p.textContent), /^Observable from 52\.37, 4\.9 /);
  fs.rmSync(folder, { recursive: true, force: true });
  // Where the NUL ends a field, the rest still counts: the same list as galilean-events'.
  await tab.page.click('#events-close');
  folder = await useGrs(tab, '8\u00008\n');
  await openPanel(tab);
  expectSameEvents(await rows(tab), ['--from', '3,20,2026,18.30', '--days', '1', '--site', '52.37,4.9'], folder, 'UTC',
    'GRS.TXT with a NUL');
  fs.rmSync(folder, { recursive: true, force: true });
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('events: the next 24 hours from now without a site, and each read as a sentence', async () => {
  const tab = await web.openPage(session, undefined, inZone('Asia/Tokyo'));
  await openPanel(tab);
  const got = await rows(tab);
  // TEST_NOW is 2026-03-20 18:30:15 UT: the list starts at its minute.
  expectSameEvents(got, ['--from', '3,20,2026,18.30', '--days', '1'], web.SAMPLE, 'Asia/Tokyo', 'from now');
  assert.match(await status(tab), /^\d+ events in the next 24 hours from 03:30:00, times in Asia\/Tokyo\.$/);
  for (const row of got) {
    assert.match(row.label, /^\w+day, \w+ \d+, 2026, \d\d:\d\d:\d\d: [A-Z][^;]+; (observable|not observable: .+)\. Shows it in the animation\.$/,
      'an event read aloud');
  }
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('events: choosing one starts the animation five minutes before it, ten seconds a frame', async () => {
  const tab = await web.openPage(session, undefined, inZone('Europe/Amsterdam'));
  await openPanel(tab);
  await chooseNight(tab, '2026-12-23');
  const target = '2026-12-24T04:07:03Z';  // Ganymede occults Io
  await tab.page.click(`#events-list button[data-utc="${target}"]`);
  await web.waitForScreen(tab, 'animation');
  await tab.page.waitForFunction(() => !document.getElementById('now-text').hidden);
  assert.equal(await tab.page.$eval('#events', (dialog) => dialog.open), false, 'the panel closes');
  assert.equal(await tab.page.$eval('#now-text', (p) => p.textContent),
    'Ganymede occults Io, at 05:07:03 local time, UTC+01:00: from 2026-12-24 04:02:03 UT ' +
    '(05:02:03 local time, UTC+01:00), ten seconds a frame.');
  assert.match(await tab.page.evaluate(() => galileanTest.row(2)), /^ 12 \/ 24 \/ 2026 {3}UT: {2}4\.02 /);
  // The picture is the headless program's for the same answers to the dialogue.
  tab.sent = (await tab.page.evaluate(() => galileanTest.host.log)).length;
  await web.runStep(tab, { frames: 30 });
  const steps = [{ key: ['D'] }, { type: '12,24,2026' }, { type: '04.0203' }, { type: '10' }, { key: ['N'] },
    { frames: 30 }];
  const want = web.headlessPictures([...steps, { png: 'event.png' }]);
  web.expectSamePicture(assert, await web.canvasPixels(tab), want['event.png'], 'the event\'s animation',
    web.scriptOf(steps));
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

// Every request the page makes, and every use of the browser's geolocation.
async function watched(tab) {
  const requests = [];
  tab.page.on('request', (request) => requests.push({ url: request.url(), body: request.postData() ?? '' }));
  return requests;
}
const locating = async (page) => {
  await page.evaluateOnNewDocument(() => {
    window.geolocationAsked = 0;
    const ask = navigator.geolocation.getCurrentPosition.bind(navigator.geolocation);
    navigator.geolocation.getCurrentPosition = (...args) => {
      ++window.geolocationAsked;
      ask(...args);
    };
  });
};

test('events: the site typed is kept in this browser and never sent', async () => {
  const tab = await web.openPage(session, undefined, locating);
  const requests = await watched(tab);
  await openPanel(tab);
  await typeSite(tab, '-41.29', '174.78');
  assert.equal(await tab.page.evaluate(() => localStorage.getItem('galilean.site')), '-41.29,174.78');
  assert.match(await tab.page.$eval('#site-message', (p) => p.textContent), /^Observable from -41\.29, 174\.78 /);
  // A site galilean-events refuses is said so, and the kept one stays.
  const before = await answers(tab);
  await tab.page.$eval('#site-latitude', (field) => { field.value = '95'; });
  await tab.page.click('#site-apply');
  await answered(tab, before + 1);  // the refusal, then the list for the kept site
  assert.match(await tab.page.$eval('#site-message', (p) => p.textContent), /the latitude 95 is outside -90 to 90/);
  assert.equal(await tab.page.evaluate(() => localStorage.getItem('galilean.site')), '-41.29,174.78');
  // After a reload the panel starts with the kept site.
  await tab.page.reload();
  await tab.page.waitForFunction(() => window.galileanTest !== undefined);
  await openPanel(tab);
  assert.deepEqual(await tab.page.$$eval('#site-latitude, #site-longitude', (fields) => fields.map((f) => f.value)),
    ['-41.29', '174.78']);
  assert.equal(await tab.page.evaluate(() => window.geolocationAsked), 0, 'no geolocation unless asked');
  const origin = new URL(session.url).origin;
  assert.ok(requests.length > 0, 'the requests were watched');
  for (const request of requests) {
    // data: and blob: addresses stay in the page; every other one is the site's.
    if (!/^(data|blob):/.test(request.url)) {
      assert.equal(new URL(request.url).origin, origin, `a request to the site only: ${request.url}`);
    }
    assert.ok(!/41\.29|174\.78/.test(request.url + request.body), `the site is in no request: ${request.url}`);
  }
  assert.deepEqual(tab.errors, []);
  await tab.context.close();
});

test('events: a position the browser cannot give is named by what went wrong', async () => {
  const cases = [
    { code: 1, said: 'refused' },
    { code: 2, said: 'position unavailable' },
    { code: 3, said: 'no answer in time' },
  ];
  for (const c of cases) {
    const tab = await web.openPage(session, undefined, async (page) => {
      await page.evaluateOnNewDocument((code) => {
        navigator.geolocation.getCurrentPosition = (granted, failed) => setTimeout(() => failed({ code, message: '' }), 0);
      }, c.code);
    });
    await openPanel(tab);
    await tab.page.click('#site-locate');
    await tab.page.waitForFunction(() => document.getElementById('site-message').textContent.startsWith('No location'));
    assert.equal(await tab.page.$eval('#site-message', (p) => p.textContent),
      `No location from the browser (${c.said}): type the site.`);
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});

test('events: the browser\'s geolocation only when asked, refused or granted', async () => {
  for (const granted of [false, true]) {
    const tab = await web.openPage(session, undefined, async (page) => {
      await locating(page);
      if (granted) {
        await page.browserContext().overridePermissions(session.url, ['geolocation']);
        await page.setGeolocation({ latitude: 48.8566, longitude: 2.3522 });
      }
    });
    await openPanel(tab);
    assert.equal(await tab.page.evaluate(() => window.geolocationAsked), 0, 'not asked before the button');
    const before = await answers(tab);
    await tab.page.click('#site-locate');
    if (granted) {
      await answered(tab, before);
      assert.deepEqual(await tab.page.$$eval('#site-latitude, #site-longitude', (fields) => fields.map((f) => f.value)),
        ['48.86', '2.35']);
      assert.equal(await tab.page.evaluate(() => localStorage.getItem('galilean.site')), '48.86,2.35');
    } else {
      await tab.page.waitForFunction(() => document.getElementById('site-message').textContent.startsWith('No location'));
      assert.equal(await tab.page.evaluate(() => localStorage.getItem('galilean.site')), null);
    }
    assert.equal(await tab.page.evaluate(() => window.geolocationAsked), 1, 'asked once, on the button');
    assert.deepEqual(tab.errors, []);
    await tab.context.close();
  }
});
