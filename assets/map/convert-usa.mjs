// Converts Natural Earth land (1:10m, as TopoJSON in the npm package world-atlas) into the land
// raster of the US-mainland map: 800 x 519 samples, one a pixel, each taken at the pixel's centre
// through the projection of UsaProjection.h (whose numbers this script reads). Written as a 1-bit
// greyscale PNG, white = land, row 0 = north.
//
//   npm install world-atlas topojson-client   (in a scratch folder)
//   node assets/map/convert-usa.mjs <scratch>/node_modules assets/map/usa-land.png
//
// Only run again when the projection changes; the build reads the committed raster.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(fileURLToPath(import.meta.url));
const [modules, output] = process.argv.slice(2);
if (!modules || !output) {
    console.error('usage: node convert-usa.mjs <node_modules folder> <output.png>');
    process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const topojson = require('topojson-client');
const atlas = JSON.parse(fs.readFileSync(require.resolve('world-atlas/land-10m.json'), 'utf8'));

const header = fs.readFileSync(path.join(here, 'UsaProjection.h'), 'utf8');
function value(name) {
    const m = header.match(new RegExp(`${name}\\[\\]\\s*=\\s*\\{([^}]*)\\}`));
    if (!m) throw new Error(`no table ${name} in UsaProjection.h`);
    return Number(m[1].trim());
}
const lonWest = value('kLonWest');
const pixelsPerLon = value('kPixelsPerLon');
const latNorth = value('kLatNorth');
const pixelsPerLat = value('kPixelsPerLat');
const WIDTH = 800;
const HEIGHT = 519;
const lonAt = (sx) => lonWest + (sx + 0.5) / pixelsPerLon;
const latAt = (sy) => latNorth - (sy + 0.5) / pixelsPerLat;

// Even-odd fill per sample row from the edge crossings of every ring.
const buckets = Array.from({ length: HEIGHT }, () => []);
const land = topojson.feature(atlas, atlas.objects.land);
function addRing(ring) {
    for (let i = 0; i < ring.length - 1; ++i) {
        const [x0, y0] = ring[i];
        const [x1, y1] = ring[i + 1];
        if (y0 === y1) continue;
        // Rings astride 180° are far from this map; a jump across it adds no crossing here.
        if (Math.abs(x1 - x0) > 180) continue;
        const top = Math.max(y0, y1);
        const bottom = Math.min(y0, y1);
        const first = Math.max(0, Math.ceil((latNorth - top) * pixelsPerLat - 0.5));
        for (let sy = first; sy < HEIGHT && latAt(sy) >= bottom; ++sy) {
            const lat = latAt(sy);
            if (lat >= top) continue;
            buckets[sy].push(x0 + ((lat - y0) * (x1 - x0)) / (y1 - y0));
        }
    }
}
const geometries = land.type === 'FeatureCollection' ? land.features.map((f) => f.geometry) : [land.geometry];
for (const g of geometries) {
    const polygons = g.type === 'MultiPolygon' ? g.coordinates : g.type === 'Polygon' ? [g.coordinates] : [];
    for (const polygon of polygons) for (const ring of polygon) addRing(ring);
}

const rowBytes = WIDTH / 8;
const raw = Buffer.alloc((rowBytes + 1) * HEIGHT);
let landSamples = 0;
for (let sy = 0; sy < HEIGHT; ++sy) {
    const crossings = Float64Array.from(buckets[sy]).sort();
    const base = sy * (rowBytes + 1);
    for (let sx = 0; sx < WIDTH; ++sx) {
        const lon = lonAt(sx);
        let lo = 0;
        let hi = crossings.length;
        while (lo < hi) {
            const mid = (lo + hi) >> 1;
            if (crossings[mid] < lon) lo = mid + 1;
            else hi = mid;
        }
        if (lo & 1) {
            raw[base + 1 + (sx >> 3)] |= 0x80 >> (sx & 7);
            ++landSamples;
        }
    }
}

const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}
const ihdr = Buffer.alloc(13);
ihdr.writeUInt32BE(WIDTH, 0);
ihdr.writeUInt32BE(HEIGHT, 4);
ihdr[8] = 1;
ihdr[9] = 0;
const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
]);
fs.writeFileSync(output, png);
console.log(`${output}: ${WIDTH} x ${HEIGHT}, ${landSamples} land samples, ${png.length} bytes`);
