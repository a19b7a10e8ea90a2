// The almanac's module (almanac.js and almanac.wasm: galilean-events' search
// compiled with the program's libraries), loaded the first time the events
// panel asks for a list, and kept for the visit. Each request gives
// galilean-events' options and the page's GRS.TXT; the answer is its CSV
// and the words of each row (src/console/browser_almanac.cpp), read here
// into rows.

let loading = null;  // the module, once asked for
let errors = [];     // what the module wrote to standard error during a request

function load() {
  loading ??= import('./almanac.js').then((module) => module.default({
    print() {},
    printErr(text) { errors.push(text); },
  }));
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
// with GRS.TXT's text (null when there is none): {rows} or {problem}.
export async function listEvents(options, grsText) {
  const module = await load();
  errors = [];
  // GRS.TXT's text in the module's memory (it may be long: not on its stack), after a byte-order mark.
  let grs = 0;
  if (grsText !== null) {
    const text = grsText.replace(/^\uFEFF/, '');
    const bytes = module.lengthBytesUTF8(text) + 1;
    grs = module._malloc(bytes);
    module.stringToUTF8(text, grs, bytes);
  }
  const answer = module.ccall('galileanEvents', 'string', ['string', 'number'], [options.flat().join('\n'), grs]);
  if (grs !== 0) module._free(grs);
  if (answer.startsWith('!')) return { problem: answer.slice(1) || errors.join(' ') };
  return { rows: rowsOf(answer) };
}
