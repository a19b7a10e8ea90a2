// The almanac's module (almanac.js and almanac.wasm: galilean-events' search
// compiled with the program's libraries), loaded the first time the events
// panel asks for a list, and kept for the visit. Each request gives
// galilean-events' options and the page's GRS.TXT; the answer is its CSV
// and the words of each row (src/browser/browser_almanac.cpp), read here
// into rows.

let loading = null;  // the module, once asked for and while it has not failed
let attempts = 0;    // loads tried
let errors = [];     // what the module wrote to standard error during a request

// The module, loaded once. A load that fails (no network on a first visit,
// a server that answers with an error) is tried again at the next request:
// the browser keeps a module script that failed to load as failed for the
// page's life, so a later attempt asks for it under another query, which
// the service worker's cache and the server both ignore.
function load() {
  loading ??= (async () => {
    const address = attempts++ === 0 ? './almanac.js' : `./almanac.js?attempt=${attempts}`;
    const module = await import(address);
    return module.default({
      print() {},
      printErr(text) { errors.push(text); },
    });
  })().catch((error) => {
    loading = null;
    throw error;
  });
  return loading;
}

// One event of the list: the CSV's fields by their header names (utc, body,
// event, edge, observable, altitude, maximum, end, drop_mag, kind_detail ...),
// with the instant as a Date, the sentence and why it cannot be seen.
function rowsOf(answer) {
  const [table, words = ''] = answer.split('\n\n');
  const lines = table.split('\n').filter((line) => line !== '');
  const header = lines.shift().split(',');
  const said = words.split('\n').filter((line) => line !== '');
  return lines.map((line, i) => {
    const fields = line.split(',');
    const row = Object.fromEntries(header.map((name, j) => [name, fields[j] ?? '']));
    const [phrase = '', reason = ''] = (said[i] ?? '').split('\t');
    return { ...row, instant: new Date(row.utc), phrase, reason, observable: row.observable === 'yes' };
  });
}

// The list for `options` (galilean-events' options as [name, value] pairs)
// with GRS.TXT's text (null when there is none): {rows}, or {problem, about}
// where `about` names what was refused ('site', 'options', 'GRS.TXT',
// 'span', or 'module' when the almanac could not be loaded).
export async function listEvents(options, grsText) {
  let module;
  try {
    module = await load();
  } catch (error) {
    return { problem: `the almanac could not be loaded (${error?.message || error}); it is tried again at the next ` +
      'request', about: 'module' };
  }
  errors = [];
  // GRS.TXT's text in the module's memory (it may be long: not on its stack),
  // after a byte-order mark, with its length: a NUL is a byte of it.
  let grs = 0;
  let length = 0;
  if (grsText !== null) {
    const text = grsText.replace(/^\uFEFF/, '');
    length = module.lengthBytesUTF8(text);
    grs = module._malloc(length + 1);
    module.stringToUTF8(text, grs, length + 1);
  }
  const answer = module.ccall('galileanEvents', 'string', ['string', 'number', 'number'],
    [options.flat().join('\n'), grs, length]);
  if (grs !== 0) module._free(grs);
  if (answer.startsWith('!')) {
    const tab = answer.indexOf('\t');
    return { problem: answer.slice(tab + 1) || errors.join(' '), about: answer.slice(1, tab) };
  }
  return { rows: rowsOf(answer) };
}
