// Offline use: the site's service worker (sw.js, made by the build with the
// list of the site's files and a version from their contents) keeps every
// file of the site, the sample files among them, from the first visit on,
// and serves them from there, so the page starts and reloads with no
// network. A visit with a network lets the browser fetch sw.js again; when
// the site has changed, the new worker stores the new files in a cache of
// its own version and takes over, the old cache is dropped, and the new
// version runs from the next time the page is opened.

export function keepOffline(onUpdated) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const updating = navigator.serviceWorker.controller !== null;  // a first visit installs, it does not update
  navigator.serviceWorker.addEventListener('controllerchange', () => { if (updating) onUpdated(); });
  navigator.serviceWorker.register('sw.js').catch(() => {});  // without it the page works as long as the network does
}
