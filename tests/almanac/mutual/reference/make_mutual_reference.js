#!/usr/bin/env node
// Test-only: writes the mutual events of a span computed from the
// astronomy-engine library's moons (installed here with `npm ci`; never a
// dependency of the program), for tests/almanac_mutual_reference_test.cpp.
//
// Usage: node make_mutual_reference.js OUTPUT_FILE [FROM_UTC_DAYS DAYS]
// (default: 2026 June 1, 0 h UT, for 550 days).
//
// astronomy-engine has the same moons' theory (L1.2 as it truncates it), its
// own Earth and Jupiter (truncated VSOP87) and its own Sun. The definitions
// are galilean's (src/modern_ephemeris/mutual_geometry.h and
// mutual_photometry.h), written again here: each moon where it was when its
// light left it, evaluated at that very instant (not carried there by its
// velocity); for an eclipse the first moon when the sunlight that reaches the
// second passed it, and the Sun when that light left it; the contacts of the
// discs, of the umbra and of the penumbra; uniform discs. The search is a
// plain one: the scene every two minutes, each sampled least distance within
// reach refined by golden section, each contact by bisection.
'use strict';
const fs = require('fs');
const A = require('astronomy-engine');

const out = process.argv[2];
if (!out) {
  console.error('usage: node make_mutual_reference.js OUTPUT_FILE [FROM_UTC_DAYS DAYS]');
  process.exit(2);
}
const FROM = process.argv[3] !== undefined ? Number(process.argv[3]) : dayOf(2026, 6, 1);
const DAYS = process.argv[4] !== undefined ? Number(process.argv[4]) : 550;

// TT - UTC, seconds: the leap seconds since 2017 (TAI - UTC = 37 s) plus
// 32.184 s, as galilean holds it until 2030.
function dayOf(y, m, d) { return (Date.UTC(y, m - 1, d) - Date.UTC(2000, 0, 1, 12)) / 86400000; }
const ttMinusUtc = () => 37 + 32.184;
A.SetDeltaTFunction(ttMinusUtc);

const KM_PER_AU = 149597870.7;
const C_AU_DAY = 299792.458 * 86400 / KM_PER_AU;
const RADIUS = [1821.6, 1560.8, 2631.2, 2410.3];
const SUN_RADIUS = 695700.0;
const V0 = [5.02, 5.29, 4.61, 5.65];
const MOONS = ['io', 'europa', 'ganymede', 'callisto'];
const PAIRS = [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [2, 3]];

const add = (a, b) => ({ x: a.x + b.x, y: a.y + b.y, z: a.z + b.z });
const sub = (a, b) => ({ x: a.x - b.x, y: a.y - b.y, z: a.z - b.z });
const mul = (k, a) => ({ x: k * a.x, y: k * a.y, z: k * a.z });
const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const len = (a) => Math.sqrt(dot(a, a));
const light = (au) => au / C_AU_DAY;

const at = (tt) => A.AstroTime.FromTerrestrialTime(tt);
const pos = (s) => ({ x: s.x, y: s.y, z: s.z });
const bary = (body, tt) => pos(A.BaryState(body, at(tt)));
const moonsAbout = (tt) => A.JupiterMoons(at(tt));
const moonAt = (m, tt) => add(bary(A.Body.Jupiter, tt), pos(moonsAbout(tt)[MOONS[m]]));

// The observation instant's Earth and the instant Jupiter's light left.
function view(ut) {
  const tt = ut + ttMinusUtc() / 86400;
  const earth = bary(A.Body.Earth, tt);
  let tj = tt;
  for (let i = 0; i < 4; ++i) tj = tt - light(len(sub(bary(A.Body.Jupiter, tj), earth)));
  return { tt, earth, tj };
}

// A moon where it was when its light reaching the Earth at tt left it.
function seen(m, v) {
  let t = v.tj;
  for (let i = 0; i < 3; ++i) t = v.tt - light(len(sub(moonAt(m, t), v.earth)));
  return { t, p: moonAt(m, t) };
}

