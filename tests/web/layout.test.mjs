// How the page fits the screen: the desktop window's places from 760x560 up with a mouse,
// and below that readable rows that neither overlap nor scroll sideways; and the site as
// an offline web app that asks nothing of another origin.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
    mainControl,
    openEverything,
    openPage,
    overclock,
    pick,
    press,
    ready,
    servedSite,
    showPage,
    typeInto,
    wattageAndCase,
} from "./support.mjs";

const shared = servedSite();

// Every shown control's box against its place in twips, relative to its container.
function placesOffBy(page) {
    return page.evaluate(() => {
        const off = [];
        for (const element of document.querySelectorAll("#w .c[id]")) {
            if (!element.checkVisibility() || element.classList.contains("result")) continue;
            const style = getComputedStyle(element);
            const scale = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--s"));
            const expected = ["--l", "--t"].map((p) => (parseFloat(style.getPropertyValue(p)) * scale) / 15);
            const shown = [element.offsetLeft, element.offsetTop];
            if (shown.some((v, i) => Math.abs(v - expected[i]) > 1.01))
                off.push(`${element.id}: ${shown} not ${expected}`);
        }
        return off;
    });
}

describe("wide screens: the desktop window", () => {
    for (const viewport of [
        { width: 760, height: 560 },
        { width: 1280, height: 800 },
    ]) {
        test(`at ${viewport.width}x${viewport.height} every control is at its place`, async () => {
            const { page, context } = await openPage(shared.browser, shared.server.url, { viewport });
            for (const tab of ["CPU", "Heatsink Fan", "Phase Cooling"]) {
                await showPage(page, tab);
                assert.deepEqual(await placesOffBy(page), [], tab);
            }
            assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
            await context.close();
        });
    }
});

