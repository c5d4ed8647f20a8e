// Run by the browser build (node cmake/WriteWebIcons.mjs SITE): the PNG icons a home screen
// wants, drawn from the game's icon (assets/icon/fenwold-sudoku.svg: a blue rounded square
// with a three-by-three grid, its middle gold) with nothing but node's own zlib.
//   icon-192.png, icon-512.png   the icon as it is, on a clear ground
//   icon-maskable-512.png        the ground to the edges, the grid inside the middle 80 %,
//                                which a launcher may cut to any shape
//   apple-touch-icon.png         180 × 180, opaque (iOS rounds it itself)
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {deflateSync} from 'node:zlib';

const blue = [0x2f, 0x5d, 0x9a];
const white = [0xff, 0xff, 0xff];
const gold = [0xf2, 0xb1, 0x34];

// Rounded rectangles on the icon's 256-unit square, drawn in order.
function shapes(fullGround) {
  const list = [fullGround ? {x: 0, y: 0, side: 256, radius: 0, colour: blue}
                           : {x: 8, y: 8, side: 240, radius: 44, colour: blue}];
  // A maskable icon keeps its picture inside the circle of 80 % of the side.
  const scale = fullGround ? 0.8 : 1;
  const at = [40, 103, 166];
  for (let row = 0; row < 3; row++) {
    for (let col = 0; col < 3; col++) {
      const middle = row === 1 && col === 1;
      list.push({x: 128 + (at[col] - 128) * scale, y: 128 + (at[row] - 128) * scale,
                 side: 50 * scale, radius: 10 * scale, colour: middle ? gold : white});
    }
  }
  return list;
}

function inside(s, x, y) {
  if (x < s.x || y < s.y || x > s.x + s.side || y > s.y + s.side) return false;
  const r = s.radius;
  const cx = Math.min(Math.max(x, s.x + r), s.x + s.side - r);
  const cy = Math.min(Math.max(y, s.y + r), s.y + s.side - r);
  return (x - cx) ** 2 + (y - cy) ** 2 <= r * r;
}

// RGBA pixels, each the mean of 4 × 4 samples, so the edges are smooth.
function draw(size, fullGround, opaque) {
  const list = shapes(fullGround);
  const pixels = Buffer.alloc(size * size * 4);
  const n = 4;
  for (let py = 0; py < size; py++) {
    for (let px = 0; px < size; px++) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const x = (px + (sx + 0.5) / n) * 256 / size, y = (py + (sy + 0.5) / n) * 256 / size;
          let colour = opaque ? blue : null;
          for (const s of list) if (inside(s, x, y)) colour = s.colour;
          if (!colour) continue;
          r += colour[0]; g += colour[1]; b += colour[2]; a += 255;
        }
      }
      const at = (py * size + px) * 4;
      const covered = a / 255;
      pixels[at] = covered ? Math.round(r / covered) : 0;
      pixels[at + 1] = covered ? Math.round(g / covered) : 0;
      pixels[at + 2] = covered ? Math.round(b / covered) : 0;
      pixels[at + 3] = Math.round(a / (n * n));
    }
  }
  return pixels;
}

const crcTable = Array.from({length: 256}, (_, i) => {
  let c = i;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(size, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) {
    rows[y * (size * 4 + 1)] = 0;  // no filter
    pixels.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
                        chunk('IHDR', header), chunk('IDAT', deflateSync(rows, {level: 9})),
                        chunk('IEND', Buffer.alloc(0))]);
}

const site = process.argv[2];
if (!site) {
  console.error('usage: node WriteWebIcons.mjs SITE_FOLDER');
  process.exit(2);
}
const icons = [
  ['icon-192.png', 192, false, false],
  ['icon-512.png', 512, false, false],
  ['icon-maskable-512.png', 512, true, true],
  ['apple-touch-icon.png', 180, true, true],
];
for (const [name, size, fullGround, opaque] of icons)
  writeFileSync(join(site, name), png(size, draw(size, fullGround, opaque)));
