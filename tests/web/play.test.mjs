// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the browser game in headless Chromium as a child would, by touch, on a tablet's screen
// (1280 x 800, device pixel ratio 2): the intro shows its art, a tap on play leads to the mode
// screen, a food item dragged to the creature raises the score, and a sound preference changed
// in the options is still there after a reload; the page serves the licence and the notices,
// which the game's data holds too. As an app: the browser finds it installable, the first
// visit fetches at most 10 MiB before the intro (the service worker's fetches counted too) and
// only the child's language, a reload with the network gone still reaches the intro, another
// language chosen fetches that language's pack and nothing else, and a tablet held upright is
// asked to turn.
//
//   node tests/web/play.test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
//
// Serves PAGE_FOLDER (build/web/web) on loopback itself, prints the figures it measured and
// exits non-zero at the first step that fails.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageArg, shotFolder] = process.argv.slice(2);
if (!pageArg) {
  console.error('usage: play.test.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]');
  process.exit(2);
}
const pageFolder = path.resolve(pageArg);
if (shotFolder) fs.mkdirSync(shotFolder, {recursive: true});

// Points on the game's 1024 x 600 screen.
const PLAY = [512, 388];
const OPTIONS = [737, 388];
const MUSIC_BOX = [346, 158];
const BABY_MODE = [512, 428];
const YELLOW_ZIB = [180, 440];
const MOUTH = [800, 470];
const SCORE_AREA = {x: 60, y: 24, w: 230, h: 48};
const MUSIC_AREA = {x: 318, y: 128, w: 60, h: 60};

let step = 'start-up';
function fail(why) {
  throw new Error(`${step}: ${why}`);
}

// --- a static server for the page, on loopback, noting what it sends ----------------------
// With `offline` set it drops every connection, as a network that is gone would.
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.json': 'application/json',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png',
               '.svg': 'image/svg+xml'};
const served = [];  // {path, bytes}, in the order asked
let offline = false;
let root = pageFolder;  // another build's folder, once the test serves one
const server = http.createServer((req, res) => {
  if (offline) {
    req.socket.destroy();
    return;
  }
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  served.push({path: name, bytes: fs.statSync(file).size});
  res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

// --- the licence and the notices: served beside the page, and in the game's data ---------
step = 'notices';
for (const [file, mark] of [['LICENSE.txt', 'GNU GENERAL PUBLIC LICENSE'], ['NOTICES.txt', '\n== SDL2 (']]) {
  const reply = await fetch(url + file);
  if (!reply.ok || !(await reply.text()).includes(mark)) fail(`the page does not serve ${file}`);
}
if (!fs.readFileSync(path.join(pageFolder, 'packs', 'core.pack')).includes('\n== SDL2 (')) {
  fail('the game\'s data holds no NOTICES, which its About screen shows');
}
console.log('notices: LICENSE.txt and NOTICES.txt served, NOTICES in the game\'s data');

// --- the browser -----------------------------------------------------------------------
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zibzib-chromium-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync',
              `--user-data-dir=${profile}`, '--autoplay-policy=user-gesture-required',
              '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: process.env.ZZ_CHROMIUM || '/usr/bin/chromium',
                                        headless: true, args});
const TABLET = {width: 1280, height: 800, deviceScaleFactor: 2, hasTouch: true, isMobile: true};

// The game's trace lines arrive as console messages.
let lines = [];
const waiters = [];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A page of `context` on the tablet's screen whose lines the test reads, speaking `languages`
// as the system's (the browser's own when none are given).
async function openPage(context, languages) {
  const p = await context.newPage();
  await p.setViewport(TABLET);
  p.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const w of waiters.slice()) {
      if (text.includes(w.text)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(performance.now());
      }
    }
  });
  p.on('pageerror', (error) => lines.push(`page error: ${error.message}`));
  if (languages) {
    await p.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', {get: () => list});
      Object.defineProperty(navigator, 'language', {get: () => list[0]});
    }, languages);
  }
  // Counts the browser's animation frames and those in which the game drew (it clears first).
  await p.evaluateOnNewDocument(() => {
    window.zzFrames = {ticks: 0, drawn: 0, lastDrawnTick: -1};
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (fn) => raf((t) => { window.zzFrames.ticks++; fn(t); });
    for (const Context of [WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean)) {
      const clear = Context.prototype.clear;
      Context.prototype.clear = function (mask) {
        const f = window.zzFrames;
        if (f.lastDrawnTick !== f.ticks) { f.drawn++; f.lastDrawnTick = f.ticks; }
        return clear.call(this, mask);
      };
    }
  });
  return p;
}
let page = await openPage(browser.defaultBrowserContext());

