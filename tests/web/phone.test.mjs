// The page on phones and tablets (touch, portrait and landscape) and by the keyboard:
// targets a finger can hit, fields that keep the page from zooming, the number keyboard,
// no sideways scroll, every window inside the screen, a tapped result shown whole, one
// Tab stop per option group, a visible focus ring; and axe-core on every tab and window.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, test } from "node:test";
import {
    computeEveryPage,
    focused,
    mainControl,
    openPage,
    pick,
    press,
    servedSite,
    showPage,
    typeInto,
    wattageAndCase,
    WORKED_EXAMPLE,
    windowControl,
} from "./support.mjs";

const shared = servedSite();
const TOUCH_SIZES = [
    { width: 360, height: 640 },
    { width: 390, height: 844 },
    { width: 844, height: 390 },
    { width: 768, height: 1024 },
];
const TABS = ["CPU", "Heatsink Fan", "Phase Cooling"];

// A fresh page with the worked example filled in, back on the CPU page.
async function workedExampleOnCpu(options) {
    const opened = await openPage(shared.browser, shared.server.url, options);
    await wattageAndCase(opened.page);
    await showPage(opened.page, "CPU");
    return opened;
}
const touch = (viewport, colorScheme = "light") => ({ viewport, colorScheme, hasTouch: true, isMobile: true });

// What a finger or the eye would find wrong on the screen as it is now: a target under
// 44x44 CSS px, a field under 16 px, a number field without its keyboard, a window or
// anything else out of the screen's width.
function touchProblems(page) {
    return page.evaluate(() => {
        const found = [];
        const width = document.documentElement.clientWidth;
        if (document.documentElement.scrollWidth > width)
            found.push(`the page scrolls sideways (${document.documentElement.scrollWidth})`);
        const shown = (e) => e.checkVisibility() && e.getBoundingClientRect().width > 0 && !e.closest("[inert]");
        const name = (e) =>
            `${e.closest("dialog")?.dataset.control ?? "w"}:${e.dataset.control ?? e.dataset.part ?? e.id ?? e.tagName}`;
        const targets = document.querySelectorAll(
            'button:not([tabindex="-1"]), .k-spin button, input:not([readonly]):not([type="radio"]):not([type="file"]), select, label.k-option, [role="tab"], [data-part="close"]',
        );
        for (const e of targets) {
            if (!shown(e) || e.disabled) continue;
            const r = e.getBoundingClientRect();
            if (r.width < 43.5 || r.height < 43.5)
                found.push(`${name(e)} is ${Math.round(r.width)}x${Math.round(r.height)}`);
            if (r.left < -0.5 || r.right > width + 0.5) found.push(`${name(e)} is out of the screen`);
            if (e.matches("input, select") && parseFloat(getComputedStyle(e).fontSize) < 16)
                found.push(`${name(e)} text under 16px`);
        }
        // TE and TK take no typing, but a phone zooms on their focus all the same.
        for (const e of document.querySelectorAll("#w .k-pictureBox input.k-text")) {
            if (shown(e) && parseFloat(getComputedStyle(e).fontSize) < 16) found.push(`${name(e)} text under 16px`);
        }
        for (const e of document.querySelectorAll("input.k-text:not([readonly])")) {
            if (!["decimal", "text"].includes(e.inputMode)) found.push(`${name(e)} has no inputmode`);
        }
        // The drawing's temperature boxes clear of their units' letters (" ºC").
        for (const [box, unit] of [
            ["TE", "Label18(4)"],
            ["TK", "Label18(3)"],
        ]) {
            const [a, b] = [box, unit].map((n) => document.querySelector(`#w [data-control="${n}"]`));
            if (!shown(a)) continue;
            const letters = document.createRange();
            letters.setStart(b.firstChild, b.textContent.search(/\S/));
            letters.setEnd(b.firstChild, b.textContent.length);
            const [p, q] = [a.getBoundingClientRect(), letters.getBoundingClientRect()];
            if (p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom)
                found.push(`${box} covers its unit`);
        }
        for (const dialog of document.querySelectorAll("dialog[open]")) {
            const r = dialog.getBoundingClientRect();
            if (r.left < 0 || r.right > width)
                found.push(`${dialog.dataset.control ?? dialog.dataset.role} is out of the screen`);
        }
        return found;
    });
}

