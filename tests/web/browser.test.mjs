// The web build in a real Chromium: the desktop's robot scripts played in the page, a phone's
// touches and a reload, and the page's pictures held to the desktop's. Run by scripts/check
// after scripts/web-build; the pictures are left in build-web/browser-shots/ to look at.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { test } from 'node:test';
import {
  decodePng, difference, onPage, pageFile, playOnDesktop, playScript, waitForScene,
} from './browser.mjs';
import { chromiumForTheseTests, shots } from './suite.mjs';

const chromium = chromiumForTheseTests();

test('the whole game\'s robot script passes in the page', async () => {
  const context = await chromium.browser.newContext();
  const { title } = await playScript(context, chromium.base, '/scripts/game.script');
  assert.equal(title, 'script passed');
  await context.close();
});

test('a failing script names its line in the page\'s title', async () => {
  const context = await chromium.browser.newContext();
  const { title } = await playScript(context, chromium.base, '/scripts/web/start_menu.script',
    { scene: 'PathA' });
  assert.match(title, /^script failed: 3: /);
  await context.close();
});

test('a second script in the same browser continues the game the first one left', async () => {
  const context = await chromium.browser.newContext();
  for (const script of ['leave_a_game.script', 'continue_the_game.script']) {
    const { page, title } = await playScript(context, chromium.base, `/scripts/web/${script}`);
    assert.equal(title, 'script passed', script);
    await page.close();
  }
  await context.close();
});

test('a phone plays by touch, and a reload offers Continue back to the same slide', async () => {
  const width = 844, height = 390;
  const context = await chromium.browser.newContext({
    viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
  });
  const page = await context.newPage();
  const touch = (x, y) => page.touchscreen.tap(...onPage(page, x, y));
  await page.goto(`${chromium.base}index.html`);
  await waitForScene(page, 'StartMenu', 3000);
  await page.screenshot({ path: `${shots}phone-start-menu.png` });

  await touch(512, 350);  // New Game
  await waitForScene(page, 'morningHomeStart');
  // The touch on New Game has started the sound.
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
  await waitForScene(page, 'morningHome1', 600);
  for (const next of ['morningHome2', 'morningHome3', 'morningHome4', 'morningHome5',
    'morningHome6', 'morningHome7']) {
    await touch(512, 300);
    await waitForScene(page, next, 600);
  }
  // The first choice: the second of the three icons, once they have popped up.
  await waitForScene(page, 'morningHome7', 800);
  await touch(712, 130);
  await page.waitForFunction((until) => Module.quarnFrame >= until,
    await page.evaluate(() => Module.quarnFrame + 60));
  await page.screenshot({ path: `${shots}phone-the-choice.png` });
  await touch(512, 300);
  await page.waitForFunction(() => Module.quarnScene !== 'morningHome7');
  const chosen = await page.evaluate(() => Module.quarnScene);
  await page.screenshot({ path: `${shots}phone-after-the-choice.png` });

  await page.reload();
  await waitForScene(page, 'StartMenu', 3000);
  await page.screenshot({ path: `${shots}phone-after-reload.png` });
  await touch(512, 350);  // Continue, where New Game was
  await waitForScene(page, chosen, 600);
  await page.screenshot({ path: `${shots}phone-continued.png` });
  await context.close();
});

test('a phone held upright is asked to turn; on its side the stage fills the screen', async () => {
  const context = await chromium.browser.newContext({
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  await page.goto(`${chromium.base}index.html`);
  await waitForScene(page, 'StartMenu');
  assert.ok(await page.isVisible('#turn'));
  await page.setViewportSize({ width: 844, height: 390 });
  assert.ok(!(await page.isVisible('#turn')));
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height, document.scrollingElement.scrollHeight];
  });
  assert.deepEqual(box, [0, 0, 844, 390, 390]);
  await context.close();
});

test('a still slide asks the browser for no frames, and a touch wakes it', async () => {
  const context = await chromium.browser.newContext();
  await context.addInitScript(() => {
    window.framesAsked = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      ++window.framesAsked;
      return ask(callback);
    };
  });
  const page = await context.newPage();
  await page.goto(`${chromium.base}index.html?scene=morningHome1`);
  await waitForScene(page, 'morningHome1', 2000);
  const asked = await page.evaluate(() => window.framesAsked);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.framesAsked), asked);
  await page.mouse.click(...onPage(page, 512, 300));
  await page.waitForFunction(() => Module.quarnScene === 'morningHome2', null, { polling: 100 });
  await context.close();
});

// A private window, a browser without IndexedDB: the game cannot be kept, and says so once.
for (const [name, refusal] of [
  ['no IndexedDB at all', () => Object.defineProperty(window, 'indexedDB', { value: undefined })],
  ['IndexedDB refused', () => {
    indexedDB.open = () => { throw new DOMException('refused', 'InvalidStateError'); };
  }],
]) {
  test(`with ${name}, the page says it cannot keep the game, and the game plays on`, async () => {
    const context = await chromium.browser.newContext();
    await context.addInitScript(refusal);
    const page = await context.newPage();
    await page.goto(`${chromium.base}index.html`);
    await waitForScene(page, 'StartMenu', 3000);
    assert.match(await page.textContent('#notice'), /does not let the page keep the game/);
    await page.mouse.click(...onPage(page, 512, 350));  // New Game
    await waitForScene(page, 'morningHomeStart');
    await context.close();
  });
}

// The page draws through WebGL, the desktop's headless shots through SDL's software renderer:
// the two stretch and blend with their own rounding, and no more.
for (const [name, script, options] of [
  ['the start menu', 'start_menu.script', {}],
  ['a room', 'room.script', { scene: 'PathA' }],
]) {
  test(`${name} looks in the page as on the desktop`, async () => {
    const shot = script.replace('.script', '.png');
    const desktopOptions = options.scene ? ['--scene', options.scene] : [];
    playOnDesktop(new URL(script, import.meta.url).pathname, shots, ['--seed', '1', ...desktopOptions]);
    const desktop = readFileSync(`${shots}${shot}`);
    writeFileSync(`${shots}desktop-${shot}`, desktop);
    const context = await chromium.browser.newContext();
    const { page, title } = await playScript(context, chromium.base, `/scripts/web/${script}`,
      { seed: 1, ...options });
    assert.equal(title, 'script passed');
    const web = await pageFile(page, `/shots/${shot}`);
    writeFileSync(`${shots}page-${shot}`, web);
    const { mean, farShare } = difference(decodePng(web), decodePng(desktop));
    assert.ok(mean < 2 && farShare < 0.01, `mean ${mean.toFixed(2)}, far ${farShare}`);
    await context.close();
  });
}
