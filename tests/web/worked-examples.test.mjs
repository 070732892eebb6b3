// The three pages' worked examples through the page, as a user fills them in, and the
// two results too long for their places: shown whole where there is room, else cut
// visibly with the whole text at hand.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
    caption,
    customCooler,
    mainControl,
    openPage,
    overclock,
    pick,
    press,
    servedSite,
    showPage,
    stateOf,
    typeInto,
} from "./support.mjs";

const shared = servedSite();

async function fresh(options) {
    const opened = await openPage(shared.browser, shared.server.url, options);
    return opened;
}

describe("worked examples", () => {
    test("CPU: an Athlon XP 2500+ at 2300 MHz and 1.75 V emits 96.4 W", async () => {
        const { page, context, problems } = await fresh();
        await pick(page, "ComboTipe", "Athlon XP 2500+ (Barton)");
        assert.deepEqual(await Promise.all(["FrekDef", "VoltDef", "WattDef"].map((n) => caption(page, n))), [
            "1833",
            "1.65",
            "68.3",
        ]);
        await typeInto(page, "TextBoxFrek", "2300");
        await typeInto(page, "TextBoxVolt", "1.75");
        await press(page, "Hitung");
        assert.equal(await caption(page, "WattOC"), "96.4");
        // The increase over stock under the results, as the module writes it.
        const line = mainControl(page, "SelisihWattage");
        assert.equal(await line.isVisible(), true);
        const written = (await stateOf(page, "SelisihWattage")).caption;
        assert.notEqual(written, "");
        assert.equal(await line.textContent(), written);
        const [results, under] = await Promise.all([mainControl(page, "Frame1").boundingBox(), line.boundingBox()]);
        assert.ok(under.y >= results.y + results.height, JSON.stringify({ results, under }));
        assert.deepEqual(problems, []);
        await context.close();
    });

    test("Heatsink Fan: all three ways of giving the C/W", async () => {
        const { page, context, problems } = await fresh();
        await overclock(page, "Pentium 4 3.0E (Prescott)", "3000", "1.4", "Intel");
        assert.equal(await caption(page, "WattOC"), "89.");
        await showPage(page, "Heatsink Fan");
        await pick(page, "MerkHSF", "Zalman CNPS9500(Tembaga)");
        await typeInto(page, "CaseTemp", "30");
        await press(page, "Hitung2");
        assert.equal(await caption(page, "OCTemp"), "46.");

        await showPage(page, "CPU");
        await typeInto(page, "TextBoxFrek", "4061.8");
        await press(page, "Hitung");
        assert.equal(await caption(page, "WattOC"), "120.5");
        await showPage(page, "Heatsink Fan");
        assert.equal(await caption(page, "OCTemp"), "");
        await mainControl(page, "Cek2").check();
        await typeInto(page, "CWHSF", "0.25");
        await typeInto(page, "CaseTemp", "28");
        await press(page, "Hitung2");
        assert.equal(await caption(page, "OCTemp"), "58.1");

        await mainControl(page, "Cek3").check();
        await typeInto(page, "DefTemp", "45");
        await typeInto(page, "CaseTemp", "30");
        await press(page, "Hitung2");
        assert.equal(await caption(page, "OCTemp"), "50.3");
        assert.deepEqual(problems, []);
        await context.close();
    });

    test("Phase Cooling: R-22, 0.7 mm, 150 W needs 301 cm of capillary tube", async () => {
        const { page, context, problems } = await fresh();
        await overclock(page, "Duron 1600 MHz (Applebred)", "5000", "1.5");
        assert.equal(await caption(page, "WattOC"), "150.");
        await showPage(page, "Phase Cooling");
        await pick(page, "Refrigeran", 0);
        await pick(page, "KapDiameter", "0.0275 inci / 0.7 mm");
        assert.equal(await mainControl(page, "TE").inputValue(), "-23.3");
        assert.equal(await mainControl(page, "TK").inputValue(), "35");
        await press(page, "Hitung3");
        assert.equal(await caption(page, "BP"), "LBP");
        assert.equal(await caption(page, "PanjangKap"), "301");
        assert.equal(await caption(page, "Pesan3"), "");
        for (const name of ["PK", "CC"]) assert.notEqual(await caption(page, name), "");
        assert.deepEqual(problems, []);
        await context.close();
    });
});

// Whole within its box, or shortened with a sign (a name with an ellipsis, a number in its
// short form) and the whole text in its title, before the explanation (its accessible description).
async function shownWholeOrMarked(page, name) {
    return mainControl(page, name).evaluate((element) => {
        const style = getComputedStyle(element);
        return {
            text: element.textContent,
            fits: element.scrollWidth <= element.clientWidth,
            ellipsis:
                (style.textOverflow === "ellipsis" || element.classList.contains("short")) &&
                style.overflow === "hidden",
            title: element.getAttribute("title"),
            description: element.getAttribute("aria-description"),
            scrollsSideways: element.scrollLeft !== 0,
        };
    });
}

