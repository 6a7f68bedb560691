// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game. It fetches what the game needs first (its code, the common pack and
// the pack of the child's language), counting the bytes on the loading bar; shows "Tap to
// start" once all is in and starts the game on that first tap, which lets the browser play sound
// and, where it allows, go full screen. The rest comes later: the built-in pictures once the
// intro shows, another language's pack when a grown-up chooses it. What it fetched is kept in the
// cache of this build (sw.js keeps the page itself), so the next visit plays without a network.
'use strict';

const zz = {
  index: null,       // packs.json: the build's version, its languages and packs
  cache: null,       // the Cache of this build, when the browser has one for the page
  installed: {},     // pack name -> a promise that its files are in the game's file system
  unpacked: new Set(),  // the packs whose files are in
  got: 0, total: 0,  // the loading bar's bytes
  started: false,
  language: 'en',
};

const startText = document.getElementById('start-text');
const bar = document.getElementById('bar');

function showProgress() {
  if (zz.total > 0) bar.style.width = `${Math.min(100, 100 * zz.got / zz.total).toFixed(1)}%`;
}

function problem(text) {
  console.log(`ERROR - page: ${text}`);
  startText.textContent = 'Cannot load the game';
}

// A file of this build: from its cache when it is there, else from the server (then kept).
// `counted` bytes go onto the loading bar as they arrive.
async function fetchKept(url, counted) {
  let reply = zz.cache ? await zz.cache.match(url) : undefined;
  if (!reply) {
    reply = await fetch(url);
    if (!reply.ok) throw new Error(`${url}: the server answered ${reply.status}`);
    if (zz.cache) await zz.cache.put(url, reply.clone()).catch(() => {});
  }
  if (!counted || !reply.body) return new Uint8Array(await reply.arrayBuffer());
  const parts = [];
  let size = 0;
  for (const reader = reply.body.getReader(); ;) {
    const {done, value} = await reader.read();
    if (done) break;
    parts.push(value);
    size += value.length;
    zz.got += value.length;
    showProgress();
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) { bytes.set(part, at); at += part.length; }
  return bytes;
}

// Writes a pack's files where the game reads its package folder.
function unpack(name, bytes) {
  const FS = Module.FS;
  for (const [path, offset, length] of zz.index.packs[name].files) {
    const slash = path.lastIndexOf('/');
    if (slash > 0) FS.mkdirTree('/' + path.slice(0, slash));
    FS.writeFile('/' + path, bytes.subarray(offset, offset + length));
  }
  zz.unpacked.add(name);
}

function bringPack(name, counted) {
  if (!zz.installed[name]) {
    if (!zz.index.packs[name]) return Promise.reject(new Error(`no pack ${name}`));
    zz.installed[name] = fetchKept(zz.index.packs[name].url, counted)
      .then((bytes) => unpack(name, bytes))
      .catch((error) => { delete zz.installed[name]; throw error; });
  }
  return zz.installed[name];
}

// The language the game will choose at its start (lib/utils/Words: the one it last used, else
// the system's first that it speaks, else English); the game tells the page each one it uses.
function firstLanguage() {
  const known = zz.index.languages;
  let kept = null;
  try { kept = localStorage.getItem('zibzib-language'); } catch (e) { /* no storage */ }
  if (known.includes(kept)) return kept;
  for (const locale of navigator.languages || [navigator.language]) {
    const code = String(locale).split(/[-_]/)[0].toLowerCase();
    if (known.includes(code)) return code;
  }
  return 'en';
}

// Called by the game (platform/runtime/BrowserLanguageFiles.cpp) with each language it uses
// or a grown-up chooses: its pack is fetched and kept for the next start. A grown-up taps
// through the languages to the one wanted, so the fetch waits until the choice rests.
const LANGUAGE_SETTLES_MS = 1500;
let languageTimer = 0;
function bringLanguage(code) {
  if (!zz.index.languages.includes(code)) return;
  try { localStorage.setItem('zibzib-language', code); } catch (e) { /* no storage */ }
  clearTimeout(languageTimer);
  languageTimer = setTimeout(() => {
    bringPack(code, false).then(() => console.log(`page: language ${code} at hand`),
                                (error) => problem(`language ${code}: ${error.message}`));
  }, zz.installed[code] ? 0 : LANGUAGE_SETTLES_MS);
}

// Called by the game as it starts in a language (platform/runtime/BrowserLanguageFiles.cpp): a
// pack still on its way, or never asked for, is fetched there and then.
function haveLanguage(code) {
  if (!zz.index.languages.includes(code)) return;
  try { localStorage.setItem('zibzib-language', code); } catch (e) { /* no storage */ }
  if (!zz.unpacked.has(code) && !fetchPackNow(code)) problem(`language ${code}: its pack cannot be fetched`);
}

