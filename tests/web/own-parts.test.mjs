// The dialog "Prosesor lain" in the browser: a processor that is not in the catalogue
// computed and kept, found again after a reload and picked; a kept cooler used on the
// heatsink page; an export read back by an import in a fresh browser; an unreadable
// stored list kept aside with one message while the page starts as usual, its good
// entries kept in use, or left where it is when the storage is full; two tabs on one
// list; the table of broken files refused by the import as the desktop refuses them.

import assert from "node:assert/strict";
import { readFile, readdir } from "node:fs/promises";
import { describe, test } from "node:test";
import {
    acceptMessage,
    caption,
    mainControl,
    mismatches,
    openPage,
    press,
    ready,
    servedSite,
    settled,
    typeInto,
} from "./support.mjs";

const KEY = "torvik-kalkulator.parts";
const BROKEN_FILES = new URL("../data/broken_parts/", import.meta.url);
// What an import's refusal names for each problem of tests/data/broken_parts (as the core words it).
const PROBLEM_TEXTS = {
    NotJson: "isinya bukan JSON yang sah",
    UnknownVersion: "versinya tidak dikenal",
    BadValue: "ada nama atau nilai yang kosong, salah, ganda, atau di luar batas",
    TooMany: "isinya lebih dari 500 prosesor atau 500 Heatsink Fan",
    TooLarge: "ukurannya lebih dari 1 MB",
};

const shared = servedSite();

const dialog = (page) => page.locator('dialog[data-control="ProsesorLainWindow"]');
// Open while shown; gone once closed (the window is destroyed on close).
const isOpen = (page) => dialog(page).evaluateAll((found) => found.length === 1 && found[0].open);
const part = (page, name) => dialog(page).locator(`[data-control="${name}"]`);
// A press that changes the kept list, once the page has carried it out.
async function store(page, name) {
    await part(page, name).click();
    await settled(page);
}

async function fillProcessor(page, [name, mhz, volt, watt]) {
    await part(page, "CustomName").fill(name);
    await part(page, "CustomMHz").fill(mhz);
    await part(page, "CustomVolt").fill(volt);
    await part(page, "CustomWatt").fill(watt);
}

const stored = (page, key = KEY) => page.evaluate((k) => localStorage.getItem(k), key);
const savedNames = (page, list = "CustomSaved") =>
    part(page, list).evaluate((select) => [...select.options].slice(1).map((option) => option.text));
const storedNames = async (page) => JSON.parse(await stored(page)).processors.map((p) => p.name);

async function importFile(page, name, buffer) {
    const chooser = page.waitForEvent("filechooser");
    await part(page, "PartsImport").click();
    await (await chooser).setFiles({ name, mimeType: "application/json", buffer });
}

// Another tab of the same browser, on the same storage, at the ready flag. Its
// `window.deaf = true` holds back what it hears of other tabs, as a busy tab does until
// its turn comes.
async function openTab(context, url, problems) {
    const page = await context.newPage();
    await page.addInitScript(() => {
        const add = window.addEventListener.bind(window);
        window.addEventListener = (type, listener, options) =>
            add(type, type === "storage" ? (event) => window.deaf || listener(event) : listener, options);
    });
    page.on("console", (message) => message.type() === "error" && problems.push(`console error: ${message.text()}`));
    page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
    await page.goto(url);
    await ready(page);
    return page;
}

