// What the browser tests and the web figures share: the page served on localhost, Debian's
// Chromium driven by playwright-core, and a few waits on the game's own state in the page.
import { execFileSync } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

// The chromium on PATH (CHROMIUM names another).
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (scripts/web-build installs it)');
}

// How Chromium is started. It refuses to start as root inside its sandbox. Playwright lets
// every page play sound at once; a player's browser waits for a gesture.
export function launchOptions() {
  const args = ['--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic',
    '--autoplay-policy=document-user-activation-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return {
    executablePath: chromiumPath(), args,
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
  };
}

// The browser and the page's address.
export async function start() {
  const server = await serve(0);
  const browser = await chromium.launch(launchOptions());
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, base,
    // Another build at the page's address from now on, as a site is updated.
    serveBuild: (folder) => server.serveBuild(folder),
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

// Waits until the game in the page shows `scene`, and then `settle` milliseconds of its own
// time more (a cross-fade in, a menu's fade), counted in the game's frames.
export async function waitForScene(page, scene, settle = 0) {
  const handle = await page.waitForFunction(
    (name) => window.Module && Module.quarnScene === name && Module.quarnFrame, scene,
    { timeout: 60000 });
  const since = await handle.jsonValue();
  const frames = Math.ceil((settle * 60) / 1000);
  await page.waitForFunction((until) => Module.quarnFrame >= until, since + frames,
    { timeout: 60000 });
}

// When the start menu's first frame was drawn, and the bytes the page had fetched by then.
export async function firstMenuFrame(page) {
  await page.waitForFunction(() => window.Module && Module.quarnSceneDrawnMs &&
    Module.quarnSceneDrawnMs.StartMenu !== undefined, null, { timeout: 120000 });
  return page.evaluate(() => {
    const shown = Module.quarnSceneDrawnMs.StartMenu;
    const entries = [...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource')];
    const bytes = entries.filter((entry) => entry.responseEnd <= shown)
      .reduce((sum, entry) => sum + entry.transferSize, 0);
    return { ms: shown, bytes };
  });
}

// Chromium's own throttling of the page's connection, in megabits a second.
export async function throttle(page, megabits, latency = 40) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency, downloadThroughput: (megabits * 1e6) / 8,
    uploadThroughput: (megabits * 1e6) / 8,
  });
}

// The loudest sample the game sends out over `ms`, taken where SDL's sound leaves for the
// speakers.
export function loudness(page, ms) {
  return page.evaluate((ms) => new Promise((done) => {
    const sdl = Module.SDL2;
    if (!Module.testEar) {
      Module.testEar = sdl.audioContext.createAnalyser();
      sdl.audio.scriptProcessorNode.connect(Module.testEar);
    }
    const samples = new Float32Array(Module.testEar.fftSize);
    let loudest = 0;
    const listen = setInterval(() => {
      Module.testEar.getFloatTimeDomainData(samples);
      for (const sample of samples) loudest = Math.max(loudest, Math.abs(sample));
    }, 20);
    setTimeout(() => {
      clearInterval(listen);
      done(loudest);
    }, ms);
  }), ms);
}

// Where the stage's point (x, y) is in the page, whose viewport the stage is stretched over.
export function onPage(page, x, y) {
  const { width, height } = page.viewportSize();
  return [(x * width) / 1024, (y * height) / 600];
}

// Plays a robot script in a fresh page of `context`; resolves to the page's verdict.
export async function playScript(context, base, script, options = {}) {
  const page = await context.newPage();
  const query = new URLSearchParams({ script, ...options });
  await page.goto(`${base}index.html?${query}`);
  await page.waitForFunction(() => document.title.startsWith('script '), null,
    { timeout: 300000 });
  return { page, title: await page.title() };
}

// The same script on the desktop, headless, its shots into `shots`.
export function playOnDesktop(script, shots, options = []) {
  const quarn = new URL('../../build/quarn', import.meta.url).pathname;
  const saves = execFileSync('mktemp', ['-d']).toString().trim();
  execFileSync(quarn, ['--headless', '--save-dir', saves, ...options, '--script', script,
    '--shots', shots], { stdio: 'inherit' });
  execFileSync('rm', ['-rf', saves]);
}

// A file the page's script wrote (a shot), as bytes.
export async function pageFile(page, path) {
  const text = await page.evaluate((file) => {
    const bytes = FS.readFile(file);
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  }, path);
  return Buffer.from(text, 'base64');
}

// The pixels of an 8-bit RGB or RGBA PNG (what the game and Chromium write), as RGB.
export function decodePng(png) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('not an 8-bit, plain PNG');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('not an RGB or RGBA PNG');
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = value & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) rows.copy(rgb, i * 3, i * channels, i * channels + 3);
  return { width, height, rgb };
}

// How two pictures of one size differ: the mean difference of a channel, and the share of the
// pixels with a channel off by more than `far`.
export function difference(a, b, far = 48) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  let sum = 0, farPixels = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    let most = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.rgb[i + c] - b.rgb[i + c]);
      sum += d;
      most = Math.max(most, d);
    }
    if (most > far) ++farPixels;
  }
  return { mean: sum / a.rgb.length, farShare: farPixels / (a.width * a.height) };
}