// Resolves with the time the game writes a line containing `text`; `servedThen` is what the
// server had sent by then.
let servedThen = 0;
function lineFor(text, ms = 20000) {
  return new Promise((resolve, reject) => {
    const w = {text, resolve: (at) => { servedThen = served.length; resolve(at); }};
    waiters.push(w);
    setTimeout(() => reject(new Error(`${step}: no "${text}" within ${ms} ms; the game wrote:\n  ${lines.slice(-15).join('\n  ')}`)), ms);
  });
}

// Game coordinates to page coordinates, wherever the page put the canvas.
async function toPage([x, y]) {
  const box = await page.$eval('#canvas', (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  return [box[0] + x * box[2] / 1024, box[1] + y * box[3] / 600];
}
async function tap(point) {
  const [x, y] = await toPage(point);
  await page.touchscreen.tap(x, y);
}
async function drag(from, to, steps = 6) {
  const [x1, y1] = await toPage(from);
  const [x2, y2] = await toPage(to);
  await page.touchscreen.touchStart(x1, y1);
  for (let i = 1; i <= steps; i++) {
    await sleep(30);
    await page.touchscreen.touchMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  }
  await sleep(30);
  await page.touchscreen.touchEnd();
}

// The canvas's pixels in `area` of the game screen, as the page shows them: RGBA bytes.
async function pixels(area) {
  const shot = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (data, a) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const r = document.getElementById('canvas').getBoundingClientRect();
    const scale = image.naturalWidth / window.innerWidth;  // the device's pixels
    const c = document.createElement('canvas');
    c.width = a.w;
    c.height = a.h;
    const sx = (r.left + a.x * r.width / 1024) * scale, sy = (r.top + a.y * r.height / 600) * scale;
    c.getContext('2d').drawImage(image, sx, sy, a.w * r.width / 1024 * scale, a.h * r.height / 600 * scale, 0, 0, a.w, a.h);
    return Array.from(c.getContext('2d').getImageData(0, 0, a.w, a.h).data);
  }, shot, area);
}
function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}
// The share of pixels near `rgb`.
function shareNear(data, [r, g, b], tolerance = 40) {
  let n = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (Math.abs(data[i] - r) < tolerance && Math.abs(data[i + 1] - g) < tolerance && Math.abs(data[i + 2] - b) < tolerance) n++;
  }
  return n / (data.length / 4);
}
async function shot(name) {
  if (shotFolder) await page.screenshot({path: path.join(shotFolder, `${name}.png`)});
}

// Loads the page and starts the game with the first tap; the times from the load to the
// "Tap to start", to the intro's line, and from the tap to that line.
async function startGame() {
  lines = [];
  const loadStart = performance.now();
  const servedBefore = served.length;
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('start').classList.contains('loading'), {timeout: 60000});
  const ready = performance.now();
  if (!(await page.$eval('#start-text', (e) => e.textContent)).includes('Tap to start')) fail('no "Tap to start"');
  await shot('start');
  const intro = lineFor('Intro Screen.');
  const tapped = performance.now();
  await page.touchscreen.tap(TABLET.width / 2, TABLET.height / 2);
  const introAt = await intro;
  const times = {ready: ready - loadStart, intro: introAt - loadStart, tapToIntro: introAt - tapped,
                 servedBefore, servedAtIntro: servedThen};
  // The intro's art: the pink sky at the top, the green play button in the middle.
  let art = false;
  for (let i = 0; i < 40 && !art; i++) {
    const sky = await pixels({x: 0, y: 0, w: 200, h: 40});
    const button = await pixels({x: 480, y: 400, w: 60, h: 40});
    art = shareNear(sky, [255, 214, 236]) > 0.8 && shareNear(button, [76, 184, 60], 60) > 0.5;
    if (!art) await sleep(100);
  }
  if (!art) fail('the intro shows no menu art');
  return times;
}