describe("wide screens: nothing below the fold", () => {
    for (const viewport of [
        { width: 1280, height: 800 },
        { width: 1920, height: 1080 },
    ]) {
        // A window too tall for the screen at 13 px text (Grafik at 800 px) is drawn at that
        // size and scrolls with the page rather than shrinking further.
        test(`at ${viewport.width}x${viewport.height} the page does not scroll, and each window opens whole in the screen or with 13 px text`, async () => {
            const { page, context } = await openPage(shared.browser, shared.server.url, { viewport });
            assert.equal(await page.evaluate(() => document.documentElement.scrollHeight), viewport.height);
            await wattageAndCase(page);
            for (const button of ["Grafik", "Bandingkan", "PilihPendingin", "Command1"]) {
                await press(page, button);
                const { box, smallest } = await page
                    .locator("dialog.window-dialog[open]")
                    .last()
                    .evaluate((d) => {
                        const sizes = [...d.querySelectorAll("*")]
                            .filter(
                                (e) =>
                                    e.checkVisibility() &&
                                    [...e.childNodes].some(
                                        (n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim(),
                                    ),
                            )
                            .map((e) => {
                                const svg = e.closest("svg");
                                const scale = svg ? svg.getBoundingClientRect().width / svg.viewBox.baseVal.width : 1;
                                return parseFloat(getComputedStyle(e).fontSize) * scale;
                            });
                        return { box: d.getBoundingClientRect().toJSON(), smallest: Math.min(...sizes) };
                    });
                assert.ok(smallest >= 13, `${button}: text at ${smallest.toFixed(1)} px`);
                const whole = box.top >= 0 && box.bottom <= viewport.height + 0.5;
                assert.ok(
                    whole || (box.top >= 0 && smallest < 14),
                    `${button}: ${JSON.stringify(box)}, text at ${smallest.toFixed(1)} px`,
                );
                await page.keyboard.press("Escape");
            }
            await context.close();
        });
    }
});

// Boxes of the shown controls that overlap, are cut by the screen, or hold text under 12 px
// (the cooling circuit's own labels too, at the size the drawing is shown).
function narrowProblems(page) {
    return page.evaluate(async () => {
        const found = [];
        const shown = [...document.querySelectorAll("#w [data-control]")].filter(
            (e) =>
                e.checkVisibility() &&
                e.getBoundingClientRect().width > 0 &&
                !e.matches(".k-frame, .tabstrip, .window"),
        );
        const inPicture = (e) => e.closest(".k-pictureBox");
        for (const e of shown) {
            const r = e.getBoundingClientRect();
            if (r.left < 0 || r.right > document.documentElement.clientWidth)
                found.push(`${e.dataset.control} is cut by the screen`);
            const size = parseFloat(getComputedStyle(e).fontSize);
            if (e.textContent.trim() && size < 12 && !e.matches(".k-pictureBox"))
                found.push(`${e.dataset.control} text at ${size}px`);
            if (e.scrollWidth > e.clientWidth + 1 && !e.classList.contains("cut") && e.matches(".k-label"))
                found.push(`${e.dataset.control} clips its text`);
        }
        for (let i = 0; i < shown.length; i++)
            for (let j = i + 1; j < shown.length; j++) {
                const [a, b] = [shown[i], shown[j]];
                if (a.contains(b) || b.contains(a)) continue;
                if ((inPicture(a) && !a.matches(".k-pictureBox")) || (inPicture(b) && !b.matches(".k-pictureBox")))
                    continue;
                const [p, q] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
                if (
                    p.left < q.right - 0.5 &&
                    q.left < p.right - 0.5 &&
                    p.top < q.bottom - 0.5 &&
                    q.top < p.bottom - 0.5
                )
                    found.push(`${a.dataset.control} overlaps ${b.dataset.control}`);
            }
        if (document.documentElement.scrollWidth > document.documentElement.clientWidth)
            found.push("the page scrolls sideways");
        // A caption and its unit stand in the row of what they name (or the caption
        // just above it, where the row wraps).
        const named = [
            ["Label6", "FrekDef", "Label13(0)"],
            ["Label5", "VoltDef", "Label12(0)"],
            ["Label8", "TextBoxFrek", "Label13(1)"],
            ["Label7", "TextBoxVolt", "Label12(1)"],
            ["Label9", "WattDef", "Label11(0)"],
            ["Label10", "WattOC", "Label11(1)"],
            ["Label17", "CaseTemp", "Label18(1)"],
            ["Label27", "OCTemp", "Label18(5)"],
        ];
        const at = (name) => document.querySelector(`#w [data-control="${name}"]`);
        for (const [caption, value, unit] of named) {
            if (!at(value)?.checkVisibility()) continue;
            const v = at(value).getBoundingClientRect();
            for (const name of [caption, unit]) {
                const r = at(name).getBoundingClientRect();
                const beside = r.top < v.bottom && v.top < r.bottom;
                const above = name === caption && r.bottom <= v.top + 1 && v.top - r.bottom < 40;
                if (!beside && !above) found.push(`${name} is not in the row of ${value}`);
            }
        }
        const drawing = document.querySelector("#w .drawing");
        if (drawing?.checkVisibility()) {
            const svg = await (await fetch(drawing.currentSrc)).text();
            const scale = drawing.getBoundingClientRect().width / Number(/viewBox="0 0 ([\d.]+)/.exec(svg)[1]);
            const smallest = Math.min(...[...svg.matchAll(/font-size="([\d.]+)"/g)].map((m) => Number(m[1])));
            if (smallest * scale < 11.99) found.push(`the drawing's labels at ${(smallest * scale).toFixed(1)}px`);
        }
        return found;
    });
}

describe("narrow screens: rows that fit", () => {
    for (const width of [360, 390, 519]) {
        test(`at ${width} px nothing overlaps, clips or scrolls sideways, and all three pages work by touch`, async () => {
            const { page, context, problems } = await openPage(shared.browser, shared.server.url, {
                viewport: { width, height: 800 },
                hasTouch: true,
            });
            context.setDefaultTimeout(5000);
            const tap = (name) => mainControl(page, name).tap();
            // Taps a page's HITUNG; its result, once the narrow layout is checked again.
            const computed = async (button, result) => {
                await tap(button);
                const shown = await mainControl(page, result).textContent();
                assert.deepEqual(await narrowProblems(page), []);
                return shown;
            };
            assert.deepEqual(await narrowProblems(page), []);
            await pick(page, "ComboTipe", "Duron 1600 MHz (Applebred)");
            await typeInto(page, "TextBoxFrek", "5000");
            await typeInto(page, "TextBoxVolt", "1.5");
            assert.equal(await computed("Hitung", "WattOC"), "150.");

            await page.getByRole("tab", { name: "Heatsink Fan" }).tap();
            await tap("Cek2");
            await typeInto(page, "CWHSF", "0.25");
            await typeInto(page, "CaseTemp", "28");
            assert.equal(await computed("Hitung2", "OCTemp"), "65.5");

            await page.getByRole("tab", { name: "Phase Cooling" }).tap();
            await pick(page, "Refrigeran", 0);
            await pick(page, "KapDiameter", 1);
            await page.locator('#w [data-control="SpinTK"] [data-part="up"]').tap();
            assert.notEqual(await computed("Hitung3", "PanjangKap"), "");
            await press(page, "Command1");
            assert.equal(await page.locator('dialog[data-control="Form2"]').evaluate((d) => d.open), true);
            assert.deepEqual(problems, []);
            await context.close();
        });
    }
});

describe("offline web app", () => {
    test("after the first visit the page opens with no network", async () => {
        const context = await shared.browser.newContext({ hasTouch: false });
        const page = await context.newPage();
        const requests = [];
        page.on("request", (r) => requests.push(r.url()));
        await page.goto(shared.server.url);
        await ready(page);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => null));
        assert.ok(
            requests.every((url) => url.startsWith(shared.server.url)),
            requests.join("\n"),
        );
        await context.setOffline(true);
        await page.reload();
        await ready(page);
        await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
        assert.equal(await mainControl(page, "WattOC").textContent(), "96.4");
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.name, "Torvik Kalkulator");
        assert.ok(manifest.icons.some((icon) => icon.src === "torvik-kalkulator.svg"));
        await context.close();
    });

    test("the page runs under its own strict content security policy", async () => {
        const { page, context, problems } = await openPage(shared.browser, shared.server.url);
        const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
        assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
        assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'/);
        assert.equal(await page.locator("script:not([src])").count(), 0);
        assert.deepEqual(problems, []);
        await context.close();
    });
});

