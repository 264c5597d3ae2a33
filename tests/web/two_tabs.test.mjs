// Two tabs of the game in one browser share one saved game: the first keeps it, the second says
// so in one line and starts no game, so it can neither read nor write the first one's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { onPage, playScript, waitForScene } from './browser.mjs';
import { chromiumForTheseTests, shots } from './suite.mjs';

const chromium = chromiumForTheseTests();

test('a second tab refuses to play, and the first tab\'s saved game is kept whole', async () => {
  const context = await chromium.browser.newContext();
  const first = await playScript(context, chromium.base, '/scripts/web/leave_a_game.script');
  assert.equal(first.title, 'script passed');

  // A player in the second tab touches New Game, which would erase the saved game.
  const second = await context.newPage();
  await second.goto(`${chromium.base}index.html`);
  await second.waitForSelector('#in-use', { state: 'visible', timeout: 15000 });
  assert.match(await second.textContent('#in-use'), /open in another tab/);
  for (let i = 0; i < 3; ++i) await second.mouse.click(...onPage(second, 512, 350));
  await second.screenshot({ path: `${shots}second-tab.png` });
  assert.equal(await second.evaluate(() => Module.quarnScene), undefined);
  // A robot script asked of a second tab fails at once, with the same line.
  const scripted = await playScript(context, chromium.base, '/scripts/web/start_menu.script');
  assert.match(scripted.title, /^script failed: 0: The game is open in another tab/);

  // Once the first is closed, the next page has the lock and continues the first one's game.
  await first.page.close();
  await second.close();
  await scripted.page.close();
  const next = await playScript(context, chromium.base, '/scripts/web/continue_the_game.script');
  assert.equal(next.title, 'script passed');
  await context.close();
});

test('without the browser\'s locks, two tabs both play, unlocked', async () => {
  const context = await chromium.browser.newContext();
  await context.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });
  });
  const pages = [await context.newPage(), await context.newPage()];
  for (const page of pages) {
    await page.goto(`${chromium.base}index.html`);
    await waitForScene(page, 'StartMenu');
    assert.ok(!(await page.isVisible('#in-use')));
  }
  await context.close();
});