const windowButtons = ["Grafik", "Bandingkan", "PilihPendingin", "Command1"];

describe("touch screens: a layout for fingers", () => {
    for (const viewport of TOUCH_SIZES) {
        test(`at ${viewport.width}x${viewport.height} every page and window fits and every target takes a finger`, async () => {
            const { page, context, problems } = await openPage(shared.browser, shared.server.url, touch(viewport));
            assert.equal(
                await page.evaluate(() => getComputedStyle(document.querySelector(".window > .client")).display),
                "flex",
            );
            await wattageAndCase(page);
            for (const tab of TABS) {
                await showPage(page, tab);
                assert.deepEqual(await touchProblems(page), [], tab);
            }
            await showPage(page, "CPU");
            await mainControl(page, "ProsesorLain").tap();
            assert.deepEqual(await touchProblems(page), [], "Prosesor lain");
            await showPage(page, "Phase Cooling");
            await mainControl(page, "RefrigeranLain").tap();
            await windowControl(page, "RefrigeranLainWindow", "LainHitung").tap();
            assert.deepEqual(await touchProblems(page), [], "Refrigeran lain");
            await showPage(page, "CPU");
            for (const button of windowButtons) {
                await mainControl(page, button).tap();
                assert.deepEqual(await touchProblems(page), [], button);
            }
            // No window stands over another: each one's box is apart from the others'.
            const boxes = await page
                .locator("dialog[open]")
                .evaluateAll((ds) => ds.map((d) => d.getBoundingClientRect().toJSON()));
            for (let i = 0; i < boxes.length; i++)
                for (let j = i + 1; j < boxes.length; j++) {
                    const [p, q] = [boxes[i], boxes[j]];
                    assert.ok(
                        !(p.left < q.right - 1 && q.left < p.right - 1 && p.top < q.bottom - 1 && q.top < p.bottom - 1),
                        JSON.stringify([p, q]),
                    );
                }
            assert.deepEqual(problems, []);
            await context.close();
        });
    }

    // Each page's last input, its results, its button and the line under it, as the screen
    // shows them from top to bottom and as a screen reader reads them.
    const readingOrders = [
        ["CPU", ["TextBoxVolt", "Frame1", "Hitung", "SelisihWattage"]],
        ["Heatsink Fan", ["CaseTemp", "Frame2", "Hitung2", "SelisihTemperatur"]],
        ["Phase Cooling", ["Picture1", "Frame5", "Hitung3"]],
    ];
    for (const viewport of [TOUCH_SIZES[1], TOUCH_SIZES[2]])
        test(`at ${viewport.width}x${viewport.height} each page reads its inputs, then its results, then its button`, async () => {
            const { page, context } = await openPage(shared.browser, shared.server.url, touch(viewport));
            for (const [tab, names] of readingOrders) {
                await showPage(page, tab);
                const seen = await page.evaluate((names) => {
                    const elements = names.map((name) => document.querySelector(`#w [data-control="${name}"]`));
                    const read = elements.every(
                        (e, i) =>
                            i === 0 || elements[i - 1].compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING,
                    );
                    const tops = elements.map((e) => e.getBoundingClientRect().top);
                    return { read, shown: tops.every((top, i) => i === 0 || top > tops[i - 1]), tops };
                }, names);
                assert.deepEqual([seen.read, seen.shown], [true, true], `${tab}: ${JSON.stringify(seen.tops)}`);
            }
            await context.close();
        });

    // Grafik on a phone held upright: the core's narrow chart, its four panels one under
    // another, each as wide as the window's room, none of its text under 11 px.
    for (const viewport of [TOUCH_SIZES[0], TOUCH_SIZES[1]])
        test(`at ${viewport.width}x${viewport.height} each of Grafik's charts fills the width, its text 11 px or more`, async () => {
            const { page, context } = await openPage(shared.browser, shared.server.url, touch(viewport));
            await wattageAndCase(page);
            await pick(page, "MerkHSF", 7);
            await mainControl(page, "Grafik").tap();
            const chart = await page
                .locator('dialog[data-control="GrafikWindow"] [data-control="GrafikGambar"] img')
                .evaluate(async (image) => {
                    // The SVG the image shows, drawn as nodes over it at its size to be measured.
                    const page = await import(document.querySelector('script[type="module"]').src);
                    const text = await page.drawnSvg(image.parentElement);
                    await image.decode();
                    const parsed = new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
                    const svg = document.importNode(parsed, true);
                    const shown = image.getBoundingClientRect();
                    Object.assign(svg.style, {
                        position: "fixed",
                        left: `${shown.left}px`,
                        top: `${shown.top}px`,
                        width: `${shown.width}px`,
                        height: `${shown.height}px`,
                    });
                    document.body.append(svg);
                    const client = image.closest(".client");
                    const padding =
                        parseFloat(getComputedStyle(client).paddingLeft) +
                        parseFloat(getComputedStyle(client).paddingRight);
                    const box = svg.getBoundingClientRect();
                    const scale = box.width / svg.viewBox.baseVal.width;
                    const curves = [...svg.querySelectorAll("polyline")].map((p) => p.getBoundingClientRect());
                    const measured = {
                        room: client.clientWidth - padding,
                        width: box.width,
                        smallest: Math.min(
                            ...[...svg.querySelectorAll("text")].map(
                                (t) => parseFloat(getComputedStyle(t).fontSize) * scale,
                            ),
                        ),
                        curveWidths: curves.map((r) => r.width / box.width),
                        tops: curves.map((r) => r.top).sort((a, b) => a - b),
                    };
                    svg.remove();
                    return measured;
                });
            assert.ok(Math.abs(chart.width - chart.room) < 1, JSON.stringify(chart));
            assert.ok(chart.smallest >= 11, `the chart's text at ${chart.smallest} px`);
            // Two curves, wattage and temperature, against each input: four of them in four rows.
            assert.equal(chart.curveWidths.length, 4);
            assert.ok(
                chart.curveWidths.every((w) => w > 0.6),
                JSON.stringify(chart.curveWidths),
            );
            assert.ok(
                chart.tops.every((top, i) => i === 0 || top > chart.tops[i - 1] + 100),
                JSON.stringify(chart.tops),
            );
            await context.close();
        });

    test("the number fields of every window bring up the decimal keyboard, the full one for a name or a value below zero", async () => {
        const { page, context } = await workedExampleOnCpu(touch(TOUCH_SIZES[1]));
        for (const button of ["ProsesorLain", "Grafik"]) await mainControl(page, button).tap();
        await showPage(page, "Phase Cooling");
        await mainControl(page, "RefrigeranLain").tap();
        const modes = await page
            .locator("input.k-text:not([readonly])")
            .evaluateAll((es) => Object.fromEntries(es.map((e) => [e.dataset.control, e.inputMode])));
        for (const name of [
            "TextBoxFrek",
            "TextBoxVolt",
            "CWHSF",
            "JamPerHari",
            "HargaListrik",
            "BatasTemperatur",
            "CustomMHz",
            "CustomVolt",
            "CustomWatt",
            "CoolerCW",
            "LainSuperheat",
            "LainSubcooling",
            "LainDiameter",
        ])
            assert.equal(modes[name], "decimal", name);
        for (const name of ["CaseTemp", "DefTemp", "CustomName", "CoolerName", "LainTE", "LainTK"])
            assert.equal(modes[name], "text", name);
        await context.close();
    });

    test("at 390x844 Pendingin shows every cooler's name with its temperature on the screen, and Bandingkan its row labels", async () => {
        const { page, context } = await workedExampleOnCpu(touch(TOUCH_SIZES[1]));
        await mainControl(page, "PilihPendingin").tap();
        const rows = await page.locator('[data-control="PilihPendinginTabel"] tbody tr').evaluateAll((trs) => {
            const width = document.documentElement.clientWidth;
            const table = trs[0].closest(".k-table");
            const inside = (cell) => {
                const r = cell.getBoundingClientRect();
                return r.left >= 0 && r.right <= width && cell.scrollWidth <= cell.clientWidth + 1;
            };
            return {
                sideways: table.scrollWidth > table.clientWidth,
                count: trs.length,
                bad: trs
                    .filter((tr) => !inside(tr.cells[0]) || !inside(tr.cells[2]))
                    .map((tr) => tr.cells[0].textContent),
                // the temperature beside the name, the C/W under it
                beside: trs.every(
                    (tr) => tr.cells[2].getBoundingClientRect().left >= tr.cells[0].getBoundingClientRect().right - 1,
                ),
                under: trs.every(
                    (tr) => tr.cells[1].getBoundingClientRect().top >= tr.cells[0].getBoundingClientRect().bottom - 1,
                ),
            };
        });
        assert.equal(rows.sideways, false);
        assert.ok(rows.count >= 33, `${rows.count} rows`);
        assert.deepEqual(rows.bad, []);
        assert.deepEqual([rows.beside, rows.under], [true, true]);
        await page.locator('dialog[data-control="PilihPendinginWindow"] [data-part="close"]').tap();

        await mainControl(page, "Bandingkan").tap();
        const table = page.locator('[data-control="BandingkanTabel"]');
        // Scrolled to its far end, every row still shows its refrigerant whole.
        const labels = await table.evaluate((t) => {
            const box = t.closest(".k-table");
            box.scrollIntoView({ block: "start" });
            box.scrollLeft = box.scrollWidth;
            const scrolled = box.scrollLeft > 0;
            const view = box.getBoundingClientRect();
            return [...t.rows].map((tr) => {
                const r = tr.cells[0].getBoundingClientRect();
                const hit = document.elementFromPoint(r.left + 4, (r.top + r.bottom) / 2);
                return scrolled && r.left >= view.left - 1 && r.right <= view.right + 1 && tr.cells[0].contains(hit);
            });
        });
        assert.ok(labels.length === 5 && labels.every(Boolean), JSON.stringify(labels));
        assert.deepEqual(await touchProblems(page), []);
        await context.close();
    });

    for (const viewport of [TOUCH_SIZES[0], TOUCH_SIZES[1]])
        test(`at ${viewport.width}x${viewport.height} the increase lines wrap, whole on the screen`, async () => {
            const { page, context } = await openPage(shared.browser, shared.server.url, touch(viewport));
            await wattageAndCase(page);
            await pick(page, "MerkHSF", 7);
            await press(page, "Hitung2");
            for (const [tab, name] of [
                ["CPU", "SelisihWattage"],
                ["Heatsink Fan", "SelisihTemperatur"],
            ]) {
                await showPage(page, tab);
                const line = await mainControl(page, name).evaluate((e) => {
                    const range = document.createRange();
                    range.selectNodeContents(e);
                    const r = range.getBoundingClientRect();
                    return {
                        text: e.textContent,
                        cut: e.classList.contains("cut") || e.scrollWidth > e.clientWidth,
                        inside: r.left >= 0 && r.right <= document.documentElement.clientWidth,
                    };
                });
                assert.match(line.text, /^Tambahan /, name);
                assert.deepEqual([line.cut, line.inside], [false, true], `${name}: ${line.text}`);
            }
            await context.close();
        });

    test("at 768x1024 Bandingkan shows every column whole, its captions wrapped", async () => {
        const { page, context } = await workedExampleOnCpu(touch(TOUCH_SIZES[3]));
        await mainControl(page, "Bandingkan").tap();
        const cut = await page.locator('[data-control="BandingkanTabel"]').evaluate((t) => {
            const box = t.closest(".k-table");
            const found = box.scrollWidth > box.clientWidth ? ["the table scrolls sideways"] : [];
            for (const cell of t.querySelectorAll("th, td"))
                if (cell.scrollWidth > cell.clientWidth + 1) found.push(cell.textContent);
            return found;
        });
        assert.deepEqual(cut, []);
        await context.close();
    });

    test("a message box fits the phone, its OK a finger's size", async () => {
        const { page, context } = await openPage(shared.browser, shared.server.url, touch({ width: 320, height: 640 }));
        await pick(page, "ComboTipe", WORKED_EXAMPLE.model);
        await typeInto(page, "TextBoxFrek", "abc");
        await typeInto(page, "TextBoxVolt", "1.75");
        await press(page, "Hitung");
        const dialog = page.locator('dialog[data-role="message"][open]');
        assert.equal(await dialog.getAttribute("role"), "alertdialog");
        assert.deepEqual(await touchProblems(page), []);
        await context.close();
    });

    test("a tap on a shortened result shows it whole in place, and it stays whole while it has the focus", async () => {
        const { page, context } = await workedExampleOnCpu(touch({ width: 320, height: 640 }));
        await hugeWattage(page);
        const result = mainControl(page, "WattOC");
        const whole = () =>
            result.evaluate((e) => {
                const range = document.createRange();
                range.selectNodeContents(e);
                const text = range.getBoundingClientRect();
                return (
                    parseFloat(getComputedStyle(e).fontSize) > 0 &&
                    text.left >= 0 &&
                    text.right <= document.documentElement.clientWidth
                );
            });
        assert.equal(
            await result.evaluate((e) => e.classList.contains("cut")),
            true,
            "the wattage is shortened at 320 px",
        );
        assert.equal(await whole(), false);
        await result.tap();
        assert.equal(await whole(), true);
        await context.close();
    });
});

