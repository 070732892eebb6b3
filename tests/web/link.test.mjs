// "Salin tautan" in the page: each worked example copied as a link, and the link opened
// in a fresh browser (also offline, after the first visit) shows every control as the
// page it came from; a broken link says why and leaves the start-up state.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
    acceptMessage,
    caption,
    dump,
    mainControl,
    openPage,
    overclock,
    pick,
    press,
    ready,
    servedSite,
    showPage,
    typeInto,
} from "./support.mjs";

const shared = servedSite();

// What a user fills in for each page's worked example.
const kWorkedExamples = [
    {
        name: "CPU: an Athlon XP 2500+ at 2300 MHz and 1.75 V",
        async fill(page) {
            await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
        },
        shown: { WattOC: "96.4" },
    },
    {
        name: "Heatsink Fan: that wattage under a Zalman CNPS9500 in a 30 °C case",
        async fill(page) {
            await kWorkedExamples[0].fill(page);
            await showPage(page, "Heatsink Fan");
            await pick(page, "MerkHSF", "Zalman CNPS9500(Tembaga)");
            await typeInto(page, "CaseTemp", "30");
            await press(page, "Hitung2");
        },
        shown: { WattOC: "96.4", OCTemp: "47.4" },
    },
    {
        name: "Phase Cooling: R-22, 0.7 mm, 150 W",
        async fill(page) {
            await overclock(page, "Duron 1600 MHz (Applebred)", "5000", "1.5");
            await showPage(page, "Phase Cooling");
            await pick(page, "Refrigeran", 0);
            await pick(page, "KapDiameter", "0.0275 inci / 0.7 mm");
            await mainControl(page, "SpinTK").locator('[data-part="up"]').click();
            await press(page, "Hitung3");
        },
        shown: { WattOC: "150.", BP: "LBP" },
    },
];

// The module's record of every control but what a link does not carry: the window's
// front requests, where the focus is and the status line's word.
const controls = async (page) =>
    (await dump(page))
        .filter((entry) => entry.n !== "Form1" && entry.n !== "Status")
        .map(({ focus, ...entry }) => entry);

async function copiedLink(page, context) {
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: shared.server.url });
    await page.evaluate(() => navigator.clipboard.writeText(""));
    await mainControl(page, "SalinTautan").click();
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "");
    return page.evaluate(() => navigator.clipboard.readText());
}

describe("Salin tautan", () => {
    for (const example of kWorkedExamples) {
        test(`${example.name}: the copied link opens the same page in a fresh browser`, async () => {
            const first = await openPage(shared.browser, shared.server.url);
            await example.fill(first.page);
            for (const [name, text] of Object.entries(example.shown))
                assert.equal(await caption(first.page, name), text, name);
            const link = await copiedLink(first.page, first.context);
            assert.ok(link.startsWith(`${shared.server.url}#v=1&`), link);

            const second = await openPage(shared.browser, link);
            assert.deepEqual(await controls(second.page), await controls(first.page));
            for (const [name, text] of Object.entries(example.shown))
                assert.equal(await caption(second.page, name), text, name);
            assert.equal(await second.page.locator('dialog[data-role="message"][open]').count(), 0);
            assert.equal(await copiedLink(second.page, second.context), link);
            assert.deepEqual([...first.problems, ...second.problems], []);
            await Promise.all([first.context.close(), second.context.close()]);
        });
    }

    test("the summary ends with the link, and a link opens offline after the first visit", async () => {
        const context = await shared.browser.newContext();
        await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: shared.server.url });
        const page = await context.newPage();
        await page.goto(shared.server.url);
        await ready(page);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => null));
        await kWorkedExamples[1].fill(page);
        const link = await copiedLink(page, context);
        await page.evaluate(() => navigator.clipboard.writeText(""));
        await mainControl(page, "SalinRingkasan").click();
        await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== "");
        const summary = await page.evaluate(() => navigator.clipboard.readText());
        assert.ok(summary.endsWith(`\nTautan: ${link}\n`), summary);

        await context.setOffline(true);
        const offline = await context.newPage();
        await offline.goto(link);
        await ready(offline);
        assert.equal(await caption(offline, "OCTemp"), "47.4");
        await context.close();
    });

    test("a broken link says what could not be used and leaves the start-up state; a new fragment opens afresh", async () => {
        const start = await openPage(shared.browser, shared.server.url);
        const { page, context, problems } = await openPage(
            shared.browser,
            `${shared.server.url}#v=1&tipe=Athlon_XP_2500+_(Barton)&frek=2300&volt=1.75&hitung=1&tab=grafik`,
        );
        assert.deepEqual(await acceptMessage(page), {
            title: "Tautan Error",
            text: 'Tautan ini tidak dapat dipakai: tab "grafik" tidak dikenal. Kalkulator dibuka dalam keadaan awal.',
        });
        assert.deepEqual(await controls(page), await controls(start.page));
        assert.equal(await mainControl(page, "TextBoxFrek").inputValue(), "");

        // A link pasted over the page's address changes only the fragment: the page opens it afresh.
        await page.evaluate(() => {
            location.hash = "v=1&tipe=Athlon_XP_2500+_(Barton)&frek=2300&volt=1.75&hitung=1";
        });
        await page.waitForFunction(() => document.querySelector('#w [data-control="WattOC"]')?.textContent === "96.4");
        await ready(page);
        assert.deepEqual([...problems, ...start.problems], []);
        await Promise.all([context.close(), start.context.close()]);
    });
});
