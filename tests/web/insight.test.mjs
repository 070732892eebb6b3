// Why and what if on the page: each result's explanation as its tool tip, the footer's
// "Grafik" and "Bandingkan" windows and "Salin ringkasan". What the page shows is held
// against the module itself, run here under node through the same actions.

import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, test } from "node:test";
import * as core from "../../web/module.js";
import { Action } from "../../web/module.js";
import { caption, mainControl, pick, press, servedSite, showPage, typeInto, wasmUrl, withCheckedPage } from "./support.mjs";

// The page's answers are compared with the same module run here.
const shared = servedSite(async ({ server }) => {
    await core.load(new Uint8Array(await (await fetch(await wasmUrl(server.url))).arrayBuffer()));
});

const CPU = { model: "Athlon XP 2500+ (Barton)", frequency: "2300", voltage: "1.75" };
const COOLER = "Zalman CNPS9500(Tembaga)";

// The worked examples of the CPU and Heatsink Fan pages, in the page and in the module.
async function heatsinkExample(page) {
    await pick(page, "ComboTipe", CPU.model);
    await typeInto(page, "TextBoxFrek", CPU.frequency);
    await typeInto(page, "TextBoxVolt", CPU.voltage);
    await press(page, "Hitung");
    await showPage(page, "Heatsink Fan");
    await pick(page, "MerkHSF", COOLER);
    await typeInto(page, "CaseTemp", "30");
    await press(page, "Hitung2");
}
function moduleAfterHeatsinkExample() {
    const { state } = core.start();
    const itemOf = (name, text) => state.find((s) => s.n === name).items.indexOf(text);
    core.act("ComboTipe", Action.pick, itemOf("ComboTipe", CPU.model));
    core.act("TextBoxFrek", Action.type, 0, CPU.frequency);
    core.act("TextBoxVolt", Action.type, 0, CPU.voltage);
    core.act("Hitung", Action.click);
    core.act("SSTab2", Action.showPage, 1);
    core.act("MerkHSF", Action.pick, itemOf("MerkHSF", COOLER));
    core.act("CaseTemp", Action.type, 0, "30");
    core.act("Hitung2", Action.click);
}

const withPage = (body, options) => withCheckedPage(shared, body, options);

const chartWindow = (page) => page.locator('dialog[data-control="GrafikWindow"]');
const compareWindow = (page) => page.locator('dialog[data-control="BandingkanWindow"]');
const maxima = (page) => chartWindow(page).locator('[data-part^="maximum-"]').allTextContents();