// A wattage too long for 320 px even in three quarters of its face.
async function hugeWattage(page) {
    await typeInto(page, "TextBoxFrek", "9".repeat(28));
    await press(page, "Hitung");
}

describe("the keyboard", () => {
    test("one Tab stop per option group, the arrows choose in it; Prosesor lain is a stop after its row", async () => {
        const { page, context } = await openPage(shared.browser, shared.server.url);
        await mainControl(page, "AMD").focus();
        await page.keyboard.press("Tab");
        assert.equal((await focused(page)).control, "ComboTipe");
        await page.keyboard.press("Shift+Tab");
        assert.equal((await focused(page)).control, "AMD");
        await page.keyboard.press("ArrowRight");
        assert.equal(await mainControl(page, "Intel").isChecked(), true);
        const stops = [];
        await mainControl(page, "ComboTipe").focus();
        for (let i = 0; i < 6; i++) {
            await page.keyboard.press("Tab");
            stops.push((await focused(page)).control);
        }
        assert.ok(stops.includes("ProsesorLain"), stops.join());
        await context.close();
    });

    for (const colorScheme of ["light", "dark"]) {
        test(`the focus ring is 2 px and 3:1 or more against the window (${colorScheme})`, async () => {
            const { page, context } = await openPage(shared.browser, shared.server.url, { colorScheme });
            await mainControl(page, "AMD").focus();
            await page.keyboard.press("Tab");
            await page.keyboard.press("Tab");
            for (const name of ["Hitung", "Grafik"]) {
                await mainControl(page, name).evaluate((e) => {
                    e.disabled = false;
                });
                await mainControl(page, name).focus();
                await page.keyboard.press("Shift+Tab");
                await page.keyboard.press("Tab");
                const ring = await page.evaluate(() => {
                    const style = getComputedStyle(document.activeElement);
                    const rgb = (text) => text.match(/\d+/g).slice(0, 3).map(Number);
                    const luminance = ([r, g, b]) =>
                        [r, g, b]
                            .map((c) => ((c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
                            .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
                    const ratio = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
                    const ring = luminance(rgb(style.outlineColor));
                    const behind = ["--face", "--page"].map((v) => {
                        const probe = document.createElement("div");
                        probe.style.color = `var(${v})`;
                        document.body.append(probe);
                        const value = luminance(rgb(getComputedStyle(probe).color));
                        probe.remove();
                        return ratio(ring, value);
                    });
                    return { width: style.outlineWidth, style: style.outlineStyle, contrast: Math.min(...behind) };
                });
                assert.equal(ring.width, "2px", name);
                assert.equal(ring.style, "solid", name);
                assert.ok(ring.contrast >= 3, `${name}: ${ring.contrast}`);
            }
            await context.close();
        });
    }

    test("the extra windows open by Alt and their letter, which their tool tips name; Ctrl is left to the browser", async () => {
        const { page, context } = await openPage(shared.browser, shared.server.url);
        await wattageAndCase(page);
        const keys = await page
            .locator("#w [accesskey]")
            .evaluateAll((es) =>
                es.map((e) => [e.dataset.control, e.accessKey, e.title.endsWith(`(Alt+${e.accessKey.toUpperCase()})`)]),
            );
        assert.deepEqual(keys.map(([name]) => name).sort(), [
            "Bandingkan",
            "Grafik",
            "PilihPendingin",
            "ProsesorLain",
            "RefrigeranLain",
            "SalinRingkasan",
            "SalinTautan",
        ]);
        assert.ok(
            keys.every(([, , named]) => named),
            JSON.stringify(keys),
        );
        await page.keyboard.press("Control+g");
        assert.equal(await page.locator('dialog[data-control="GrafikWindow"]').count(), 0);
        await page.keyboard.press("Alt+g");
        assert.equal(await page.locator('dialog[data-control="GrafikWindow"][open]').count(), 1);
        await context.close();
    });

    test("a screen reader hears the new results after a press", async () => {
        const { page, context } = await workedExampleOnCpu();
        // Spoken at the next frame.
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
        const spoken = await page.locator('[role="status"][aria-live="polite"].spoken').textContent();
        assert.match(spoken, /Wattage Overclock 96\.4 watt/);
        assert.match(spoken, /Tambahan daya overclock: \+28\.1 W/);
        await context.close();
    });
});

test("a spin is heard as its temperature, its arrows by name", async () => {
    const { page, context } = await openPage(shared.browser, shared.server.url);
    await showPage(page, "Phase Cooling");
    const spoken = (name) =>
        mainControl(page, name).evaluate((e) => [
            e.getAttribute("aria-valuetext"),
            ...[...e.querySelectorAll("button")].map((b) => b.getAttribute("aria-label")),
        ]);
    assert.deepEqual(await spoken("SpinTE"), ["-23.3 °C", "Naikkan TE", "Turunkan TE"]);
    assert.deepEqual(await spoken("SpinTK"), ["35 °C", "Naikkan TK", "Turunkan TK"]);
    await page.getByRole("button", { name: "Naikkan TE" }).click();
    await page.getByRole("button", { name: "Turunkan TK" }).click();
    assert.equal((await spoken("SpinTE"))[0], "-20.6 °C");
    assert.equal((await spoken("SpinTK"))[0], "32.2 °C");
    await context.close();
});

// axe-core, pinned in this folder's lock file, run in the page (past its own content
// security policy, which would refuse the injected script).
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

async function axeViolations(page) {
    await page.addScriptTag({ content: axeSource });
    return page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ["violations"] });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
    });
}

