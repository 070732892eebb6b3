// A small static file server for the built site, on 127.0.0.1 only, with the content
// types the page needs (a module script, application/wasm, the web manifest).
//
//   node web/tools/serve.js DIR PORT

import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
};

// Resolves to {url, close()} once the server listens (port 0: any free port).
export function serve(dir, port = 0) {
    const root = resolve(dir);
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        let file = normalize(join(root, path));
        if (!file.startsWith(root)) return response.writeHead(403).end();
        if (existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
        if (!existsSync(file)) return response.writeHead(404).end();
        response.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" });
        createReadStream(file).pipe(response);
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
    const { url } = await serve(dir, Number(port));
    console.log(`Torvik Kalkulator: ${url}  (Ctrl+C ends)`);
}