async function downloaded(page, click) {
    const [download] = await Promise.all([page.waitForEvent("download"), click()]);
    return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

describe("explanations", () => {
    test("WattOC explains itself after the worked example, and says nothing once emptied", () =>
        withPage(async (page) => {
            await pick(page, "ComboTipe", CPU.model);
            await typeInto(page, "TextBoxFrek", CPU.frequency);
            await typeInto(page, "TextBoxVolt", CPU.voltage);
            await press(page, "Hitung");
            const result = mainControl(page, "WattOC");
            const explanation = "68.3 W × (2300 MHz / 1833 MHz) × (1.75 V / 1.65 V)² = 96.4 W";
            assert.equal(await result.getAttribute("title"), explanation);
            assert.equal(await result.getAttribute("aria-description"), explanation);
            await typeInto(page, "TextBoxFrek", "2400");
            assert.equal(await caption(page, "WattOC"), "");
            assert.equal(await result.getAttribute("title"), null);
            assert.equal(await result.getAttribute("aria-description"), null);
        }));
});

describe("the footer's extras", () => {
    test("three buttons left of ?, with tool tips and shortcuts; no window before the first use", () =>
        withPage(async (page) => {
            const buttons = await page.evaluate(() =>
                ["Grafik", "Bandingkan", "SalinRingkasan", "Command1"].map((name) => {
                    const element = document.querySelector(`#w [data-control="${name}"]`);
                    const box = element.getBoundingClientRect();
                    return { name, text: element.textContent, title: element.title, keys: element.getAttribute("aria-keyshortcuts"), left: box.left, right: box.right, top: box.top };
                }),
            );
            assert.deepEqual(
                buttons.map(({ text, keys }) => [text, keys]),
                [["Grafik", "Control+G"], ["Bandingkan", "Control+B"], ["Salin ringkasan", "Control+Shift+C"], ["?", null]],
            );
            assert.ok(buttons.slice(0, 3).every((b) => b.title.endsWith(`(${b.keys.replace("Control", "Ctrl")})`)));
            for (let i = 1; i < buttons.length; i++) assert.ok(buttons[i - 1].right <= buttons[i].left, JSON.stringify(buttons));
            assert.ok(buttons.every((b) => Math.abs(b.top - buttons[3].top) < 1));
            assert.equal(await page.locator("dialog.extra").count(), 0);
        }));

    test("Grafik: the maxima and the picture are the module's, follow the limit and the inputs, and save", () =>
        withPage(async (page) => {
            await heatsinkExample(page);
            await mainControl(page, "Grafik").click();
            const window = chartWindow(page);
            assert.equal(await window.evaluate((d) => d.open && !d.matches(":modal")), true);
            moduleAfterHeatsinkExample();
            let expected = core.ask("tk_chart", "70", 0);
            assert.deepEqual(await maxima(page), expected.curves.map((c) => c.maximum));
            assert.match(expected.curves[0].maximum, /^\d\.\d{3} V$/);
            assert.equal(await window.locator("svg").count(), 1);
            assert.equal(await window.locator("svg polyline").count(), 4);

            // A lower limit, then one that is no number.
            await window.locator('[data-control="BatasTemperatur"]').fill("60");
            expected = core.ask("tk_chart", "60", 0);
            assert.deepEqual(await maxima(page), expected.curves.map((c) => c.maximum));
            await window.locator('[data-control="BatasTemperatur"]').fill("abc");
            expected = core.ask("tk_chart", "abc", 0);
            assert.notEqual(expected.limitRefusal, "");
            assert.equal(await window.locator('[data-part="limit-refusal"]').textContent(), expected.limitRefusal);
            assert.equal(await window.locator('[data-control="BatasTemperatur"]').getAttribute("aria-invalid"), "");
            await window.locator('[data-control="BatasTemperatur"]').fill("70");

            // The chart follows the main window's inputs.
            await showPage(page, "CPU");
            await typeInto(page, "TextBoxFrek", "2400");
            core.act("SSTab2", Action.showPage, 0);
            core.act("TextBoxFrek", Action.type, 0, "2400");
            expected = core.ask("tk_chart", "70", 0);
            assert.deepEqual(await maxima(page), expected.curves.map((c) => c.maximum));
            assert.equal(await window.locator("svg").evaluate((svg) => svg.outerHTML.includes("2400 MHz")), true);

            const csv = await downloaded(page, () => window.locator('[data-part="save-data"]').click());
            assert.equal(csv.name, "grafik.csv");
            assert.equal(csv.bytes.toString("utf8"), core.ask("tk_chart_csv", "70").csv);
            assert.ok(csv.bytes.toString("utf8").split("\n").length > 10);
            const svg = await downloaded(page, () => window.locator('[data-part="save-image"]').click());
            assert.equal(svg.name, "grafik.svg");
            assert.equal(svg.bytes.toString("utf8"), expected.svg);
            await window.locator('[data-part="image-kind"]').selectOption("png");
            const png = await downloaded(page, () => window.locator('[data-part="save-image"]').click());
            assert.equal(png.name, "grafik.png");
            assert.deepEqual([...png.bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
            assert.equal(png.bytes.readUInt32BE(16), 2 * core.ask("tk_extras_look").chart.width);

            // Closed by Escape; the focus goes back to where it opened from.
            await window.locator('[data-control="BatasTemperatur"]').focus();
            await page.keyboard.press("Escape");
            assert.equal(await window.evaluate((d) => d.open), false);
            assert.equal(await page.evaluate(() => document.activeElement?.dataset.control), "Grafik");
        }));

    test("Grafik in the dark: the module's dark chart; a refused point shows why", () =>
        withPage(
            async (page) => {
                await page.keyboard.press("Control+g");
                const window = chartWindow(page);
                assert.equal(await window.evaluate((d) => d.open), true);
                core.start();
                const expected = core.ask("tk_chart", "70", 1);
                assert.notEqual(expected.curves[0].refusal, "");
                assert.deepEqual(await maxima(page), expected.curves.map((c) => c.maximum));
                assert.equal(await window.locator("svg > rect").first().getAttribute("fill"), "#1e1e1e");
                const why = expected.curves[0].refusal.split(" ").slice(0, 3).join(" ");
                assert.equal(await window.locator("svg").evaluate((svg, text) => svg.textContent.includes(text), why), true);
            },
            { colorScheme: "dark" },
        ));

    test("Bandingkan: the module's table, the page's picks marked, following the inputs", () =>
        withPage(async (page) => {
            await page.keyboard.press("Control+b");
            const window = compareWindow(page);
            assert.equal(await window.evaluate((d) => d.open), true);
            core.start();
            assert.equal(await window.locator('[data-part="heading"]').textContent(), core.ask("tk_compare").refusal);

            await pick(page, "ComboTipe", CPU.model);
            await typeInto(page, "TextBoxFrek", CPU.frequency);
            await typeInto(page, "TextBoxVolt", CPU.voltage);
            await press(page, "Hitung");
            await showPage(page, "Phase Cooling");
            await pick(page, "Refrigeran", 1);
            await pick(page, "KapDiameter", 1);
            await press(page, "Hitung3");
            moduleAfterHeatsinkExample();
            core.act("SSTab2", Action.showPage, 2);
            core.act("Refrigeran", Action.pick, 1);
            core.act("KapDiameter", Action.pick, 1);
            const table = core.ask("tk_compare");
            assert.equal(await window.locator('[data-part="heading"]').textContent(), table.heading);
            const shown = await window.locator("tbody tr").evaluateAll((rows) =>
                rows.map((row) => [...row.cells].map((cell) => [cell.textContent, cell.title, cell.classList.contains("recommended")])),
            );
            assert.deepEqual(
                shown,
                table.rows.map((row) => [[row.refrigerant, "", false], ...row.cells.map((c) => [c.text, c.detail, c.recommended])]),
            );
            const picked = window.locator('td[aria-current="true"]');
            assert.equal(await picked.count(), 1);
            assert.equal(await picked.textContent(), `${await caption(page, "PanjangKap")} cm`);
            await window.locator('[data-part="tutup"]').click();
            assert.equal(await window.evaluate((d) => d.open), false);
        }));

    test("Salin ringkasan: the module's summary on the clipboard, by the button and by Ctrl+Shift+C", () =>
        withPage(async (page, context) => {
            await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: shared.server.url });
            await heatsinkExample(page);
            moduleAfterHeatsinkExample();
            const summary = core.ask("tk_summary").text;
            assert.ok(summary.includes("96.4 W") && summary.includes(COOLER), summary);
            await mainControl(page, "SalinRingkasan").click();
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()), summary);
            await page.evaluate(() => navigator.clipboard.writeText(""));
            await page.keyboard.press("Control+Shift+C");
            await page.waitForFunction(async (text) => (await navigator.clipboard.readText()) === text, summary);
            assert.equal(await page.locator("dialog.extra").count(), 0);
        }));
});