// Runs body(page, context, problems) on a fresh page of the site; then the page must
// have reported no problem.
async function withFreshPage(body) {
    const { page, context, problems } = await openPage(shared.browser, shared.server.url);
    try {
        await body(page, context, problems);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

// Runs body(a, b) on two tabs of one browser, each with "Prosesor lain" open.
const withTwoTabs = (body) =>
    withFreshPage(async (a, context, problems) => {
        const b = await openTab(context, shared.server.url, problems);
        await press(a, "ProsesorLain");
        await press(b, "ProsesorLain");
        await body(a, b);
    });

// Fills the site's storage up to its quota; what is kept under KEY stays.
function fillStorage(page) {
    return page.evaluate(() => {
        let size = 1 << 22;
        let n = 0;
        while (size >= 1) {
            try {
                localStorage.setItem(`filler-${n++}`, "x".repeat(size));
            } catch {
                size >>= 1;
            }
        }
    });
}

describe("Prosesor lain", () => {
    test("entered, computed, kept, and picked again after a reload", () =>
        withFreshPage(async (page) => {
            await typeInto(page, "TextBoxFrek", "5000");
            await typeInto(page, "TextBoxVolt", "1.3");
            await press(page, "ProsesorLain");
            assert.equal(await isOpen(page), true);

            // A bad value is refused with the program's message, and nothing is kept.
            await fillProcessor(page, ["Ryzen 7 7700X", "4500", "1.2,0", "105"]);
            await store(page, "CustomSave");
            assert.deepEqual(await acceptMessage(page), {
                title: "Voltase Default Error",
                text: "Masukkan hanya nilai angka pada voltase default CPU",
            });
            assert.equal(await page.evaluate((key) => localStorage.getItem(key), KEY), null);

            await part(page, "CustomVolt").fill("1.2");
            await store(page, "CustomSave");
            await part(page, "CoolerName").fill("Noctua NH-D15");
            await part(page, "CoolerCW").fill("0.12");
            await store(page, "CoolerSave");
            await part(page, "CustomOK").click();
            assert.equal(await isOpen(page), false);
            assert.equal(await caption(page, "NamaProsesor"), "Ryzen 7 7700X");
            assert.equal(await caption(page, "FrekDef"), "4500");
            assert.equal(await mainControl(page, "ComboTipe").evaluate((s) => s.selectedIndex), -1);
            await press(page, "Hitung");
            assert.equal(await caption(page, "WattOC"), "136.9"); // as the desktop computes it
            assert.deepEqual(await mismatches(page), []);

            await page.reload();
            await ready(page);
            assert.equal(await caption(page, "FrekDef"), "");
            await page.keyboard.press("Alt+l");
            assert.equal(await isOpen(page), true);
            await part(page, "CustomSaved").selectOption({ label: "Ryzen 7 7700X" });
            assert.equal(await part(page, "CustomVolt").inputValue(), "1.2");
            await part(page, "CustomWatt").press("Enter"); // Enter is OK
            assert.equal(await caption(page, "WattDef"), "105");
            assert.equal(await caption(page, "NamaProsesor"), "Ryzen 7 7700X");

            // A model picked afterwards works as before and takes the name away.
            await mainControl(page, "ComboTipe").selectOption({ index: 0 });
            assert.equal(await caption(page, "FrekDef"), "1000");
            assert.equal(await caption(page, "NamaProsesor"), "");

            await press(page, "ProsesorLain");
            await part(page, "CoolerSaved").selectOption({ label: "Noctua NH-D15" });
            await part(page, "CoolerUse").click();
            assert.equal(await mainControl(page, "Cek2").isChecked(), true);
            assert.equal(await mainControl(page, "CWHSF").inputValue(), "0.12");
            assert.deepEqual(await mismatches(page), []);
        }));

    test("an export is read back by an import; a failed import changes nothing", async () => {
        const first = await openPage(shared.browser, shared.server.url);
        const second = await openPage(shared.browser, shared.server.url);
        try {
            const { page } = first;
            await press(page, "ProsesorLain");
            await fillProcessor(page, ['Core i9-14900K "K" é', "3200", "1.3", "253"]);
            await store(page, "CustomSave");
            const download = page.waitForEvent("download");
            await part(page, "PartsExport").click();
            const file = await (await download).path();
            const exported = await readFile(file, "utf8");
            assert.equal(exported, await page.evaluate((key) => localStorage.getItem(key), KEY));

            const other = second.page;
            await press(other, "ProsesorLain");
            const chooser = other.waitForEvent("filechooser");
            await part(other, "PartsImport").click();
            await (
                await chooser
            ).setFiles({ name: "komponen.json", mimeType: "application/json", buffer: Buffer.from(exported) });
            await part(other, "CustomSaved")
                .locator("option", { hasText: "Core i9-14900K" })
                .waitFor({ state: "attached" });
            assert.equal(await other.evaluate((key) => localStorage.getItem(key), KEY), exported);

            const broken = other.waitForEvent("filechooser");
            await part(other, "PartsImport").click();
            await (
                await broken
            ).setFiles({ name: "x.json", mimeType: "application/json", buffer: Buffer.from('{"version":2}') });
            const message = await acceptMessage(other);
            assert.equal(message.title, "Impor Error");
            assert.match(message.text, /versinya tidak dikenal\. Daftar tersimpan tidak diubah\.$/);
            assert.equal(await other.evaluate((key) => localStorage.getItem(key), KEY), exported);
            assert.deepEqual(first.problems, []);
            assert.deepEqual(second.problems, []);
        } finally {
            await first.context.close();
            await second.context.close();
        }
    });

    test("an unreadable stored list is kept aside, told once, and the page starts", () =>
        withFreshPage(async (page) => {
            const broken = '{"version":1,"processors":[{"name":"Kept","mhz":1e999,"volt":1,"watt":1}]}';
            await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, broken]);
            await page.reload();
            const message = await acceptMessage(page);
            await ready(page);
            assert.equal(message.title, "Daftar Tersimpan Error");
            const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes(".rusak-")));
            assert.equal(aside.length, 1);
            assert.ok(message.text.includes(aside[0]), message.text);
            assert.equal(await page.evaluate((key) => localStorage.getItem(key), aside[0]), broken);
            assert.equal(await page.evaluate((key) => localStorage.getItem(key), KEY), null);
            assert.ok((await mainControl(page, "ComboTipe").evaluate((s) => s.options.length)) > 0);

            await page.reload();
            await ready(page);
            assert.equal(await page.locator('dialog[data-role="message"][open]').count(), 0); // told once
            assert.deepEqual(await mismatches(page), []);
        }));
    test("the good entries of a broken stored list stay in use; the whole text is kept aside", () =>
        withFreshPage(async (page) => {
            const broken = JSON.stringify({
                version: 1,
                processors: [
                    { name: "Ryzen 7 7700X", mhz: 4500, volt: 1.2, watt: 105 },
                    { name: "Terlalu tinggi", mhz: 4500, volt: 12, watt: 105 },
                    { name: "Core i9-14900K", mhz: 3200, volt: 1.3, watt: 253 },
                ],
                coolers: [{ name: "Noctua NH-D15", cw: 0.12 }],
            });
            await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, broken]);
            await page.reload();
            const message = await acceptMessage(page);
            await ready(page);
            assert.equal(message.title, "Daftar Tersimpan Error");
            assert.match(message.text, /2 prosesor dan 1 Heatsink Fan .*tetap dipakai/);
            const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes(".rusak-")));
            assert.equal(aside.length, 1);
            assert.ok(message.text.includes(aside[0]), message.text);
            assert.equal(await stored(page, aside[0]), broken);
            assert.deepEqual(await storedNames(page), ["Ryzen 7 7700X", "Core i9-14900K"]);
            await press(page, "ProsesorLain");
            assert.deepEqual(await savedNames(page), ["Ryzen 7 7700X", "Core i9-14900K"]);
            assert.deepEqual(await savedNames(page, "CoolerSaved"), ["Noctua NH-D15"]);
        }));

    test("with the storage full, an unreadable list is left where it is and the message says so", () =>
        withFreshPage(async (page) => {
            const broken = '{"version":1,"processors":[{"name":"Kept"';
            await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, broken]);
            await fillStorage(page);
            await page.reload();
            const message = await acceptMessage(page);
            await ready(page);
            assert.equal(message.title, "Daftar Tersimpan Error");
            assert.doesNotMatch(message.text, /Salinan utuhnya disimpan/);
            assert.match(message.text, /dibiarkan di tempatnya/);
            assert.match(message.text, /tidak akan ditimpa/);
            assert.ok(message.text.includes(KEY), message.text);
            assert.deepEqual(
                await page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes(".rusak-"))),
                [],
            );
            assert.equal(await stored(page), broken);

            // Room again: a change stays in the page but is never written over the list left in place.
            await page.evaluate(() =>
                Object.keys(localStorage)
                    .filter((k) => k.startsWith("filler-"))
                    .forEach((k) => localStorage.removeItem(k)),
            );
            await press(page, "ProsesorLain");
            await fillProcessor(page, ["CPU baru", "5000", "1.2", "105"]);
            await store(page, "CustomSave");
            const refused = await acceptMessage(page);
            assert.equal(refused.title, "Simpan Error");
            assert.match(refused.text, /tidak akan ditimpa/);
            assert.equal(await stored(page), broken);
            assert.deepEqual(await savedNames(page), ["CPU baru"]);
        }));

    test("two tabs on one list keep each other's changes and show them", () =>
        withTwoTabs(async (a, b) => {
            await fillProcessor(a, ["CPU dari A", "4000", "1.2", "105"]);
            await store(a, "CustomSave");
            await fillProcessor(b, ["CPU dari B", "5000", "1.2", "105"]);
            await store(b, "CustomSave");
            assert.deepEqual(await storedNames(a), ["CPU dari A", "CPU dari B"]);
            // Each tab hears of the other's change (the storage event) and shows the merged list.
            await a.waitForFunction(
                () => document.querySelectorAll('[data-control="CustomSaved"] option').length === 3,
            );
            assert.deepEqual(await savedNames(a), ["CPU dari A", "CPU dari B"]);
            assert.deepEqual(await savedNames(b), ["CPU dari A", "CPU dari B"]);

            await part(a, "CustomSaved").selectOption({ label: "CPU dari A" });
            await store(a, "CustomDelete");
            assert.deepEqual(await storedNames(a), ["CPU dari B"]);
            await b.waitForFunction(
                () => document.querySelectorAll('[data-control="CustomSaved"] option').length === 2,
            );
            assert.deepEqual(await savedNames(b), ["CPU dari B"]);
            assert.equal(await a.locator('dialog[data-role="message"][open]').count(), 0);
            assert.equal(await b.locator('dialog[data-role="message"][open]').count(), 0);
        }));

    test("when both tabs change one part, the latest save wins and its tab is told", () =>
        withTwoTabs(async (a, b) => {
            await fillProcessor(a, ["Sama", "1000", "1.2", "105"]);
            await store(a, "CustomSave");
            await b.waitForFunction(
                () => document.querySelectorAll('[data-control="CustomSaved"] option').length === 2,
            );
            // B does not hear of A's next change before it makes its own.
            await b.evaluate(() => (window.deaf = true));
            await fillProcessor(a, ["Sama", "1100", "1.2", "105"]);
            await store(a, "CustomSave");
            await fillProcessor(b, ["Sama", "1200", "1.2", "105"]);
            await store(b, "CustomSave");
            const told = await acceptMessage(b);
            assert.equal(told.title, "Daftar Tersimpan");
            assert.match(told.text, /"Sama"/);
            assert.equal(JSON.parse(await stored(a)).processors[0].mhz, 1200);
            await a.waitForFunction(() => {
                const select = document.querySelector('[data-control="CustomSaved"]');
                select.selectedIndex = 1;
                select.dispatchEvent(new Event("change"));
                return document.querySelector('[data-control="CustomMHz"]').value === "1200";
            });
            assert.equal(await a.locator('dialog[data-role="message"][open]').count(), 0);
        }));

    test("the table of broken files is refused by the import as the desktop refuses it", () =>
        withFreshPage(async (page) => {
            await press(page, "ProsesorLain");
            await fillProcessor(page, ["Kept", "4500", "1.2", "105"]);
            await store(page, "CustomSave");
            const before = await stored(page);
            const names = (await readdir(BROKEN_FILES)).filter((name) => name.endsWith(".json")).sort();
            assert.ok(names.length > 30);
            for (const name of names) {
                const problem = name.slice(0, name.indexOf("."));
                await importFile(page, name, await readFile(new URL(name, BROKEN_FILES)));
                assert.deepEqual(
                    await acceptMessage(page),
                    {
                        title: "Impor Error",
                        text: `Berkas ini tidak dapat diimpor: ${PROBLEM_TEXTS[problem]}. Daftar tersimpan tidak diubah.`,
                    },
                    name,
                );
                assert.equal(await stored(page), before, name);
                assert.deepEqual(await savedNames(page), ["Kept"], name);
            }
        }));
});

