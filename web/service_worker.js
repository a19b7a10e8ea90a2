// The site's service worker: keeps the whole site for use with no network.
// The build writes the version (from the contents of the site's files) and
// the list of files into this file as sw.js, so any change of the site
// changes sw.js, which the browser fetches again on a visit with a network.
//
// install: every file of the list into the cache of this version (checked
//          with the server, not taken from the browser's HTTP cache);
// activate: caches of other versions are dropped, open pages are taken over;
// fetch:   the site's files from the cache, ignoring the query (index.html?test
//          is index.html), anything else from the network.
const VERSION = '@GALILEAN_SITE_VERSION@';
const FILES = [@GALILEAN_SITE_FILES@];
const CACHE = 'galilean-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('galilean-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(request, { ignoreSearch: true })) ?? fetch(request);
  })());
});
