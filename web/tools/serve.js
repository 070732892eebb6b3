// A small static file server for the built site, on 127.0.0.1 only: the content types
// the page needs (a module script, application/wasm, the web manifest), gzip where the
// browser takes it, and the caching the site's names allow: a file named by its content
// is kept for a year, any other (the page, its service worker) is asked after each time.
// It answers only for files inside its folder.
//
//   node web/tools/serve.js DIR PORT

import { createReadStream, statSync } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { basename, extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { gzip } from "node:zlib";
import { isHashedName } from "./hashed-names.js";

export const CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
};
const COMPRESSED = new Set([".html", ".js", ".css", ".svg", ".wasm", ".webmanifest"]);
const KEPT_FOR_GOOD = "public, max-age=31536000, immutable";
const ASKED_EACH_TIME = "no-cache";

// The file a request's path names, or a status: 400 for a path that is no text, 403 for
// one that leads out of the folder. The path is decoded first, then resolved, then held
// against the folder with its separator (so that "site-secret" is not inside "site").
function fileOf(root, url) {
    let path;
    try {
        path = decodeURIComponent(new URL(url, "http://localhost").pathname);
    } catch {
        return 400;
    }
    if (path.includes("\0")) return 400;
    const file = resolve(root, `.${path}`);
    return file === root || file.startsWith(root + sep) ? file : 403;
}

async function answer(root, request, response) {
    if (request.method !== "GET" && request.method !== "HEAD")
        return response.writeHead(405, { Allow: "GET, HEAD" }).end();
    let file = fileOf(root, request.url);
    if (typeof file === "number") return response.writeHead(file).end();
    let info = await stat(file).catch(() => null);
    if (info?.isDirectory()) {
        file = join(file, "index.html");
        info = await stat(file).catch(() => null);
    }
    if (!info?.isFile()) return response.writeHead(404).end();

    const ending = extname(file);
    const etag = `W/"${info.size}-${Math.trunc(info.mtimeMs)}"`;
    const headers = {
        "Content-Type": CONTENT_TYPES[ending] ?? "application/octet-stream",
        "Cache-Control": isHashedName(basename(file)) ? KEPT_FOR_GOOD : ASKED_EACH_TIME,
        "Last-Modified": info.mtime.toUTCString(),
        ETag: etag,
    };
    const compressible = COMPRESSED.has(ending);
    if (compressible) headers.Vary = "Accept-Encoding";
    if (request.headers["if-none-match"] === etag) return response.writeHead(304, headers).end();
    if (compressible && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
        const body = await gzipped(file, etag);
        response.writeHead(200, { ...headers, "Content-Encoding": "gzip", "Content-Length": body.length });
        return response.end(request.method === "HEAD" ? undefined : body);
    }
    response.writeHead(200, { ...headers, "Content-Length": info.size });
    if (request.method === "HEAD") return response.end();
    const body = createReadStream(file);
    body.on("error", () => response.destroy());
    body.pipe(response);
}

// Each file is compressed once for as long as it stays the same (its ETag).
const compressed = new Map();
const compress = promisify(gzip);
async function gzipped(file, etag) {
    const kept = compressed.get(file);
    if (kept?.etag === etag) return kept.body;
    const body = await compress(await readFile(file), { level: 9 });
    compressed.set(file, { etag, body });
    return body;
}

// Resolves to {url, close()} once the server listens (port 0: any free port).
export function serve(dir, port = 0) {
    const root = resolve(dir);
    const server = createServer((request, response) => {
        answer(root, request, response).catch(() => response.destroy());
    });
    return new Promise((done, fail) => {
        server.once("error", fail);
        server.listen(port, "127.0.0.1", () =>
            done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() }),
        );
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [dir, port = "8080"] = process.argv.slice(2);
    const fail = (line) => {
        console.error(`serve.js: ${line}`);
        process.exit(1);
    };
    if (!dir || !statSync(dir, { throwIfNoEntry: false })?.isDirectory()) fail(`no site folder ${dir ?? ""}`.trim());
    try {
        const { url } = await serve(dir, Number(port));
        console.log(`Torvik Kalkulator: ${url}  (Ctrl+C ends)`);
    } catch (error) {
        if (error.code === "EADDRINUSE")
            fail(`port ${port} on 127.0.0.1 is in use; choose another, e.g. PORT=${Number(port) + 1} scripts/web`);
        fail(`cannot listen on 127.0.0.1:${port}: ${error.message}`);
    }
}
