// Writes the page's service worker, BUILD/service-worker.js, with the build's list of files
// (BUILD/files.json) built in: each build is a worker of its own, and its cache is named by the
// build's version. Run by the web build once every file of the page and the list are made.
// Until the page's assets come in packages, it makes the list too, from what BUILD holds.
//   node service_worker_file.mjs BUILD WORKER_SOURCE
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// The page's files, by folder of the build and the pattern of their names.
const folders = [
  { folder: '', names: /^(index\.(html|js|wasm)|.*\.data|manifest\.webmanifest)$/ },
  { folder: 'icons', names: /\.png$/ },
  { folder: 'films', names: /\.webm$/ },
];

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// {version, files: [{url, bytes, sha256}]}: every file the page fetches, by its address relative
// to the page; the version is the first 16 hex of the SHA-256 of the lines "URL SHA256".
export function listFiles(build) {
  const files = [];
  for (const { folder, names } of folders) {
    let entries;
    try {
      entries = readdirSync(join(build, folder), { withFileTypes: true });
    } catch {
      continue;  // a build without films
    }
    for (const entry of entries) {
      if (!entry.isFile() || !names.test(entry.name)) continue;
      const url = folder ? `${folder}/${entry.name}` : entry.name;
      const bytes = readFileSync(join(build, url));
      files.push({ url, bytes: bytes.length, sha256: sha256(bytes) });
    }
  }
  files.sort((a, b) => (a.url < b.url ? -1 : a.url > b.url ? 1 : 0));
  const lines = files.map((file) => `${file.url} ${file.sha256}\n`).join('');
  return { version: sha256(lines).slice(0, 16), files };
}

// Written whole or not at all: a server never hands out half a worker.
function writeWhole(path, text) {
  writeFileSync(`${path}.part`, text);
  renameSync(`${path}.part`, path);
}

export function writeFileList(build) {
  const list = listFiles(build);
  // One line a file: a change between two builds reads as a line.
  writeWhole(join(build, 'files.json'), `{"version": "${list.version}", "files": [\n` +
    list.files.map((file) => ' ' + JSON.stringify(file)).join(',\n') + '\n]}\n');
  return list;
}

export function writeServiceWorker(build, workerSource) {
  const list = readFileSync(join(build, 'files.json'), 'utf8').trim();
  writeWhole(join(build, 'service-worker.js'),
    `// Made by the web build: this build's files.\nconst build = ${list};\n\n` +
    readFileSync(workerSource, 'utf8'));
  return JSON.parse(list);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [build, workerSource] = process.argv.slice(2);
  if (!build || !workerSource) {
    console.error('usage: node service_worker_file.mjs BUILD WORKER_SOURCE');
    process.exit(2);
  }
  writeFileList(build);
  const list = writeServiceWorker(build, workerSource);
  const bytes = list.files.reduce((total, file) => total + file.bytes, 0);
  console.log(`${list.files.length} files of the page, ${(bytes / 1e6).toFixed(1)} MB, version ${list.version}`);
}
