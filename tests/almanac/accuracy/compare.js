#!/usr/bin/env node
// Test-only: how far galilean-events' phenomenon times are from a modern
// ephemeris (astronomy-engine, installed here with `npm install`; not a
// dependency of the program).
//
// Usage: node compare.js GALILEAN_EVENTS FOLDER_WITH_GRS_TXT [M,D,YYYY [DAYS]]
//
// For every edge the program lists, the same edge is found with
// astronomy-engine's moons (JupiterMoons, at the light-time corrected
// instant), Jupiter's apparent place (GeoVector with aberration) and its pole
// (RotationAxis): the moon's offset from Jupiter's centre across the line of
// sight (occultations, transits) or across the Sun's direction (eclipses,
// shadow transits), on the program's own disc (98.47 by 91.91 arc seconds at
// 1 AU), root found by bisection near the program's time. It prints, per
// moon and kind, how many edges were compared and the mean, median and
// largest differences (program minus reference, seconds). Times are UT.
'use strict';
const { execFileSync } = require('child_process');
const Astronomy = require('astronomy-engine');

const [program, folder, from = '1,1,2027', days = '365'] = process.argv.slice(2);
if (!program || !folder) {
  console.error('usage: node compare.js GALILEAN_EVENTS FOLDER [M,D,YYYY [DAYS]]');
  process.exit(2);
}
const csv = execFileSync(program, ['--dir', folder, '--from', from, '--days', days, '--format', 'csv',
  '--kind', 'occultation,transit,eclipse,shadow'], { encoding: 'utf8' });

const KM_PER_UNIT = Astronomy.KM_PER_AU / 206264.80624709636;  // one arc second at 1 AU
const RE = 98.47 * KM_PER_UNIT / Astronomy.KM_PER_AU;            // AU
const RP = 91.91 * KM_PER_UNIT / Astronomy.KM_PER_AU;
const MOONS = { Io: 'io', Europa: 'europa', Ganymede: 'ganymede', Callisto: 'callisto' };
const J2000_UNIX_MS = Date.UTC(2000, 0, 1, 12, 0, 0);

const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const scale = (a, k) => ({ x: a.x * k, y: a.y * k, z: a.z * k });
const minus = (a, b) => ({ x: a.x - b.x, y: a.y - b.y, z: a.z - b.z });
const unit = (a) => scale(a, 1 / Math.sqrt(dot(a, a)));
const cross = (a, b) => ({ x: a.y * b.z - a.z * b.y, y: a.z * b.x - a.x * b.z, z: a.x * b.y - a.y * b.x });

// rho^2 - 1 of the moon's offset across `axis`, on Jupiter's ellipse.
function rhoLessOne(offset, axis, pole) {
  const across = minus(offset, scale(axis, dot(offset, axis)));
  const north = unit(minus(pole, scale(axis, dot(pole, axis))));
  const east = unit(cross(north, axis));
  const a = dot(across, east) / RE;
  const b = dot(across, north) / RP;
  return a * a + b * b - 1;
}

// The quantity behind one kind at UT days from J2000.0.
function quantity(moon, kind, ut) {
  const time = Astronomy.MakeTime(ut);
  const jupiter = Astronomy.GeoVector(Astronomy.Body.Jupiter, time, true);
  const lightDays = Math.sqrt(dot(jupiter, jupiter)) / Astronomy.C_AUDAY;
  const emitted = time.AddDays(-lightDays);
  const offset = Astronomy.JupiterMoons(emitted)[moon];
  const pole = Astronomy.RotationAxis(Astronomy.Body.Jupiter, emitted).north;
  const axis = (kind === 'occultation' || kind === 'transit')
    ? unit(jupiter)
    : unit(Astronomy.HelioVector(Astronomy.Body.Jupiter, emitted));
  return rhoLessOne(offset, axis, pole);
}

function referenceEdge(moon, kind, edge, ut) {
  const f = (t) => quantity(moon, kind, t);
  // Outside (f > 0) before a beginning and after an end.
  const sign = edge === 'begins' ? 1 : -1;
  for (const reach of [600, 1800, 3600, 7200]) {
    let lo = ut - reach / 86400;
    let hi = ut + reach / 86400;
    if (!(sign * f(lo) > 0 && sign * f(hi) < 0)) continue;
    for (let i = 0; i < 50 && (hi - lo) * 86400 > 0.01; ++i) {
      const mid = 0.5 * (lo + hi);
      if (sign * f(mid) > 0) lo = mid; else hi = mid;
    }
    return 0.5 * (lo + hi);
  }
  return null;  // no such edge within two hours: a graze the reference does not have
}

const groups = new Map();
let missing = 0;
for (const line of csv.trim().split('\n').slice(1)) {
  const [utc, body, kind, edge] = line.split(',');
  const ut = (Date.parse(utc) - J2000_UNIX_MS) / 86400000;
  const reference = referenceEdge(MOONS[body], kind, edge, ut);
  if (reference === null) { ++missing; continue; }
  const key = `${body} ${kind}`;
  if (!groups.has(key)) groups.set(key, []);
  groups.get(key).push((ut - reference) * 86400);
}

console.log(`galilean-events minus astronomy-engine, ${from} for ${days} days (seconds)`);
console.log('moon and kind                 edges    mean  median |d|   max |d|');
let all = [];
for (const [key, d] of [...groups.entries()].sort()) {
  const abs = d.map(Math.abs).sort((a, b) => a - b);
  const mean = d.reduce((s, x) => s + x, 0) / d.length;
  console.log(`${key.padEnd(28)} ${String(d.length).padStart(6)} ${mean.toFixed(0).padStart(7)} ` +
              `${abs[Math.floor(abs.length / 2)].toFixed(0).padStart(11)} ${abs[abs.length - 1].toFixed(0).padStart(9)}`);
  all = all.concat(d);
}
console.log(`edges compared: ${all.length}; not found in the reference: ${missing}`);
if (all.length === 0) process.exit(1);
