// Screenshots of the page to look at: the three pages with their worked examples
// filled in, the about box, the two long results, the Grafik, Bandingkan, Pilih pendingin and
// Prosesor lain windows, at 1280x800 with a mouse and at four phone and tablet sizes by
// touch, light and dark.
//
//   TORVIK_WEB_DIR=site node tests/web/screenshots.mjs OUT_DIR [SCENE]

import { mkdirSync } from "node:fs";
import { join } from "node:path";
import {
    customCooler,
    launch,
    openPage,
    overclock,
    pick,
    press,
    showPage,
    site,
    typeInto,
    wattageAndCase,
} from "./support.mjs";

const out = process.argv[2] ?? "screenshots";
mkdirSync(out, { recursive: true });

const scenes = {
    async cpu(page) {
        await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
    },
    async heatsink(page) {
        await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
        await showPage(page, "Heatsink Fan");
        await pick(page, "MerkHSF", "Zalman CNPS9500(Tembaga)");
        await typeInto(page, "CaseTemp", "30");
        await press(page, "Hitung2");
    },
    async phase(page) {
        await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
        await showPage(page, "Phase Cooling");
        await pick(page, "Refrigeran", 1);
        await pick(page, "KapDiameter", 1);
        await page.locator('#w [data-control="SpinTK"] [data-part="up"]').click();
        await page.locator('#w [data-control="SpinTE"] [data-part="down"]').click();
        await press(page, "Hitung3");
    },
    async about(page) {
        await press(page, "Command1");
    },
    async "long-wattage"(page) {
        await overclock(page, "Duron 1000 MHz (Morgan)", "99999999999", "1.5");
    },
    async "long-temperature"(page) {
        await overclock(page, "Duron 1000 MHz (Morgan)", "2299.5", "1.75");
        await customCooler(page, "150", "30");
    },
    async cooler(page) {
        await wattageAndCase(page);
        await press(page, "PilihPendingin");
    },
    async grafik(page) {
        await scenes.heatsink(page);
        await press(page, "Grafik");
    },
    async bandingkan(page) {
        await scenes.phase(page);
        await press(page, "Bandingkan");
    },
    async "prosesor-lain"(page) {
        await press(page, "ProsesorLain");
    },
    // R-600a at the worked example's 96.4 W: every result, the vacuum note and the advice.
    async "refrigeran-lain"(page) {
        await overclock(page, "AMD", "Athlon XP 2500+ (Barton)", "2300", "1.75");
        await showPage(page, "Phase Cooling");
        await press(page, "RefrigeranLain");
        const dialog = page.locator('dialog[data-control="RefrigeranLainWindow"]');
        await dialog.locator('[data-control="LainJenis"]').selectOption({ index: 1 });
        await dialog.locator('[data-control="LainHitung"]').click();
    },
    async message(page) {
        await pick(page, "ComboTipe", 0);
        await typeInto(page, "TextBoxFrek", "abc");
        await typeInto(page, "TextBoxVolt", "1.5");
        await press(page, "Hitung");
    },
};

const server = await site();
const browser = await launch();
// The desktop with a mouse, and phones and a tablet by touch, portrait and landscape;
// a third argument picks the scenes whose names hold it.
const only = process.argv[3] ?? "";
for (const [width, height, touch] of [
    [1280, 800, false],
    [360, 640, true],
    [390, 844, true],
    [844, 390, true],
    [768, 1024, true],
]) {
    for (const colorScheme of ["light", "dark"]) {
        for (const [name, scene] of Object.entries(scenes)) {
            if (!name.includes(only)) continue;
            const options = { viewport: { width, height }, colorScheme, hasTouch: touch, isMobile: touch };
            const { page, context, problems } = await openPage(browser, server.url, options);
            await scene(page);
            await page.mouse.move(0, 0);
            const file = join(out, `${name}-${width}x${height}-${colorScheme}.png`);
            // A whole-page shot of a touch screen loses the coarse pointer (Chromium lays the
            // page out for a mouse then): there the screen as it is, and the window opened last.
            await page.screenshot({ path: file, fullPage: !touch });
            const opened = page.locator("dialog[open]").last();
            if (touch && (await opened.count()))
                await opened.screenshot({ path: file.replace(/\.png$/, "-window.png") });
            if (problems.length) console.log(file, problems);
            await context.close();
        }
    }
}
await browser.close();
server.close();
console.log(`screenshots written to ${out}`);
