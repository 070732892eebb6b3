// The installable icons, drawn from the program's SVG icon at build time by librsvg's
// rsvg-convert (Debian's librsvg2-bin): PNGs of 192 and 512 px, a maskable one whose
// picture keeps inside the circle a launcher may cut it to (its middle 80 %), on the
// icon's own blue to the edges, the 180 px apple-touch-icon, and the tab's 32 px icon (a
// PNG, which a browser decodes at once, where an SVG becomes a document of its own to
// parse and draw, on the page's main thread while the page starts).

import { execFileSync } from "node:child_process";

const MASK_BACKGROUND = "#1b4a80";
const MASK_SAFE_SHARE = 0.8;

function drawn(svg, size) {
    return execFileSync("rsvg-convert", ["--width", String(size), "--height", String(size), "--format", "png"], {
        input: svg,
        maxBuffer: 16 * 1024 * 1024,
    });
}

// The icon inside the safe circle: the square it fits in is the circle's, 1/sqrt(2) of it.
function maskable(svg) {
    const open = svg.match(/<svg\b[^>]*>/)[0];
    const viewBox = open.match(/viewBox="([^"]+)"/)?.[1] ?? "0 0 256 256";
    const inner = svg.slice(svg.indexOf(open) + open.length, svg.lastIndexOf("</svg>"));
    const size = 512;
    const side = (size * MASK_SAFE_SHARE) / Math.SQRT2;
    const at = (size - side) / 2;
    return (
        `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">` +
        `<rect width="${size}" height="${size}" fill="${MASK_BACKGROUND}"/>` +
        `<svg x="${at}" y="${at}" width="${side}" height="${side}" viewBox="${viewBox}">${inner}</svg></svg>`
    );
}

// [file name, PNG bytes] for each icon, from the SVG's text.
export function installIcons(svg) {
    return [
        ["icon-192.png", drawn(svg, 192)],
        ["icon-512.png", drawn(svg, 512)],
        ["icon-maskable-512.png", drawn(maskable(svg), 512)],
        ["apple-touch-icon.png", drawn(svg, 180)],
        ["favicon.png", drawn(svg, 32)],
    ];
}
