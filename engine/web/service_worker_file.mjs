// Writes the page's service worker, BUILD/service-worker.js, with the build's list of files
// (BUILD/files.json, made by pack_files.mjs) built in: each build is a worker of its own, and its
// cache is named by the build's version. Run by the web build once every file of the page and
// the list are made.
//   node service_worker_file.mjs BUILD WORKER_SOURCE
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// Written whole or not at all: a server never hands out half a worker.
function writeWhole(path, text) {
  writeFileSync(`${path}.part`, text);
  renameSync(`${path}.part`, path);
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
  const list = writeServiceWorker(build, workerSource);
  const bytes = list.files.reduce((total, file) => total + file.bytes, 0);
  console.log(`${list.files.length} files of the page, ${(bytes / 1e6).toFixed(1)} MB, version ${list.version}`);
}
