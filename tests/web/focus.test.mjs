// Where the focus goes in the page's windows: Escape gives it back to the button that
// opened the window (or to the page's tab when that button's page is not in front), a
// refusal's message box gives it back inside the window that raised it, and a pick in
// Pendingin leaves it on the picked row.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
    acceptMessage,
    mainControl,
    press,
    servedSite,
    showPage,
    wattageAndCase,
    withCheckedPage,
} from "./support.mjs";

const shared = servedSite();

const windowOf = (page, name) => page.locator(`dialog[data-control="${name}"]`);
const focused = (page) =>
    page.evaluate(() => ({
        control:
            document.activeElement?.dataset.control ??
            document.activeElement?.getAttribute("role") ??
            document.activeElement?.localName,
        window: document.activeElement?.closest("dialog")?.dataset.control ?? "",
    }));

describe("the focus", () => {
    test("Escape closes each window and gives the focus back to its button", () =>
        withCheckedPage(shared, async (page) => {
            for (const [button, window] of [
                ["ProsesorLain", "ProsesorLainWindow"],
                ["Grafik", "GrafikWindow"],
                ["Bandingkan", "BandingkanWindow"],
                ["PilihPendingin", "PilihPendinginWindow"],
            ]) {
                await press(page, button);
                assert.equal((await focused(page)).window, window, `${window} takes the focus`);
                await page.keyboard.press("Escape");
                assert.equal(await windowOf(page, window).count(), 0, `${window} is closed`);
                assert.deepEqual(await focused(page), { control: button, window: "" }, `after Escape in ${window}`);
            }
            // Refrigeran lain, from the Phase Cooling page.
            await showPage(page, "Phase Cooling");
            await press(page, "RefrigeranLain");
            assert.deepEqual(await focused(page), { control: "LainJenis", window: "RefrigeranLainWindow" });
            await page.keyboard.press("Escape");
            assert.equal(await windowOf(page, "RefrigeranLainWindow").count(), 0);
            assert.deepEqual(await focused(page), { control: "RefrigeranLain", window: "" });
            await showPage(page, "CPU");
            // Its button's page no longer in front: the tab of the page that is.
            await press(page, "ProsesorLain");
            await showPage(page, "Heatsink Fan");
            await windowOf(page, "ProsesorLainWindow").locator('[data-control="CustomName"]').focus();
            await page.keyboard.press("Escape");
            assert.deepEqual(await focused(page), { control: "tab", window: "" });
        }));

    test("after a refusal's OK the focus is back in Prosesor lain, and Escape closes it", () =>
        withCheckedPage(shared, async (page) => {
            await press(page, "ProsesorLain");
            const dialog = windowOf(page, "ProsesorLainWindow");
            await dialog.locator('[data-control="CoolerName"]').fill("Uji");
            await dialog.locator('[data-control="CoolerCW"]').fill("0,1.5");
            await dialog.locator('[data-control="CoolerSave"]').click();
            assert.ok((await acceptMessage(page)).title.endsWith("Error"));
            assert.deepEqual(await focused(page), { control: "CoolerSave", window: "ProsesorLainWindow" });
            await page.keyboard.press("Escape");
            assert.equal(await dialog.count(), 0);
            assert.deepEqual(await focused(page), { control: "ProsesorLain", window: "" });
        }));

    test("a pick in Pendingin leaves the focus on its table, and Escape then closes it", () =>
        withCheckedPage(shared, async (page) => {
            await wattageAndCase(page);
            await press(page, "PilihPendingin");
            const table = windowOf(page, "PilihPendinginWindow").locator('[data-control="PilihPendinginTabel"]');
            await table.focus();
            await page.keyboard.press("ArrowDown");
            await page.keyboard.press("Enter");
            assert.notEqual(await mainControl(page, "MerkHSF").evaluate((s) => s.selectedIndex), -1);
            assert.deepEqual(await focused(page), { control: "PilihPendinginTabel", window: "PilihPendinginWindow" });
            await page.keyboard.press("Escape");
            assert.deepEqual(await focused(page), { control: "PilihPendingin", window: "" });
        }));
});
