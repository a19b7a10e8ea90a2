// Test-only: the moons' phenomena computed with the astronomy-engine library
// by the same definitions as the C++ library (spheroid.h,
// phenomena_geometry.h): Jupiter a spheroid of 71,492 by 66,854 km, tests of
// lines in the space where the spheroid is the unit sphere, each body at its
// own light time, TT - UTC from the leap seconds. Shared by make_reference.js
// here and by the almanac's accuracy scripts (tests/almanac/accuracy/).
//
// Usage: const P = require('./phenomena_reference.js')(require('astronomy-engine'));
// then P.scene(moon, utcDays), P.edges(moon, fromUtcDays, toUtcDays), P.at(ttDays), P.MOONS,
// P.ttMinusUtc(utcDays), P.dayOf(year, month, day). Taking the library as an
// argument lets each folder use the copy its own lock file installs.
'use strict';

module.exports = function phenomenaWith(A) {
  // TT - UTC, seconds: TAI - UTC from IERS Bulletin C (leap seconds at the
  // starts of these UTC days, days from J2000.0) plus 32.184 s, for 2006-2030;
  // from 2030 on, as the C++ library has it, Espenak and Meeus's growth of
  // Delta T (62.92 + 0.32217 u + 0.005589 u^2, u = year - 2000) from 2030.0.
  const STEPS = [  // [UTC days from J2000.0 of the day the value starts, TAI - UTC]
    [dayOf(2006, 1, 1), 33], [dayOf(2009, 1, 1), 34], [dayOf(2012, 7, 1), 35],
    [dayOf(2015, 7, 1), 36], [dayOf(2017, 1, 1), 37]];
  function dayOf(y, m, d) { return (Date.UTC(y, m - 1, d) - Date.UTC(2000, 0, 1, 12)) / 86400000; }
  const HELD_UNTIL = dayOf(2030, 1, 1);
  const decimalYear = (ut) => 2000 + (ut + 0.5) / 365.2425;
  const espenakMeeus = (y) => { const u = y - 2000; return 62.92 + 0.32217 * u + 0.005589 * u * u; };
  function ttMinusUtc(ut) {
    if (ut >= HELD_UNTIL) return 37 + 32.184 + espenakMeeus(decimalYear(ut)) - espenakMeeus(decimalYear(HELD_UNTIL));
    let tai = STEPS[0][1];
    for (const [from, value] of STEPS) if (ut >= from) tai = value;
    return tai + 32.184;
  }

  const KM_PER_AU = 149597870.7;
  const C_AU_DAY = 299792.458 * 86400 / KM_PER_AU;
  const RE = 71492.0;
  const RP = 66854.0;
  const MOONS = ['io', 'europa', 'ganymede', 'callisto'];

  const add = (a, b) => ({ x: a.x + b.x, y: a.y + b.y, z: a.z + b.z });
  const sub = (a, b) => ({ x: a.x - b.x, y: a.y - b.y, z: a.z - b.z });
  const mul = (k, a) => ({ x: k * a.x, y: k * a.y, z: k * a.z });
  const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
  const len = (a) => Math.sqrt(dot(a, a));
  const unit = (a) => mul(1 / len(a), a);
  const cross = (a, b) => ({ x: a.y * b.z - a.z * b.y, y: a.z * b.x - a.x * b.z, z: a.x * b.y - a.y * b.x });
  const light = (au) => au / C_AU_DAY;

  const at = (tt) => A.AstroTime.FromTerrestrialTime(tt);
  const bary = (body, tt) => A.BaryState(body, at(tt));
  const pos = (s) => ({ x: s.x, y: s.y, z: s.z });
  const pole = (tt) => { const n = A.RotationAxis(A.Body.Jupiter, at(tt)).north; return { x: n.x, y: n.y, z: n.z }; };
  const moonAbout = (m, tt) => pos(A.JupiterMoons(at(tt))[MOONS[m]]);
  const jupiter = (tt) => pos(bary(A.Body.Jupiter, tt));
  const sun = (tt) => pos(bary(A.Body.Sun, tt));

  function scaled(v, p) {
    const along = dot(v, p);
    return add(mul(1 / RE, sub(v, mul(along, p))), mul(along / RP, p));
  }
  function nearestSquared(a, b, from, to) {
    const d = sub(b, a);
    const dd = dot(d, d);
    const s = Math.min(Math.max(-dot(b, d) / dd, from), to);
    const n = add(b, mul(s, d));
    return dot(n, n);
  }
  const segmentQ = (a, b) => nearestSquared(a, b, -1, 0) - 1;
  const rayQ = (a, b) => nearestSquared(a, b, 0, Infinity) - 1;
  function rayHit(a, b) {
    const k = unit(sub(b, a));
    const bk = dot(b, k);
    const s0 = Math.max(0, -bk);
    const disc = bk * bk - (dot(b, b) - 1);
    if (disc < 0) return unit(add(b, mul(s0, k)));
    const s = -bk - Math.sqrt(disc);
    return s >= 0 ? add(b, mul(s, k)) : unit(add(b, mul(s0, k)));
  }
  const hidden = (point, viewer) => (1 - dot(point, viewer)) / len(viewer);

  // Everything one moon's four phenomena need at one observation instant.
  function scene(m, ut) {
    const tt = ut + ttMinusUtc(ut) / 86400;
    const earth = pos(bary(A.Body.Earth, tt));
    let tj = tt;
    for (let i = 0; i < 4; ++i) tj = tt - light(len(sub(jupiter(tj), earth)));
    const J = jupiter(tj);
    const P = pole(tj);
    const S = sun(tj);
    let tm = tj;
    for (let i = 0; i < 3; ++i) tm = tt - light(len(sub(add(jupiter(tm), moonAbout(m, tm)), earth)));
    const M = add(jupiter(tm), moonAbout(m, tm));
    const km = (v) => mul(KM_PER_AU, v);
    // Occultation and transit: Jupiter at tj, the moon at tm.
    const E1 = scaled(km(sub(earth, J)), P);
    const M1 = scaled(km(sub(M, J)), P);
    // Eclipse: Jupiter when the sunlight reaching the moon at tm passed it.
    const sunward = unit(sub(S, J));
    const passed = tm + light(dot(sub(M, jupiter(tm)), sunward));
    const J2 = jupiter(passed);
    const S2 = sun(passed - light(len(sub(J2, S))));
    const S2s = scaled(km(sub(S2, J2)), P);
    const M2s = scaled(km(sub(M, J2)), P);
    // Shadow transit: Jupiter at tj, the moon when the sunlight it stops would reach Jupiter then.
    let tc = tj;
    let M3 = J;
    for (let i = 0; i < 3; ++i) {
      M3 = add(jupiter(tc), moonAbout(m, tc));
      tc = tj - light(dot(sub(M3, J), sunward));
    }
    M3 = add(jupiter(tc), moonAbout(m, tc));
    const S3 = sun(tc - light(len(sub(M3, S))));
    const S3s = scaled(km(sub(S3, J)), P);
    const M3s = scaled(km(sub(M3, J)), P);
    const shadow = Math.max(rayQ(S3s, M3s), hidden(rayHit(S3s, M3s), E1));
    // The moon on the disc seen from the Earth (central projection).
    const viewer = km(sub(earth, J));
    const point = km(sub(M, J));
    const sight = unit(mul(-1, viewer));
    const north = unit(sub(P, mul(dot(P, sight), sight)));
    const east = cross(north, sight);
    const onDisc = (p) => {
      const ray = sub(p, viewer);
      const onPlane = add(mul(len(viewer) / dot(ray, sight), ray), viewer);
      return [dot(onPlane, east), dot(onPlane, north)];
    };
    // The moon's shadow: where the line from the Sun's centre through the moon's
    // meets the spheroid (the nearest point of it where the line misses), back
    // from the scaled space to km, seen from the Earth.
    const hit = rayHit(S3s, M3s);
    const hitAlong = dot(hit, P);
    const shadowKm = add(mul(RE, sub(hit, mul(hitAlong, P))), mul(RP * hitAlong, P));
    const angle = (viewerKm, moonKm, behind) => {
      const away = mul(-1, viewerKm);
      let x = unit(sub(away, mul(dot(away, P), P)));
      if (!behind) x = mul(-1, x);
      const y = cross(P, x);
      return Math.atan2(dot(moonKm, y), dot(moonKm, x));
    };
    return {
      q: [segmentQ(E1, M1), rayQ(E1, M1), segmentQ(S2s, M2s), shadow],
      angle: [angle(viewer, point, true), angle(viewer, point, false),
        angle(km(sub(S2, J2)), km(sub(M, J2)), true), angle(km(sub(S3, J)), km(sub(M3, J)), false)],
      disc: onDisc(point),
      shadowDisc: onDisc(shadowKm),
      jupiterFromEarth: sub(J, earth),
      jupiterFromSun: sub(J, S),
    };
  }

  // The edges of one moon's phenomenon of one kind within [from, to]: the
  // conjunctions from the angle sampled every hour, the quantity's minimum near
  // each sampled every SAMPLE minutes and refined, the edges by bisection.
  const SAMPLE_MINUTES = 5;
  const WINDOW_RADIANS = 0.3;
  function edges(m, from, to) {
    const found = [];
    const hour = 1 / 24;
    let t0 = from;
    let a0 = scene(m, t0).angle;
    for (let t1 = from + hour; t0 < to; t1 += hour) {
      const a1 = scene(m, t1).angle;
      for (let kind = 0; kind < 4; ++kind)
        if (a0[kind] < 0 && a1[kind] >= 0 && a1[kind] - a0[kind] < 1)
          edgesNear(m, kind, t0, t1, a1[kind] - a0[kind], from, to, found);
      t0 = t1;
      a0 = a1;
    }
    return found;
  }

  function edgesNear(m, kind, t0, t1, turned, from, to, found) {
    const angle = (t) => scene(m, t).angle[kind];
    const q = (t) => scene(m, t).q[kind];
    let lo = t0, hi = t1;
    for (let i = 0; i < 40; ++i) { const mid = 0.5 * (lo + hi); if (angle(mid) < 0) lo = mid; else hi = mid; }
    const conj = 0.5 * (lo + hi);
    const half = WINDOW_RADIANS / (turned / (t1 - t0));
    const step = SAMPLE_MINUTES / 1440;
    let best = conj - half, bestQ = Infinity;
    for (let t = conj - half; t <= conj + half; t += step) { const v = q(t); if (v < bestQ) { bestQ = v; best = t; } }
    // Golden-section refinement of the minimum within one step either side.
    let a = best - step, b = best + step;
    const g = (Math.sqrt(5) - 1) / 2;
    for (let i = 0; i < 40; ++i) {
      const c = b - g * (b - a), d = a + g * (b - a);
      if (q(c) < q(d)) b = d; else a = c;
    }
    const tmin = 0.5 * (a + b);
    if (!(q(tmin) < 0)) return;
    const root = (outside, inside) => {
      for (let i = 0; i < 45; ++i) { const mid = 0.5 * (outside + inside); if (q(mid) < 0) inside = mid; else outside = mid; }
      return 0.5 * (outside + inside);
    };
    const begins = root(conj - half, tmin);
    const ends = root(conj + half, tmin);
    if (begins >= from && begins < to) found.push([m, kind, 0, begins]);
    if (ends >= from && ends < to) found.push([m, kind, 1, ends]);
  }

  A.SetDeltaTFunction(ttMinusUtc);
  return { dayOf, ttMinusUtc, at, MOONS, scene, edges };
};
