// The site's service worker: keeps the whole site for use with no network,
// and keeps each open page on the version it opened with. The build writes
// the version (from the contents of the site's files) and the list of files
// into this file as sw.js, so any change of the site changes sw.js, which
// the browser fetches again on a visit with a network.
//
// install:  every file of the list into the cache of this version (checked
//           with the server, not taken from the browser's HTTP cache);
// activate: open pages are taken over, each still on its own version;
// fetch:    the site's files from the cache of the version the asking page
//           runs, ignoring the query (index.html?test is index.html),
//           anything else from the network. A page opened (a navigation)
//           runs the newest version, and keeps running it until it is
//           reloaded, also after a newer version has taken over: a module it
//           loads later (the almanac, when the events panel first opens)
//           comes from its own version, never from a newer one.
//
// Which version each open page runs is kept in a cache of its own (PAGES),
// as the worker of a newer version must read it. A version's cache is
// dropped once no open page runs it: looked at when a version takes over
// and at the first request of each page opened (by then the page it
// replaces, on a reload, is gone).
const VERSION = '@GALILEAN_SITE_VERSION@';
const FILES = [@GALILEAN_SITE_FILES@];
const CACHE = 'galilean-' + VERSION;
const PAGES = 'galilean-pages';  // an entry per open page: {cache, since, seen}
// A page whose navigation was answered is not among the open pages until it
// runs: its entry is kept this long even so, unless it has made requests of
// its own since (then it was seen, and is gone when it is not open).
const OPENING_MS = 60000;

const isVersionCache = (name) => name.startsWith('galilean-') && name !== PAGES;
const pageKey = (id) => new Request(new URL('galilean-page/' + encodeURIComponent(id), self.registration.scope));
const cacheOfPage = new Map();  // page id to its version's cache, as read or written by this worker
const lookedOver = new Set();   // pages seen making requests, whose first had the caches looked over

async function pageEntry(pages, id) {
  const kept = await pages.match(pageKey(id));
  return kept === undefined ? null : kept.json();
}

async function keepPageVersion(id, cache, seen = false) {
  cacheOfPage.set(id, cache);
  const pages = await caches.open(PAGES);
  await pages.put(pageKey(id), new Response(JSON.stringify({ cache, since: Date.now(), seen })));
}

// The version of a page that an older worker served without a note of it
// (a worker of before the notes): the older version, when there is just one
// (such a worker dropped all others when it took over), else this one.
async function unnotedCache() {
  const older = (await caches.keys()).filter((name) => isVersionCache(name) && name !== CACHE);
  return older.length === 1 ? older[0] : CACHE;
}

// The cache that answers the page `id`: its version's while it is there, else
// this version's. A page that asks this worker without a note came through
// an older one: every page opened through this worker, or taken over by it
// from the network, has its note.
async function cacheFor(id) {
  if (!id) return CACHE;
  let cache = cacheOfPage.get(id);
  if (cache === undefined) {
    cache = (await pageEntry(await caches.open(PAGES), id))?.cache ?? await unnotedCache();
    cacheOfPage.set(id, cache);
  }
  return cache === CACHE || await caches.has(cache) ? cache : CACHE;
}

// Forgets the pages that are gone, and drops the caches of versions that no open page runs.
async function dropUnused() {
  const open = new Set((await self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
    .map((page) => page.id));
  const pages = await caches.open(PAGES);
  const running = new Set([CACHE]);
  for (const key of await pages.keys()) {
    const id = decodeURIComponent(new URL(key.url).pathname.split('/').pop());
    const entry = await pageEntry(pages, id);
    if (entry !== null && (open.has(id) || (!entry.seen && Date.now() - entry.since < OPENING_MS))) {
      running.add(entry.cache);
    } else {
      await pages.delete(key);
      cacheOfPage.delete(id);
    }
  }
  for (const name of await caches.keys()) {
    if (isVersionCache(name) && !running.has(name)) await caches.delete(name);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

// Open pages without a note run the version they came with: a page an
// older worker served, the older version (as cacheFor says); a page that came
// from the network (the first visit), this version, whose files the worker
// has just fetched. Noted before any old cache is dropped, and before the
// pages from the network are taken over.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const served = new Set((await self.clients.matchAll({ type: 'window' })).map((page) => page.id));
    const pages = await caches.open(PAGES);
    for (const page of await self.clients.matchAll({ type: 'window', includeUncontrolled: true })) {
      if (await pageEntry(pages, page.id) !== null) continue;
      await keepPageVersion(page.id, served.has(page.id) ? await cacheFor(page.id) : CACHE, true);
    }
    await dropUnused();
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const opening = request.mode === 'navigate';
  if (opening && event.resultingClientId) {
    event.waitUntil(keepPageVersion(event.resultingClientId, CACHE));
  } else if (event.clientId && !lookedOver.has(event.clientId)) {
    const page = event.clientId;
    lookedOver.add(page);
    event.waitUntil((async () => {
      await keepPageVersion(page, await cacheFor(page), true);
      await dropUnused();
    })());
  }
  event.respondWith((async () => {
    const cache = await caches.open(opening ? CACHE : await cacheFor(event.clientId));
    return (await cache.match(request, { ignoreSearch: true })) ?? fetch(request);
  })());
});
