#!/usr/bin/env node
// Test-only: how long astronomy-engine takes to find one year's phenomena of
// the four moons in Node, for the ratio to galilean-events' own search
// (bench/almanac_bench.cpp). Same definitions as the reference
// (../../modern_ephemeris/reference/phenomena_reference.js): each instant is
// the reference's scene of one moon, its four quantities and angles at once.
//
// The search is the straightforward one an astronomy-engine user would
// write: each moon's four angles sampled a sixteenth of its orbit apart; each
// conjunction, and then each edge, by astronomy-engine's own Search to 0.01 s;
// a passage whose quantity at conjunction is near 0 has its minimum found by
// golden section first. The Red Spot is left out (astronomy-engine has no
// System II).
//
// Usage: node time_year.js [YEAR]   (default 2027)
'use strict';
const A = require('astronomy-engine');
const { dayOf, scene } = require('../../modern_ephemeris/reference/phenomena_reference.js')(A);

const year = Number(process.argv[2] || 2027);
const from = dayOf(year, 1, 1);
const to = dayOf(year + 1, 1, 1);
const PERIOD_DAYS = [1.769, 3.551, 7.155, 16.689];
const GRAZE = -0.05;  // a passage whose quantity at conjunction is above this may be a graze or a miss
const options = { dt_tolerance_seconds: 0.01 };

let evaluations = 0;
const sceneAt = (m, ut) => { ++evaluations; return scene(m, ut); };

function goldenMinimum(f, a, b) {
  const g = (Math.sqrt(5) - 1) / 2;
  let c = b - g * (b - a), d = a + g * (b - a), fc = f(c), fd = f(d);
  while (b - a > 0.01 / 86400) {
    if (fc < fd) { b = d; d = c; fd = fc; c = b - g * (b - a); fc = f(c); }
    else { a = c; c = d; fc = fd; d = a + g * (b - a); fd = f(d); }
  }
  return fc < fd ? [c, fc] : [d, fd];
}

function yearOfEdges() {
  let edges = 0;
  for (let m = 0; m < 4; ++m) {
    const step = PERIOD_DAYS[m] / 16;
    const rate = 2 * Math.PI / PERIOD_DAYS[m];
    let t0 = from - 1, a0 = sceneAt(m, t0).angle;
    for (let t1 = t0 + step; t0 < to + 1; t0 = t1, t1 += step) {
      const a1 = sceneAt(m, t1).angle;
      for (let k = 0; k < 4; ++k) {
        if (!(a0[k] < 0 && a1[k] >= 0 && a1[k] - a0[k] < 1)) continue;
        const conj = A.Search((t) => sceneAt(m, t.ut).angle[k], new A.AstroTime(t0), new A.AstroTime(t1), options).ut;
        const q = (ut) => sceneAt(m, ut).q[k];
        const reach = 0.3 / rate;
        let middle = conj, qMiddle = q(conj);
        if (qMiddle > GRAZE) [middle, qMiddle] = goldenMinimum(q, conj - 0.05 * reach, conj + 0.05 * reach);
        if (!(qMiddle < 0)) continue;
        const begins = A.Search((t) => -q(t.ut), new A.AstroTime(middle - reach), new A.AstroTime(middle), options);
        const ends = A.Search((t) => q(t.ut), new A.AstroTime(middle), new A.AstroTime(middle + reach), options);
        for (const e of [begins, ends]) if (e && e.ut >= from && e.ut < to) ++edges;
      }
      a0 = a1;
    }
  }
  return edges;
}

const start = process.hrtime.bigint();
const edges = yearOfEdges();
const seconds = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`astronomy-engine in Node: ${edges} edges of ${year} in ${seconds.toFixed(2)} s ` +
            `(${evaluations} scenes, ${(seconds / evaluations * 1e6).toFixed(0)} us each)`);
