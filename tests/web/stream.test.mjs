// The page's files streamed in a real Chromium: the start menu after a few megabytes, the
// game's loading bar on a slow connection (Chromium's own network emulation) and never on a
// warm one, Continue waiting there for the saved game's song too, a network that fails said in
// one line, retried by a touch, the saved game left alone, and a fetch that stalls tried again.
// The bar's pictures are left in build-web/browser-shots/ to look at.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { test } from 'node:test';
import {
  decodePng, firstMenuFrame, loudness, onPage, playScript, throttle, waitForScene,
} from './browser.mjs';
import { chromiumForTheseTests, shots } from './suite.mjs';

const chromium = chromiumForTheseTests();

const waits = (page) => page.evaluate(() => Module.quarnStream.waits);

test('the start menu comes after at most 6 MB, the rest after it; a warm visit shows no bar',
  async () => {
    const context = await chromium.browser.newContext({ viewport: { width: 1024, height: 600 } });
    const page = await context.newPage();
    await page.goto(`${chromium.base}index.html`);
    const { bytes } = await firstMenuFrame(page);
    assert.ok(bytes <= 6e6, `${bytes} bytes before the first menu frame`);
    const total = await page.evaluate(() => Module.quarnStream.bytesAll);
    assert.ok(total > 5 * bytes, `the packages hold ${total} bytes in all`);
    // Everything else arrives behind the menu, and the films are there to be played.
    await page.waitForFunction(() => Module.quarnStream.packages.every((p) => p.state === 'in'),
      null, { timeout: 60000 });
    assert.ok(await page.evaluate(() => Module.quarnStream.filmUrl('assets/Ending.webm')));

    await page.reload();
    await firstMenuFrame(page);
    assert.equal(await waits(page), 0, 'no loading bar with the files in the browser\'s cache');
    await context.close();
  });

// The game's own bar on the screen: the page's is hidden, and the groove's rim is drawn over the
// black of a stage that has no scene yet.
async function shotOfTheGamesBar(page, path) {
  const [left, top] = onPage(page, 306, 548);
  const [right, bottom] = onPage(page, 718, 564);
  for (const until = Date.now() + 30000; Date.now() < until;) {
    const png = await page.screenshot();
    const pageBar = await page.evaluate(() => !document.getElementById('loading').hidden);
    const { width, rgb } = decodePng(png);
    let drawn = 0;
    for (let y = Math.round(top); y < bottom; ++y) {
      for (let x = Math.round(left); x < right; ++x) {
        const i = (y * width + x) * 3;
        if (Math.min(rgb[i], rgb[i + 1], rgb[i + 2]) > 60) ++drawn;
      }
    }
    if (!pageBar && drawn > (right - left)) {
      writeFileSync(path, png);
      return;
    }
    await page.waitForTimeout(50);
  }
  assert.fail('the game\'s loading bar never came on the screen');
}

test('on a slow connection the game\'s loading bar shows before the start menu, then goes',
  async () => {
    const context = await chromium.browser.newContext({ viewport: { width: 1024, height: 600 } });
    // The start menu's package is held back until the bar has been seen: on this link it would
    // otherwise often come within the moment a screenshot takes.
    let release;
    const seen = new Promise((resolve) => { release = resolve; });
    await context.route('**/packages/start.*.pack', async (route) => {
      await seen;
      return route.continue();
    });
    const page = await context.newPage();
    await throttle(page, 4);
    await page.goto(`${chromium.base}index.html`);
    await page.waitForFunction(() => window.Module && Module.quarnStream.waiting, null,
      { timeout: 120000 });
    await shotOfTheGamesBar(page, `${shots}loading-bar.png`);
    release();
    const { ms } = await firstMenuFrame(page);
    await page.waitForTimeout(3500);  // the logo slides in
    await page.screenshot({ path: `${shots}loading-then-menu.png` });
    const state = await page.evaluate(() => ({
      waiting: Module.quarnStream.waiting, firstFrame: Module.quarnFirstFrameMs,
    }));
    assert.equal(state.waiting, false, 'the bar is gone with the menu');
    assert.ok(state.firstFrame < ms, 'the bar was drawn before the menu');
    await context.close();
  });

