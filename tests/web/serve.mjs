// Serves the web build on localhost, as any static web server would, and the desktop's robot
// scripts beside it under /scripts/ (the browser tests' own under /scripts/web/) for the page's
// ?script= option. The tests may put another build in the page's place, as a site is updated.
// node serve.mjs [PORT]: prints the address; PORT 0 (the default) takes any free port.
import { createServer } from 'node:http';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
export const builtPage = resolve(here, '../../build-web');
const roots = [
  ['/scripts/', resolve(here, '../scripts')],
  ['/scripts/web/', resolve(here)],
  ['/', builtPage],
].sort((a, b) => b[0].length - a[0].length);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.script': 'text/plain; charset=utf-8', '.png': 'image/png',
  '.webm': 'video/webm', '.json': 'application/json', '.pack': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
};
// What any web server worth the name compresses; the packages (pictures, songs, films) would
// not shrink.
const compressed = new Set(['.html', '.js', '.wasm', '.json']);
const gzipped = new Map();  // file -> {tag, body}

// The file gzipped, made once for each version of it.
function gzipOf(file, tag) {
  const known = gzipped.get(file);
  if (known && known.tag === tag) return known.body;
  const body = gzipSync(readFileSync(file));
  gzipped.set(file, { tag, body });
  return body;
}

// The file a request names, never one outside the served folders.
export function fileFor(url) {
  const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  for (const [prefix, root] of roots) {
    if (!path.startsWith(prefix)) continue;
    let file = normalize(join(root, path.slice(prefix.length)));
    if (file !== root && !file.startsWith(root + sep)) return null;
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      return statSync(file).isFile() ? file : null;
    } catch {
      return null;
    }
  }
  return null;
}

// The server, with serveBuild(folder) to put another build at /.
export function serve(port = 0) {
  const server = createServer((request, response) => {
    const file = fileFor(request.url);
    if (!file) {
      response.writeHead(404).end('not found');
      return;
    }
    // Asked again, an unchanged file is a 304: a warm cache fetches nothing.
    const stat = statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: tag,
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (compressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const body = gzipOf(file, tag);
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      response.end(body);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': stat.size });
    createReadStream(file).pipe(response);
  });
  server.serveBuild = (folder) => {
    roots.find(([prefix]) => prefix === '/')[1] = resolve(folder);
  };
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const server = await serve(Number(process.argv[2] || 0));
  console.log(`Quarn is on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
