// The site's files are named by their content ("main.3f2a9c01b4.js"), but for the few
// whose address must stay the same (the page, its service worker, what an installed app
// keeps). A page names exactly the files of its own build, so no page mixes two builds,
// and a file so named never changes: a browser may keep it for good.

import { createHash } from "node:crypto";

const DIGITS = 10;
const HASHED = new RegExp(`^(.*)\\.[0-9a-f]{${DIGITS}}(\\.[^./]+)$`);

export const FIXED_NAMES = ["index.html", "sw.js", "manifest.webmanifest", "torvik-kalkulator.svg"];

export const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// "main.js" and its content -> "main.3f2a9c01b4.js"; a fixed name stays as it is.
export function hashedName(name, bytes) {
    if (FIXED_NAMES.includes(name)) return name;
    const dot = name.lastIndexOf(".");
    return `${name.slice(0, dot)}.${sha256(bytes).slice(0, DIGITS)}${name.slice(dot)}`;
}

export const isHashedName = (name) => HASHED.test(name);

// "main.3f2a9c01b4.js" -> "main.js"; null for a name that carries no hash.
export function plainName(name) {
    const match = HASHED.exec(name);
    return match ? match[1] + match[2] : null;
}
