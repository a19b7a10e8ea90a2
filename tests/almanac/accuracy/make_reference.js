#!/usr/bin/env node
// Test-only: the reference edges that tests/almanac_accuracy_test.cpp
// compares galilean-events' two theories with, found with the
// astronomy-engine library (installed here with `npm ci`; never a dependency
// of the program) by the same definitions and the same brute-force search as
// the modern ephemeris's own reference (../../modern_ephemeris/reference/
// phenomena_reference.js): the conjunctions from the angle sampled every
// hour, the quantity's minimum near each sampled every 5 minutes and refined
// by golden section, the edges by bisection to about 0.1 ms.
//
// Usage: node make_reference.js OUTPUT_FOLDER YEAR [YEAR ...]
// Writes OUTPUT_FOLDER/edges_YEAR.txt for each year: every edge of the four
// moons' four phenomena from January 1, 0 h UTC, up to the next January 1.
'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');
const { dayOf, edges } = require('../../modern_ephemeris/reference/phenomena_reference.js')(A);

const [out, ...years] = process.argv.slice(2);
if (!out || years.length === 0 || years.some((y) => !/^\d{4}$/.test(y))) {
  console.error('usage: node make_reference.js OUTPUT_FOLDER YEAR [YEAR ...]');
  process.exit(2);
}
const version = JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules/astronomy-engine/package.json'), 'utf8')).version;

// The search finds a phenomenon by its conjunction: a day's margin at either
// end finds those in progress at midnight, whose edges in the year are kept.
const MARGIN_DAYS = 1;
for (const year of years.map(Number)) {
  const from = dayOf(year, 1, 1);
  const to = dayOf(year + 1, 1, 1);
  const lines = [
    `# Edges of ${year}: moon (0 Io .. 3 Callisto), kind (0 occultation, 1 transit, 2 eclipse, 3 shadow transit),`,
    '# edge (0 begins, 1 ends), UTC days from J2000.0 (JD 2451545.0), in order of moon, then time.',
    `# Made by tests/almanac/accuracy/make_reference.js with astronomy-engine ${version} (its L1.2 moons,`,
    '# VSOP87 Earth and Jupiter, IAU 2015 pole), TT - UTC from the leap seconds plus 32.184 s, and the',
    '# definitions of the C++ library: the moon\'s centre at the limb, at the edge of the shadow of a point',
    '# Sun, the centre of its shadow at the limb; Jupiter a spheroid of 71,492 by 66,854 km.',
    `span ${from.toFixed(1)} ${to.toFixed(1)}`,
  ];
  let count = 0;
  for (let m = 0; m < 4; ++m) {
    const found = edges(m, from - MARGIN_DAYS, to + MARGIN_DAYS).filter(([, , , t]) => t >= from && t < to);
    found.sort((x, y) => x[3] - y[3]);
    for (const [mm, k, e, t] of found) lines.push(`${mm} ${k} ${e} ${t.toFixed(8)}`);
    count += found.length;
  }
  fs.writeFileSync(path.join(out, `edges_${year}.txt`), lines.join('\n') + '\n');
  console.log(`${year}: ${count} edges`);
}