// From the intro through the mode screen and the creature choice into a baby round with the
// yellow creature.
async function intoRound() {
  const modeScreen = lineFor('Choose Mode Screen.');
  await tap(PLAY);
  await modeScreen;
  await sleep(800);
  await shot('mode');
  const chooser = lineFor('Choose Zibzib Screen.');
  await tap(BABY_MODE);
  await chooser;
  await sleep(800);
  const round = lineFor('Selected Color:');
  await tap(YELLOW_ZIB);
  await round;
}

// Bytes the server sent between two indices into `served`, by kind of file.
function bytesByKind(since, until) {
  const kinds = {};
  for (const {path: p, bytes} of served.slice(since, until)) {
    const kind = p.startsWith('/packs/') ? p.slice(7).replace(/\.pack$/, '').replace(/^(art)-.*/, '$1') + '.pack'
                                         : (path.extname(p) || '.html').slice(1);
    kinds[kind] = (kinds[kind] || 0) + bytes;
  }
  return kinds;
}
const packsAsked = (since, until) => served.slice(since, until).filter((s) => s.path.startsWith('/packs/')).map((s) => s.path.slice(7));
const MiB = (n) => +(n / 1048576).toFixed(2);
async function waitFor(what, test, ms = 20000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) if (await test()) return;
  fail(`${what} within ${ms} ms`);
}

