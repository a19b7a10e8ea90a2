// The instant drawn and rows 2 to 4 as the page's own text, large enough to
// read on a phone: #shown gives row 2's instant, that of the frame on the
// canvas, to the second in UT and in local time, with Jupiter's altitude for
// the site the events panel keeps; row 2's GRS Delta follows, and rows 3
// and 4 as the program wrote them (the colour dots' brackets left out).
//
// The instant is the program's own (the marks' centuries); row 2 shows it
// to the minute, cut, and #shown to the second, cut. The
// text is written at most every WRITE_MS and always within it of a change,
// so it is current within a second however fast the frames come, and the
// page is not laid out again at every frame.
import { instantOfJulianDay, universalText, localText } from './instant_text.js';

const WRITE_MS = 250;
const GRS = 'GRS Delta:';
const DAYS_PER_CENTURY = 36525;
const J2000 = 2451545;

// The instant of the marks' centuries (UT) as a Date.
export function instantOfCenturies(centuries) {
  return instantOfJulianDay(centuries * DAYS_PER_CENTURY + J2000);
}

// "Jupiter 23° above the horizon", from the altitude in degrees ('' when it is not known).
export function altitudeText(degrees) {
  if (!Number.isFinite(degrees)) return '';
  const whole = Math.round(degrees);
  if (whole === 0) return 'Jupiter on the horizon';
  return `Jupiter ${Math.abs(whole)}\u00b0 ${whole > 0 ? 'above' : 'below'} the horizon`;
}

// elements: readout (the whole), shown, rows (three elements for rows 2 to
// 4); actions: site() (the kept site, {latitude, longitude} in degrees, or
// null), altitude(centuries, latitude, longitude) (degrees, or NaN).
export function createReadout(elements, actions) {
  let pending = null;  // what to write next: {centuries, text} or null to hide
  let writtenAt = -Infinity;
  let timer = 0;

  const clean = (text, row) => text.row(row).replace(/\(\s?\)/g, '').replace(/\s+/g, ' ').trim();

  function write() {
    timer = 0;
    writtenAt = performance.now();
    const what = pending;
    if (what === null) {
      elements.readout.hidden = true;
      return;
    }
    const instant = instantOfCenturies(what.centuries);
    if (Number.isNaN(instant.getTime())) {
      elements.shown.textContent = 'Shown: an instant outside the calendar.';
    } else {
      const site = actions.site();
      const altitude = site === null ? '' : altitudeText(actions.altitude(what.centuries, Number(site.latitude),
        Number(site.longitude)));
      elements.shown.textContent = `Shown: ${universalText(instant)} (${localText(instant)})` +
        `${altitude === '' ? '' : `, ${altitude}`}.`;
      elements.shown.dataset.instant = instant.toISOString();
    }
    const rowTwo = clean(what.text, 2);
    const grs = rowTwo.indexOf(GRS);
    const rows = [grs < 0 ? rowTwo : rowTwo.slice(grs), clean(what.text, 3), clean(what.text, 4)];
    for (const [i, row] of rows.entries()) {
      if (elements.rows[i].textContent !== row) elements.rows[i].textContent = row;
    }
    elements.readout.hidden = false;
  }

  return {
    // At each turn of the program: the marks' centuries and the screen's
    // text while a picture is shown, or null when none is (the dialogue).
    update(centuries, text) {
      const was = pending;
      pending = text === null ? null : { centuries, text };
      if (was === null && pending === null) return;
      if (timer !== 0) return;
      const wait = writtenAt + WRITE_MS - performance.now();
      if (wait <= 0 || (was === null) !== (pending === null)) write();
      else timer = setTimeout(write, wait);
    },
  };
}
