// The module's second part, torvik-more.wasm, held back by a route as on a slow link: a
// link is opened only once it is in, what the user does right after the ready flag waits
// for it and then runs once and in order, and a second part that cannot be fetched is told.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
    dump,
    heldBack,
    mainControl,
    mismatches,
    openPage,
    overclock,
    press,
    ready,
    servedSite,
    typeInto,
    windowOf,
} from "./support.mjs";

const shared = servedSite();
const MORE = /\/torvik-more(\.[0-9a-f]+)?\.wasm$/;
const MODULE_FAILED =
    "Modul kalkulator tidak dapat dimuat, jadi halaman web ini tidak dapat dipakai. Muat ulang halaman web ini; " +
    "bila tetap gagal, periksa server web yang menyajikannya.";

// A fresh page at `url` whose torvik-more.wasm waits for release(), or gets `answer`.
const heldMore = (url, answer) => heldBack(shared.browser, url, MORE, answer);

const isReady = (page) => page.evaluate(() => document.documentElement.dataset.ready === "1");

describe("the second part of the module", () => {
    test("a link is opened only once the second part is in, and shows what it carries", async () => {
        const first = await openPage(shared.browser, shared.server.url);
        await first.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: shared.server.url });
        await overclock(first.page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
        await first.page.evaluate(() => navigator.clipboard.writeText(""));
        await press(first.page, "SalinTautan");
        await first.page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "");
        const link = await first.page.evaluate(() => navigator.clipboard.readText());
        await first.context.close();
        assert.ok(link.includes("#v=1&"), link);

        const { context, page, problems, release } = await heldMore(link);
        try {
            await page.waitForTimeout(300);
            assert.equal(await isReady(page), false);
            release();
            await ready(page);
            assert.equal(await mainControl(page, "WattOC").textContent(), "96.4");
            assert.deepEqual(await mismatches(page), []);
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });

    test("actions right after the ready flag wait for it, then run once and in order", async () => {
        const { context, page, problems, release } = await heldMore(shared.server.url);
        try {
            await ready(page);
            await press(page, "Grafik");
            await typeInto(page, "TextBoxFrek", "2300");
            await typeInto(page, "TextBoxFrek", "2400");
            await page.waitForTimeout(200);
            assert.equal(await windowOf(page, "GrafikWindow").count(), 0, "Grafik opened before its code was in");
            release();
            const state = Object.fromEntries((await dump(page)).map((entry) => [entry.n, entry]));
            assert.equal(state.TextBoxFrek.text, "2400");
            assert.equal(state.GrafikWindow.visible, true);
            assert.equal(await windowOf(page, "GrafikWindow").count(), 1);
            assert.equal(await mainControl(page, "TextBoxFrek").inputValue(), "2400");
            assert.deepEqual(await mismatches(page), []);
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });

    // The page itself never calls in early; the tests' own dump can (no start runs it, so
    // its code is in the second part).
    test("a call that reaches the second part before it is in is told in the window's place", async () => {
        const { context, page } = await heldMore(shared.server.url);
        try {
            await ready(page);
            const thrown = await page.evaluate(async () => {
                const main = await import(document.querySelector('script[type="module"]').src);
                try {
                    main.dump();
                    return "";
                } catch (error) {
                    return error.message;
                }
            });
            assert.match(thrown, /torvik-more\.wasm is not loaded/);
            assert.equal((await page.locator('[data-reason="module"]').innerText()).trim(), MODULE_FAILED);
            assert.equal(await page.locator("#w").count(), 0);
        } finally {
            await context.close();
        }
    });

    const failures = [
        ["answered 404", (route) => route.fulfill({ status: 404, body: "Not Found" })],
        ["its connection reset", (route) => route.abort("connectionreset")],
    ];
    for (const [name, answer] of failures) {
        test(`a second part ${name} is told in the window's place`, async () => {
            const { context, page } = await heldMore(shared.server.url, answer);
            try {
                await page.locator('[data-role="failure"]').waitFor({ state: "visible" });
                assert.equal((await page.locator('[data-reason="module"]').innerText()).trim(), MODULE_FAILED);
                assert.equal(await page.locator("#w").count(), 0);
            } finally {
                await context.close();
            }
        });
    }
});