// Called by the game (art/BrowserBuiltinArt.cpp) for a file it needs at once that has not come
// yet: fetched there and then, the game waiting. True once the file is in.
function fetchNow(path) {
  const name = Object.keys(zz.index.packs).find((n) => zz.index.packs[n].files.some((f) => f[0] === path));
  return name ? fetchPackNow(name) : 0;
}

// The pack `name` fetched and its files written, the game waiting; true once they are in.
function fetchPackNow(name) {
  const request = new XMLHttpRequest();
  request.open('GET', zz.index.packs[name].url, false);
  request.overrideMimeType('text/plain; charset=x-user-defined');
  request.send();
  if (request.status !== 200) return 0;
  const text = request.responseText;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
  unpack(name, bytes);
  zz.installed[name] = Promise.resolve();
  return 1;
}

// The pictures wait until the intro shows, so they never slow the first screen.
function afterIntro() {
  for (const name of zz.index.art) bringPack(`art-${name}`, false).catch((error) => problem(error.message));
}

const ready = (async () => {
  if (self.caches && window.isSecureContext) {
    // The index comes from the cache when a build is kept (sw.js answers it), else afresh.
    const reply = await fetch('packs.json', {cache: 'no-store'});
    if (!reply.ok) throw new Error(`packs.json: the server answered ${reply.status}`);
    const kept = reply.clone();
    zz.index = await reply.json();
    zz.cache = await caches.open(`zibzib-${zz.index.version}`);
    await zz.cache.put('packs.json', kept).catch(() => {});
  } else {
    zz.index = await (await fetch('packs.json')).json();
  }
  zz.language = firstLanguage();
  zz.total = zz.index.wasmSize + zz.index.packs.core.size + zz.index.packs[zz.language].size;
  showProgress();
})();
ready.catch((error) => problem(error.message));

// The game's script comes through the cache like the rest, so the service worker finds it kept.
ready.then(() => fetchKept('zibzib.js', false)).then((bytes) => {
  const script = document.createElement('script');
  script.src = URL.createObjectURL(new Blob([bytes], {type: 'text/javascript'}));
  document.body.appendChild(script);
}, (error) => problem(error.message));

let introSeen = false;
function traceLine(text) {
  console.log(text);
  if (!introSeen && text.includes('Intro Screen.')) {
    introSeen = true;
    afterIntro();
  }
}

var Module = {
  canvas: document.getElementById('canvas'),
  print: traceLine,
  printErr: traceLine,
  zzBringLanguage: (code) => bringLanguage(code),
  zzFetchNow: (path) => fetchNow(path),
  zzHaveLanguage: (code) => haveLanguage(code),
  preRun: [() => {
    Module.addRunDependency('zibzib-packs');
    ready.then(() => Promise.all([bringPack('core', true), bringPack(zz.language, true)]))
      .then(() => Module.removeRunDependency('zibzib-packs'), (error) => problem(error.message));
  }],
  instantiateWasm: (imports, done) => {
    ready.then(() => fetchKept('zibzib.wasm', true))
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((made) => done(made.instance, made.module), (error) => problem(error.message));
    return {};
  },
  onRuntimeInitialized: () => {
    const start = document.getElementById('start');
    start.classList.remove('loading');
    startText.textContent = 'Tap to start';
    start.addEventListener('pointerup', startGame, {once: true});
    keepForNextVisit();
  },
};

function startGame(event) {
  event.preventDefault();
  zz.started = true;
  const root = document.documentElement;
  const full = root.requestFullscreen || root.webkitRequestFullscreen;
  if (full) {
    try {
      const asked = full.call(root, {navigationUI: 'hide'});
      if (asked && asked.catch) asked.catch(() => {});
    } catch (e) { /* not allowed here: the game plays in the page */ }
  }
  document.getElementById('start').classList.add('hidden');
  Module.canvas.focus();
  Module.callMain([]);
}

// The service worker keeps the page for offline visits. It is asked for once the first files
// are in, so it finds them kept and fetches only the page's small ones. A newer build waiting
// to take over does so while the child has not started yet: the page reloads into it.
function keepForNextVisit() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const hadController = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadController && !zz.started) location.reload();
  });
  navigator.serviceWorker.register('sw.js').then((registration) => {
    const offer = () => {
      if (registration.waiting && hadController && !zz.started) registration.waiting.postMessage('take over');
    };
    offer();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      if (worker) worker.addEventListener('statechange', offer);
    });
  }, (error) => console.log(`page: no offline copy: ${error.message}`));
}

// No scrolling, zooming, pull-to-refresh or long-press menus anywhere on the page.
['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu', 'selectstart'].forEach((type) => {
  document.addEventListener(type, (event) => {
    if (type === 'contextmenu' || type === 'selectstart' || event.target !== Module.canvas) event.preventDefault();
  }, {passive: false});
});
