// The page kept for play with no network, in a real Chromium: after a first game, or after Save
// for offline on the start menu, the page starts and plays the morning to the trail, and a
// film, with the network off; a new build put on the server takes over from the old one without touching the
// saved game; a file the server changed under its build is not kept. The menu's pictures are
// left in build-web/browser-shots/ to look at.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { writeServiceWorker } from '../../engine/web/service_worker_file.mjs';
import { chromium as playwright } from 'playwright-core';
import { launchOptions, onPage, pageFile, playScript, waitForScene } from './browser.mjs';
import { builtPage, fileFor } from './serve.mjs';
import { chromiumForTheseTests, shots } from './suite.mjs';

const chromium = chromiumForTheseTests();
const listed = JSON.parse(readFileSync(join(builtPage, 'files.json'), 'utf8'));
const workerSource = new URL('../../engine/web/service_worker.js', import.meta.url).pathname;

// With the network off the test's robot scripts still reach the page: they are the test's, not
// the game's, and the worker leaves them to the network.
async function goOffline(context) {
  await context.setOffline(true);
  await context.route('**/scripts/**', (route) => {
    const file = fileFor(route.request().url());
    return file ? route.fulfill({ path: file }) : route.fulfill({ status: 404 });
  });
}

// The page's copy as the page knows it, once its worker has kept what it fetched so far.
const copyOf = (page) => page.evaluate(() => Module.quarnOffline.kept().then(() => ({
  ...Module.quarnOffline.state, version: Module.quarnOffline.version,
})));

// The names the page's caches hold, by cache.
const cached = (page) => page.evaluate(async () => {
  const held = {};
  for (const key of await caches.keys()) {
    const requests = await (await caches.open(key)).keys();
    held[key] = requests.map((request) => new URL(request.url).pathname.slice(1)).sort();
  }
  return held;
});

// The saved game's files, as the page reads them from IndexedDB.
const savedGame = (page) => page.evaluate(() => Object.fromEntries(FS.readdir('/save')
  .filter((name) => !name.startsWith('.'))
  .map((name) => [name, FS.readFile(`/save/${name}`, { encoding: 'utf8' })])));

const firstGame = '/scripts/new_game.script';  // the start menu to the trail's first room