const figures = {};
try {
  step = 'the first visit';
  const times = await startGame();
  figures.firstVisit = {loadToTapToStartMs: Math.round(times.ready), tapToIntroMs: Math.round(times.tapToIntro)};
  const first = bytesByKind(times.servedBefore, times.servedAtIntro);
  const total = Object.values(first).reduce((a, b) => a + b, 0);
  figures.firstVisitBytes = {MiB: MiB(total), ...first};
  if (total > 10 * 1048576) fail(`the first visit fetched ${MiB(total)} MiB before the intro: ${JSON.stringify(first)}`);
  const early = packsAsked(times.servedBefore, times.servedAtIntro).filter((p) => p !== 'core.pack' && p !== 'en.pack');
  if (early.length) fail(`packs fetched before the intro that it does not need: ${early.join(', ')}`);
  await sleep(600);
  await shot('intro');

  step = 'installable';
  await waitFor('no service worker took the page', () => page.evaluate(() => !!navigator.serviceWorker.controller));
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) fail(`the browser finds the page not installable: ${JSON.stringify(installabilityErrors)}`);
  const manifest = await cdp.send('Page.getAppManifest');
  if (manifest.errors.length) fail(`the manifest has errors: ${JSON.stringify(manifest.errors)}`);
  await cdp.detach();
  console.log('installable: the browser reports no error, the manifest none');

  step = 'a preference';
  await tap(OPTIONS);
  await sleep(1200);
  const ticked = await pixels(MUSIC_AREA);
  if (shareNear(ticked, [62, 180, 60], 60) < 0.05) fail('the music box is not ticked at first');
  await tap(MUSIC_BOX);
  await sleep(500);
  const unticked = await pixels(MUSIC_AREA);
  if (meanDifference(ticked, unticked) < 5) fail('a tap on the music box does not untick it');
  await shot('options');

  step = 'the preference after a reload';
  await startGame();
  await tap(OPTIONS);
  await sleep(1200);
  const reloaded = await pixels(MUSIC_AREA);
  if (meanDifference(reloaded, unticked) > meanDifference(reloaded, ticked)) {
    fail('the music box is ticked again after the reload');
  }
  await tap(MUSIC_BOX);  // sound back on for the round
  await sleep(400);
  await tap([235, 470]);  // back
  await sleep(800);

  step = 'a round';
  await intoRound();
  await sleep(2500);  // the food flies in
  const scoreBefore = await pixels(SCORE_AREA);
  const frames0 = await page.evaluate(() => ({...window.zzFrames, at: performance.now()}));

  step = 'feeding';
  let fed = false;
  // The food lands anywhere above the creature and may still be on its way in: sweep the
  // screen with drags towards the mouth, again while the score stays.
  sweep: for (let pass = 0; pass < 3; pass++) {
    for (let y = 80; y <= 480; y += 45) {
      for (let x = 110; x <= 640; x += 45) {
        if (x > 600 && y > 280) continue;  // the creature itself
        await drag([x, y], MOUTH);
        await sleep(60);
      }
      await sleep(1200);
      if (meanDifference(scoreBefore, await pixels(SCORE_AREA)) > 3) { fed = true; break sweep; }
    }
  }
  const frames1 = await page.evaluate(() => ({...window.zzFrames, at: performance.now()}));
  await shot('play');
  if (!fed) fail('no food reached the creature: the score did not rise');
  const seconds = (frames1.at - frames0.at) / 1000;
  figures.gameFramesPerSecond = +((frames1.drawn - frames0.drawn) / seconds).toFixed(1);
  figures.browserFramesPerSecond = +((frames1.ticks - frames0.ticks) / seconds).toFixed(1);
  if (figures.gameFramesPerSecond < 15) fail(`the game drew only ${figures.gameFramesPerSecond} frames a second`);

  const errors = lines.filter((l) => l.startsWith('page error') || l.includes('ERROR'));
  if (errors.length) fail(`the game reported errors:\n  ${errors.join('\n  ')}`);

  step = 'offline';
  // Every picture came after the intro and is kept: the network may go.
  const art = JSON.parse(fs.readFileSync(path.join(pageFolder, 'packs.json'))).art;
  await waitFor('the pictures were not all fetched', () => art.every((n) => packsAsked(0).includes(`art-${n}.pack`)));
  await waitFor('the pictures were not all kept', () => page.evaluate(async (names) => {
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('zibzib-')));
    return (await Promise.all(names.map((n) => cache.match(`packs/art-${n}.pack`)))).every(Boolean);
  }, art));
  offline = true;
  const offlineTimes = await startGame();
  figures.offline = {loadToTapToStartMs: Math.round(offlineTimes.ready), tapToIntroMs: Math.round(offlineTimes.tapToIntro)};
  await intoRound();  // the creature's sheet from the cache
  await sleep(1500);
  const offlineErrors = lines.filter((l) => l.startsWith('page error') || l.includes('ERROR'));
  if (offlineErrors.length) fail(`offline, the game reported errors:\n  ${offlineErrors.join('\n  ')}`);
  offline = false;

  step = 'a new build';
  // The same files under another version, as the next build would serve them: it takes over
  // before the child starts, bringing the packs the old build had, and its cache replaces the
  // old one whole.
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'zibzib-next-'));
  fs.cpSync(pageFolder, next, {recursive: true});
  const index = JSON.parse(fs.readFileSync(path.join(next, 'packs.json')));
  const version = `${index.version}next`;
  fs.writeFileSync(path.join(next, 'sw.js'), fs.readFileSync(path.join(next, 'sw.js'), 'utf8')
    .replace(JSON.stringify(index.version), JSON.stringify(version)));
  fs.writeFileSync(path.join(next, 'packs.json'), JSON.stringify({...index, version}));
  root = next;
  const kept = async () => page.evaluate(async () => {
    const names = await caches.keys();
    const urls = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return {names, urls};
  }).catch(() => ({names: [], urls: []}));
  await page.goto(url);
  await waitFor('the new build did not take over', async () => (await kept()).names.join() === `zibzib-${version}`, 30000);
  const {urls} = await kept();
  const missing = ['/packs/core.pack', '/packs/en.pack', ...art.map((n) => `/packs/art-${n}.pack`)].filter((u) => !urls.includes(u));
  if (missing.length) fail(`the new build's cache lacks ${missing.join(', ')}`);
  await startGame();
  root = pageFolder;
  fs.rmSync(next, {recursive: true, force: true});
  await page.close();
  // What the pages before fetched in the background (the pictures after the intro, the service
  // worker's new cache) must not be counted as the next visit's.
  for (let heard = -1; heard !== served.length;) {
    heard = served.length;
    await sleep(1500);
  }

  step = 'languages';
  // A child whose system speaks German: the first visit brings German, not English; a grown-up
  // choosing French then brings French and nothing else.
  const german = await browser.createBrowserContext();
  page = await openPage(german, ['de-DE', 'en']);
  const germanTimes = await startGame();
  const asked = packsAsked(germanTimes.servedBefore, germanTimes.servedAtIntro);
  if (asked.sort().join() !== 'core.pack,de.pack') fail(`a German first visit fetched ${asked.join(', ')}`);
  await sleep(1500);
  const beforeChange = served.length;
  const brought = lineFor('page: language fr at hand');
  // Tapped through Spanish to French, as the parents' corner's row goes.
  await page.evaluate(() => { Module.zzBringLanguage('es'); Module.zzBringLanguage('fr'); });
  await brought;
  const change = packsAsked(beforeChange).filter((p) => !p.startsWith('art-'));
  if (change.join() !== 'fr.pack') fail(`choosing French fetched ${change.join(', ') || 'nothing'}`);
  figures.languagePackMiB = MiB(served.slice(beforeChange).filter((s) => s.path === '/packs/fr.pack')[0].bytes);
  // A game starting in a language whose pack has not come waits for it (the corner closing at
  // once after the choice); one already in is not fetched again.
  const beforeStart = served.length;
  const started = await page.evaluate(() => {
    Module.zzHaveLanguage('it');
    Module.zzHaveLanguage('fr');
    return Module.FS.stat('/lang/it/words.txt').size;
  });
  const startFetched = packsAsked(beforeStart).filter((p) => !p.startsWith('art-'));
  if (!(started > 0) || startFetched.join() !== 'it.pack') fail(`a game starting in Italian fetched ${startFetched.join(', ') || 'nothing'}`);

  step = 'a picture asked for before it came';
  // The game waits for a sheet it needs at once; the page fetches it there and then.
  const now = await page.evaluate(() => {
    Module.FS.unlink('/builtinart/pinkSS.png');
    const got = Module.zzFetchNow('builtinart/pinkSS.png');
    return {got, size: Module.FS.stat('/builtinart/pinkSS.png').size, unknown: Module.zzFetchNow('builtinart/none.png')};
  });
  if (now.got !== 1 || now.size !== fs.statSync(path.join(pageFolder, 'packs', 'art-pinkSS.pack')).size || now.unknown !== 0) {
    fail(`a sheet fetched at once gave ${JSON.stringify(now)}`);
  }

  step = 'under fingers';
  const guarded = await page.evaluate(() => {
    const style = getComputedStyle(document.body);
    const menu = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
    document.getElementById('canvas').dispatchEvent(menu);
    return {touch: style.touchAction, overscroll: style.overscrollBehaviorY, select: style.userSelect,
            menu: menu.defaultPrevented, scrolls: document.scrollingElement.scrollHeight > innerHeight};
  });
  if (JSON.stringify(guarded) !== JSON.stringify({touch: 'none', overscroll: 'none', select: 'none', menu: true, scrolls: false})) {
    fail(`the page gives way under fingers: ${JSON.stringify(guarded)}`);
  }

  step = 'held upright';
  await page.setViewport({...TABLET, width: TABLET.height, height: TABLET.width});
  await sleep(300);
  if (!(await page.$eval('#turn', (e) => getComputedStyle(e).display !== 'none'))) fail('no picture asks to turn the tablet');
  await shot('upright');
  await page.setViewport(TABLET);
  await sleep(300);
  if (await page.$eval('#turn', (e) => getComputedStyle(e).display !== 'none')) fail('the picture stays on the tablet on its side');
  await german.close();

  console.log(`web test: passed ${JSON.stringify(figures)}`);
} catch (error) {
  console.error(`web test: FAILED ${error.message}`);
  console.error(`web test: the game's last lines:\n${lines.slice(-25).join('\n')}`);
  await shot('failure').catch(() => {});
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
