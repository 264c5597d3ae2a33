// Lists every file the page may fetch, with its size and SHA-256, into BUILD/files.json, and
// writes the service worker with that list built in (BUILD/service-worker.js), so that each
// build is a worker of its own and its cache is named by the build's hash. Run by the web build
// after every other file of the page is made.
//   node file_list.mjs BUILD WORKER_SOURCE
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// The page's files, by folder of the build and the pattern of their names. What the first
// screen needs is marked `first`: a new build installs it before it takes over.
const folders = [
  { folder: '', names: /^(index\.(html|js|wasm)|.*\.data|manifest\.webmanifest)$/, first: true },
  { folder: 'icons', names: /\.png$/, first: true },
  { folder: 'films', names: /\.webm$/, first: false },
];

export function listFiles(build) {
  const files = [];
  for (const { folder, names, first } of folders) {
    let entries;
    try {
      entries = readdirSync(join(build, folder), { withFileTypes: true });
    } catch {
      continue;  // a build without films
    }
    for (const entry of entries) {
      if (!entry.isFile() || !names.test(entry.name)) continue;
      const name = folder ? `${folder}/${entry.name}` : entry.name;
      const bytes = readFileSync(join(build, name));
      const file = { name, size: bytes.length, sha256: createHash('sha256').update(bytes).digest('hex') };
      if (first) file.first = true;
      files.push(file);
    }
  }
  files.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  const lines = files.map((file) => `${file.name} ${file.sha256}\n`).join('');
  return { build: createHash('sha256').update(lines).digest('hex').slice(0, 16), files };
}

// Written whole or not at all: a server never hands out half a worker.
function writeWhole(path, text) {
  writeFileSync(`${path}.part`, text);
  renameSync(`${path}.part`, path);
}

export function writeFileList(build, workerSource) {
  const list = listFiles(build);
  // One line a file: a change between two builds reads as a line.
  const json = `{"build": "${list.build}", "files": [\n` +
    list.files.map((file) => ' ' + JSON.stringify(file)).join(',\n') + '\n]}';
  writeWhole(join(build, 'files.json'), json + '\n');
  writeWhole(join(build, 'service-worker.js'),
    `// Made by the web build: this build's files.\nconst build = ${json};\n\n` +
    readFileSync(workerSource, 'utf8'));
  return list;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [build, workerSource] = process.argv.slice(2);
  if (!build || !workerSource) {
    console.error('usage: node file_list.mjs BUILD WORKER_SOURCE');
    process.exit(2);
  }
  const list = writeFileList(build, workerSource);
  const bytes = list.files.reduce((total, file) => total + file.size, 0);
  console.log(`${list.files.length} files of the page, ${(bytes / 1e6).toFixed(1)} MB, build ${list.build}`);
}
