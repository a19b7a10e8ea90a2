// Offline use: the site's service worker (sw.js, made by the build with the
// list of the site's files and a version from their contents) keeps every
// file of the site, the sample files and the almanac among them, from the
// first visit on, and serves them from there, so the page starts and
// reloads with no network. A visit with a network lets the browser fetch
// sw.js again; when the site has changed, the new worker stores the new
// files in a cache of its own version and takes over. A page already open
// goes on with the files of its own version (the old cache is kept while a
// page of it is open), and the new version runs from the next time the page
// is opened.

export function keepOffline(onUpdated) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  // The first worker to take over a first visit installs, it does not update; any later one updates.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) onUpdated();
    controlled = true;
  });
  navigator.serviceWorker.register('sw.js').catch(() => {});  // without it the page works as long as the network does
}
