// Why and what if on the page: each result's explanation as its tool tip, the footer's
// windows "Grafik" and "Bandingkan", and "Salin ringkasan". What each window shows is
// held against the page's module (every test ends with every window's elements checked
// against its state); what the page saves and copies against the same module run here
// under node through the same actions.

import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, test } from "node:test";
import * as core from "../../web/module.js";
import { Action } from "../../web/module.js";
import {
    caption,
    drawnSvg,
    focused,
    loadModule,
    mainControl,
    mismatches,
    overclock,
    pick,
    press,
    servedSite,
    showPage,
    stateOf,
    typeInto,
    wattageAndCase,
    windowControl,
    windowOf,
    withCheckedPage,
    WORKED_EXAMPLE,
} from "./support.mjs";

// The page's saves and copies are compared with the same module run here.
const shared = servedSite(loadModule);

const CPU = WORKED_EXAMPLE;
const COOLER = "Zalman CNPS9500(Tembaga)";

// The worked examples of the CPU and Heatsink Fan pages, in the page and in the module.
async function heatsinkExample(page) {
    await wattageAndCase(page);
    await pick(page, "MerkHSF", COOLER);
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
    core.act("CaseTemp", Action.type, 0, CPU.caseTemp);
    core.act("Hitung2", Action.click);
}
// What the module asks the page to do after an action.
const requestOf = (entries) => entries.find((entry) => entry.do);

const withPage = (body, options) => withCheckedPage(shared, body, options);

const chart = (page) => windowOf(page, "GrafikWindow");
const grafik = (page, name) => windowControl(page, "GrafikWindow", name);