// What a phone's browser asks before it offers to put the page on the home screen: a manifest
// with a name, the icons of the sizes it shows, a display and a start, and a service worker that
// answers the page. A private window (the tests' other contexts) is never offered it.
test('the page can be installed', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'quarn-profile-'));
  const context = await playwright.launchPersistentContext(profile, launchOptions());
  try {
    const page = await context.newPage();
    await page.goto(`${chromium.base}index.html`);
    await waitForScene(page, 'StartMenu');
    await copyOf(page);
    const devtools = await context.newCDPSession(page);
    assert.deepEqual((await devtools.send('Page.getAppManifest')).errors, []);
    assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('after a first game, the page starts with no network and continues on the trail', async () => {
  const context = await chromium.browser.newContext();
  const first = await playScript(context, chromium.base, firstGame);
  assert.equal(first.title, 'script passed');
  await copyOf(first.page);
  await first.page.close();

  await goOffline(context);
  const { page, title } = await playScript(context, chromium.base,
    '/scripts/web/continue_to_the_trail.script');
  assert.equal(title, 'script passed');
  writeFileSync(`${shots}offline-trail.png`, await pageFile(page, '/shots/trail-offline.png'));
  // The network is off for the worker too: a film the first game never fetched is not there.
  assert.equal(await page.evaluate(() => fetch('films/Ending.webm').then(() => 'fetched', () => 'failed')),
    'failed');
  await context.close();
});

test('Save for offline keeps the whole build, says so, and the game then plays with no network', async () => {
  const context = await chromium.browser.newContext({ viewport: { width: 1024, height: 600 } });
  const page = await context.newPage();
  const tap = (x, y) => page.mouse.click(...onPage(page, x, y));
  await page.goto(`${chromium.base}index.html`);
  await waitForScene(page, 'StartMenu', 3000);
  const before = await copyOf(page);
  assert.equal(before.phase, 'unsaved');
  assert.equal(before.version, listed.version);
  await tap(512, 470);  // Options & Extras
  await page.waitForFunction((until) => Module.quarnFrame >= until,
    await page.evaluate(() => Module.quarnFrame + 180));
  await page.screenshot({ path: `${shots}offline-control.png` });
  await tap(884, 568);  // Save for offline
  await page.waitForFunction(() => ['saved', 'failed'].includes(Module.quarnOffline.state.phase),
    null, { timeout: 120000 });
  const saved = await copyOf(page);
  assert.equal(saved.phase, 'saved', saved.failure);
  assert.equal(saved.have, saved.total);
  await page.waitForTimeout(500);  // the line follows within a moment
  await page.screenshot({ path: `${shots}offline-saved.png` });
  // The build's files and its list, and nothing else: the test's scripts are not kept.
  assert.deepEqual(await cached(page), {
    [`quarn-${listed.version}`]: [...listed.files.map((file) => file.url), 'files.json'].sort(),
  });

  await goOffline(context);
  await page.reload();
  await waitForScene(page, 'StartMenu', 3000);
  await page.screenshot({ path: `${shots}offline-start-menu.png` });
  await page.close();  // one page of the game at a time
  const played = await playScript(context, chromium.base, firstGame);
  assert.equal(played.title, 'script passed');
  // A film plays from the copy, in the <video> that asks for it by parts, to its end.
  await played.page.goto(`${chromium.base}index.html?scene=PitACBad`);
  await played.page.waitForFunction(() => Module.quarnFilm?.element.currentTime > 1, null,
    { timeout: 20000 });
  await played.page.waitForFunction(() => Module.quarnScene === 'PitDeadA', null,
    { timeout: 20000 });
  await context.close();
});

// A copy of the build with its page changed and listed so: a later build of the game.
const later = mkdtempSync(join(tmpdir(), 'quarn-later-build-'));
after(() => rmSync(later, { recursive: true, force: true }));
function laterBuild() {
  for (const file of listed.files) cpSync(join(builtPage, file.url), join(later, file.url));
  const page = readFileSync(join(builtPage, 'index.html'), 'utf8')
    .replace('<title>', '<meta name="quarn-later-build" content="yes">\n<title>');
  writeFileSync(join(later, 'index.html'), page);
  const list = structuredClone(listed);
  const entry = list.files.find((file) => file.url === 'index.html');
  entry.bytes = Buffer.byteLength(page);
  entry.sha256 = createHash('sha256').update(page).digest('hex');
  list.version = createHash('sha256').update(listed.version + entry.sha256).digest('hex').slice(0, 16);
  writeFileSync(join(later, 'files.json'), JSON.stringify(list));
  return writeServiceWorker(later, workerSource);
}
const isLater = (page) => page.evaluate(() => !!document.querySelector('meta[name=quarn-later-build]'));

test('a new build takes over when the page starts alone, and the saved game is untouched', async () => {
  const context = await chromium.browser.newContext();
  const left = await playScript(context, chromium.base, '/scripts/web/leave_a_game.script');
  assert.equal(left.title, 'script passed');
  await copyOf(left.page);
  await left.page.evaluate(() => Module.quarnOffline.save());
  await left.page.waitForFunction(() => Module.quarnOffline.state.phase === 'saved', null,
    { timeout: 120000 });
  const game = await savedGame(left.page);
  assert.ok(Object.keys(game).length > 0);
  await left.page.close();

  const next = laterBuild();
  assert.notEqual(next.version, listed.version);
  chromium.serveBuild(later);
  try {
    // The old build still starts, and the new one installs behind it.
    const page = await context.newPage();
    await page.goto(`${chromium.base}index.html`);
    await waitForScene(page, 'StartMenu');
    assert.equal(await isLater(page), false);
    const waiting = () => page.evaluate(() => navigator.serviceWorker.getRegistration()
      .then((registration) => !!registration?.waiting));
    for (const until = Date.now() + 120000; !(await waiting());) {
      assert.ok(Date.now() < until, 'the new build never installed');
      await page.waitForTimeout(200);
    }
    // Not while another page of the game is open: that one's files would change under it. (The
    // second page says the game is open elsewhere and plays nothing; it stays on the old build.)
    const second = await context.newPage();
    await second.goto(`${chromium.base}index.html`);
    await second.waitForSelector('#in-use', { state: 'visible', timeout: 15000 });
    assert.equal(await isLater(second), false);
    await second.close();
    // The page started again, alone: it reloads into the new build before its game starts.
    await page.reload();
    await page.waitForFunction(() => document.querySelector('meta[name=quarn-later-build]') &&
      window.Module?.quarnScene === 'StartMenu', null, { timeout: 60000 });
    const copy = await copyOf(page);
    assert.equal(copy.version, next.version);
    // What the player had of the old build (all of it) is there of the new one; the old cache
    // is gone, the saved game the same.
    assert.equal(copy.phase, 'saved');
    assert.deepEqual(Object.keys(await cached(page)), [`quarn-${next.version}`]);
    assert.deepEqual(await savedGame(page), game);
    await page.close();

    const continued = await playScript(context, chromium.base, '/scripts/web/continue_the_game.script');
    assert.equal(continued.title, 'script passed');
    assert.equal(await isLater(continued.page), true);
  } finally {
    chromium.serveBuild(builtPage);
    await context.close();
  }
});

test('a file the server changed under its build is played but not kept, and saving says so', async () => {
  const changed = mkdtempSync(join(tmpdir(), 'quarn-changed-file-'));
  try {
    for (const file of listed.files) cpSync(join(builtPage, file.url), join(changed, file.url));
    for (const own of ['files.json', 'service-worker.js']) cpSync(join(builtPage, own), join(changed, own));
    writeFileSync(join(changed, 'films/Ending.webm'), 'not the film of this build');
    chromium.serveBuild(changed);
    const context = await chromium.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${chromium.base}index.html`);
    await copyOf(page);
    await page.evaluate(() => Module.quarnOffline.save());
    await page.waitForFunction(() => Module.quarnOffline.state.phase !== 'saving', null,
      { timeout: 120000 });
    const copy = await copyOf(page);
    assert.equal(copy.phase, 'failed');
    assert.equal(copy.failure, 'the server sent another build');
    assert.equal(copy.total - copy.have, listed.files.find((f) => f.url === 'films/Ending.webm').bytes);
    await context.close();
  } finally {
    chromium.serveBuild(builtPage);
    rmSync(changed, { recursive: true, force: true });
  }
});