// Each open window's box against the screen, its controls within it (unless it
// scrolls, where it does not fit at its smallest), and at a narrow width its controls
// against one another: none overlaps another.
function windowProblems(page, narrow) {
    return page.evaluate((narrow) => {
        const found = [];
        const width = document.documentElement.clientWidth;
        for (const dialog of document.querySelectorAll("dialog.window-dialog[open]")) {
            const name = dialog.dataset.control;
            const box = dialog.getBoundingClientRect();
            if (box.left < 0 || box.right > width) found.push(`${name} is wider than the screen`);
            const shown = [...dialog.querySelectorAll(".client .c")].filter(
                (e) => e.checkVisibility() && e.getBoundingClientRect().width > 0,
            );
            const scrolls = dialog.scrollWidth > dialog.clientWidth;
            for (const e of shown) {
                const r = e.getBoundingClientRect();
                if (!scrolls && (r.left < box.left - 0.5 || r.right > box.right + 0.5))
                    found.push(`${name}: ${e.id} is cut by its window`);
                if (narrow && e.textContent.trim() && parseFloat(getComputedStyle(e).fontSize) < 12)
                    found.push(`${name}: ${e.id} text under 12px`);
            }
            if (!narrow) continue;
            for (let i = 0; i < shown.length; i++)
                for (let j = i + 1; j < shown.length; j++) {
                    if (shown[i].contains(shown[j]) || shown[j].contains(shown[i])) continue;
                    const [p, q] = [shown[i].getBoundingClientRect(), shown[j].getBoundingClientRect()];
                    if (
                        p.left < q.right - 0.5 &&
                        q.left < p.right - 0.5 &&
                        p.top < q.bottom - 0.5 &&
                        q.top < p.bottom - 0.5
                    )
                        found.push(`${name}: ${shown[i].id} overlaps ${shown[j].id}`);
                }
        }
        if (document.documentElement.scrollWidth > width) found.push("the page scrolls sideways");
        return found;
    }, narrow);
}

