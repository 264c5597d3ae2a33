// Serves the web build on localhost, as any static web server would, and the desktop's robot
// scripts beside it under /scripts/ (the browser tests' own under /scripts/web/) for the page's
// ?script= option. The tests may put another build in the page's place, as a site is updated.
// node serve.mjs [PORT]: prints the address; PORT 0 (the default) takes any free port.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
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
  '.webm': 'video/webm', '.webmanifest': 'application/manifest+json',
};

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
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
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
