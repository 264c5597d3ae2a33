// What every browser test file starts with: one Chromium for the file's tests, started before
// them and stopped after them, and the folder their pictures are left in to look at.
import { mkdirSync } from 'node:fs';
import { after, before } from 'node:test';
import { start } from './browser.mjs';

export const shots = new URL('../../build-web/browser-shots/', import.meta.url).pathname;

// The browser and the page's address, as `start` gives them, once the file's tests begin.
export function chromiumForTheseTests() {
  const chromium = {};
  before(async () => {
    mkdirSync(shots, { recursive: true });
    Object.assign(chromium, await start());
  });
  after(() => chromium.stop());
  return chromium;
}