test('Continue touched before the saved song is in waits for it, and the song plays', async () => {
  // No service worker and no HTTP cache: the second page fetches everything over the slow line.
  const context = await chromium.browser.newContext({
    viewport: { width: 1024, height: 600 }, hasTouch: true, serviceWorkers: 'block',
  });
  const first = await playScript(context, chromium.base,
    '/scripts/web/leave_a_game_with_the_pits_song.script');
  assert.equal(first.title, 'script passed');
  await first.page.close();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await throttle(page, 4);
  await page.goto(`${chromium.base}index.html`);
  await waitForScene(page, 'StartMenu', 3000);  // Continue has slid in
  const songIn = () => page.evaluate(
    () => Module.quarnStream.byPath.get('assets/ambiencedramahorror.mp3').state === 'in');
  assert.equal(await songIn(), false, 'the song is still on its way');

  await page.touchscreen.tap(...onPage(page, 512, 350));
  await page.waitForFunction(() => Module.quarnStream.waiting, null, { timeout: 30000 });
  await page.screenshot({ path: `${shots}continue-waits-for-the-song.png` });
  await waitForScene(page, 'morningHome5', 500);
  assert.equal(await songIn(), true, 'the slide came with its song');
  assert.ok(await loudness(page, 1000) > 0.02, 'the saved song plays');
  await page.screenshot({ path: `${shots}continued-with-the-song.png` });
  await context.close();
});

test('a fetch that keeps failing is said in one line; a touch retries, the save untouched',
  async () => {
    // The routes see the page's own fetches only: no service worker in between.
    const context = await chromium.browser.newContext({
      viewport: { width: 1024, height: 600 }, serviceWorkers: 'block',
    });
    await context.addInitScript(() => { window.Module = { quarnRetryMs: [50, 100, 200] }; });
    let refusing = true;
    let refused = 0;
    await context.route('**/packages/maze-*.pack', (route) => {
      if (!refusing) return route.continue();
      ++refused;
      return route.abort('connectionfailed');
    });
    const page = await context.newPage();
    await page.goto(`${chromium.base}index.html?scene=MazeA`);
    await page.waitForFunction(() => window.Module && Module.quarnStream.failed, null,
      { timeout: 60000 });
    await page.waitForFunction(() => Module.quarnStream.waiting);
    await page.screenshot({ path: `${shots}loading-lost.png` });
    assert.ok(refused >= 4, `${refused} fetches refused: the first and its retries`);
    const state = await page.evaluate(() => ({
      scene: Module.quarnScene, saved: FS.readdir('/save').filter((name) => !name.startsWith('.')),
    }));
    assert.equal(state.scene, '', 'no scene came on without its files');
    assert.deepEqual(state.saved, [], 'nothing written to the saved game');
    // T meanwhile: the line again, in the readable look.
    await page.keyboard.press('t');
    await page.waitForTimeout(500);
    await page.screenshot({ path: `${shots}loading-lost-readable.png` });

    refusing = false;
    await page.mouse.click(...onPage(page, 512, 300));
    await page.waitForFunction(() => Module.quarnScene === 'MazeA', null, { timeout: 30000 });
    assert.equal(await page.evaluate(() => Module.quarnStream.failed), false);
    await context.close();
  });

test('a package that stalls is fetched again and comes', async () => {
  const context = await chromium.browser.newContext({
    viewport: { width: 1024, height: 600 }, serviceWorkers: 'block',
  });
  await context.addInitScript(() => {
    window.Module = { quarnStallMs: 1000, quarnRetryMs: [50, 100, 200] };
  });
  // The first fetch of the package holding the maze's first picture is never answered; the
  // next ones are.
  const index = JSON.parse(readFileSync(new URL('../../build-web/files.json', import.meta.url)));
  const held = index.packages.find((entry) =>
    entry.files.some((file) => file.path === 'assets/Maze/MazeA.jpg'));
  const asked = [];
  await context.route(`**/${held.url}`, (route) => {
    asked.push(Date.now());
    if (asked.length > 1) return route.continue();
    return new Promise(() => {});
  });
  const page = await context.newPage();
  await page.goto(`${chromium.base}index.html?scene=MazeA`);
  await page.waitForFunction(() => window.Module && Module.quarnScene === 'MazeA', null,
    { timeout: 30000 });
  assert.equal(asked.length, 2, 'the stalled fetch and its retry');
  assert.ok(asked[1] - asked[0] >= 1000, 'tried again once it had stalled');
  assert.equal(await page.evaluate(() => Module.quarnStream.failed), false);
  await page.screenshot({ path: `${shots}stalled-then-in.png` });
  await context.close();
});
