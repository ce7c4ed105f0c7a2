// The game's icons, drawn when the site is built: a wooden tower on the game's dark brown,
// one block of it sliding out. Written as PNG (and the page's favicon as ICO around a PNG),
// so the repository holds no picture of its own.
'use strict';
const zlib = require('zlib');

const background = [0x20, 0x14, 0x0c];
const woods = [[0xd2, 0x9a, 0x58], [0xc0, 0x86, 0x46], [0xb0, 0x78, 0x3c]];
const edge = [0x6e, 0x45, 0x1e];
const table = [0x8a, 0x5a, 0x30];

// The tower in its own units: a floor is 0.3 tall, the tower 1.83 wide; floors alternate
// between three block ends and one block's long side.
const floors = 8;
const towerWidth = 1.83, floorHeight = 0.3, slidOut = 0.55;
function towerBlocks() {
  const blocks = [];
  for (let floor = 0; floor < floors; ++floor) {
    const y = (floors - 1 - floor) * floorHeight;
    if (floor % 2 === 0) {
      for (let i = 0; i < 3; ++i) blocks.push({ x: i * 0.61, y, w: 0.61, h: floorHeight, wood: woods[(floor + i) % 3] });
    } else {
      blocks.push({ x: floor === 3 ? slidOut : 0, y, w: towerWidth, h: floorHeight, wood: woods[floor % 3] });
    }
  }
  return blocks;
}

// An RGBA picture of size x size: the background, rounded (a plain icon) or to the edges
// (a maskable one, whose outer part a launcher may cut away), and the tower within
// share of the side.
function drawIcon(size, maskable) {
  const pixels = Buffer.alloc(size * size * 4);
  const put = (x, y, [r, g, b]) => {
    if (x < 0 || y < 0 || x >= size || y >= size) return;
    const at = (y * size + x) * 4;
    pixels[at] = r;
    pixels[at + 1] = g;
    pixels[at + 2] = b;
    pixels[at + 3] = 255;
  };
  const radius = maskable ? 0 : size * 0.18;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const dx = Math.max(radius - x - 0.5, x + 0.5 - (size - radius), 0);
      const dy = Math.max(radius - y - 0.5, y + 0.5 - (size - radius), 0);
      if (dx * dx + dy * dy <= radius * radius || radius === 0) put(x, y, background);
    }
  }
  // A maskable icon keeps what matters inside the middle circle of 80 %.
  const height = size * (maskable ? 0.56 : 0.66);
  const unit = height / (floors * floorHeight + 0.12);
  const left = (size - (towerWidth + slidOut) * unit) / 2, top = (size - height) / 2;
  const line = Math.max(1, Math.round(size / 96));
  const rect = (x0, y0, x1, y1, colour) => {
    for (let y = Math.round(y0); y < Math.round(y1); ++y)
      for (let x = Math.round(x0); x < Math.round(x1); ++x) put(x, y, colour);
  };
  for (const b of towerBlocks()) {
    const x0 = left + b.x * unit, y0 = top + b.y * unit, x1 = x0 + b.w * unit, y1 = y0 + b.h * unit;
    rect(x0, y0, x1, y1, edge);
    rect(x0 + line, y0 + line, x1 - line, y1 - line, b.wood);
    rect(x0 + line, y0 + line, x1 - line, y0 + line + Math.max(1, (y1 - y0) * 0.18), woods[0]);
  }
  const base = top + floors * floorHeight * unit;
  rect(left - 0.25 * unit, base, left + (towerWidth + 0.25) * unit, base + 0.12 * unit, table);
  return pixels;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function png(size, rgba) {
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'latin1');
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // red, green, blue, opacity
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// An ICO file holding one PNG picture.
function ico(size, pngBytes) {
  const head = Buffer.alloc(22);
  head.writeUInt16LE(1, 2);  // an icon
  head.writeUInt16LE(1, 4);  // one picture
  head[6] = size;
  head[7] = size;
  head.writeUInt16LE(1, 10);  // colour planes
  head.writeUInt16LE(32, 12);  // bits per pixel
  head.writeUInt32LE(pngBytes.length, 14);
  head.writeUInt32LE(22, 18);
  return Buffer.concat([head, pngBytes]);
}

// Every icon file of the site, by name.
function icons() {
  return {
    'icon-192.png': png(192, drawIcon(192, false)),
    'icon-512.png': png(512, drawIcon(512, false)),
    'icon-maskable-512.png': png(512, drawIcon(512, true)),
    'favicon.ico': ico(32, png(32, drawIcon(32, false)))
  };
}

module.exports = { icons };
