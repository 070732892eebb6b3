// The page's memory over a long random session in headless Chromium: the random
// browser sessions' actions (tests/web/random-actions.mjs) from one seed, and at each
// checkpoint, with every window opened from the main window closed and the garbage
// collected (DevTools' HeapProfiler.collectGarbage), the live DOM nodes, JavaScript
// listeners and JavaScript heap in use. The browser sessions hold the nodes and
// listeners to their bound; the heap is watched here, where its noise fails nothing.
//
//   node bench/web/memory.mjs SITE_DIR [ACTIONS] [SEED]

import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { serve } from "../../web/tools/serve.js";
import { closeEverything, random, randomAction } from "../../tests/web/random-actions.mjs";

const require = createRequire(new URL("../../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const [dir, actionsText = "5000", seedText = "4241"] = process.argv.slice(2);
const actions = Number(actionsText);
const CHECKPOINTS = [0, 200, 500, 1000, 2000, 3000, 5000, 10000].filter((n) => n <= actions);
if (!CHECKPOINTS.includes(actions)) CHECKPOINTS.push(actions);

const server = await serve(dir);
const browser = await chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
    headless: true,
});
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
const page = await context.newPage();
await page.goto(server.url);
await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
const cdp = await context.newCDPSession(page);

async function measure() {
    await closeEverything(page);
    // Twice: what the first collection finalizes, the second frees.
    for (let i = 0; i < 2; i++) await cdp.send("HeapProfiler.collectGarbage");
    const { documents, nodes, jsEventListeners } = await cdp.send("Memory.getDOMCounters");
    const { usedSize } = await cdp.send("Runtime.getHeapUsage");
    return { documents, nodes, listeners: jsEventListeners, heap: usedSize };
}

const rng = random(Number(seedText));
const rows = [];
const started = Date.now();
for (let done = 0; ;) {
    if (CHECKPOINTS.includes(done)) rows.push({ done, ...(await measure()) });
    if (done === actions) break;
    await randomAction(page, rng);
    done++;
}
await browser.close();
server.close();

const base = rows.find((row) => row.done === 200) ?? rows[0];
console.log(`${actions} random actions (seed ${seedText}) in ${((Date.now() - started) / 1000).toFixed(0)} s;`);
console.log("after each count, every window closed and the garbage collected:");
console.log("  actions   documents   DOM nodes   listeners   JS heap      heap / at 200");
for (const row of rows)
    console.log(
        `  ${String(row.done).padStart(7)} ${String(row.documents).padStart(11)} ${String(row.nodes).padStart(11)} ${String(row.listeners).padStart(11)}` +
            `   ${(row.heap / 1024 / 1024).toFixed(2).padStart(6)} MB   ${(row.heap / base.heap).toFixed(2)}`,
    );
