// A web server for the built site: node serve.mjs FOLDER [--host ADDRESS] [--port N]
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, posix} from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs, promisify} from 'node:util';
import {gzip} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript', '.json': 'application/json',
  '.svg': 'image/svg+xml', '.wasm': 'application/wasm',
};

// Resolves to the listening server, whose bytesSent counts the bodies of its answers.
export function serve(folder, host, port) {
  const server = createServer(async (request, response) => {
    try {
      const path = posix.normalize(new URL(request.url, 'http://site').pathname).replace(/\/$/, '/index.html');
      let body = await readFile(join(folder, path));
      if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        body = await promisify(gzip)(body);
        response.setHeader('Content-Encoding', 'gzip');
      }
      server.bytesSent += body.length;
      response.writeHead(200, {'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream'}).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.bytesSent = 0;
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, host, () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    const {values: {host = '127.0.0.1', port = '8000'}, positionals: [folder]} =
        parseArgs({options: {host: {type: 'string'}, port: {type: 'string'}}, allowPositionals: true});
    const server = await serve(folder, host, Number(port));
    console.log(`site: ${folder}\naddress: http://${host}:${server.address().port}/`);
  } catch (error) {
    console.error(error.message);
    process.exitCode = 1;
  }
}
