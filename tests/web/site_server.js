// A static server for the built site on a free loopback port. overrides
// (a Map from a file's path in the site to its text) stand in for files, so
// a test can serve a changed site; sent lists each file sent ({name,
// bytes}, the name of the site's file, index.html for /), whoever asked for
// it (the page or its service worker); stop() ends the server and every
// connection, as a network that goes away.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.TXT': 'text/plain; charset=utf-8',
};

function serveSite(root) {
  const overrides = new Map();
  const sent = [];
  const server = http.createServer((request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, address.endsWith('/') ? address + 'index.html' : address);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    const name = path.relative(root, file);
    if (overrides.has(name)) {
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(overrides.get(name));
      sent.push({ name, bytes: Buffer.from(overrides.get(name)) });
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
      sent.push({ name, bytes: data });
    });
  });
  const stop = () => new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, overrides, sent, stop, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

module.exports = { serveSite };
