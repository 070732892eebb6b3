// A keystroke in TextBoxFrek, from the key event to the first frame painted after it,
// in headless Chromium: "0" and Backspace in turn, each emptying WattOC and the later
// results (HITUNG is pressed before each pair). Prints the median, p99 and worst, and
// how many keystrokes missed the first frame after their event.
//
//   node bench/web/keystroke.mjs SITE_DIR [KEYSTROKES]

import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { serve } from "../../web/tools/serve.js";

const require = createRequire(new URL("../../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const [dir, countText = "1000"] = process.argv.slice(2);
const server = await serve(dir);
const browser = await chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
    headless: true,
});
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
await page.goto(server.url);
await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
await page.locator('[data-control="ComboTipe"]').selectOption({ label: "Athlon XP 2500+ (Barton)" });
await page.locator('[data-control="TextBoxVolt"]').fill("1.75");
await page.locator('[data-control="TextBoxFrek"]').fill("2300");
await page.evaluate(() => {
    window.__latencies = [];
    window.__frames = 0;
    const count = () => {
        window.__frames++;
        requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
    document.querySelector('[data-control="TextBoxFrek"]').addEventListener(
        "keydown",
        (event) => {
            const frame = window.__frames;
            requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () =>
                    window.__latencies.push({ ms: performance.now() - event.timeStamp, frames: window.__frames - frame });
                channel.port2.postMessage(0);
            });
        },
        true,
    );
});
const count = Number(countText);
for (let i = 0; i < count; i += 2) {
    await page.locator('[data-control="Hitung"]').click();
    await page.locator('[data-control="TextBoxFrek"]').press("End");
    await page.keyboard.press("0");
    await page.waitForTimeout(20);
    await page.keyboard.press("Backspace");
    await page.waitForTimeout(20);
}
await page.waitForTimeout(100);
const results = await page.evaluate(() => window.__latencies);
await browser.close();
server.close();
const ms = results.map((r) => r.ms).sort((a, b) => a - b);
const at = (q) => ms[Math.min(ms.length - 1, Math.floor(q * ms.length))];
const late = results.filter((r) => r.frames > 1).length;
console.log(`${ms.length} keystrokes: median ${at(0.5).toFixed(2)} ms, p99 ${at(0.99).toFixed(2)} ms, worst ${ms[ms.length - 1].toFixed(2)} ms; ${late} painted later than the first frame after the key`);
