// Makes the site from the linked game and the page's files: every file but the page's
// address, the offline copy's script, the manifest and the favicon is named after its
// content (name.<hash>.ext), so a browser may keep it for a year and no build ever meets
// another's files; the icons are drawn; the offline copy's script lists this build's
// files; and each file that packs smaller is also written packed (.br, .gz) for the server.
//   node web/site.js LINKED_DIR SITE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { icons } = require('./icons');

const pageDir = path.join(__dirname, 'page');
const hash = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 10);
const versioned = (name, bytes) => name.replace(/(\.[^.]+)$/, `.${hash(bytes)}$1`);

function fail(message) {
  console.error('site: ' + message);
  process.exit(1);
}

function main() {
  const [linked, site] = process.argv.slice(2);
  if (!linked || !site || !fs.existsSync(path.join(linked, 'blocktower.js'))) {
    fail('usage: node web/site.js LINKED_DIR SITE_DIR');
  }
  const out = {};  // the site's files by name
  const names = {};  // a versioned file's name in the source -> its name in the site
  const add = (name, bytes) => {
    names[name] = versioned(name, bytes);
    out[names[name]] = bytes;
  };
  for (const name of ['blocktower.js', 'blocktower.wasm', 'blocktower.data']) add(name, fs.readFileSync(path.join(linked, name)));
  for (const name of ['pacing.js', 'page.css']) add(name, fs.readFileSync(path.join(pageDir, name)));
  const drawn = icons();
  for (const name of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) add(name, drawn[name]);
  out['favicon.ico'] = drawn['favicon.ico'];

  // The page's script learns the game's files by the names given here.
  const files = {};
  for (const [key, name] of [['script', 'blocktower.js'], ['code', 'blocktower.wasm'], ['data', 'blocktower.data']]) {
    files[key] = { name: names[name], size: out[names[name]].length };
  }
  const script = fs.readFileSync(path.join(pageDir, 'page.js'), 'utf8');
  const filesLine = /^ {2}var files = \{.*\};$/m;
  if (!filesLine.test(script)) fail('page.js has no line "var files = {...};" to write the names into');
  add('page.js', Buffer.from(script.replace(filesLine, `  var files = ${JSON.stringify(files)};`)));

  const manifest = {
    id: './', name: 'blocktower', short_name: 'blocktower', description: 'A wooden block tower: push one block out at a time, and keep it standing.',
    start_url: './', scope: './', display: 'fullscreen', display_override: ['fullscreen', 'standalone'],
    orientation: 'landscape', background_color: '#20140c', theme_color: '#20140c',
    icons: [
      { src: names['icon-192.png'], sizes: '192x192', type: 'image/png', purpose: 'any' },
      { src: names['icon-512.png'], sizes: '512x512', type: 'image/png', purpose: 'any' },
      { src: names['icon-maskable-512.png'], sizes: '512x512', type: 'image/png', purpose: 'maskable' }
    ]
  };
  out['manifest.webmanifest'] = Buffer.from(JSON.stringify(manifest, null, 2) + '\n');

  // The build is named after all of its files; the page carries the name, so the offline
  // copy can tell this build's page from another's.
  const build = hash(Buffer.from(Object.keys(out).sort().join('\n') + out['manifest.webmanifest']));
  let page = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
  for (const [name, named] of Object.entries(names)) {
    const quoted = `"${name}"`;
    if (name !== 'icon-512.png' && name !== 'icon-maskable-512.png' && !page.includes(quoted)) {
      fail(`index.html does not name ${name}`);
    }
    page = page.split(quoted).join(`"${named}"`);
  }
  page = page.replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="blocktower-build" content="${build}">`);
  out['index.html'] = Buffer.from(page);

  const precached = ['./', ...Object.keys(out).filter((name) => name !== 'index.html').sort()];
  const worker = fs.readFileSync(path.join(__dirname, 'service-worker.js'), 'utf8');
  if (!worker.includes("'@BUILD@'") || !worker.includes('[/* @FILES@ */]')) fail('service-worker.js lacks its build marks');
  out['sw.js'] = Buffer.from(worker.replace("'@BUILD@'", `'${build}'`).replace('[/* @FILES@ */]', JSON.stringify(precached)));

  fs.rmSync(site, { recursive: true, force: true });
  fs.mkdirSync(site, { recursive: true });
  for (const [name, bytes] of Object.entries(out)) {
    fs.writeFileSync(path.join(site, name), bytes);
    if (/\.(png|ico)$/.test(name)) continue;  // packed already
    const packed = {
      br: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                     [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
      gz: zlib.gzipSync(bytes, { level: 9 })
    };
    for (const [ending, smaller] of Object.entries(packed)) {
      if (smaller.length < bytes.length) fs.writeFileSync(path.join(site, `${name}.${ending}`), smaller);
    }
  }
}

main();