// Two tabs on one list press Simpan at one moment, round after round: every entry of
// both is kept, in the storage and in each tab's list. `setUp(page)` runs in each tab
// before its page starts (the fallback's test takes the Web Locks API away).
async function raceSaves(setUp) {
    const ROUNDS = 30;
    const context = await shared.browser.newContext({ serviceWorkers: "block" });
    const problems = [];
    try {
        const tabs = [];
        for (const who of ["A", "B"]) {
            const page = await context.newPage();
            if (setUp) await page.addInitScript(setUp);
            page.on(
                "console",
                (message) => message.type() === "error" && problems.push(`console error: ${message.text()}`),
            );
            page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
            await page.goto(shared.server.url);
            await ready(page);
            await press(page, "ProsesorLain");
            tabs.push({ who, page });
        }
        for (let round = 0; round < ROUNDS; round++) {
            for (const { who, page } of tabs)
                await fillProcessor(page, [`${who} ${round}`, String(3000 + round), "1.2", "105"]);
            const at = Date.now() + 30;
            await Promise.all(
                tabs.map(({ page }) =>
                    page.evaluate(
                        (at) =>
                            new Promise((done) =>
                                setTimeout(() => {
                                    document
                                        .querySelector(
                                            'dialog[data-control="ProsesorLainWindow"] [data-control="CustomSave"]',
                                        )
                                        .click();
                                    done();
                                }, at - Date.now()),
                            ),
                        at,
                    ),
                ),
            );
            for (const { page } of tabs) await settled(page);
        }
        const expected = tabs
            .flatMap(({ who }) => Array.from({ length: ROUNDS }, (_, round) => `${who} ${round}`))
            .sort();
        for (const { page } of tabs) {
            // Each tab hears of the other's last save; a lost entry never comes.
            await page
                .waitForFunction(
                    (count) => document.querySelectorAll('[data-control="CustomSaved"] option').length === count + 1,
                    expected.length,
                    { timeout: 3000 },
                )
                .catch(() => {});
            const missing = (names) => expected.filter((name) => !names.includes(name));
            assert.deepEqual(missing(await storedNames(page)), [], "lost from the storage");
            assert.deepEqual(missing(await savedNames(page)), [], "not in the tab's list");
            assert.equal((await storedNames(page)).length, expected.length);
            assert.equal(await page.locator('dialog[data-role="message"][open]').count(), 0);
        }
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}

describe("two tabs saving at one moment", () => {
    test("lose no entry over 30 rounds", () => raceSaves());
    test("lose no entry over 30 rounds without the Web Locks API", () =>
        raceSaves(() => {
            delete Navigator.prototype.locks;
        }));

    test("without the Web Locks API, a save whose lock another tab keeps is made and the user told", async () => {
        const context = await shared.browser.newContext({ serviceWorkers: "block" });
        try {
            const page = await context.newPage();
            await page.addInitScript(() => {
                delete Navigator.prototype.locks;
            });
            await page.goto(shared.server.url);
            await ready(page);
            await press(page, "ProsesorLain");
            await fillProcessor(page, ["Tetap ada", "4000", "1.2", "105"]);
            // Another tab claims the lock again and again, and never lets it go.
            await page.evaluate(() => {
                const claim = () => localStorage.setItem("torvik-kalkulator.parts.lock", `${Date.now()} other`);
                claim();
                setInterval(claim, 200);
                document.querySelector('dialog[data-control="ProsesorLainWindow"] [data-control="CustomSave"]').click();
            });
            assert.deepEqual(await acceptMessage(page), {
                title: "Daftar Tersimpan Error",
                text: "Perubahan ini tidak dapat dipastikan tersimpan: halaman web kalkulator yang lain di browser ini mengubah daftar tersimpan pada saat yang sama. Periksa daftar tersimpan, lalu ulangi perubahannya bila belum ada.",
            });
            assert.deepEqual(await storedNames(page), ["Tetap ada"]);
            assert.deepEqual(await savedNames(page), ["Tetap ada"]);
        } finally {
            await context.close();
        }
    });
});