// The second moon's distance from the line from `origin` through the first, and beyond it along the line (km).
function across(origin, first, second) {
  const axis = sub(first, origin);
  const toFirst = len(axis);
  const u = mul(1 / toFirst, axis);
  const rel = sub(second, origin);
  const along = dot(rel, u);
  return { d: KM_PER_AU * len(sub(rel, mul(along, u))), behind: KM_PER_AU * (along - toFirst),
    along: KM_PER_AU * along, toFirst: KM_PER_AU * toFirst };
}

// The geometry of mutual_geometry.h: kind 0 occultation, 1 eclipse.
function geometry(a, b, kind, ut) {
  const v = view(ut);
  const B = seen(b, v);
  if (kind === 0) {
    const Ap = seen(a, v);
    const s = across(v.earth, Ap.p, B.p);
    const core = RADIUS[a] * s.along / s.toFirst;
    return { d: s.d, r: RADIUS[b], core, pen: core, behind: s.behind, sun: 0 };
  }
  let t1 = B.t;
  let P1 = moonAt(a, t1);
  for (let i = 0; i < 3; ++i) { t1 = B.t - light(len(sub(B.p, P1))); P1 = moonAt(a, t1); }
  let ts = t1;
  for (let i = 0; i < 4; ++i) ts = t1 - light(len(sub(P1, bary(A.Body.Sun, ts))));
  const s = across(bary(A.Body.Sun, ts), P1, B.p);
  const x = s.behind, D = s.toFirst, rA = RADIUS[a];
  return { d: s.d, r: RADIUS[b], core: rA - x * (SUN_RADIUS - rA) / D, pen: rA + x * (SUN_RADIUS + rA) / D,
    behind: x, sun: SUN_RADIUS * x / D };
}
const contactRadius = (g, kind, penumbra) =>
  kind === 0 ? g.core + g.r : (penumbra ? g.pen : Math.abs(g.core)) + g.r;

// Photometry (uniform discs).
function overlap(r1, r2, d) {
  if (!(r1 > 0) || !(r2 > 0) || d >= r1 + r2) return 0;
  if (d <= Math.abs(r1 - r2)) return Math.PI * Math.min(r1, r2) ** 2;
  const c1 = Math.min(1, Math.max(-1, (d * d + r1 * r1 - r2 * r2) / (2 * d * r1)));
  const c2 = Math.min(1, Math.max(-1, (d * d + r2 * r2 - r1 * r1) / (2 * d * r2)));
  const k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
  return r1 * r1 * Math.acos(c1) + r2 * r2 * Math.acos(c2) - 0.5 * Math.sqrt(Math.max(k, 0));
}
function ownLoss(g, kind) {
  if (!(g.behind > 0)) return 0;
  if (kind === 0) return overlap(g.core, g.r, g.d) / (Math.PI * g.r * g.r);
  // A plain grid over the moon's disc: each cell's sunlight from the Sun's
  // disc less what the first moon's disc hides of it, at the cell's distance from the axis.
  const N = 300, sun = g.sun, moon = g.sun + g.core;
  let lost = 0, cells = 0;
  for (let i = 0; i < N; ++i) for (let j = 0; j < N; ++j) {
    const u = -1 + (2 * i + 1) / N, w = -1 + (2 * j + 1) / N;
    if (u * u + w * w > 1) continue;
    cells++;
    const rho = Math.hypot(g.d + u * g.r, w * g.r);
    lost += overlap(sun, moon, rho) / (Math.PI * sun * sun);
  }
  return lost / cells;
}
const share = (a, b) => 1 / (1 + 10 ** (-0.4 * (V0[a] - V0[b])));

function golden(f, lo, hi, tol) {
  const g = (Math.sqrt(5) - 1) / 2;
  let a = lo, b = hi;
  while (b - a > tol) {
    const c = b - g * (b - a), d = a + g * (b - a);
    if (f(c) < f(d)) b = d; else a = c;
  }
  return 0.5 * (a + b);
}
function bisect(f, inside, outside) {
  for (let i = 0; i < 40; ++i) { const mid = 0.5 * (inside + outside); if (f(mid) < 0) inside = mid; else outside = mid; }
  return 0.5 * (inside + outside);
}

