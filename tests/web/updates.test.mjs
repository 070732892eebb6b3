// Updates of the site under a page that is open: a new build is kept whole and offered
// with "Versi baru tersedia"; it takes over only when the user presses "Muat ulang", and
// no page ever loads files of two builds, whatever moment a reload falls on while a
// deploy copies the new build's files in. Two copies of the site on one origin keep
// their own offline copy. The second build is the first one's module with one more
// custom section, built into a site by the project's own build.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
    copyFileSync,
    cpSync,
    mkdirSync,
    mkdtempSync,
    readFileSync,
    readdirSync,
    rmSync,
    utimesSync,
    writeFileSync,
} from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { CONTENT_TYPES, serve } from "../../web/tools/serve.js";
import { launch, mainControl, press, ready, typeInto } from "./support.mjs";

const repo = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));
const scratch = mkdtempSync(join(tmpdir(), "torvik-updates-"));
const shared = {};
// Build A is the built site; these tests serve copies of it.
const builds = { A: process.env.TORVIK_WEB_DIR };
const needsSite = { skip: builds.A ? false : "needs the built site's folder in TORVIK_WEB_DIR" };

// Build B: build A's module with a custom section "build" appended (the same calculator,
// other bytes), through web/tools/build-site.js.
before(async () => {
    if (!builds.A) return;
    shared.browser = await launch();
    const index = readFileSync(join(builds.A, "index.html"), "utf8");
    const wasm = readFileSync(join(builds.A, / data-wasm="([^"]+)"/.exec(index)[1]));
    const name = Buffer.from("build");
    const body = Buffer.concat([Buffer.from([name.length]), name, Buffer.from("B")]);
    writeFileSync(join(scratch, "b.wasm"), Buffer.concat([wasm, Buffer.from([0, body.length]), body]));
    const more = join(builds.A, / data-more="([^"]+)"/.exec(index)[1]);
    execFileSync(process.execPath, [
        repo("web/tools/build-site.js"),
        ...[
            "--wasm",
            join(scratch, "b.wasm"),
            "--more",
            more,
            "--pictures",
            repo("src/qt/pictures"),
            "--out",
            join(scratch, "B"),
        ],
    ]);
    builds.B = join(scratch, "B");
});
after(async () => {
    await shared.browser?.close();
    rmSync(scratch, { recursive: true, force: true });
});

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
const digestsOf = (dir) => new Set(readdirSync(dir).map((f) => sha256(readFileSync(join(dir, f)))));

// The builds whose files are every file one load of a page got ([] for a page of two).
function buildsOf(load) {
    return Object.keys(builds).filter((build) => {
        const digests = digestsOf(builds[build]);
        return load.every((digest) => digests.has(digest));
    });
}

// Every load of the page, each the digests of what it got from its document on.
function recordLoads(page) {
    const loads = [];
    // Each response counts for the document that asked for it: on a slow machine a file
    // of one document can answer after the next navigation has begun.
    const loadOf = new Map();
    page.on("request", (request) => {
        if (request.frame() !== page.mainFrame() || !request.url().startsWith("http")) return;
        if (request.isNavigationRequest()) loads.push([]);
        loadOf.set(request, loads.at(-1));
    });
    page.on("response", (response) => {
        loadOf.get(response.request())?.push(response.body().then(sha256, () => UNREADABLE));
    });
    // A body that cannot be read is of no build, unless a reload cut its document short:
    // then the browser has let it go, and the load is what was read of it.
    return async () => {
        const digests = await Promise.all(loads.map((load) => Promise.all(load)));
        return digests.map((load, i) => (i < digests.length - 1 ? load.filter((d) => d !== UNREADABLE) : load));
    };
}
const UNREADABLE = "unreadable";

