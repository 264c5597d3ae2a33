// The web page's figures for `make bench`, in headless Chromium, one run each, beside their
// peers: the bytes and time to the first menu frame (a first visit, and again with the files in
// the browser's cache), the whole of the files on a 10 Mbit/s link, the sizes of what the page
// fetches (and compressed), a cross-fade frame's time against the desktop's, an idle tab, what
// the device keeps for play with no network.
//   node figures.mjs [FRAME_FIGURES_OUTPUT]   (the desktop's frame figures of the same run)
import { readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { firstMenuFrame, onPage, start, throttle, waitForScene } from './browser.mjs';

const line = (name, value, unit, peer, peerValue, goal) => {
  const ratio = peerValue ? (value / peerValue).toFixed(2) : '-';
  console.log(`${name.padEnd(50)} ${value.toFixed(2).padStart(8)} ${unit.padEnd(2)}   ` +
    `${peer.padEnd(46)} ${(peerValue ?? 0).toFixed(2).padStart(8)} ${unit.padEnd(2)} ` +
    `${String(ratio).padStart(7)}   ${goal}`);
};

const build = new URL('../../build-web/', import.meta.url).pathname;
for (const file of ['index.wasm', 'index.js']) {
  const bytes = readFileSync(build + file);
  line(`page ${file}, gzip-compressed`, gzipSync(bytes, { level: 9 }).length / 1e6, 'MB',
    `${file} as built`, statSync(build + file).size / 1e6, 'no goal: what a server sends');
}
const packages = JSON.parse(readFileSync(build + 'files.json', 'utf8')).packages;
line(`the ${packages.length} packages (assets, font, voice)`,
  packages.reduce((sum, entry) => sum + entry.bytes, 0) / 1e6, 'MB', 'no peer', 0,
  'no goal: streamed behind the start menu');

const chromium = await start();
try {
  const context = await chromium.browser.newContext({ viewport: { width: 1024, height: 600 } });
  const page = await context.newPage();
  await page.goto(`${chromium.base}index.html`);
  const cold = await firstMenuFrame(page);
  const all = await page.evaluate(() => Module.quarnStream.bytesAll);
  line('first visit: page load to the first menu frame', cold.ms, 'ms', 'no peer', 0, 'no goal');
  line('first visit: bytes fetched before it', cold.bytes / 1e6, 'MB',
    'the packages in all', all / 1e6, 'at most 6 MB');
  await page.waitForFunction(() => Module.quarnStream.packages.every((p) => p.state === 'in'),
    null, { timeout: 120000 });
  await page.reload();
  const warm = await firstMenuFrame(page);
  line('warm cache: page load to the first menu frame', warm.ms, 'ms',
    'first visit (above)', cold.ms, 'no goal');
  line('warm cache: bytes fetched before it', warm.bytes / 1e6, 'MB',
    'first visit (above)', cold.bytes / 1e6, 'no goal');

  // Everything on a 10 Mbit/s link, in a browser that has none of it yet. The link's emulation
  // holds the page's own fetches only: a service worker's would pass it at full speed.
  const slow = await chromium.browser.newContext({
    viewport: { width: 1024, height: 600 }, serviceWorkers: 'block',
  });
  const slowPage = await slow.newPage();
  await throttle(slowPage, 10);
  await slowPage.goto(`${chromium.base}index.html`);
  const throttled = await firstMenuFrame(slowPage);
  await slowPage.waitForFunction(() => Module.quarnStream.packages.every((p) => p.state === 'in'),
    null, { timeout: 300000, polling: 200 });
  const whole = await slowPage.evaluate(() => performance.now());
  line('10 Mbit/s: page load to the first menu frame', throttled.ms, 'ms', 'no peer', 0, 'no goal');
  line('10 Mbit/s: page load to the whole of the files', whole, 'ms',
    'the bytes at 10 Mbit/s', (all * 8) / 1e4, 'no goal');
  await slow.close();

  // A cross-fade: New Game's, from the start menu into the morning, frame by frame.
  await waitForScene(page, 'StartMenu', 3000);
  await page.evaluate(() => { Module.quarnFrameTimes = []; });
  await page.mouse.click(...onPage(page, 512, 350));
  await waitForScene(page, 'morningHomeStart', 500);
  const times = await page.evaluate(() => Module.quarnFrameTimes.slice().sort((a, b) => a - b));
  const pageFade = times[Math.floor(times.length / 2)];
  let desktopFade = 0;
  if (process.argv[2]) {
    const match = readFileSync(process.argv[2], 'utf8')
      .match(/^cross-fade frame, headless[^\n]*?\s(\d+\.\d+) ms/m);
    if (match) desktopFade = Number(match[1]);
  }
  line('cross-fade frame, page (WebGL, median)', pageFade, 'ms',
    'cross-fade frame, desktop headless (above)', desktopFade, 'no goal: the frame is 16.7 ms');
  await context.close();

  // An idle tab, as the desktop's idle window: the start menu after it came in (its logo still
  // flickers, and the browser composes each new frame) and a still slide, against a page that
  // only asks for frames.
  const idle = async (open) => {
    const tab = await chromium.browser.newPage();
    await open(tab);
    const cdp = await tab.context().newCDPSession(tab);
    await cdp.send('Performance.enable');
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    const before = await busy();
    const started = Date.now();
    await tab.waitForFunction((until) => Date.now() >= until, started + 10000,
      { timeout: 20000, polling: 1000 });
    const share = ((await busy()) - before) / ((Date.now() - started) / 1000);
    await tab.close();
    return share * 100;
  };
  const floor = await idle(async (tab) => {
    await tab.setContent('<script>const f = () => requestAnimationFrame(f); f();</script>');
  });
  for (const [name, scene] of [['start menu (its flicker)', 'StartMenu'], ['a slide', 'morningHome1']]) {
    const game = await idle(async (tab) => {
      await tab.goto(`${chromium.base}index.html?scene=${scene}`);
      await waitForScene(tab, scene, 4000);
    });
    line(`idle tab 10 s, ${name}, main thread`, game, '%', 'a page asking for every frame',
      floor, 'at most 2 % of a core over its peer');
  }

  // What a device keeps for play with no network once Save for offline is done (the browser's
  // own count: the cache with its overheads, and the saved game), against the build's files.
  const keeper = await chromium.browser.newPage();
  await keeper.goto(`${chromium.base}index.html`);
  await waitForScene(keeper, 'StartMenu');
  await keeper.evaluate(() => Module.quarnOffline.save());
  await keeper.waitForFunction(() => ['saved', 'failed'].includes(Module.quarnOffline.state.phase),
    null, { timeout: 300000 });
  const kept = await keeper.evaluate(async () => ({
    ...Module.quarnOffline.state, usage: (await navigator.storage.estimate()).usage,
  }));
  if (kept.phase !== 'saved') throw new Error(`Save for offline failed: ${kept.failure}`);
  line('offline cache after Save for offline', kept.usage / 1e6, 'MB',
    'the build\'s files (files.json)', kept.total / 1e6, 'no goal: what the device keeps');
  await keeper.close();
} finally {
  await chromium.stop();
}
