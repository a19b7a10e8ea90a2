// The instants the page writes in its own text: in Universal Time, as the
// program counts it, and in the browser's local time.

const MS_PER_DAY = 86400000;
const UNIX_EPOCH_JD = 2440587.5;  // 1970 January 1, 0 h UT

const two = (n) => String(n).padStart(2, '0');

// The instant of a Julian Day (UT), to the hundredth of a second the
// program keeps; NaN gives an invalid Date.
export function instantOfJulianDay(julianDay) {
  return new Date(Math.round((julianDay - UNIX_EPOCH_JD) * MS_PER_DAY / 10) * 10);
}

export function universalText(date) {
  return `${date.getUTCFullYear()}-${two(date.getUTCMonth() + 1)}-${two(date.getUTCDate())} ` +
    `${two(date.getUTCHours())}:${two(date.getUTCMinutes())}:${two(date.getUTCSeconds())} UT`;
}

// "19:30:15 local time", with the local date before the time when it is not the UT date.
export function localClockText(date) {
  const day = `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
  const utDay = `${date.getUTCFullYear()}-${two(date.getUTCMonth() + 1)}-${two(date.getUTCDate())}`;
  return `${day === utDay ? '' : day + ' '}${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())} ` +
    'local time';
}

// The same with the zone: "19:30:15 local time, UTC+01:00".
export function localText(date) {
  const offset = -date.getTimezoneOffset();
  const sign = offset < 0 ? '-' : '+';
  return `${localClockText(date)}, UTC${sign}${two(Math.floor(Math.abs(offset) / 60))}:${two(Math.abs(offset) % 60)}`;
}

// The local time of the instant on the screen's row 2 ("M / D / YYYY   UT: HH.MM ..."),
// as "HH:MM local time", or '' when the row holds no such instant.
export function localTimeOfInstantRow(row) {
  const match = /^\s*(\d+) \/ (\d+) \/ (\d+)\s+UT:\s+(\d+)\.(\d\d)/.exec(row);
  if (match === null) return '';
  const [month, day, year, hours, minutes] = match.slice(1).map(Number);
  const date = new Date(Date.UTC(2000, 0, 1, hours, minutes));
  date.setUTCFullYear(year, month - 1, day);  // years below 100 as they stand
  if (Number.isNaN(date.getTime())) return '';
  return `${two(date.getHours())}:${two(date.getMinutes())} local time`;
}

// The instant of the program's clock text M,D,YYYY,HH.MMSS (the test mode's
// fixed "now"), read as the headless runner's --now reads it: the seconds
// after the minutes, to the hundredth.
export function instantOfClockText(text) {
  const match = /^(\d+),(\d+),(\d+),(\d+)\.(\d\d)(\d\d)?(\d*)$/.exec(text);
  if (match === null) return new Date();
  const [month, day, year, hours, minutes, seconds = '0'] = match.slice(1);
  const hundredths = Math.round(Number('0.' + (match[7] || '0')) * 100) * 10;
  return new Date(Date.UTC(Number(year), Number(month) - 1, Number(day), Number(hours), Number(minutes),
    Number(seconds), hundredths));
}
