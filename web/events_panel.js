// The events panel: the moons' phenomena, their mutual events and the Red
// Spot's transits for the next 24 hours, or for the night of a chosen date
// (local noon to noon), as galilean-events lists them (almanac_client.js),
// with their times in the browser's time zone, marked observable for the
// site the user gives. The site is typed, or taken from the browser's
// geolocation only when the user asks; it is kept in local storage and
// goes nowhere else: the almanac runs in the page.
//
// Each event is a button whose name is the event as a sentence; pressing it
// shows the animation from a few minutes before (showEvent(row)).
import { listEvents } from './almanac_client.js';
import { readItem, writeItems } from './storage.js';

const SITE_ITEM = 'site';  // "LAT,LON" in degrees, north and east positive
const DAY_MS = 86400000;
// The browser's local forms, made when first listed: making them costs the page's start several milliseconds.
let forms = null;
function localForms() {
  forms ??= {
    clock: new Intl.DateTimeFormat(undefined, { hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23' }),
    day: new Intl.DateTimeFormat(undefined, { weekday: 'long', year: 'numeric', month: 'long', day: 'numeric' }),
    zone: Intl.DateTimeFormat().resolvedOptions().timeZone,
  };
  return forms;
}
const clockText = (date) => localForms().clock.format(date);
const dayText = (date) => localForms().day.format(date);

// galilean-events' --from in ISO 8601, YYYY-MM-DDTHH:MM:SSZ: the browser's
// dates are proleptic Gregorian for every year, as that form is (the
// month-first form is Julian before 1582 October 15), and the seconds keep
// a local noon of local mean time (Amsterdam's was 11:40:28 UTC).
const fromText = (date) => date.toISOString().slice(0, 19) + 'Z';

export function readSite() {
  const text = readItem(SITE_ITEM);
  const match = text === null ? null : /^(-?[\d.]+),(-?[\d.]+)$/.exec(text);
  return match === null ? null : { latitude: match[1], longitude: match[2] };
}

// "Ganymede eclipses Io: maximum 21:07:11, 0.361 mag, partial, ends 21:11:08" in local time.
function mutualDetails(row) {
  if (row.maximum === '') return '';
  return `: maximum ${clockText(new Date(row.maximum))}, ${row.drop_mag} mag, ${row.kind_detail}, ` +
    `ends ${clockText(new Date(row.end))}`;
}

// elements: the dialog's parts by id; actions: grsText() (the page's GRS.TXT
// or null), now() (a Date), showEvent(row).
export function createEventsPanel(dialog, actions) {
  const part = (id) => dialog.querySelector('#' + id);
  const list = part('events-list');
  const status = part('events-status');
  const latitude = part('site-latitude');
  const longitude = part('site-longitude');
  const siteMessage = part('site-message');
  const dateField = part('events-date');
  let site = readSite();
  let from = null;  // null: from now; else the chosen date's local noon
  let until = null;  // and the next day's local noon: 23 or 25 hours on when the clock changes
  let request = 0;

  function showSite() {
    latitude.value = site?.latitude ?? '';
    longitude.value = site?.longitude ?? '';
    siteMessage.textContent = site === null
      ? 'No site: an event is marked observable when it can be seen from the Earth. Give a site for ' +
        'Jupiter\'s altitude and the daylight there.'
      : `Observable from ${site.latitude}, ${site.longitude} with Jupiter up and the Sun 6 degrees down.`;
  }

  function eventButton(row) {
    const time = clockText(row.instant);
    const details = mutualDetails(row);
    const seen = row.observable ? 'observable' : `not observable${row.reason === '' ? '' : ': ' + row.reason}`;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'event';
    button.dataset.utc = row.utc;
    button.dataset.what = `${row.body},${row.event},${row.edge}`;
    button.dataset.observable = row.observable ? 'yes' : 'no';
    const when = document.createElement('time');
    when.dateTime = row.utc;
    when.textContent = time;
    const what = document.createElement('span');
    what.textContent = row.phrase + details;
    const mark = document.createElement('span');
    mark.className = 'seen';
    mark.textContent = seen;
    button.append(when, ' ', what, ' ', mark);
    button.setAttribute('aria-label', `${dayText(row.instant)}, ${time}: ${row.phrase}${details}; ${seen}. ` +
      'Shows it in the animation.');
    button.addEventListener('click', () => actions.showEvent(row));
    return button;
  }

  function show(rows, start) {
    const items = [];
    let day = '';
    for (const row of rows) {
      const rowDay = dayText(row.instant);
      if (rowDay !== day) {
        day = rowDay;
        const heading = document.createElement('li');
        heading.className = 'day';
        heading.textContent = day;
        items.push(heading);
      }
      const item = document.createElement('li');
      item.append(eventButton(row));
      items.push(item);
    }
    list.replaceChildren(...items);
    const what = from === null ? `the next 24 hours from ${clockText(start)}`
      : `the night of ${dayText(from)}, noon to noon`;
    status.textContent = `${rows.length} events in ${what}, times in ${localForms().zone}.`;
  }

  // Lists the span for the site; a site that galilean-events refuses is said so, and not kept.
  async function refresh(newSite = site) {
    const mine = ++request;
    const start = from ?? new Date(Math.floor(actions.now().getTime() / 60000) * 60000);
    const days = from === null ? 1 : (until.getTime() - from.getTime()) / DAY_MS;
    const options = [['--format', 'csv'], ['--from', fromText(start)], ['--days', String(days)]];
    if (newSite !== null) options.push(['--site', `${newSite.latitude},${newSite.longitude}`]);
    status.textContent = 'Computing the events.';
    const answer = await listEvents(options, await actions.grsText());
    if (mine !== request) return;
    list.dataset.answers = String(Number(list.dataset.answers ?? 0) + 1);  // answers so far, for the tests
    if (answer.problem !== undefined && (answer.about === 'site' || newSite === site)) {
      status.textContent = `No list: ${answer.problem}.`;
      if (newSite !== site) {
        siteMessage.textContent = `The site was not taken: ${answer.problem}.`;
        await refresh(site);
      }
      return;
    }
    // A site refused for something else (GRS.TXT, the module) is taken all the same.
    if (newSite !== site) {
      site = newSite;
      writeItems([[SITE_ITEM, site === null ? null : `${site.latitude},${site.longitude}`]]);
      showSite();
    }
    if (answer.problem !== undefined) {
      status.textContent = `No list: ${answer.problem}.`;
      return;
    }
    show(answer.rows, start);
  }

  part('site-apply').addEventListener('click', () => {
    const typed = { latitude: latitude.value.trim(), longitude: longitude.value.trim() };
    if (!/^-?[\d.]+$/.test(typed.latitude) || !/^-?[\d.]+$/.test(typed.longitude)) {
      siteMessage.textContent = 'Give the latitude and the longitude in degrees, north and east positive ' +
        '(52.37 and 4.9; south and west with a minus).';
      return;
    }
    refresh(typed);
  });
  part('site-forget').addEventListener('click', () => refresh(null));
  part('site-locate').addEventListener('click', () => {
    if (!('geolocation' in navigator)) {
      siteMessage.textContent = 'This browser gives no location: type the site.';
      return;
    }
    siteMessage.textContent = 'Asking the browser for this device\'s location.';
    navigator.geolocation.getCurrentPosition(
      (position) => refresh({ latitude: position.coords.latitude.toFixed(2),
        longitude: position.coords.longitude.toFixed(2) }),
      (error) => {
        // By the error's code: its message, where there is one, is the browser's own wording.
        const why = { 1: 'refused', 2: 'position unavailable', 3: 'no answer in time' }[error.code] ?? 'no position';
        siteMessage.textContent = `No location from the browser (${why}): type the site.`;
      },
      { maximumAge: DAY_MS, timeout: 30000 });
  });
  part('events-now').addEventListener('click', () => {
    from = null;
    dateField.value = '';
    refresh();
  });
  dateField.addEventListener('change', () => {
    const match = /^(\d{4,})-(\d\d)-(\d\d)$/.exec(dateField.value);
    if (match === null) return;
    // Noon to noon of the local clock (setFullYear: the years before 100 as they are).
    const noon = (day) => {
      const date = new Date(2000, 0, 1, 12);
      date.setFullYear(Number(match[1]), Number(match[2]) - 1, Number(match[3]) + day);
      return date;
    };
    from = noon(0);
    until = noon(1);
    refresh();
  });
  part('events-close').addEventListener('click', () => dialog.close());

  showSite();
  return {
    // Listed afresh at each opening: "now" has moved on, and GRS.TXT may have changed.
    open() {
      dialog.showModal();
      refresh();
    },
  };
}
