#!/usr/bin/env node
// Test-only: writes the reference figures that tests/modern_ephemeris_reference_test.cpp
// checks the modern ephemeris against, from the astronomy-engine library
// (installed here with `npm ci`; never a dependency of the program).
//
// Usage: node make_reference.js OUTPUT_FOLDER
// Writes OUTPUT_FOLDER/reference_edges.txt and OUTPUT_FOLDER/reference_instants.txt.
//
// astronomy-engine has the same moons' theory (L1.2, truncated as it ships it),
// the same pole (IAU WGCCRE 2015) and its own Earth and Jupiter (truncated
// VSOP87). Its Delta T is set to the same TT - UTC as ours (the leap seconds
// of 2008-2030 plus 32.184 s), and the phenomena are computed here with the
// same definitions as the C++ library (spheroid.h, phenomena_geometry.h;
// written out in phenomena_reference.js): Jupiter as a spheroid of 71,492 by
// 66,854 km, tests of lines in the space where the spheroid is the unit
// sphere, each body at its own light time.
// What differs is then truncation, Jupiter's and the Earth's places, and the
// shortcuts of the C++ side (its interpolated slow parts).
'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');

const out = process.argv[2];
if (!out) {
  console.error('usage: node make_reference.js OUTPUT_FOLDER');
  process.exit(2);
}

const { dayOf, at, MOONS, scene, edges } = require('./phenomena_reference.js')(A);

// A month in each of the years near Jupiter's solstices (2017, 2029) and
// equinoxes (2023, 2027), and of 2008, 2012 and 2020: 210 days, about 2,000 edges.
const windows = [];
for (const [y, month] of [[2008, 9], [2012, 11], [2017, 3], [2020, 7], [2023, 10], [2027, 2], [2029, 12]])
  windows.push([dayOf(y, month, 1), dayOf(y, month, 1) + 30]);

const header = (what) => [
  `# ${what}`,
  `# Made by tests/modern_ephemeris/reference/make_reference.js with astronomy-engine ${JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules/astronomy-engine/package.json'), 'utf8')).version}`,
  '# (its L1.2 moons, VSOP87 Earth and Jupiter, IAU 2015 pole), TT - UTC from the leap seconds plus 32.184 s,',
  '# the same definitions of the phenomena as the C++ library. Instants are UTC days from J2000.0 (JD 2451545.0).',
];

let edgeLines = header('Edges: moon (0 Io .. 3 Callisto), kind (0 occultation, 1 transit, 2 eclipse, 3 shadow transit), edge (0 begins, 1 ends), UTC days.');
edgeLines.push('# Windows searched: window FROM TO (UTC days), then the edges found in them.');
for (const [from, to] of windows) edgeLines.push(`window ${from.toFixed(1)} ${to.toFixed(1)}`);
let count = 0;
for (const [from, to] of windows)
  for (let m = 0; m < 4; ++m)
      for (const [mm, k, e, t] of edges(m, from, to)) { edgeLines.push(`${mm} ${k} ${e} ${t.toFixed(8)}`); ++count; }
fs.writeFileSync(path.join(out, 'reference_edges.txt'), edgeLines.join('\n') + '\n');
console.log(`${count} edges in ${windows.length} windows`);

// The moons' jovicentric states (AU, AU a day, ICRS axes) at a few TT instants.
const moonLines = header('Moons: TT days from J2000.0, then per moon x y z vx vy vz (AU, AU a day, jovicentric, ICRS axes).');
const MOON_INSTANTS = [-36525.0, -18262.5, -8000.25, 0.0, 3000.75, 6000.5, 8765.4321, 9876.125, 11000.0, 36525.0];
for (const tt of MOON_INSTANTS) {
  const all = A.JupiterMoons(at(tt));
  const cols = [tt.toFixed(6)];
  for (const name of MOONS) { const s = all[name]; for (const v of [s.x, s.y, s.z, s.vx, s.vy, s.vz]) cols.push(v.toPrecision(17)); }
  moonLines.push(cols.join(' '));
}
fs.writeFileSync(path.join(out, 'reference_moons.txt'), moonLines.join('\n') + '\n');

// Instants: a fixed pseudo-random sample over 2008-2030.
let seed = 12345;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
const instantLines = header('Instants: UTC days; Jupiter from the Earth (J at its light time less the Earth, AU, x y z ICRS);'
  + ' Jupiter from the Sun (AU); then per moon: disc east km, disc north km, the 4 quantities, the 4 conjunction angles (rad).');
const first = dayOf(2008, 1, 1), last = dayOf(2031, 1, 1);
const INSTANTS = 2000;
for (let i = 0; i < INSTANTS; ++i) {
  const ut = first + (last - first) * random();
  const cols = [ut.toFixed(8)];
  const s0 = scene(0, ut);
  for (const v of [s0.jupiterFromEarth, s0.jupiterFromSun]) cols.push(v.x.toFixed(12), v.y.toFixed(12), v.z.toFixed(12));
  for (let m = 0; m < 4; ++m) {
    const s = m === 0 ? s0 : scene(m, ut);
    cols.push(s.disc[0].toFixed(4), s.disc[1].toFixed(4));
    for (const v of s.q) cols.push(v.toPrecision(12));
    for (const v of s.angle) cols.push(v.toFixed(10));
  }
  instantLines.push(cols.join(' '));
}
fs.writeFileSync(path.join(out, 'reference_instants.txt'), instantLines.join('\n') + '\n');
console.log(`${INSTANTS} instants`);
