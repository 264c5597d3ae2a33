// Films, sound and the voice in a real Chromium: a film's pictures change on the stage and its
// end leads on; the sound starts with the first touch and the start menu's song is heard; with
// V on, the words on screen are read aloud. What the game sends out is measured, not listened
// to; the film's pictures are left in build-web/browser-shots/ to look at.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { decodePng, difference, loudness } from './browser.mjs';
import { chromiumForTheseTests, shots } from './suite.mjs';

const chromium = chromiumForTheseTests();

// A page of its own (its own saved game) at the stage's size, once its game runs and its sound
// is open. The page itself says when: Playwright's waits and evaluations count as gestures, and
// a sound opened during one would start before any touch. `prepare` may set up the context.
async function open(query, prepare = async () => {}) {
  const context = await chromium.browser.newContext({
    viewport: { width: 1024, height: 600 }, hasTouch: true,
  });
  await prepare(context);
  await context.addInitScript(() => {
    const ready = setInterval(() => {
      const sdl = window.Module && Module.SDL2;
      if (!Module.quarnScene || !sdl?.audio?.scriptProcessorNode) return;
      clearInterval(ready);
      console.log(`quarn-test: ready, sound ${sdl.audioContext.state}`);
    }, 20);
  });
  const page = await context.newPage();
  const ready = page.waitForEvent('console', (line) => line.text().startsWith('quarn-test:'));
  await page.goto(`${chromium.base}index.html?${query}`);
  return { page, soundAtStart: (await ready).text().split(' ').pop() };
}

const scene = (page) => page.evaluate(() => Module.quarnScene);
const sound = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

test('a film plays on the stage, its pictures change, and its end leads on', async () => {
  const { page } = await open('scene=PitACBad');  // five seconds of the spikes, then PitDeadA
  await page.waitForFunction(() => Module.quarnFilm?.element.currentTime > 1);
  const early = await page.screenshot({ path: `${shots}film-early.png` });
  await page.waitForFunction(() => Module.quarnFilm.element.currentTime > 3);
  const later = await page.screenshot({ path: `${shots}film-later.png` });
  assert.equal(await scene(page), 'PitACBad');
  const [a, b] = [decodePng(early), decodePng(later)];
  // The black frame beneath the film is all dark; a picture of the film is not.
  const black = { ...a, rgb: Buffer.alloc(a.rgb.length) };
  assert.ok(difference(a, black).mean > 20, 'the film is on the stage');
  assert.ok(difference(a, b).mean > 5, 'the film moves on');
  await page.waitForFunction(() => Module.quarnScene === 'PitDeadA', null, { timeout: 20000 });
  await page.context().close();
});

test('a film the browser cannot play takes the no-video wait and leads on', async () => {
  // The films come inside the packages: each one's bytes are spoilt on the way. The service
  // worker's own fetches pass no route: it stays away from this page.
  const index = JSON.parse(readFileSync(new URL('../../build-web/files.json', import.meta.url)));
  const { page } = await open('scene=PitACBad', (context) => Promise.all([
    context.route('**/service-worker.js', (request) => request.abort()),
    context.route('**/packages/*.pack', async (route) => {
      const response = await route.fetch();
      const body = await response.body();
      const entry = index.packages.find((known) => route.request().url().endsWith(known.url));
      for (const file of entry ? entry.files : []) {
        if (file.path.endsWith('.webm')) body.fill(0, file.offset, file.offset + file.bytes);
      }
      await route.fulfill({ response, body });
    })]));
  await page.waitForFunction(() => Module.quarnScene === 'PitACBad', null, { timeout: 20000 });
  const from = await page.evaluate(() => Module.quarnFrame);
  await page.waitForFunction(() => Module.quarnScene === 'PitDeadA', null, { timeout: 20000 });
  const frames = (await page.evaluate(() => Module.quarnFrame)) - from;
  // The no-video wait's 1500 ms, not the film's five seconds.
  assert.ok(frames >= 60 && frames < 200, `${frames} frames`);
  // Packages still on their way when the page goes are no fault of the test's.
  await page.context().unrouteAll({ behavior: 'ignoreErrors' });
  await page.context().close();
});

test('the sound starts with the first touch, and the start menu\'s song is heard', async () => {
  const { page, soundAtStart } = await open('seed=1');
  assert.equal(soundAtStart, 'suspended', 'no sound before a gesture');
  assert.equal(await scene(page), 'StartMenu');
  await page.waitForTimeout(500);
  assert.equal(await sound(page), 'suspended', 'no sound before a gesture');
  await page.touchscreen.tap(40, 40);  // on the menu's picture, away from its buttons
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
  assert.ok(await loudness(page, 1000) > 0.02, 'the title music plays');
  assert.equal(await scene(page), 'StartMenu');
  await page.context().close();
});

test('with V on, the words on screen are read aloud', async () => {
  const { page } = await open('scene=morningHome2');  // a slide with a line and no music
  await page.keyboard.press('h');  // a key that only outlines while held: the sound runs
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
  assert.ok(await loudness(page, 700) < 0.005, 'silent before the voice is on');
  await page.keyboard.press('v');
  assert.ok(await loudness(page, 1500) > 0.05, 'the line is read aloud');
  await page.context().close();
});