describe("the windows opened from the main window", () => {
    for (const viewport of [
        { width: 1280, height: 800 },
        { width: 760, height: 560 },
        { width: 390, height: 844 },
    ]) {
        test(`at ${viewport.width}x${viewport.height} each fits the screen and every one of its buttons can be reached`, async () => {
            const { page, context, problems } = await openPage(shared.browser, shared.server.url, { viewport });
            await wattageAndCase(page);
            for (const button of ["Grafik", "Bandingkan", "PilihPendingin", "Command1", "Alt+l"]) {
                if (button.includes("+")) await page.keyboard.press(button);
                else await press(page, button);
                assert.deepEqual(await windowProblems(page, viewport.width < 760), [], button);
            }
            for (const button of await page.locator("dialog.window-dialog[open] button.k-button").all()) {
                await button.scrollIntoViewIfNeeded();
                assert.equal(await button.isVisible(), true);
                const box = await button.boundingBox();
                assert.ok(box.x >= 0 && box.x + box.width <= viewport.width, JSON.stringify(box));
            }
            assert.deepEqual(problems, []);
            await context.close();
        });
    }
});

// The words of the shown texts under `scope` that a line break cuts (a word's first and
// last box on different lines), and the table headers whose words stand out of their cell.
function brokenWords(page, scope) {
    return page.evaluate((scope) => {
        const found = [];
        const root = document.querySelector(scope);
        const texts = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
        for (let node = texts.nextNode(); node; node = texts.nextNode()) {
            const element = node.parentElement;
            if (!element.checkVisibility() || element.closest("svg, select, option")) continue;
            for (const word of node.data.matchAll(/\S+/g)) {
                const range = document.createRange();
                range.setStart(node, word.index);
                range.setEnd(node, word.index + word[0].length);
                const boxes = [...range.getClientRects()].filter((box) => box.width > 0);
                if (boxes.length > 1 && boxes.at(-1).top >= boxes[0].bottom - 1)
                    found.push(`${element.closest("[data-control]")?.dataset.control}: "${word[0]}"`);
            }
        }
        for (const header of root.querySelectorAll(".k-table th"))
            if (header.checkVisibility() && header.scrollWidth > header.clientWidth)
                found.push(`header "${header.textContent}" stands out of its cell`);
        return found;
    }, scope);
}

describe("whole words", () => {
    for (const viewport of [
        { width: 390, height: 844 },
        { width: 1280, height: 800 },
    ])
        test(`at ${viewport.width}x${viewport.height} no text of any window breaks inside a word`, async () => {
            const mobile = viewport.width < 700;
            const { page, context } = await openPage(shared.browser, shared.server.url, {
                viewport,
                hasTouch: mobile,
                isMobile: mobile,
            });
            await openEverything(page);
            const found = [];
            for (const tab of ["CPU", "Heatsink Fan", "Phase Cooling"]) {
                await showPage(page, tab);
                found.push(...(await brokenWords(page, "#w")).map((p) => `${tab}: ${p}`));
            }
            for (const window of await page.locator("dialog[open]").all()) {
                const name = await window.getAttribute("data-control");
                found.push(...(await brokenWords(page, `dialog[data-control="${name}"]`)));
            }
            assert.deepEqual(found, []);
            await context.close();
        });
});
