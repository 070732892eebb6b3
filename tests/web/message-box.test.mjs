// Where a message box stands: over the window whose control raised it (over the part of
// that window the screen shows), wholly on the screen at desktop and phone sizes, the
// phone held either way; the focus goes into it, and Escape closes it and gives the
// focus back to the control that raised it, its window still open.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { focused, pick, press, servedSite, typeInto, WORKED_EXAMPLE, windowOf, withCheckedPage } from "./support.mjs";

const shared = servedSite();

// A refusal in Prosesor lain: a C/W that is no number.
async function refusedCooler(page) {
    await press(page, "ProsesorLain");
    const dialog = windowOf(page, "ProsesorLainWindow");
    await dialog.locator('[data-control="CoolerName"]').fill("Uji");
    await dialog.locator('[data-control="CoolerCW"]').fill("0,1.5");
    await dialog.locator('[data-control="CoolerSave"]').click();
    return { window: 'dialog[data-control="ProsesorLainWindow"]', control: "CoolerSave" };
}

// A refusal of the CPU page: a frequency that is no number.
async function refusedFrequency(page) {
    await pick(page, "ComboTipe", WORKED_EXAMPLE.model);
    await typeInto(page, "TextBoxFrek", "abc");
    await typeInto(page, "TextBoxVolt", WORKED_EXAMPLE.voltage);
    await press(page, "Hitung");
    return { window: "#w", control: "Hitung" };
}

const DESKTOP = { viewport: { width: 1280, height: 800 } };
const phone = (width, height) => ({ viewport: { width, height }, hasTouch: true, isMobile: true });
const CASES = [
    { size: DESKTOP, raise: refusedCooler },
    { size: DESKTOP, raise: refusedFrequency },
    { size: phone(390, 844), raise: refusedCooler },
    { size: phone(844, 390), raise: refusedCooler },
    { size: phone(390, 844), raise: refusedFrequency },
];

// The open box stands wholly on the screen, centred over the part of `window` the screen
// shows, where that part has room for it.
async function expectOverItsWindow(page, window) {
    const { box, seen, width, height } = await page.evaluate((window) => {
        const { left, top, right, bottom } = document
            .querySelector('dialog[data-role="message"][open]')
            .getBoundingClientRect();
        const shown = document.querySelector(window).getBoundingClientRect();
        const [width, height] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
        const seen = {
            left: Math.max(shown.left, 0),
            top: Math.max(shown.top, 0),
            right: Math.min(shown.right, width),
            bottom: Math.min(shown.bottom, height),
        };
        return { box: { left, top, right, bottom }, seen, width, height };
    }, window);
    const where = `at ${width}x${height}: ${JSON.stringify(box)}`;
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height, where);
    for (const [start, end] of [
        ["left", "right"],
        ["top", "bottom"],
    ]) {
        if (seen[end] - seen[start] < box[end] - box[start]) continue;
        const middle = (box[start] + box[end]) / 2;
        const over = (seen[start] + seen[end]) / 2;
        assert.ok(Math.abs(middle - over) <= 1, `${where}, ${start}: ${middle} over ${over}`);
    }
}

describe("the message box", () => {
    for (const { size, raise } of CASES)
        test(`at ${size.viewport.width}x${size.viewport.height} from ${raise.name}: over its window, on the screen`, () =>
            withCheckedPage(
                shared,
                async (page) => {
                    const { window, control } = await raise(page);
                    await page.locator('dialog[data-role="message"][open]').waitFor();
                    await expectOverItsWindow(page, window);
                    // Turned (or its window resized) while the box is open: there still.
                    const { width, height } = size.viewport;
                    await page.setViewportSize({ width: height, height: width });
                    await page.evaluate(() => new Promise((frame) => requestAnimationFrame(() => setTimeout(frame))));
                    await expectOverItsWindow(page, window);
                    assert.equal(
                        await page.evaluate(() =>
                            document.querySelector('dialog[data-role="message"]').contains(document.activeElement),
                        ),
                        true,
                        "the focus is in the box",
                    );
                    await page.keyboard.press("Escape");
                    assert.equal(await page.locator('dialog[data-role="message"][open]').count(), 0);
                    const back = await focused(page);
                    assert.equal(back.control, control);
                    assert.equal(await page.locator(window).count(), 1, "its window stays open");
                },
                size,
            ));
});