describe("screen readers: axe-core on every tab and window", () => {
    for (const [viewport, mobile] of [
        [{ width: 1280, height: 800 }, false],
        [{ width: 390, height: 844 }, true],
    ])
        for (const [colorScheme, forcedColors] of [
            ["light", "none"],
            ["dark", "none"],
            ["dark", "active"],
        ]) {
            test(`no violation at ${viewport.width}x${viewport.height}, ${colorScheme}${forcedColors === "active" ? ", forced colours" : ""}`, async () => {
                const context = await shared.browser.newContext({
                    viewport,
                    colorScheme,
                    forcedColors,
                    hasTouch: mobile,
                    isMobile: mobile,
                    bypassCSP: true,
                    serviceWorkers: "block",
                });
                const page = await context.newPage();
                await page.goto(shared.server.url);
                await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
                await wattageAndCase(page);
                const found = [];
                for (const tab of TABS) {
                    await showPage(page, tab);
                    found.push(...(await axeViolations(page)).map((v) => `${tab}: ${v}`));
                }
                await showPage(page, "CPU");
                await mainControl(page, "ProsesorLain").click();
                for (const button of windowButtons) await mainControl(page, button).click();
                found.push(...(await axeViolations(page)).map((v) => `windows: ${v}`));
                assert.deepEqual(found, []);
                await context.close();
            });
        }
});

