// Keeps the page's files, so that the page loads and runs with no network
// after its first visit. The build writes the list of files and the name
// of the cache: a hash of their contents, so that each build has its own.
"use strict";
const CACHE = "orbworks-@BUILD_HASH@";
const FILES = @PAGE_FILES@;

self.addEventListener("install", (e) => {
  // Each file as the server now has it, past the browser's own cache.
  e.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" })))));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("orbworks-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A page that has not been used yet asks for the new build at once.
self.addEventListener("message", (e) => {
  if (e.data === "take-new-build") self.skipWaiting();
});

self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(e.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(e.request)));
});
