// "Pilih pendingin" on the page: opened by its button and Ctrl+P, a row picked by a
// double click or Enter is what the Heatsink Fan page then computes; the electricity of
// the overclock in the chart window, a bad input's reason shown in place.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { caption, mainControl, pick, press, servedSite, showPage, typeInto, withCheckedPage } from "./support.mjs";

const shared = servedSite();

const withPage = (body, options) => withCheckedPage(shared, body, options);

// Athlon XP 2500+ at 2300 MHz and 1.75 V: 96.4 W, 28.1 W over stock; a 30 °C case.
async function wattageAndCase(page) {
    await pick(page, "ComboTipe", "Athlon XP 2500+ (Barton)");
    await typeInto(page, "TextBoxFrek", "2300");
    await typeInto(page, "TextBoxVolt", "1.75");
    await press(page, "Hitung");
    await showPage(page, "Heatsink Fan");
    await typeInto(page, "CaseTemp", "30");
}

const dialog = (page) => page.locator('dialog[data-control="PilihPendinginWindow"]');
const rows = (page) => dialog(page).locator('[role="option"]');

describe("Pilih pendingin", () => {
    test("a double-clicked row is the temperature HITUNG then shows", () =>
        withPage(async (page) => {
            await wattageAndCase(page);
            const button = mainControl(page, "PilihPendingin");
            assert.equal(await button.textContent(), "Pendingin");
            await button.click();
            assert.equal(await dialog(page).evaluate((d) => d.open), true);
            assert.equal(await rows(page).count(), 33);
            assert.equal(
                await dialog(page).locator('[data-part="heading"]').textContent(),
                "Untuk 96.4 W dan temperatur ruang/case 30 \u00B0C",
            );
            const row = rows(page).nth(6);
            const name = (await row.locator(".name").textContent()).replace(/^\u2713 /, "");
            const temperature = await row.locator(".temperature").textContent();
            assert.match(await row.getAttribute("class"), /\bunder\b/);

            await mainControl(page, "Cek2").check();  // from another mode
            await row.dblclick();
            assert.equal(await mainControl(page, "Cek1").isChecked(), true);
            const list = mainControl(page, "MerkHSF");
            assert.equal(await list.evaluate((s) => s.options[s.selectedIndex].text), name);
            assert.equal(await caption(page, "OCTemp"), "");
            await press(page, "Hitung2");
            assert.equal(await caption(page, "OCTemp"), temperature);
        }));

    test("Ctrl+P opens it, Enter picks the current row, and it says what is missing", () =>
        withPage(async (page) => {
            await page.keyboard.press("Control+p");
            const heading = dialog(page).locator('[data-part="heading"]');
            assert.equal(
                await heading.textContent(),
                "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU\n" +
                    "Isi temperatur ruang / case di tab Heatsink Fan terlebih dahulu",
            );
            assert.equal(await dialog(page).locator('[role="listbox"]').isVisible(), false);
            await wattageAndCase(page);  // it follows the page while open
            assert.equal(await rows(page).count(), 33);
            const listbox = dialog(page).locator('[role="listbox"]');
            await listbox.focus();
            await page.keyboard.press("End");
            const last = rows(page).last();
            assert.equal(await last.getAttribute("aria-selected"), "true");
            assert.doesNotMatch(await last.getAttribute("class"), /\bunder\b/);
            const temperature = await last.locator(".temperature").textContent();
            await page.keyboard.press("Enter");
            assert.equal(await mainControl(page, "MerkHSF").evaluate((s) => s.selectedIndex), 16);
            await press(page, "Hitung2");
            assert.equal(await caption(page, "OCTemp"), temperature);
        }));

    test("the electricity of the overclock, a bad input refused in place", () =>
        withPage(async (page) => {
            await wattageAndCase(page);
            await press(page, "Grafik");
            const chart = page.locator('dialog[data-control="GrafikWindow"]');
            const part = (name) => chart.locator(`[data-part="${name}"]`);
            assert.equal(await part("TambahanDaya").textContent(), "+28.1 W (+41.1 %)");
            assert.equal(await part("TambahanEnergi").textContent(), "6.74 kWh");
            assert.equal(await part("TambahanBiaya").textContent(), "Rp 9743");
            const hours = chart.locator('[data-control="JamPerHari"]');
            await hours.fill("25");
            assert.equal(await part("ListrikAlasan").textContent(), "Pemakaian per hari paling banyak 24 jam");
            assert.equal(await part("TambahanBiaya").textContent(), "");
            assert.equal(await page.locator('dialog[data-role="message"][open]').count(), 0);
            await hours.fill("2");
            assert.equal(await part("TambahanBiaya").textContent(), "Rp 2436");
            assert.equal(await part("ListrikAlasan").isVisible(), false);
        }));
});
