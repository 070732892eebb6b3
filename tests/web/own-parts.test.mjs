// The dialog "Prosesor lain" in the browser: a processor that is not in the catalogue
// computed and kept, found again after a reload and picked; a kept cooler used on the
// heatsink page; an export read back by an import in a fresh browser; an unreadable
// stored list kept aside with one message while the page starts as usual.

import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, test } from "node:test";
import { acceptMessage, caption, mainControl, mismatches, openPage, press, ready, servedSite, typeInto } from "./support.mjs";

const KEY = "torvik-kalkulator.parts";

const shared = servedSite();

const dialog = (page) => page.locator('dialog[data-control="ProsesorLainWindow"]');
// Open while shown; gone once closed (the window is destroyed on close).
const isOpen = (page) => dialog(page).evaluateAll((found) => found.length === 1 && found[0].open);
const part = (page, name) => dialog(page).locator(`[data-control="${name}"]`);

async function fillProcessor(page, [name, mhz, volt, watt]) {
    await part(page, "CustomName").fill(name);
    await part(page, "CustomMHz").fill(mhz);
    await part(page, "CustomVolt").fill(volt);
    await part(page, "CustomWatt").fill(watt);
}

describe("Prosesor lain", () => {
    test("entered, computed, kept, and picked again after a reload", async () => {
        const { page, context, problems } = await openPage(shared.browser, shared.server.url);
        try {
            await typeInto(page, "TextBoxFrek", "5000");
            await typeInto(page, "TextBoxVolt", "1.3");
            await press(page, "ProsesorLain");
            assert.equal(await isOpen(page), true);

            // A bad value is refused with the program's message, and nothing is kept.
            await fillProcessor(page, ["Ryzen 7 7700X", "4500", "1,2", "105"]);
            await part(page, "CustomSave").click();
            assert.deepEqual(await acceptMessage(page), {
                title: "Voltase Default Error",
                text: "Masukkan hanya nilai angka pada voltase default CPU",
            });
            assert.equal(await page.evaluate((key) => localStorage.getItem(key), KEY), null);

            await part(page, "CustomVolt").fill("1.2");
            await part(page, "CustomSave").click();
            await part(page, "CoolerName").fill("Noctua NH-D15");
            await part(page, "CoolerCW").fill("0.12");
            await part(page, "CoolerSave").click();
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
            await page.keyboard.press("Control+L");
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
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });

    test("an export is read back by an import; a failed import changes nothing", async () => {
        const first = await openPage(shared.browser, shared.server.url);
        const second = await openPage(shared.browser, shared.server.url);
        try {
            const { page } = first;
            await press(page, "ProsesorLain");
            await fillProcessor(page, ['Core i9-14900K "K" é', "3200", "1.3", "253"]);
            await part(page, "CustomSave").click();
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
            assert.match(message.text, /versinya tidak dikenal\. Daftar yang tersimpan tidak diubah\.$/);
            assert.equal(await other.evaluate((key) => localStorage.getItem(key), KEY), exported);
            assert.deepEqual(first.problems, []);
            assert.deepEqual(second.problems, []);
        } finally {
            await first.context.close();
            await second.context.close();
        }
    });

    test("an unreadable stored list is kept aside, told once, and the page starts", async () => {
        const { page, context, problems } = await openPage(shared.browser, shared.server.url);
        try {
            const broken = '{"version":1,"processors":[{"name":"Kept","mhz":1e999,"volt":1,"watt":1}]}';
            await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, broken]);
            await page.reload();
            const message = await acceptMessage(page);
            await ready(page);
            assert.equal(message.title, "Komponen Tersimpan Error");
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
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });
});
