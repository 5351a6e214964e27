'use strict';
// Keeps the site for offline play: every file is cached at install and served from the cache,
// the network only for what the cache lacks. The cache's name changes with every build.
const CACHE = 'korvane-@SITE_VERSION@';
const FILES = ['./', 'index.html', 'page.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
               'korvane_web.js', 'korvane_web.wasm', 'korvane_web.data'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('korvane-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {ignoreSearch: true})
      .then((cached) => cached || fetch(event.request)));
});