async function downloaded(page, click) {
    const [download] = await Promise.all([page.waitForEvent("download"), click()]);
    return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

describe("explanations", () => {
    test("WattOC explains itself after the worked example, and says nothing once emptied", () =>
        withPage(async (page) => {
            await overclock(page, CPU.model, CPU.frequency, CPU.voltage);
            const result = mainControl(page, "WattOC");
            const explanation = "68.3 W × (2300 MHz / 1833 MHz) × (1.75 V / 1.65 V)^2 = 96.4 W";
            assert.equal(await result.getAttribute("title"), explanation);
            assert.equal(await result.getAttribute("aria-description"), explanation);
            await typeInto(page, "TextBoxFrek", "2400");
            assert.equal(await caption(page, "WattOC"), "");
            assert.equal(await result.getAttribute("title"), null);
            assert.equal(await result.getAttribute("aria-description"), null);
        }));
});

describe("the footer's windows", () => {
    test("the buttons in a row under the footer, 24 px tall in a face no smaller than the footer's, with tool tips and shortcuts, after ? in the Tab order; no window before the first use", () =>
        withPage(async (page) => {
            const buttons = await page.evaluate(() =>
                ["Grafik", "Bandingkan", "PilihPendingin", "SalinRingkasan", "SalinTautan", "Command1", "Label2"].map(
                    (name) => {
                        const element = document.querySelector(`#w [data-control="${name}"]`);
                        const box = element.getBoundingClientRect();
                        const font = parseFloat(getComputedStyle(element).fontSize);
                        return {
                            name,
                            text: element.textContent,
                            title: element.title,
                            keys: element.getAttribute("aria-keyshortcuts"),
                            left: box.left,
                            right: box.right,
                            top: box.top,
                            bottom: box.bottom,
                            height: box.height,
                            font,
                            fits: element.scrollWidth <= element.clientWidth,
                        };
                    },
                ),
            );
            const [help, version] = buttons.splice(5);
            assert.deepEqual(
                buttons.map(({ text, keys }) => [text, keys]),
                [
                    ["Grafik", "Alt+G"],
                    ["Bandingkan", "Alt+B"],
                    ["Pendingin", "Alt+P"],
                    ["Salin ringkasan", "Alt+S"],
                    ["Salin tautan", "Alt+T"],
                ],
            );
            assert.ok(buttons.every((b) => b.title.endsWith(`(${b.keys})`)));
            for (let i = 1; i < buttons.length; i++)
                assert.ok(buttons[i - 1].right <= buttons[i].left, JSON.stringify(buttons));
            for (const b of buttons) {
                assert.ok(
                    Math.abs(b.top - buttons[0].top) < 1 && b.top >= help.bottom && b.top >= version.bottom,
                    JSON.stringify(b),
                );
                assert.ok(b.height >= 24 && b.font >= version.font && b.fits, JSON.stringify(b));
            }
            await mainControl(page, "Command1").focus();
            const order = [];
            for (let i = 0; i < 5; i++) {
                await page.keyboard.press("Tab");
                order.push((await focused(page)).control);
            }
            assert.deepEqual(order, ["Grafik", "Bandingkan", "PilihPendingin", "SalinRingkasan", "SalinTautan"]);
            assert.equal(await page.locator("dialog.window-dialog").count(), 0);
        }));

    test("Grafik: the module's maxima and picture follow the limit and the inputs; it saves what the module writes", () =>
        withPage(async (page) => {
            await heatsinkExample(page);
            await mainControl(page, "Grafik").click();
            assert.equal(await chart(page).evaluate((d) => d.open && !d.matches(":modal")), true);
            assert.deepEqual(await focused(page), { control: "BatasTemperatur", window: "GrafikWindow" });
            assert.match(await grafik(page, "VoltaseMaksimum").textContent(), /^\d\.\d{3} V$/);
            assert.equal((await drawnSvg(grafik(page, "GrafikGambar"))).match(/<polyline /g)?.length, 4);

            // A lower limit moves the maxima; one that is no number says why beside the box.
            const before = await grafik(page, "VoltaseMaksimum").textContent();
            await grafik(page, "BatasTemperatur").fill("45");
            assert.notEqual(await grafik(page, "VoltaseMaksimum").textContent(), before);
            await grafik(page, "BatasTemperatur").fill("abc");
            assert.notEqual((await stateOf(page, "GrafikWindow.BatasAlasan")).caption, "");
            await grafik(page, "BatasTemperatur").fill("70");
            assert.equal(await grafik(page, "BatasAlasan").textContent(), "");

            // The chart follows the main window's inputs.
            await showPage(page, "CPU");
            await typeInto(page, "TextBoxFrek", "2400");
            assert.ok((await drawnSvg(grafik(page, "GrafikGambar"))).includes("2400 MHz"));

            moduleAfterHeatsinkExample();
            core.act("SSTab2", Action.showPage, 0);
            core.act("TextBoxFrek", Action.type, 0, "2400");
            core.act("Grafik", Action.click);
            const csv = await downloaded(page, () => grafik(page, "SimpanData").click());
            assert.equal(csv.name, "grafik.csv");
            assert.equal(csv.bytes.toString("utf8"), requestOf(core.act("GrafikWindow.SimpanData", Action.click)).text);
            const svg = await downloaded(page, () => grafik(page, "SimpanGambar").click());
            assert.equal(svg.name, "grafik.svg");
            assert.equal(svg.bytes.toString("utf8"), (await stateOf(page, "GrafikWindow.GrafikGambar")).svg);
            await grafik(page, "JenisGambar").selectOption({ index: 1 });
            const png = await downloaded(page, () => grafik(page, "SimpanGambar").click());
            assert.equal(png.name, "grafik.png");
            assert.deepEqual([...png.bytes.subarray(1, 4)], [0x50, 0x4e, 0x47]);
            core.act("GrafikWindow.JenisGambar", Action.pick, 1);
            const request = requestOf(core.act("GrafikWindow.SimpanGambar", Action.click));
            assert.equal(png.bytes.readUInt32BE(16), request.pngScale * request.width);

            // Closed by Escape; the focus goes back to its button.
            await grafik(page, "HargaListrik").focus();
            await page.keyboard.press("Escape");
            assert.equal(await chart(page).count(), 0);
            assert.deepEqual(await focused(page), { control: "Grafik", window: "" });
        }));

    test("Grafik in the dark: the module's dark picture, light again as the theme turns", () =>
        withPage(
            async (page) => {
                await page.keyboard.press("Alt+g");
                assert.equal(await chart(page).evaluate((d) => d.open), true);
                const fill = async () =>
                    /<rect[^>]* fill="([^"]+)"/.exec(await drawnSvg(grafik(page, "GrafikGambar")))[1];
                const picture = await stateOf(page, "GrafikWindow.GrafikGambar");
                assert.equal(picture.theme, "dark");
                assert.equal(await fill(), /<rect[^>]* fill="([^"]+)"/.exec(picture.svg)[1]);
                const darkFill = await fill();
                await page.emulateMedia({ colorScheme: "light" });
                while ((await stateOf(page, "GrafikWindow.GrafikGambar")).theme !== "light")
                    await page.waitForTimeout(20);
                assert.notEqual(await fill(), darkFill);
                assert.deepEqual(await mismatches(page), []);
            },
            { colorScheme: "dark" },
        ));

    test("Bandingkan: the module's table with the page's picks current, a stop of Tab, not a trap", () =>
        withPage(async (page) => {
            await page.keyboard.press("Alt+b");
            const window = windowOf(page, "BandingkanWindow");
            assert.equal(await window.evaluate((d) => d.open), true);
            const table = windowControl(page, "BandingkanWindow", "BandingkanTabel");
            assert.deepEqual(await focused(page), { control: "BandingkanTabel", window: "BandingkanWindow" });

            await overclock(page, CPU.model, CPU.frequency, CPU.voltage);
            await showPage(page, "Phase Cooling");
            await pick(page, "Refrigeran", 1);
            await pick(page, "KapDiameter", 1);
            await press(page, "Hitung3");
            const current = table.locator('td[aria-selected="true"]');
            assert.equal(await current.count(), 1);
            assert.equal(await current.textContent(), `${await caption(page, "PanjangKap")} cm`);
            // Recommended as it is, the current cell shows in the focus colour, its text readable.
            assert.equal(await current.evaluate((cell) => cell.classList.contains("m-marked")), true);
            const [background, focus] = await current.evaluate((cell) => {
                const probe = document.createElement("div");
                probe.style.color = "var(--focus)";
                document.body.append(probe);
                const colours = [getComputedStyle(cell).backgroundColor, getComputedStyle(probe).color];
                probe.remove();
                return colours;
            });
            assert.equal(background, focus);

            // The arrows move the current cell, as the module holds it.
            await table.focus();
            await page.keyboard.press("ArrowRight");
            await page.keyboard.press("ArrowUp");
            const [row, column] = (await stateOf(page, "BandingkanWindow.BandingkanTabel")).current;
            assert.deepEqual(await current.evaluate((cell) => [cell.parentElement.sectionRowIndex, cell.cellIndex]), [
                row,
                column,
            ]);
            // A cell's detail is its tool tip.
            const detailed = (await stateOf(page, "BandingkanWindow.BandingkanTabel")).rows
                .flat()
                .find((cell) => cell.detail);
            assert.ok(
                (
                    await table
                        .locator(`td[aria-description="${detailed.detail.replace(/"/g, '\\"')}"]`)
                        .first()
                        .getAttribute("title")
                ).endsWith(detailed.detail),
            );

            // Tab leaves the table for Tutup, and Tutup for the rest of the page.
            await page.keyboard.press("Tab");
            assert.deepEqual(await focused(page), { control: "TutupBandingkan", window: "BandingkanWindow" });
            await page.keyboard.press("Tab");
            assert.notEqual((await focused(page)).window, "BandingkanWindow");
            await windowControl(page, "BandingkanWindow", "TutupBandingkan").click();
            assert.equal(await window.count(), 0);
        }));

    test("Salin ringkasan: the module's summary on the clipboard, by the button and by Alt+S", () =>
        withPage(async (page, context) => {
            await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: shared.server.url });
            await heatsinkExample(page);
            moduleAfterHeatsinkExample();
            core.open(shared.server.url); // the summary's link goes to the page's address, as the page's
            const summary = requestOf(core.act("SalinRingkasan", Action.click)).text;
            assert.ok(summary.includes(COOLER), summary);
            await mainControl(page, "SalinRingkasan").click();
            await page.waitForFunction(async (text) => (await navigator.clipboard.readText()) === text, summary);
            await page.evaluate(() => navigator.clipboard.writeText(""));
            await page.keyboard.press("Alt+s");
            await page.waitForFunction(async (text) => (await navigator.clipboard.readText()) === text, summary);
            assert.equal(await page.locator("dialog.window-dialog").count(), 0);
        }));
});
