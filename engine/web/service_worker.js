// The page's service worker: every file of this build, once fetched, is kept in a cache of the
// build's own and served from there, so that the game starts and plays with no network. The
// build's list of files (`build`, files.json) is written above this by service_worker_file.mjs:
// a new build is a new worker. It answers only same-origin GETs of the files on that list and of
// the list itself; anything else goes to the network untouched. It never touches IndexedDB,
// where the saved game is.
'use strict';

const cacheName = 'quarn-' + build.version;
const files = new Map(build.files.map((file) => [file.url, file]));
const scope = new URL(self.registration.scope);
// The list is the worker's own: the page reads the build it runs from it. Each cache keeps its
// build's list too, to tell the next build what the player had.
const listName = 'files.json';
const listKey = new URL(listName, scope).href;
const theList = () => new Response(JSON.stringify(build), {
  headers: { 'Content-Type': 'application/json' },
});
// What the page needs for its first screen: a new build installs it before it takes over. The
// assets' packages come in story order, so the first screen's are those of the first chapter;
// the films play later.
const chapterOf = new Map((build.packages || []).map((pack) => [pack.url, pack.chapter]));
const firstChapter = build.packages && build.packages.length ? build.packages[0].chapter : null;
const isFirst = (url) =>
  (chapterOf.has(url) ? chapterOf.get(url) === firstChapter : !url.startsWith('films/'));

const keyOf = (name) => new URL(name, scope).href;

// The file an address names, relative to the page (the page itself for its folder), or null
// when it is not under the page's folder on the page's site.
function pathOf(url) {
  const address = new URL(url);
  if (address.origin !== scope.origin || !address.pathname.startsWith(scope.pathname)) return null;
  try {
    return decodeURIComponent(address.pathname.slice(scope.pathname.length)) || 'index.html';
  } catch {
    return null;
  }
}