test("after the about box, by its OK or its close box, the focus is back on its button", async () => {
    const { page, context } = await openPage(shared.browser, shared.server.url);
    for (const part of ['[data-control="Command1"]', '[data-part="close"]']) {
        await mainControl(page, "Command1").focus();
        await page.keyboard.press("Enter");
        await page.locator(`dialog.window-dialog[open] ${part}`).click();
        assert.deepEqual(await focused(page), { control: "Command1", window: "" }, part);
    }
    await context.close();
});

test("installable: PNG icons of 192 and 512 px, a maskable one and an apple-touch-icon, drawn at build time", async () => {
    const base = shared.server.url;
    const html = await (await fetch(base)).text();
    const manifestName = html.match(/<link rel="manifest" href="([^"]+)"/)[1];
    const manifest = await (await fetch(new URL(manifestName, base))).json();
    // A PNG's width and height stand in its IHDR chunk, from byte 16.
    const sizeOf = async (name) => {
        const bytes = Buffer.from(await (await fetch(new URL(name, base))).arrayBuffer());
        assert.equal(bytes.subarray(1, 4).toString(), "PNG", name);
        return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
    };
    const pngs = manifest.icons.filter((icon) => icon.type === "image/png");
    for (const icon of pngs) assert.equal(await sizeOf(icon.src), icon.sizes);
    assert.deepEqual(pngs.map((icon) => `${icon.sizes} ${icon.purpose}`).sort(), [
        "192x192 any",
        "512x512 any",
        "512x512 maskable",
    ]);
    const touchIcon = html.match(/<link rel="apple-touch-icon" href="([^"]+)"/)[1];
    assert.equal(await sizeOf(touchIcon), "180x180");
});

