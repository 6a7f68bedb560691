// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game for the next visit, network or none. Everything of one build lives in one
// cache named by the build's version: the page's files and the common pack from the start, each
// language's pack and picture once it was fetched. A new build fills a cache of its own,
// bringing the packs the old one had, and takes over only when no game of the old one plays;
// the old cache then goes whole, so no page ever mixes two builds. The build writes the
// version and the file list in (web/packs.py).
'use strict';

const VERSION = '@VERSION@';
const SHELL = ['@SHELL@'];
const PREFIX = 'zibzib-';
const CACHE = PREFIX + VERSION;

function local(path) {
  return new URL(path, self.registration.scope).href;
}

async function fill(cache, url) {
  if (await cache.match(url)) return;  // the page put it there on its first visit
  const reply = await fetch(url, {cache: 'reload'});
  if (!reply.ok) throw new Error(`${url}: ${reply.status}`);
  await cache.put(url, reply);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const wanted = new Set(SHELL.map(local));
    // The packs an earlier build kept (a language, the pictures) are kept for this one too.
    for (const name of await caches.keys()) {
      if (name === CACHE || !name.startsWith(PREFIX)) continue;
      for (const request of await (await caches.open(name)).keys()) {
        if (new URL(request.url).pathname.includes('/packs/')) wanted.add(request.url);
      }
    }
    for (const url of wanted) await fill(cache, url);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && name.startsWith(PREFIX)) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page asks a waiting build to take over while no game has started in it.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    const reply = await fetch(request);
    if (reply.ok && new URL(request.url).pathname.includes('/packs/')) {
      await cache.put(request, reply.clone());
    }
    return reply;
  })());
});