// The listed file a request is for, or null: not ours to answer.
function nameOf(url) {
  const name = pathOf(url);
  return files.has(name) || name === listName ? name : null;
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The last reason a file could not be kept, for the page to say.
let failure = '';
const pending = new Set();
const track = (promise) => {
  const settled = promise.catch((error) => {
    failure = reasonOf(error);
    console.warn('the offline copy: ' + failure);
  }).finally(() => pending.delete(settled));
  pending.add(settled);
  return settled;
};

function reasonOf(error) {
  if (error && error.name === 'QuotaExceededError') return 'no room left on this device';
  if (error instanceof TypeError) return 'no network';
  return (error && error.message) || String(error);
}

// Keeps `response` as the build's file `name`, once its bytes are the listed ones: a file of
// another build (a server updated half-way) is never kept. Why not is said in one line on the
// menu, so the file's name goes to the console only.
async function keep(cache, name, response) {
  const refuse = (why) => {
    console.warn(`the offline copy: ${name}: ${why}`);
    throw new Error(why);
  };
  if (!response.ok) refuse(`the server answered ${response.status}`);
  const bytes = await response.arrayBuffer();
  const hash = await sha256(bytes);
  if (hash !== files.get(name).sha256) refuse('the server sent another build');
  const headers = { 'Content-Type': response.headers.get('Content-Type') || '',
    'Content-Length': String(bytes.byteLength), 'X-Quarn-Sha256': hash };
  await cache.put(keyOf(name), new Response(bytes, { headers }));
}

// A file fetched for the cache: from the browser's own cache where it has this build's bytes
// (the page fetched them a moment ago), else afresh.
async function fetchAndKeep(cache, name) {
  try {
    await keep(cache, name, await fetch(keyOf(name), { cache: 'force-cache' }));
  } catch (error) {
    if (error instanceof TypeError || (error && error.name === 'QuotaExceededError')) throw error;
    await keep(cache, name, await fetch(keyOf(name), { cache: 'no-cache' }));
  }
}

// A <video> asks for part of its film: the part, from the whole file.
async function partOf(response, range) {
  const body = await response.blob();
  const size = body.size;
  const match = /^bytes=(\d*)-(\d*)$/.exec(range.trim());
  let start = -1, end = size - 1;
  if (match && match[1] !== '') {
    start = Number(match[1]);
    if (match[2] !== '') end = Math.min(Number(match[2]), size - 1);
  } else if (match && match[2] !== '') {
    start = Math.max(0, size - Number(match[2]));
  }
  if (start < 0 || start > end) {
    return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${size}` } });
  }
  return new Response(body.slice(start, end + 1), {
    status: 206,
    headers: {
      'Content-Type': response.headers.get('Content-Type') || '',
      'Content-Range': `bytes ${start}-${end}/${size}`,
      'Content-Length': String(end - start + 1),
      'Accept-Ranges': 'bytes',
    },
  });
}

async function answer(event, name) {
  if (name === listName) return theList();
  const cache = await caches.open(cacheName);
  const range = event.request.headers.get('Range');
  const kept = await cache.match(keyOf(name));
  if (kept) return range ? partOf(kept, range) : kept;
  // Not kept yet: the page has it as it comes, and the cache once it is all in.
  const fetched = await fetch(keyOf(name), { cache: 'no-cache' });
  if (!fetched.ok) return fetched;
  const keeping = track(keep(cache, name, fetched.clone()));
  event.waitUntil(keeping);
  if (!range) return fetched;
  await keeping;
  return partOf((await cache.match(keyOf(name))) || fetched, range);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = nameOf(event.request.url);
  if (name) event.respondWith(answer(event, name));
});

// What a cache holds of its build's files, by name.
async function heldBy(cache) {
  const held = new Set();
  for (const request of await cache.keys()) {
    const name = nameOf(request.url);
    if (name && name !== listName) held.add(name);
  }
  return held;
}

// A new build installs what the player had of the one before (all of it, when that was kept
// whole) and the page's first screen; a file that did not change is copied, not fetched.
async function install() {
  const cache = await caches.open(cacheName);
  const wanted = new Set(build.files.map((file) => file.url).filter(isFirst));
  const before = new Map();  // name -> a kept response of an earlier build
  const older = (await caches.keys()).filter((key) => key.startsWith('quarn-') && key !== cacheName);
  if (older.length === 0) {
    // The first visit: the page tells which files it fetched before the worker ran.
    await cache.put(listKey, theList());
    return;
  }
  for (const key of older) {
    const old = await caches.open(key);
    const list = await old.match(listKey);
    const oldFiles = list ? (await list.json()).files : [];
    const held = new Set();
    for (const request of await old.keys()) {
      if (request.url === listKey) continue;
      const name = pathOf(request.url);
      held.add(name);
      before.set(name, await old.match(request));
    }
    const whole = oldFiles.length > 0 && oldFiles.every((file) => held.has(file.url));
    for (const name of whole ? files.keys() : held) if (files.has(name)) wanted.add(name);
  }
  await Promise.all([...wanted].map(async (name) => {
    const same = before.get(name);
    if (same && same.headers.get('X-Quarn-Sha256') === files.get(name).sha256) {
      await cache.put(keyOf(name), same);
    } else {
      await keep(cache, name, await fetch(keyOf(name), { cache: 'no-cache' }));
    }
  }));
  await cache.put(listKey, theList());
}

self.addEventListener('install', (event) => event.waitUntil(install()));

// The old build's pages are all gone by now (or the one left is about to reload): its cache goes.
self.addEventListener('activate', (event) => event.waitUntil((async () => {
  for (const key of await caches.keys()) {
    if (key.startsWith('quarn-') && key !== cacheName) await caches.delete(key);
  }
  await self.clients.claim();
})()));

async function status() {
  await Promise.all([...pending]);
  const held = await heldBy(await caches.open(cacheName));
  let have = 0, total = 0;
  const missing = [];
  for (const file of build.files) {
    total += file.bytes;
    if (held.has(file.url)) have += file.bytes;
    else missing.push({ url: file.url, bytes: file.bytes });
  }
  return { version: build.version, have, total, missing, failure: missing.length ? failure : '' };
}

const requests = {
  status,
  async claim() {
    await self.clients.claim();
    return {};
  },
  // The files the page fetched before this worker answered for it.
  async keep({ urls }) {
    const cache = await caches.open(cacheName);
    const held = await heldBy(cache);
    const names = new Set(urls.map(nameOf).filter((name) => name && !held.has(name)));
    await Promise.all([...names].map((name) => track(fetchAndKeep(cache, name))));
    return status();
  },
  // A new build takes over only from a page that has not started the game and is the only one
  // open: it reloads into the new build at once, and no other page is left on the old one.
  async takeOver(_, source) {
    const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    if (pages.length !== 1 || pages[0].id !== source.id) return { took: false };
    await self.skipWaiting();
    return { took: true };
  },
};

self.addEventListener('message', (event) => {
  const port = event.ports[0];
  const request = requests[event.data && event.data.type];
  if (!port || !request) return;
  event.waitUntil(request(event.data, event.source).then(
    (reply) => port.postMessage(reply),
    (error) => port.postMessage({ error: reasonOf(error) })));
});
