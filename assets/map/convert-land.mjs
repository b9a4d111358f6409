// Converts Natural Earth land (1:10m, as TopoJSON in the npm package world-atlas) into the land
// raster of the main map: 3200 x 2000 samples, 4 x 4 per cell, each taken at the centre of its
// sixteenth of the cell through the projection of Projection.h (whose knot tables this script reads,
// so there is one copy of them). Written as a 1-bit greyscale PNG, white = land, row 0 = north.
//
//   npm install world-atlas topojson-client   (in a scratch folder)
//   node assets/map/convert-land.mjs <scratch>/node_modules assets/map/land.png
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
    console.error('usage: node convert-land.mjs <node_modules folder> <output.png>');
    process.exit(2);
}
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const topojson = require('topojson-client');
const atlas = JSON.parse(fs.readFileSync(require.resolve('world-atlas/land-10m.json'), 'utf8'));

// --- the projection, with the knots read from the header
const header = fs.readFileSync(path.join(here, 'Projection.h'), 'utf8');
function table(name) {
    const m = header.match(new RegExp(`${name}\\[\\]\\s*=\\s*\\{([^}]*)\\}`));
    if (!m) throw new Error(`no table ${name} in Projection.h`);
    return m[1].split(',').map((v) => Number(v.trim()));
}
const knotLon = table('kKnotLon');
const knotX = table('kKnotX');
const knotLat = table('kKnotLat');
const knotY = table('kKnotY');
const DEG = Math.PI / 180;
const mercator = (lat) => Math.log(Math.tan(45 * DEG + (lat * DEG) / 2)) / DEG;
const latitudeOf = (m) => (2 * Math.atan(Math.exp(m * DEG))) / DEG - 90;
const knotM = knotLat.map(mercator);
function interpolate(v, from, to) {
    const n = from.length;
    const ascending = from[0] < from[n - 1];
    let k = 0;
    while (k + 2 < n && (ascending ? v > from[k + 1] : v < from[k + 1])) ++k;
    return to[k] + ((v - from[k]) * (to[k + 1] - to[k])) / (from[k + 1] - from[k]);
}

const SAMPLES = 4;
const WIDTH = 800 * SAMPLES;
const HEIGHT = 500 * SAMPLES;

const sampleLon = new Float64Array(WIDTH);
for (let sx = 0; sx < WIDTH; ++sx) sampleLon[sx] = interpolate((sx + 0.5) / SAMPLES, knotX, knotLon);
const sampleLat = new Float64Array(HEIGHT);
for (let sy = 0; sy < HEIGHT; ++sy) sampleLat[sy] = latitudeOf(interpolate((sy + 0.5) / SAMPLES, knotY, knotM));
// Latitude falls with the row, so a row range of an edge is found by search.
function firstRowBelow(lat) {
    let lo = 0;
    let hi = HEIGHT;
    while (lo < hi) {
        const mid = (lo + hi) >> 1;
        if (sampleLat[mid] < lat) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// --- edges of every ring, bucketed by the sample rows they cross (even-odd fill per row)
const land = topojson.feature(atlas, atlas.objects.land);
const buckets = Array.from({ length: HEIGHT }, () => []);
// Natural Earth cuts its rings at 180°, and islands astride it (Fiji, Chukotka) jump from +180 to
// -180 inside one ring. Unwrapped, every ring that matters here is a closed curve again; it is then
// placed where it overlaps the map's 70°E-206°E (both copies when it could straddle an edge).
function unwrap(ring) {
    const out = [ring[0].slice()];
    for (let i = 1; i < ring.length; ++i) {
        let step = ring[i][0] - ring[i - 1][0];
        if (step > 180) step -= 360;
        else if (step < -180) step += 360;
        out.push([out[i - 1][0] + step, ring[i][1]]);
    }
    return out;
}
function addRing(geoRing) {
    const ring = unwrap(geoRing);
    // Spreading a ring of 80,000 points into Math.max can overflow the stack: fold instead.
    const extent = (index, pick) => ring.reduce((best, p) => pick(best, p[index]), ring[0][index]);
    if (extent(1, Math.max) < sampleLat[HEIGHT - 1] || extent(1, Math.min) > sampleLat[0]) return;
    if (Math.abs(ring[ring.length - 1][0] - ring[0][0]) > 1e-9) throw new Error('a ring in the map band does not close');
    const west = extent(0, Math.min);
    const east = extent(0, Math.max);
    for (const shift of [-360, 0, 360])
        if (east + shift >= sampleLon[0] - 1 && west + shift <= sampleLon[WIDTH - 1] + 1) addEdges(ring, shift);
}
function addEdges(ring, shift) {
    for (let i = 0; i < ring.length - 1; ++i) {
        const x0 = ring[i][0] + shift;
        const y0 = ring[i][1];
        const x1 = ring[i + 1][0] + shift;
        const y1 = ring[i + 1][1];
        if (y0 === y1) continue;
        const top = Math.max(y0, y1);
        const bottom = Math.min(y0, y1);
        // Rows whose latitude lies in [bottom, top): each crossing counted once at a shared vertex.
        for (let sy = firstRowBelow(top); sy < HEIGHT && sampleLat[sy] >= bottom; ++sy)
            buckets[sy].push(x0 + ((sampleLat[sy] - y0) * (x1 - x0)) / (y1 - y0));
    }
}
const geometries = land.type === 'FeatureCollection' ? land.features.map((f) => f.geometry) : [land.geometry];
for (const g of geometries) {
    const polygons = g.type === 'MultiPolygon' ? g.coordinates : g.type === 'Polygon' ? [g.coordinates] : [];
    for (const polygon of polygons) for (const ring of polygon) addRing(ring);
}

// --- fill, then pack 1 bit a sample, most significant bit first, as PNG wants
const rowBytes = WIDTH / 8;
const raw = Buffer.alloc((rowBytes + 1) * HEIGHT);
let landSamples = 0;
for (let sy = 0; sy < HEIGHT; ++sy) {
    const crossings = Float64Array.from(buckets[sy]).sort();
    const base = sy * (rowBytes + 1);
    raw[base] = 0; // filter: none
    for (let sx = 0; sx < WIDTH; ++sx) {
        const lon = sampleLon[sx];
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
ihdr[8] = 1; // bit depth
ihdr[9] = 0; // greyscale
const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
]);
fs.writeFileSync(output, png);
console.log(`${output}: ${WIDTH} x ${HEIGHT}, ${landSamples} land samples, ${png.length} bytes`);
