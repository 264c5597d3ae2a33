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

// A plain WebGL page the stage's size that draws pictures the stage's width, from its top, of the
// heights (in stages) of `layers`, each a little more opaque than the last time, in each of its
// first `frames` frame callbacks, and then asks for none.
const webglFrames = (frames, layers) => `<body style="margin: 0"><canvas width="1024" height="600">
</canvas><script>
const gl = document.querySelector('canvas').getContext('webgl', { alpha: false, antialias: false });
const shader = (type, source) => {
  const made = gl.createShader(type);
  gl.shaderSource(made, source);
  gl.compileShader(made);
  return made;
};
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER,
  'attribute vec2 p; uniform float h; varying vec2 t; ' +
  'void main() { t = p; gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0 * h, 0, 1); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; varying vec2 t; ' +
  'uniform sampler2D s; uniform float a; void main() { gl_FragColor = texture2D(s, t) * a; }'));
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1]),
  gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
const pixels = new Uint8Array(1024 * 600 * 4).map((_, i) => (i * 7) & 255);
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1024, 600, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
gl.enable(gl.BLEND);
gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
const alpha = gl.getUniformLocation(program, 'a');
const height = gl.getUniformLocation(program, 'h');
let drawn = 0;
const frame = () => {
  if (drawn++ >= ${frames}) return;
  gl.clear(gl.COLOR_BUFFER_BIT);
  gl.uniform1f(alpha, drawn / ${frames});
  for (const layer of ${JSON.stringify(layers)}) {
    gl.uniform1f(height, layer);
    gl.drawArrays(gl.TRIANGLES, 0, 6);
  }
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
</script>`;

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

  // An idle tab, as the desktop's idle window: the start menu after it came in (its flicker
  // comes at the same times each run) and a still slide. The peers: a page that only asks for
  // every frame; and, since each frame the menu draws costs this browser's compositor far more
  // than the game's own work, a plain WebGL page that draws pictures of the menu's (the black
  // frame, the two logos over it) in as many frames as the menu drew, one after another, and
  // then rests.
  const idle = async (open, drawn = async () => 0) => {
    const tab = await chromium.browser.newPage({ viewport: { width: 1024, height: 600 } });
    await open(tab);
    const cdp = await tab.context().newCDPSession(tab);
    await cdp.send('Performance.enable');
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    const [before, drawnBefore] = [await busy(), await drawn(tab)];
    const started = Date.now();
    await tab.waitForFunction((until) => Date.now() >= until, started + 10000,
      { timeout: 20000, polling: 1000 });
    const share = ((await busy()) - before) / ((Date.now() - started) / 1000);
    const frames = (await drawn(tab)) - drawnBefore;
    await tab.close();
    return { share: share * 100, frames };
  };
  const floor = await idle(async (tab) => {
    await tab.setContent('<script>const f = () => requestAnimationFrame(f); f();</script>');
  });
  const framesDrawn = (tab) => tab.evaluate(() => Module.quarnFramesDrawn || 0);
  const menu = await idle(async (tab) => {
    await tab.goto(`${chromium.base}index.html?scene=StartMenu&seed=1`);
    await waitForScene(tab, 'StartMenu', 4000);
  }, framesDrawn);
  const slide = await idle(async (tab) => {
    await tab.goto(`${chromium.base}index.html?scene=morningHome1`);
    await waitForScene(tab, 'morningHome1', 4000);
  }, framesDrawn);
  const drawing = await idle((tab) => tab.setContent(webglFrames(menu.frames, [1, 2 / 3, 2 / 3])));
  const peer = 'a page asking for every frame';
  line('idle tab 10 s, start menu, main thread', menu.share, '%', peer, floor.share,
    'at most 2 % of a core over its peer');
  line(`idle tab 10 s, start menu, its ${menu.frames} frames drawn`, menu.share, '%',
    'a WebGL page drawing them plainly', drawing.share, 'no goal: what drawing them costs');
  line(`idle tab 10 s, a slide (${slide.frames} frames drawn)`, slide.share, '%',
    peer, floor.share, 'at most 2 % of a core over its peer');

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
