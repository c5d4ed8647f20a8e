// A static server for the browser build's site: the files of one folder, gzip when the
// browser accepts it, the site's Content-Security-Policy, nothing else. Used by scripts/web
// and the browser tests. Serves on 127.0.0.1 unless told another address.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {createHash} from 'node:crypto';
import {gzipSync} from 'node:zlib';

export const contentSecurityPolicy =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
  "font-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; " +
  "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.ttf': 'font/ttf', '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};

// Starts serving root; resolves to {server, url, close()} once listening. sent(path, bytes)
// hears of every response body as it went out (compressed or not).
export function serveSite(root, {host = '127.0.0.1', port = 8080, log = () => {}, sent = () => {}} = {}) {
  const base = resolve(root);
  const files = new Map();  // path → {mtime, etag, body, zipped}
  const server = createServer(async (req, res) => {
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') {
        res.writeHead(405, {Allow: 'GET, HEAD'}).end();
        return;
      }
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(base, path));
      if (file !== base && !file.startsWith(base + sep)) {
        res.writeHead(403).end();
        return;
      }
      const info = await stat(file).catch(() => null);
      if (!info || !info.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('Not found');
        return;
      }
      const headers = {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Content-Security-Policy': contentSecurityPolicy,
        'X-Content-Type-Options': 'nosniff',
        'Referrer-Policy': 'no-referrer',
        // The service worker keeps the site's files; the server always says what is current.
        'Cache-Control': 'no-cache',
      };
      let entry = files.get(file);
      if (!entry || entry.mtime !== info.mtimeMs) {
        const body = await readFile(file);
        entry = {mtime: info.mtimeMs, body, zipped: null,
                 etag: '"' + createHash('sha256').update(body).digest('hex').slice(0, 32) + '"'};
        files.set(file, entry);
      }
      headers['ETag'] = entry.etag;
      headers['Vary'] = 'Accept-Encoding';
      // A browser (or the service worker) that has the file already gets no body again.
      if ((req.headers['if-none-match'] || '').split(/\s*,\s*/).includes(entry.etag)) {
        res.writeHead(304, headers).end();
        sent(path, 0);
        return;
      }
      let body = entry.body;
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        if (!entry.zipped) entry.zipped = gzipSync(entry.body, {level: 9});
        body = entry.zipped;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
      sent(path, req.method === 'HEAD' ? 0 : body.length);
      log(`${req.method} ${path} ${body.length}`);
    } catch (e) {
      res.writeHead(500).end();
      log(`error ${e}`);
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      resolvePromise({
        server,
        url: `http://${shown}:${address.port}/`,
        close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
      });
    });
  });
}

// node scripts/web-server.mjs ROOT [--host H] [--port P]
if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith('--') && !args[i - 1]?.startsWith('--'));
  const site = await serveSite(root, {host: option('--host', '127.0.0.1'),
                                      port: Number(option('--port', '8080'))});
  console.log(`Serving ${root} on ${site.url} (Ctrl+C stops)`);
}