const STEP = 2 / 1440;
const MARGIN_KM = 5000;
const samples = [];
for (let t = FROM - 1; t <= FROM + DAYS + 1; t += STEP) {
  const v = view(t);
  const J = bary(A.Body.Jupiter, v.tj);
  const ms = moonsAbout(v.tj);
  const M = MOONS.map((n) => add(J, pos(ms[n])));
  const S = bary(A.Body.Sun, v.tj);
  samples.push({ t, d: PAIRS.map(([i, j]) => [across(v.earth, M[i], M[j]), across(S, M[i], M[j])]) });
}

const events = [];
for (let p = 0; p < PAIRS.length; ++p) {
  for (let kind = 0; kind < 2; ++kind) {
    for (let n = 1; n + 1 < samples.length; ++n) {
      const here = samples[n].d[p][kind];
      if (!(here.d <= samples[n - 1].d[p][kind].d && here.d < samples[n + 1].d[p][kind].d)) continue;
      if (here.d > RADIUS[PAIRS[p][0]] + RADIUS[PAIRS[p][1]] + MARGIN_KM) continue;
      const [a, b] = here.behind > 0 ? PAIRS[p] : [PAIRS[p][1], PAIRS[p][0]];
      const t0 = samples[n].t;
      const tm = golden((t) => geometry(a, b, kind, t).d, t0 - 2 * STEP, t0 + 2 * STEP, 0.01 / 86400);
      const g = geometry(a, b, kind, tm);
      if (!(g.behind > 0) || !(g.d < contactRadius(g, kind, true))) continue;
      const umbral = g.d < contactRadius(g, kind, false);
      const contacts = (penumbra) => [-1, 1].map((side) => {
        const f = (t) => { const h = geometry(a, b, kind, t); return h.d - contactRadius(h, kind, penumbra); };
        let reach = 0.01;
        while (f(tm + side * reach) < 0) reach *= 2;
        return bisect(f, tm, tm + side * reach);
      });
      const pen = contacts(true);
      const listed = kind === 1 && umbral ? contacts(false) : pen;
      const drop = ownLoss(g, kind) * share(a, b);
      events.push({ a, b, kind, begins: listed[0], max: tm, ends: listed[1], pb: pen[0], pe: pen[1], d: g.d,
        dropMag: -2.5 * Math.log10(1 - drop), umbral });
    }
  }
}
// Samples of one slow passage may show two least distances within one event: keep the deeper.
events.sort((x, y) => x.max - y.max);
const kept = [];
for (const e of events) {
  const same = kept.find((k) => k.a === e.a && k.b === e.b && k.kind === e.kind && e.pb < k.pe && e.pe > k.pb);
  if (!same) { kept.push(e); continue; }
  if (e.d < same.d) Object.assign(same, e, { pb: Math.min(e.pb, same.pb), pe: Math.max(e.pe, same.pe),
    begins: Math.min(e.begins, same.begins), ends: Math.max(e.ends, same.ends) });
}
const inSpan = kept.filter((e) => e.ends > FROM && e.begins < FROM + DAYS);
const lines = [
  '# Mutual events of the Galilean moons computed with astronomy-engine 2.1.19 (its moons, Earth,',
  '# Jupiter and Sun) by tests/almanac/mutual/reference/make_mutual_reference.js, with galilean\'s',
  '# definitions; TT - UTC held at 69.184 s.',
  `# Span: UTC days from J2000.0 ${FROM} for ${DAYS} days.`,
  '# Columns: first second kind(0 occultation, 1 eclipse) begins maximum ends penumbra_begins',
  '# penumbra_ends (UTC days from J2000.0) least_distance_km drop_magnitudes umbral(1, or 0 penumbral)',
];
for (const e of inSpan)
  lines.push([e.a, e.b, e.kind, e.begins.toFixed(7), e.max.toFixed(7), e.ends.toFixed(7), e.pb.toFixed(7),
    e.pe.toFixed(7), e.d.toFixed(1), e.dropMag.toFixed(4), e.umbral ? 1 : 0].join(' '));
fs.writeFileSync(out, lines.join('\n') + '\n');
console.log(`${inSpan.length} events written to ${out}`);
