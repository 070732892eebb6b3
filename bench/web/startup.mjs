// Start-up of the page against the same page's rendered DOM as a static file with no
// script, in headless Chromium, each a first visit (a fresh browser context): from
// navigation to the ready flag (and the load event) against the static file's load
// event, in alternating pairs; prints the medians and the median of per-pair ratios. Both
// come from one plain static server here, sending each file as it is (no compression, no
// caching headers), so that they differ only in their HTML.
// Also sums what a first visit transfers, each file gzipped (-9); with PAIRS 0 it visits
// once and prints only that. CPU (1 unless told) slows the page's processor that many
// times, as Chromium's own throttling does, for both pages alike.
//
//   node bench/web/startup.mjs SITE_DIR [PAIRS] [CPU]     (playwright-core from tests/web)

import { cpSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { gzipSync } from "node:zlib";
import { createRequire } from "node:module";
import { CONTENT_TYPES } from "../../web/tools/serve.js";

const require = createRequire(new URL("../../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const { execFileSync } = await import("node:child_process");

const [dir, pairsText = "30", cpuText = "1"] = process.argv.slice(2);
const pairs = Number(pairsText);
const cpu = Number(cpuText);
const site = mkdtempSync(join(tmpdir(), "torvik-startup-"));
cpSync(dir, site, { recursive: true });
const server = await new Promise((done) => {
    const plain = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        const file = join(site, path.endsWith("/") ? `${path}index.html` : path);
        const body = file.startsWith(site) ? await readFile(file).catch(() => null) : null;
        if (!body) return response.writeHead(404).end();
        const type = CONTENT_TYPES[extname(file)] ?? "application/octet-stream";
        response.writeHead(200, { "Content-Type": type, "Content-Length": body.length }).end(body);
    });
    plain.listen(0, "127.0.0.1", () =>
        done({ url: `http://127.0.0.1:${plain.address().port}/`, close: () => plain.close() }),
    );
});
const browser = await chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
    headless: true,
});

// Times one first visit: navigation to the ready flag, to the load event, and the bytes.
async function visit(path, waitForReady) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: "block" });
    const page = await context.newPage();
    if (cpu > 1) await (await context.newCDPSession(page)).send("Emulation.setCPUThrottlingRate", { rate: cpu });
    const files = new Set();
    page.on("requestfinished", (r) => files.add(new URL(r.url()).pathname));
    // The wait is a promise of the page's own: Playwright's waitForFunction would run its
    // own large script in the page while the page starts, and that time would count.
    await page.addInitScript(() => {
        window.__ready = new Promise((resolve) => {
            new MutationObserver(() => {
                if (document.documentElement.dataset.ready !== "1" || window.__readyAt) return;
                window.__readyAt = performance.now();
                resolve();
            }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
        });
    });
    await page.goto(server.url + path, { waitUntil: "load" });
    if (waitForReady) await page.evaluate(() => window.__ready);
    const times = await page.evaluate(() => ({
        ready: window.__readyAt ?? 0,
        load: performance.getEntriesByType("navigation")[0].loadEventEnd,
    }));
    await context.close();
    return { ...times, done: Math.max(times.ready, times.load), files };
}

// The page's DOM once it is ready, with its scripts taken out, as a static file.
{
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: "block" });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
    const html = await page.evaluate(() => {
        const copy = document.documentElement.cloneNode(true);
        copy.querySelectorAll('script, link[rel="modulepreload"], link[rel="preload"]').forEach((e) => e.remove());
        copy.removeAttribute("data-ready");
        return `<!doctype html>\n${copy.outerHTML}`;
    });
    writeFileSync(join(site, "static.html"), html);
    await context.close();
}

const median = (list) => {
    const sorted = [...list].sort((a, b) => a - b);
    const mid = sorted.length >> 1;
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const page = [];
const plain = [];
let first;
for (let i = 0; i < (pairs > 0 ? pairs + 2 : 1); i++) {
    const order = i % 2 ? ["static", "page"] : ["page", "static"];
    const result = {};
    for (const which of order) result[which] = await visit(which === "page" ? "" : "static.html", which === "page");
    first ??= result.page.files;
    if (i < 2) continue; // warm-up: the browser's own start
    page.push(result.page);
    plain.push(result.static);
}
await browser.close();
server.close();

const ratios = page.map((p, i) => p.done / plain[i].load);
const readyRatios = page.map((p, i) => p.ready / plain[i].load);
const f = (v) => v.toFixed(1);
if (pairs > 0) {
    console.log(`${pairs} alternating pairs, first visits, headless Chromium, CPU ${cpu}x slower`);
    console.log(
        `page: ready ${f(median(page.map((p) => p.ready)))} ms, load ${f(median(page.map((p) => p.load)))} ms; static DOM: load ${f(median(plain.map((p) => p.load)))} ms`,
    );
    console.log(
        `median of per-pair ratios: (ready and loaded) / static ${median(ratios).toFixed(2)}, ready / static ${median(readyRatios).toFixed(2)}`,
    );
}
let total = 0;
const sizes = [...first].map((path) => {
    const file = join(site, path === "/" ? "index.html" : path.slice(1));
    const bytes = readFileSync(file);
    const gz = gzipSync(bytes, { level: 9 }).length;
    total += gz;
    return `${path} ${bytes.length} B (${gz} gzip)`;
});
console.log(
    `first visit: ${sizes.length} files, ${(total / 1024).toFixed(1)} KB gzip (${total} B)\n  ${sizes.join("\n  ")}`,
);