// A static host as nginx or python's http.server answers: Last-Modified and 304 on
// If-Modified-Since, no Cache-Control, so that a browser keeps files by its own reckoning.
async function plainHost(root) {
    const host = { root };
    const server = createServer(async (request, response) => {
        let file = join(host.root, decodeURIComponent(new URL(request.url, "http://host").pathname));
        if (file.endsWith("/")) file = join(file, "index.html");
        const info = await stat(file).catch(() => null);
        if (!info?.isFile()) return response.writeHead(404).end();
        const modified = info.mtime.toUTCString();
        if (request.headers["if-modified-since"] === modified) return response.writeHead(304).end();
        const type = CONTENT_TYPES[extname(file)] ?? "application/octet-stream";
        response.writeHead(200, { "Content-Type": type, "Last-Modified": modified }).end(await readFile(file));
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    return Object.assign(host, { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
}

// A copy of build A as deployed a month ago (which a browser keeps for days by its own
// reckoning) or a minute ago (for seconds). Never the same second as the deploy after it:
// its files would look unchanged to a host that compares times to the second.
function deployedA({ monthAgo = true } = {}) {
    const dir = mkdtempSync(join(scratch, "host-"));
    cpSync(builds.A, dir, { recursive: true });
    const then = new Date(Date.now() - (monthAgo ? 30 * 24 * 3600 : 60) * 1000);
    for (const file of readdirSync(dir)) utimesSync(join(dir, file), then, then);
    return dir;
}

const offered = (page) => page.locator('[data-role="update"]').filter({ visible: true });
const workerReady = (page) => page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
const controlled = (page) => page.evaluate(() => navigator.serviceWorker.controller !== null);

// A new page of `context` at `url`, ready, its loads recorded from the first.
async function visit(context, url) {
    const page = await context.newPage();
    const loads = recordLoads(page);
    await page.goto(url);
    await ready(page);
    return { page, loads };
}

async function reload(page) {
    await page.reload();
    await ready(page);
}

// Presses the offer's "Muat ulang"; the page the new build loaded, ready.
async function takeOffer(page) {
    await Promise.all([page.waitForEvent("load"), offered(page).getByRole("button").click()]);
    await ready(page);
}

test('a new build waits for "Muat ulang" and then arrives whole', needsSite, async () => {
    const host = await plainHost(deployedA());
    const context = await shared.browser.newContext();
    try {
        const { page: first, loads: firstLoads } = await visit(context, host.url);
        await workerReady(first);
        await reload(first);
        assert.equal(await controlled(first), true);
        await typeInto(first, "TextBoxFrek", "2300");

        host.root = builds.B;
        // Another tab's visit finds the new build; both open pages offer it.
        const { page: second, loads: secondLoads } = await visit(context, host.url);
        for (const page of [first, second]) {
            await offered(page).waitFor({ timeout: 15000 });
            const words = (await offered(page).innerText()).replace(/\s+/g, " ").trim();
            assert.equal(words, "Versi baru tersedia Muat ulang");
        }
        // Nothing changed under the user: the typed text stays, the page works.
        assert.equal(await mainControl(first, "TextBoxFrek").inputValue(), "2300");
        await reload(second);
        await offered(second).waitFor();

        // The offer stays in view on a small screen scrolled to its end.
        await first.setViewportSize({ width: 390, height: 420 });
        await first.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
        const box = await offered(first).boundingBox();
        assert.ok(box && box.y >= 0 && box.y + box.height <= 420, `the offer at ${JSON.stringify(box)}`);
        await first.setViewportSize({ width: 1280, height: 720 });
        await mainControl(first, "ComboTipe").selectOption({ label: "Athlon XP 2500+ (Barton)" });
        await typeInto(first, "TextBoxVolt", "1.75");
        await press(first, "Hitung");

        await takeOffer(first);
        assert.equal(await offered(first).count(), 0);
        // The new build opened the inputs as they were, through the link of "Salin tautan".
        assert.equal(await mainControl(first, "TextBoxFrek").inputValue(), "2300");
        assert.equal(await mainControl(first, "TextBoxVolt").inputValue(), "1.75");
        assert.equal(await mainControl(first, "WattOC").textContent(), "96.4");
        // The other tab stays on its build until its own "Muat ulang".
        await offered(second).waitFor();
        await takeOffer(second);

        await context.setOffline(true);
        await reload(first);
        await mainControl(first, "ComboTipe").selectOption({ label: "Athlon XP 2500+ (Barton)" });
        await typeInto(first, "TextBoxFrek", "2300");
        await typeInto(first, "TextBoxVolt", "1.75");
        await press(first, "Hitung");
        assert.equal(await mainControl(first, "WattOC").textContent(), "96.4");

        // Build A's copy went when B took over.
        assert.equal((await first.evaluate(() => caches.keys())).length, 1);
        const seen = [...(await firstLoads()), ...(await secondLoads())].map(buildsOf);
        assert.deepEqual(
            seen.map((b) => b.join("")),
            ["A", "A", "B", "B", "A", "A", "B"],
        );
    } finally {
        await context.close();
        host.close();
    }
});

// The deploy writes one file after another in the order given, a few milliseconds apart.
async function deploy(from, to, order) {
    for (const file of order(readdirSync(from))) {
        copyFileSync(join(from, file), join(to, file));
        await new Promise((done) => setTimeout(done, 25));
    }
}

test("reloads at any moment of a deploy never mix two builds", needsSite, async () => {
    // A small fixed-seed generator: the same gaps on every run.
    let seed = 14;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
    const orders = [(files) => files.sort(), (files) => files.sort().reverse()];
    for (let trial = 0; trial < 8; trial++) {
        const host = await plainHost(deployedA({ monthAgo: trial % 2 === 0 }));
        const context = await shared.browser.newContext();
        try {
            const { page, loads } = await visit(context, host.url);
            await workerReady(page);
            let deploying = true;
            const deployed = deploy(builds.B, host.root, orders[(trial >> 1) % 2]).then(() => (deploying = false));
            while (deploying) {
                await page.waitForTimeout(random() * 120);
                await reload(page);
            }
            await deployed;
            await reload(page);
            await offered(page).waitFor({ timeout: 15000 });
            await takeOffer(page);
            const seen = (await loads()).map(buildsOf);
            assert.ok(
                seen.every((b) => b.length > 0),
                `trial ${trial}: a page of two builds: ${JSON.stringify(seen)}`,
            );
            assert.deepEqual(seen.at(-1), ["B"], `trial ${trial}`);
        } finally {
            await context.close();
            host.close();
        }
    }
});

// Serves `root` and runs body({ page, context, server, loads }) on a page of a fresh
// context that records what each of its loads fetched; closes both after.
async function withServed(root, body) {
    const server = await serve(root);
    const context = await shared.browser.newContext();
    try {
        const page = await context.newPage();
        await body({ page, context, server, loads: recordLoads(page) });
    } finally {
        await context.close();
        server.close();
    }
}

test("two copies of the site on one origin keep their own offline copy", needsSite, async () => {
    const root = join(scratch, "origin");
    mkdirSync(root);
    cpSync(builds.A, join(root, "a"), { recursive: true });
    cpSync(builds.B, join(root, "b"), { recursive: true });
    await withServed(root, async ({ page, context, server, loads }) => {
        for (const copy of ["a/", "b/"]) {
            await page.goto(server.url + copy);
            await ready(page);
            await workerReady(page);
        }
        await context.setOffline(true);
        for (const copy of ["a/", "b/", "a/"]) {
            await page.goto(server.url + copy);
            await ready(page);
        }
        assert.deepEqual(
            (await loads()).map((load) => buildsOf(load).join("")),
            ["A", "B", "A", "B", "A"],
        );
    });
});

// A copy at / and another at /a/: each page is its own copy's, online and offline; the
// root's worker answers no other page from its cache (a path it does not know gets the
// server's 404, or no page at all offline), and a shared link's query still opens offline.
test("a worker answers only its own page: copies at / and /a/, a 404, a query", needsSite, async () => {
    const root = join(scratch, "nested");
    cpSync(builds.A, root, { recursive: true });
    cpSync(builds.B, join(root, "a"), { recursive: true });
    await withServed(root, async ({ page, context, server, loads }) => {
        await page.goto(server.url);
        await ready(page);
        await workerReady(page);
        // The root's worker already covers /a/: its first visit must still be /a/'s own page.
        await page.goto(`${server.url}a/`);
        await ready(page);
        await workerReady(page);
        for (const other of ["lain/", "a/lain/"])
            assert.equal((await page.goto(server.url + other)).status(), 404, other);

        await context.setOffline(true);
        for (const address of ["", "a/", "?fbclid=IwAR0x#v=1&frek=2300", "a/index.html?fbclid=1"]) {
            await page.goto(server.url + address);
            await ready(page);
        }
        await assert.rejects(page.goto(`${server.url}lain/`), /ERR_INTERNET_DISCONNECTED|ERR_FAILED/);
        assert.deepEqual(
            (await loads()).filter((load) => load.length > 1).map((load) => buildsOf(load).join("")),
            ["A", "B", "A", "B", "A", "B"],
        );
    });
});
