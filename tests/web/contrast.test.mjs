// Contrast as the page is drawn: with the worked examples on every page and every window
// open, each text against what stands behind it is 4.5:1 or more, and each indicator
// (a field's or list's border, the current cell of a table) 3:1 or more against its
// surroundings, in the light and the dark theme and in forced colours. Placeholders are
// texts too (Prosesor lain's lists show theirs while nothing is kept). A disabled
// control is exempt, as WCAG has it; a cell that says "di luar jangkauan" is no control.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { mainControl, openEverything, openPage, servedSite, showPage } from "./support.mjs";

const shared = servedSite();
const THEMES = [
    { name: "light", colorScheme: "light" },
    { name: "dark", colorScheme: "dark" },
    { name: "forced colours", colorScheme: "dark", forcedColors: "active" },
];
const TABS = ["CPU", "Heatsink Fan", "Phase Cooling"];

// What falls short in the part of the page under `scope`: texts under 4.5:1, indicators
// under 3:1, each named with its measure.
function contrastProblems(page, scope) {
    return page.evaluate((scope) => {
        const probe = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
        // Any CSS colour as [r, g, b, a] (0..255, a 0..1), as the browser draws it.
        const rgba = (colour) => {
            probe.clearRect(0, 0, 1, 1);
            probe.fillStyle = "#00000000";
            probe.fillStyle = colour;
            probe.fillRect(0, 0, 1, 1);
            const [r, g, b, a] = probe.getImageData(0, 0, 1, 1).data;
            return [r, g, b, a / 255];
        };
        const over = ([r, g, b, a], [R, G, B]) => [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a)];
        const luminance = (rgb) =>
            rgb
                .map((c) => ((c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
                .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
        const ratio = (p, q) => {
            const [a, b] = [luminance(p), luminance(q)];
            return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
        };
        // The colours a box may show behind its content: its own background over its
        // ancestors' (a gradient's every stop), the first opaque one ending the walk.
        const backgrounds = (element) => {
            const layers = [];
            for (let e = element; e; e = e.parentElement) {
                const style = getComputedStyle(e);
                const stops = (style.backgroundImage.match(/rgba?\([^)]*\)|#[0-9a-f]{3,8}\b/gi) ?? []).map(rgba);
                const own = rgba(style.backgroundColor);
                const layer = stops.length > 0 ? stops : [own];
                layers.push(layer);
                if (layer.every((c) => c[3] === 1)) break;
            }
            let under = [rgba(getComputedStyle(document.documentElement).backgroundColor)].map((c) =>
                over(c, [255, 255, 255]),
            );
            for (const layer of layers.reverse()) under = layer.flatMap((c) => under.map((u) => over(c, u)));
            return under;
        };
        const worst = (colour, behind) => Math.min(...behind.map((b) => ratio(colour, b)));
        const shown = (e) =>
            e.checkVisibility({ opacityProperty: true, visibilityProperty: true }) &&
            e.getBoundingClientRect().width > 0;
        const exempt = (e) => e.closest(":disabled, [aria-disabled='true'], [inert], .c-empty") !== null;
        const name = (e) => `${e.closest("[data-control]")?.dataset.control ?? e.tagName}`;
        const found = [];
        const root = document.querySelector(scope);
        for (const e of [root, ...root.querySelectorAll("*")]) {
            if (!shown(e) || exempt(e) || e.closest("svg")) continue;
            const style = getComputedStyle(e);
            const ownText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
            const formText = e.matches("input, select") && (e.value || e.selectedOptions?.length);
            // A box's placeholder while it is empty, in its own colour; a list's is its chosen option.
            const placeholder = e.matches("input") && !e.value && e.placeholder;
            if (ownText || formText || placeholder) {
                const drawn = placeholder ? getComputedStyle(e, "::placeholder").color : style.color;
                const colour = over(rgba(drawn), backgrounds(e)[0]);
                const r = worst(colour, backgrounds(e));
                if (r < 4.5)
                    found.push(
                        `text of ${name(e)} "${e.textContent.trim().slice(0, 24) || e.value || e.placeholder}" at ${r.toFixed(2)}:1`,
                    );
            }
            if (e.matches("input.k-text, select.k-list, .k-table")) {
                const border = rgba(style.borderTopColor);
                const behind = [...backgrounds(e), ...backgrounds(e.parentElement)];
                const r = worst(over(border, behind[0]), behind);
                if (r < 3) found.push(`border of ${name(e)} at ${r.toFixed(2)}:1`);
            }
            if (e.matches('td[aria-selected="true"]')) {
                const row = e.parentElement;
                const neighbour =
                    [...row.cells].find((c) => c !== e && c.getAttribute("aria-selected") !== "true" && !c.className) ??
                    row.closest("table").querySelector("td:not([aria-selected='true']):not([class])");
                const r = worst(backgrounds(e)[0], backgrounds(neighbour));
                if (r < 3) found.push(`current cell of ${name(e)} at ${r.toFixed(2)}:1 against its neighbour`);
            }
        }
        return found;
    }, scope);
}

describe("contrast in every window and theme", () => {
    for (const theme of THEMES)
        for (const viewport of [
            { width: 1280, height: 800 },
            { width: 390, height: 844 },
        ])
            test(`${theme.name} at ${viewport.width}x${viewport.height}: texts 4.5:1, borders and the current cell 3:1`, async () => {
                const mobile = viewport.width < 700;
                const { page, context } = await openPage(shared.browser, shared.server.url, {
                    viewport,
                    colorScheme: theme.colorScheme,
                    hasTouch: mobile,
                    isMobile: mobile,
                });
                if (theme.forcedColors) await page.emulateMedia({ forcedColors: "active" });
                await openEverything(page);
                assert.ok((await page.locator('select:has(option[data-part="placeholder"]:checked)').count()) > 0);
                const found = [];
                for (const tab of TABS) {
                    await showPage(page, tab);
                    found.push(...(await contrastProblems(page, "#w")).map((p) => `${tab}: ${p}`));
                }
                for (const dialog of await page.locator("dialog[open]").all()) {
                    const id = await dialog.getAttribute("data-control");
                    found.push(
                        ...(await contrastProblems(page, `dialog[data-control="${id}"]`)).map((p) => `${id}: ${p}`),
                    );
                }
                assert.equal(await page.locator("dialog[open]").count(), 6);
                assert.deepEqual(found, []);
                await context.close();
            });
});

// The vendors' wordmarks, the spin arrows and the close box's cross are drawn over a
// background that forced colours replace: each must still show in the screenshot.
test("in forced colours the wordmarks, the spin arrows and the close box still show", async () => {
    // Past the page's content security policy, for the style that takes a glyph away.
    const context = await shared.browser.newContext({
        colorScheme: "dark",
        forcedColors: "active",
        bypassCSP: true,
        serviceWorkers: "block",
    });
    const page = await context.newPage();
    await page.goto(shared.server.url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
    await page.addStyleTag({
        content:
            ".no-glyph { visibility: hidden !important; } .no-glyph-only::before, .no-glyph-only::after { content: none !important; }",
    });
    await mainControl(page, "Command1").click();
    // Whether the glyph shows anything: the screenshot of `locator` differs from one with
    // its glyph (the `.art` inside it, or its own ::before and ::after) taken away.
    const drawn = async (locator) => {
        const shown = await locator.screenshot();
        const toggle = (e) => {
            const art = e.querySelector(".art");
            if (art) art.classList.toggle("no-glyph");
            else e.classList.toggle("no-glyph-only");
        };
        await locator.evaluate(toggle);
        const without = await locator.screenshot();
        await locator.evaluate(toggle);
        return !shown.equals(without);
    };
    const wordmarks = await page.locator("#w .k-image:has(.art)").all();
    assert.equal(wordmarks.length, 3);
    for (const image of wordmarks) assert.ok(await drawn(image), await image.getAttribute("data-control"));
    await showPage(page, "Phase Cooling");
    for (const arrow of ["Naikkan TE", "Turunkan TK"])
        assert.ok(await drawn(page.getByRole("button", { name: arrow })), arrow);
    assert.ok(await drawn(page.locator('dialog[open] [data-part="close"]')), "the close box");
    await context.close();
});
