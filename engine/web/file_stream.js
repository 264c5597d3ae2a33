// The page's files, streamed: files.json (made by engine/web/pack_files.mjs) lists the packages
// in story order. The code and the "boot" package (the font, the sound bank, the briefcase) come
// before the game starts, under the page's own bar; then what the first scene needs, and once it
// is drawn, the rest behind it, a package at a time: those the game asks for first
// (Module.quarnStream.prefer), then on in story order from there. Each package's files go into
// the page's file system, a film into a blob the <video> plays. A fetch that fails or stalls is
// tried again after 1, 2, 4 and 8 seconds; then the stream stops and says so (the game in its
// own look, the page before the game runs) until the player asks for a retry. Nothing here
// touches the save folder.
'use strict';

Module.preRun = Module.preRun || [];

Module.quarnStream = (function () {
  const kAtOnce = 2;  // fetches under way at once
  // The page's tests may set shorter waits (Module.quarnStallMs, quarnRetryMs) before it loads.
  const kStallMs = Module.quarnStallMs || 15000;  // a fetch bringing nothing this long has stalled
  const kRetryMs = Module.quarnRetryMs || [1000, 2000, 4000, 8000];
  const here = (url) => new URL(url, document.baseURI).href;
  // A robot script is timed as headless: every file is in before the game starts.
  const everythingFirst = new URLSearchParams(location.search).has('script');

  const stream = {
    failed: false,
    flowing: false,      // once the first scene is drawn: the rest may come behind it
    packages: [],
    byPath: new Map(),   // a file's path -> its package
    films: new Map(),    // a film's path -> the blob URL it plays from
    order: [],           // the packages still to come, the next first
    running: 0,
    listeners: [],       // told of every change (the page's bar)
    bytesIn: 0,
    bytesAll: 0,
    waiting: false,      // while the game's loading bar is up
    waits: 0,            // how many times it came up
  };
  const changed = () => { for (const listener of stream.listeners) listener(); };

  // The body of `url` as bytes, with `onBytes(count)` as they come; a stall aborts it.
  const fetchOnce = async (url, onBytes) => {
    const controller = new AbortController();
    let timer = 0;
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => controller.abort(), kStallMs);
    };
    arm();
    try {
      const response = await fetch(url, { signal: controller.signal });
      if (!response.ok) throw new Error(url + ': ' + response.status);
      const reader = response.body.getReader();
      const chunks = [];
      let count = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        count += value.length;
        onBytes(count);
        arm();
      }
      const bytes = new Uint8Array(count);
      let at = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      return bytes;
    } finally {
      clearTimeout(timer);
    }
  };

  let retried = null;  // resolves when the player asks for a retry
  let askRetry = () => {};
  const waitForRetry = () => {
    if (!retried) retried = new Promise((resolve) => { askRetry = resolve; });
    return retried;
  };
  // `fetchOnce` with its retries; after the last, the stream stops until the player retries.
  const fetchRetrying = async (url, onBytes, expected) => {
    for (let attempt = 0; ; ++attempt) {
      try {
        const bytes = await fetchOnce(url, onBytes);
        if (expected !== undefined && bytes.length !== expected) {
          throw new Error(url + ': ' + bytes.length + ' bytes of ' + expected);
        }
        return bytes;
      } catch (error) {
        onBytes(0);
        console.warn('fetching ' + url + ' failed: ' + (error.message || error));
        if (attempt < kRetryMs.length) {
          await new Promise((resolve) => setTimeout(resolve, kRetryMs[attempt]));
          continue;
        }
        stream.failed = true;
        changed();
        await waitForRetry();
        attempt = -1;
      }
    }
  };

  stream.retry = () => {
    if (!stream.failed) return;
    stream.failed = false;
    retried = null;
    askRetry();
    changed();
  };

  // Where a package may put files: never the save folder, never out of these.
  const kPlaces = ['assets', 'fonts', 'espeak-ng-data'];
  const mayWrite = (path) => {
    const parts = path.split('/');
    return parts.length > 1 && kPlaces.includes(parts[0]) &&
      parts.every((part) => part !== '' && part !== '.' && part !== '..');
  };

  // A package's files into the page: pictures and sounds into the file system, films as blobs.
  const unpack = (entry, bytes) => {
    for (const file of entry.files) {
      if (!mayWrite(file.path)) {
        console.warn('a package would write ' + file.path + ': left out');
        continue;
      }
      const body = bytes.subarray(file.offset, file.offset + file.bytes);
      if (file.path.endsWith('.webm')) {
        stream.films.set(file.path, URL.createObjectURL(new Blob([body], { type: 'video/webm' })));
        continue;
      }
      const folder = file.path.slice(0, file.path.lastIndexOf('/'));
      if (folder) FS.mkdirTree('/' + folder);
      FS.writeFile('/' + file.path, body);
    }
  };

  const fetchPackage = async (entry) => {
    entry.state = 'fetching';
    ++stream.running;
    const bytes = await fetchRetrying(here(entry.url), (count) => {
      stream.bytesIn += count - entry.arrived;
      entry.arrived = count;
      changed();
    }, entry.bytes);
    unpack(entry, bytes);
    entry.state = 'in';
    --stream.running;
    stream.order = stream.order.filter((other) => other !== entry);
    changed();
    schedule();
  };

  // What the player waits for takes up to two connections; the rest comes one package at a
  // time in its order, and only once the first scene is drawn: nothing shares the connection
  // with what the first screen needs.
  const schedule = () => {
    for (const entry of stream.order) {
      if (stream.failed || stream.running >= kAtOnce) return;
      if (entry.state !== 'waiting') continue;
      const needed = everythingFirst || entry.name === 'boot' || entry.wanted;
      if (needed || (stream.flowing && stream.running === 0)) fetchPackage(entry);
    }
  };

  stream.sceneCameOn = () => {
    if (stream.flowing) return;
    stream.flowing = true;
    schedule();
  };

  // How much of the files at `paths` is in, 0 to 1, by their packages' bytes.
  stream.arrived = (paths) => {
    const wanted = new Set();
    for (const path of paths) {
      const entry = stream.byPath.get(path);
      if (entry) wanted.add(entry);
      else if (!stream.packages.length) return 0;  // the list itself is not in yet
    }
    let arrived = 0;
    let all = 0;
    for (const entry of wanted) {
      arrived += entry.state === 'in' ? entry.bytes : Math.min(entry.arrived, entry.bytes - 1);
      all += entry.bytes;
    }
    return all ? arrived / all : 1;
  };

  // The packages holding `paths` first, in the order of `paths`, then those marked early (the
  // voice), then the rest in story order from the first of them; `needed`, the player waits
  // for them: they come even before the first scene is drawn. The menus' other screens are
  // extras: only a wait for them puts them before the story.
  stream.prefer = (paths, needed) => {
    const first = [];
    for (const path of paths) {
      const entry = stream.byPath.get(path);
      if (!entry || first.includes(entry) || (!needed && entry.chapter === 'menus')) continue;
      first.push(entry);
    }
    if (!first.length) return;
    if (needed) for (const entry of first) entry.wanted = true;
    const count = stream.packages.length;
    const after = (entry) => (entry.early ? -1 : (entry.index - first[0].index + count) % count);
    const rest = stream.packages.filter((entry) => !first.includes(entry));
    rest.sort((a, b) => after(a) - after(b));
    stream.order = first.concat(rest).filter((entry) => entry.state !== 'in');
    schedule();
  };

  stream.filmUrl = (path) => stream.films.get(path) || '';

  stream.playerWaits = (waiting) => {
    if (waiting && !stream.waiting) ++stream.waits;
    stream.waiting = waiting;
  };

  // The code, fetched here so that the page's bar can count it and a failure be retried.
  stream.code = { arrived: 0, bytes: 0 };
  Module.instantiateWasm = (imports, receive) => {
    fetchRetrying(here('index.wasm'), (count) => { stream.code.arrived = count; changed(); })
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => receive(result.instance, result.module))
      .catch((error) => console.error('the game\'s code does not start: ' + error));
    return {};
  };

  stream.index = fetchRetrying(here('files.json'), () => {}).then((bytes) => {
    const index = JSON.parse(new TextDecoder().decode(bytes));
    stream.version = index.version;
    stream.packages = index.packages.map((entry, number) => Object.assign({}, entry, {
      index: number, arrived: 0, state: 'waiting',
    }));
    for (const entry of stream.packages) {
      for (const file of entry.files) stream.byPath.set(file.path, entry);
      stream.bytesAll += entry.bytes;
    }
    stream.order = stream.packages.slice();
    // The start menu's own package comes with the code, unless the page starts elsewhere.
    const start = stream.packages.find((entry) => entry.name === 'start');
    if (start && !new URLSearchParams(location.search).has('scene')) start.wanted = true;
    const code = index.files.find((file) => file.url === 'index.wasm');
    stream.code.bytes = code ? code.bytes : 0;
    changed();
    return index;
  });

  // The game starts once the boot package is in (every package, for a robot script).
  Module.preRun.push(() => {
    addRunDependency('quarn-files');
    stream.index.then(() => {
      const needed = everythingFirst ? stream.packages
        : stream.packages.filter((entry) => entry.name === 'boot');
      const check = () => {
        if (!needed.every((entry) => entry.state === 'in')) return;
        stream.listeners = stream.listeners.filter((listener) => listener !== check);
        removeRunDependency('quarn-files');
      };
      stream.listeners.push(check);
      schedule();
    });
  });
  return stream;
})();

// The page's own bar, for the code and the boot package, before the game can draw its own; and
// its one line when the network fails by then, with a touch to retry.
(function () {
  const stream = Module.quarnStream;
  const box = document.getElementById('loading');
  if (!box) return;
  const fill = box.querySelector('.fill');
  const word = box.querySelector('.word');
  let running = false;
  const show = () => {
    if (running) return;
    const boot = stream.packages.find((entry) => entry.name === 'boot');
    const all = stream.code.bytes + (boot ? boot.bytes : 0);
    const arrived = stream.code.arrived + (boot ? boot.arrived : 0);
    fill.style.width = (all ? Math.min(1, arrived / all) * 100 : 0) + '%';
    word.textContent = stream.failed ? 'The connection is lost. Touch to try again.' : 'Loading';
    box.hidden = false;
  };
  stream.listeners.push(show);
  box.addEventListener('pointerup', () => stream.retry());
  Module.postRun = Module.postRun || [];
  Module.postRun.push(() => {
    running = true;
    box.hidden = true;
  });
  show();
})();