test("a shortened result is shown whole while it has the focus", async () => {
    const { page, context } = await workedExampleOnCpu(touch({ width: 320, height: 640 }));
    await hugeWattage(page);
    await mainControl(page, "WattDef").focus();
    await page.keyboard.press("Tab");
    assert.equal((await focused(page)).control, "WattOC");
    assert.equal(
        await mainControl(page, "WattOC").evaluate((e) => e.classList.contains("cut") && getComputedStyle(e).overflow),
        "visible",
    );
    await context.close();
});

// Every result that holds a value is a stop of Tab, an empty one is not; with the focus a
// result shows how it came about, over neither the page's button nor its increase line,
// and Escape puts that away while the focus stays.
for (const viewport of [{ width: 1280, height: 800 }, TOUCH_SIZES[1]])
    test(`at ${viewport.width}x${viewport.height} Tab reaches every result with a value, and Escape closes its explanation`, async () => {
        const mobile = viewport.width < 700;
        const { page, context } = await openPage(shared.browser, shared.server.url, {
            viewport,
            hasTouch: mobile,
            isMobile: mobile,
        });
        await computeEveryPage(page, 7, 1, 0);
        // Each page with its button, its increase line and its results that are stops, as on the desktop.
        const pages = [
            ["CPU", "Hitung", "SelisihWattage", ["FrekDef", "VoltDef", "WattDef", "WattOC"]],
            ["Heatsink Fan", "Hitung2", "SelisihTemperatur", ["OCTemp"]],
            ["Phase Cooling", "Hitung3", null, ["BP", "PK", "CC", "PanjangKap"]],
        ];
        for (const [tab, compute, increase, valued] of pages) {
            await showPage(page, tab);
            const empty = await page
                .locator("#w section.page:not([hidden]) .result")
                .evaluateAll((es) => es.filter((e) => !e.textContent).map((e) => e.dataset.control));
            assert.deepEqual(
                valued.filter((n) => empty.includes(n)),
                [],
                `${tab}: a result is empty`,
            );
            await page.getByRole("tab", { name: tab, exact: true }).focus();
            const stops = [];
            for (let i = 0; i < 24 && (await focused(page)).control !== "Command1"; i++) {
                await page.keyboard.press("Tab");
                stops.push((await focused(page)).control);
            }
            assert.deepEqual(
                valued.filter((n) => !stops.includes(n)),
                [],
                `${tab}: Tab went ${stops.join()}`,
            );
            assert.deepEqual(
                empty.filter((n) => stops.includes(n)),
                [],
                `${tab}: an empty result is a stop`,
            );

            for (const name of valued) {
                const result = mainControl(page, name);
                if (!(await result.getAttribute("aria-description"))) continue;
                await result.focus();
                const explained = () => result.evaluate((e) => getComputedStyle(e, "::after").content !== "none");
                assert.equal(await explained(), true, name);
                // What stands at the button's and the line's points is the button and the line.
                const covered = await page.evaluate(
                    (names) => {
                        const found = [];
                        for (const n of names.filter(Boolean)) {
                            const e = document.querySelector(`#w [data-control="${n}"]`);
                            e.scrollIntoView({ block: "nearest" });
                            const range = document.createRange();
                            range.selectNodeContents(e);
                            const r = e.matches("button") ? e.getBoundingClientRect() : range.getBoundingClientRect();
                            if (r.width === 0) continue;
                            for (const [x, y] of [
                                [0.1, 0.5],
                                [0.5, 0.5],
                                [0.9, 0.5],
                                [0.5, 0.15],
                                [0.5, 0.85],
                            ]) {
                                const hit = document.elementFromPoint(r.left + x * r.width, r.top + y * r.height);
                                if (!e.contains(hit)) found.push(`${n} under ${hit?.dataset.control ?? hit?.tagName}`);
                            }
                        }
                        return found;
                    },
                    [compute, increase],
                );
                assert.deepEqual(covered, [], `${tab}: ${name}'s explanation`);
                await page.keyboard.press("Escape");
                assert.equal(await explained(), false, `${name} after Escape`);
                assert.equal((await focused(page)).control, name);
            }
        }
        await context.close();
    });

test("at 1920x1080 the windows beside the main window stand one under another, none over another", async () => {
    const { page, context } = await openPage(shared.browser, shared.server.url, {
        viewport: { width: 1920, height: 1080 },
    });
    await wattageAndCase(page);
    await showPage(page, "CPU");
    for (const button of ["ProsesorLain", "Command1", "Grafik"]) await mainControl(page, button).click();
    const boxes = await page
        .locator("dialog[open]")
        .evaluateAll((ds) => ds.map((d) => d.getBoundingClientRect().toJSON()));
    assert.equal(boxes.length, 3);
    for (let i = 0; i < boxes.length; i++)
        for (let j = i + 1; j < boxes.length; j++) {
            const [p, q] = [boxes[i], boxes[j]];
            assert.ok(
                !(p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom),
                JSON.stringify(boxes),
            );
        }
    await context.close();
});