describe("long results are never cut without a sign", () => {
    const cases = [
        { viewport: { width: 1280, height: 800 } },
        { viewport: { width: 390, height: 844 } },
        { viewport: { width: 520, height: 700 } },
    ];
    for (const options of cases) {
        test(`at ${options.viewport.width} px: WattOC "3115102040.8" and OCTemp "14655."`, async () => {
            const { page, context, problems } = await fresh(options);
            await overclock(page, "Duron 1000 MHz (Morgan)", "99999999999", "1.5");
            let shown = await shownWholeOrMarked(page, "WattOC");
            assert.equal(shown.text, "3115102040.8");
            assert.ok(
                shown.fits || (shown.ellipsis && shown.title === `${shown.text}\n${shown.description}`),
                JSON.stringify(shown),
            );
            assert.equal(shown.scrollsSideways, false);

            await typeInto(page, "TextBoxFrek", "2299.5");
            await typeInto(page, "TextBoxVolt", "1.75");
            await press(page, "Hitung");
            assert.equal(await caption(page, "WattOC"), "97.5");
            shown = await shownWholeOrMarked(page, "WattOC");
            assert.ok(shown.description.endsWith("= 97.5 W"), shown.description);
            assert.ok(shown.fits && shown.title === shown.description, "a short result's tool tip is its explanation");

            await customCooler(page, "150", "30");
            shown = await shownWholeOrMarked(page, "OCTemp");
            assert.equal(shown.text, "14655.");
            assert.ok(
                shown.fits || (shown.ellipsis && shown.title === `${shown.text}\n${shown.description}`),
                JSON.stringify(shown),
            );
            assert.deepEqual(problems, []);
            await context.close();
        });
    }

    // A number too wide even in three quarters of its face is drawn in the module's short form,
    // the longest that fits: leading digits of the number, "…" and its power of ten.
    for (const viewport of [
        { width: 1280, height: 800 },
        { width: 390, height: 844 },
        { width: 320, height: 700 },
    ]) {
        test(`at ${viewport.width} px: OCTemp "467265306122475." smaller, then in its short form, never cut into another number`, async () => {
            const { page, context, problems } = await fresh({ viewport });
            await overclock(page, "Duron 1000 MHz (Morgan)", "99999999999999", "1.5");
            await customCooler(page, "150", "30");
            const look = () =>
                mainControl(page, "OCTemp").evaluate((e) => ({
                    text: e.textContent,
                    short: e.classList.contains("short") ? e.dataset.short : null,
                    drawn: getComputedStyle(e, "::before").content,
                    fits: e.scrollWidth <= e.clientWidth,
                    face: parseFloat(getComputedStyle(e).fontSize),
                    title: e.title,
                }));
            const shown = await look();
            assert.equal(shown.text, "467265306122475.");
            assert.equal((await stateOf(page, "OCTemp")).caption, shown.text);
            assert.ok(shown.fits, JSON.stringify(shown));
            assert.ok(shown.short !== null, "the number needs its short form here: " + JSON.stringify(shown));
            const [, digits] = shown.short.match(/^([\d.]*)…E\+14$/) ?? [];
            assert.ok(digits !== undefined && "467265306122475".startsWith(digits.replace(".", "")), shown.short);
            assert.equal(shown.drawn, `"${shown.short}" / ""`);
            assert.ok(shown.title.startsWith(`${shown.text}\n`), shown.title);
            // The focus shows it whole.
            await mainControl(page, "OCTemp").focus();
            const focused = await look();
            assert.ok(focused.face > 0 && focused.drawn === "none", JSON.stringify(focused));
            assert.deepEqual(problems, []);
            await context.close();
        });
    }

    test("a grown result stays clear of its caption and its unit", async () => {
        const { page, context } = await fresh();
        await overclock(page, "Duron 1000 MHz (Morgan)", "99999999999", "1.5");
        const boxes = await page.evaluate(() => {
            const rect = (name) => {
                const element = document.querySelector(`#w [data-control="${name}"]`);
                const range = document.createRange();
                range.selectNodeContents(element);
                const text = range.getBoundingClientRect();
                return {
                    left: text.left,
                    right: text.right,
                    boxLeft: element.getBoundingClientRect().left,
                    boxRight: element.getBoundingClientRect().right,
                };
            };
            return { caption: rect("Label10"), result: rect("WattOC"), unit: rect("Label11(1)") };
        });
        assert.ok(boxes.result.boxLeft >= boxes.caption.right, JSON.stringify(boxes));
        assert.ok(boxes.result.boxRight <= boxes.unit.left, JSON.stringify(boxes));
        await context.close();
    });
});
