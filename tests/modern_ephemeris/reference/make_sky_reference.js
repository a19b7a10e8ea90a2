#!/usr/bin/env node
// Test-only: writes the reference figures that tests/sky_modern_test.cpp checks
// the animation's modern sky against, from the astronomy-engine library
// (installed here with `npm ci`; never a dependency of the program), with the
// definitions of phenomena_reference.js.
//
// Usage: node make_sky_reference.js OUTPUT_FILE
//
// The instants: 300 drawn at random over 2008-2030, and the middle and the
// quarters of every shadow transit of reference_edges.txt (the windows of
// make_reference.js), so that shadows on the disc are well represented.
'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');

const out = process.argv[2];
if (!out) {
  console.error('usage: node make_sky_reference.js OUTPUT_FILE');
  process.exit(2);
}
const { dayOf, scene } = require('./phenomena_reference.js')(A);
const version = JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules/astronomy-engine/package.json'), 'utf8')).version;

let seed = 2026;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
const instants = [];
const first = dayOf(2008, 1, 1), last = dayOf(2031, 1, 1);
for (let i = 0; i < 300; ++i) instants.push(first + (last - first) * random());

// Shadow transits of the committed edges: kind 3, a begin followed by its end.
const edgeFile = path.join(__dirname, '../data/reference_edges.txt');
const begins = {};
for (const line of fs.readFileSync(edgeFile, 'utf8').split('\n')) {
  if (line === '' || line.startsWith('#') || line.startsWith('window')) continue;
  const [m, kind, edge, t] = line.split(' ').map(Number);
  if (kind !== 3) continue;
  if (edge === 0) begins[m] = t;
  else if (begins[m] !== undefined && t - begins[m] < 0.5) {
    for (const f of [0.25, 0.5, 0.75]) instants.push(begins[m] + f * (t - begins[m]));
    delete begins[m];
  }
}

const lines = [
  '# Instants: UTC days from J2000.0; Jupiter from the Earth (Jupiter at its light time less the Earth, AU, x y z ICRS);',
  '# then per moon (Io, Europa, Ganymede, Callisto): disc east km, disc north km of its centre, of its shadow\'s centre,',
  '# and the four quantities (occultation, transit, eclipse, shadow transit; negative while each holds).',
  `# Made by tests/modern_ephemeris/reference/make_sky_reference.js with astronomy-engine ${version}`,
  '# (its L1.2 moons, VSOP87 Earth and Jupiter, IAU 2015 pole), TT - UTC from the leap seconds plus 32.184 s, the same',
  '# definitions as the C++ library (phenomena_reference.js): 300 random instants over 2008-2030, then the quarters',
  '# and middles of the shadow transits of reference_edges.txt.',
];
for (const ut of instants) {
  const cols = [ut.toFixed(8)];
  const s0 = scene(0, ut);
  cols.push(s0.jupiterFromEarth.x.toFixed(12), s0.jupiterFromEarth.y.toFixed(12), s0.jupiterFromEarth.z.toFixed(12));
  for (let m = 0; m < 4; ++m) {
    const s = m === 0 ? s0 : scene(m, ut);
    cols.push(s.disc[0].toFixed(4), s.disc[1].toFixed(4), s.shadowDisc[0].toFixed(4), s.shadowDisc[1].toFixed(4));
    for (const q of s.q) cols.push(q.toPrecision(12));
  }
  lines.push(cols.join(' '));
}
fs.writeFileSync(out, lines.join('\n') + '\n');
console.log(`${instants.length} instants`);
