// Packs the page's files for streaming, run by the web build after the page is linked:
//   node pack_files.mjs --quarn HOST_QUARN --assets DIR --font FILE --voice DIR --out BUILD_WEB
// The desktop program says which files the scenes use, by chapter in story order
// (`quarn --story-files`); they go into packages of at most a few megabytes, each one fetch,
// in that order: "boot" (the font and the files every start loads, no scene's own: fetched
// before the game starts), "start" (the start menu's), the voice's data, then the chapters. A
// film is the WebM beside the MP4 a scene names. BUILD_WEB/files.json lists the packages and
// every file the page fetches, with the build's version (a hash of them all).
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { parseArgs } from 'node:util';

// Small enough that a retry after a broken connection costs little and a scene waits only for
// its part of a chapter; large enough that each fetch is mostly payload.
const kPartBytes = 2 * 1024 * 1024;
// Fetched after the start menu's package and before the story, and always next after what the
// player needs: the voice may be turned on anywhere.
const kVoiceAfter = 'start';

const { values: args } = parseArgs({
  options: {
    quarn: { type: 'string' }, assets: { type: 'string' }, font: { type: 'string' },
    voice: { type: 'string' }, out: { type: 'string' },
  },
});
for (const name of ['quarn', 'assets', 'font', 'voice', 'out']) {
  if (!args[name]) throw new Error(`pack_files.mjs: --${name} is missing`);
}

const filesUnder = (folder) => readdirSync(folder, { recursive: true })
  .filter((name) => statSync(join(folder, name)).isFile())
  .sort();

// What the page calls a file of the game: its place in the page's file system and its source.
const assetFile = (name) => {
  const web = name.endsWith('.mp4') ? name.replace(/\.mp4$/, '.webm') : name;
  return { path: 'assets/' + web, source: join(args.assets, web) };
};

const listing = execFileSync(args.quarn, ['--story-files'], { encoding: 'utf8' });
const chapters = [];
const inChapters = new Set();
for (const line of listing.split('\n').filter(Boolean)) {
  const [chapter, name] = line.split('\t');
  if (!chapters.length || chapters.at(-1).name !== chapter) chapters.push({ name: chapter, files: [] });
  chapters.at(-1).files.push(assetFile(name));
  inChapters.add(name);
}

// The boot package: what no scene declares (the sound bank, the briefcase) is loaded by every
// start. Films and the generator's own bookkeeping are never in it.
const boot = { name: 'boot', files: [{ path: 'fonts/DejaVuSans.ttf', source: args.font }] };
for (const name of filesUnder(args.assets)) {
  if (inChapters.has(name) || name.startsWith('.') || name.includes('/.')) continue;
  if (/\.(mp4|webm)$/.test(name)) continue;
  boot.files.push(assetFile(name));
}
const voice = {
  name: 'voice',
  files: filesUnder(args.voice).map((name) => ({
    path: 'espeak-ng-data/' + name, source: join(args.voice, name),
  })),
};

// Each chapter in parts, its files kept in order; a file larger than a part is a part alone.
const parts = (chapter) => {
  const out = [];
  let current = null;
  for (const file of chapter.files) {
    const bytes = statSync(file.source).size;
    if (!current || (current.bytes + bytes > kPartBytes && current.files.length)) {
      current = { chapter: chapter.name, files: [], bytes: 0 };
      out.push(current);
    }
    current.files.push(file);
    current.bytes += bytes;
  }
  out.forEach((part, index) => { part.name = out.length > 1 ? `${chapter.name}-${index + 1}` : chapter.name; });
  return out;
};

const ordered = [];
const whole = (chapter) => [{ ...chapter, chapter: chapter.name }];
ordered.push(...whole(boot));
for (const chapter of chapters) {
  ordered.push(...(chapter.name === 'start' ? whole(chapter) : parts(chapter)));
  if (chapter.name === kVoiceAfter) ordered.push(...whole(voice));
}
if (!chapters.some((chapter) => chapter.name === kVoiceAfter)) ordered.push(...whole(voice));

const folder = join(args.out, 'packages');
rmSync(folder, { recursive: true, force: true });
mkdirSync(folder, { recursive: true });
const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');
const packages = ordered.map((part) => {
  const contents = part.files.map((file) => readFileSync(file.source));
  const bytes = Buffer.concat(contents);
  // Named by what they hold, so that a package a new build leaves as it was keeps its address.
  const url = `packages/${part.name}.${hashOf(bytes).slice(0, 12)}.pack`;
  writeFileSync(join(args.out, url), bytes);
  let offset = 0;
  const files = part.files.map((file, index) => {
    const entry = { path: file.path, offset, bytes: contents[index].length };
    offset += contents[index].length;
    return entry;
  });
  const entry = { name: part.name, chapter: part.chapter, url, bytes: bytes.length, files };
  if (part.name === voice.name) entry.early = true;
  return entry;
});

// The page's own files, the web app's (where the build has made them) and the packages.
const appFiles = ['manifest.webmanifest', 'icons/quarn-180.png', 'icons/quarn-192.png',
  'icons/quarn-512.png', 'icons/quarn-maskable-512.png'];
const pageFiles = ['index.html', 'index.js', 'index.wasm']
  .concat(appFiles.filter((url) => existsSync(join(args.out, url))))
  .concat(packages.map((entry) => entry.url))
  .map((url) => {
    const bytes = readFileSync(join(args.out, url));
    return { url, bytes: bytes.length, sha256: hashOf(bytes) };
  });
const version = hashOf(pageFiles.map((file) => `${file.url} ${file.sha256}\n`).join('')).slice(0, 16);
const index = { version, files: pageFiles, packages };
writeFileSync(join(args.out, 'files.json'), JSON.stringify(index, null, 1) + '\n');
const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
console.log(`pack_files: ${packages.length} packages, ` +
  `${megabytes(packages.reduce((sum, entry) => sum + entry.bytes, 0))} MB, version ${version} ` +
  `(${relative(process.cwd(), join(args.out, 'files.json'))})`);
