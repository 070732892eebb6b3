// The page's behaviour as a user meets it: the message boxes, the heatsink modes, the
// spin buttons' limits, the about box's lifetime, a reload, and the keyboard: TE and TK
// from Picture1's keys, each window's Tab order, Escape and the focus's way back.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import * as core from "../../web/module.js";
import { Action } from "../../web/module.js";
import {
    acceptMessage,
    caption,
    focused,
    loadModule,
    mainControl,
    overclock,
    pick,
    press,
    ready,
    servedSite,
    showPage,
    stateOf,
    typeInto,
    withCheckedPage,
} from "./support.mjs";

// Each window's keys are compared with the same module run here.
const shared = servedSite(loadModule);

const withPage = (body, options) => withCheckedPage(shared, body, options);

describe("message boxes", () => {
    const cpuCases = [
        ["abc", "1.5", "Frekuensi CPU Error", "Masukkan hanya nilai angka pada frekuensi overclock CPU"],
        ["-2000", "1.5", "Frekuensi CPU Error", "Masukkan hanya nilai positif pada frekuensi overclock CPU"],
        ["1200", "1.5,0", "Voltase CPU Error", "Masukkan hanya nilai angka pada voltase overclock CPU"],
        ["1200", "0", "Voltase CPU Error", "Masukkan hanya nilai positif pada voltase overclock CPU"],
    ];
    for (const [frequency, voltage, title, text] of cpuCases) {
        test(`CPU, ${JSON.stringify(frequency)} MHz at ${JSON.stringify(voltage)} V: "${title}"`, () =>
            withPage(async (page) => {
                await overclock(page, 0, frequency, voltage);
                // While the box is open nothing else takes input.
                const dialog = page.locator('dialog[data-role="message"]');
                assert.equal(await dialog.evaluate((d) => d.open && d.matches(":modal")), true);
                await mainControl(page, "TextBoxFrek")
                    .click({ force: true, timeout: 1000 })
                    .catch(() => {});
                assert.equal(await mainControl(page, "TextBoxFrek").inputValue(), frequency);
                assert.deepEqual(await acceptMessage(page), { title, text });
                assert.equal(await dialog.evaluate((d) => d.open), false);
                assert.equal(await caption(page, "WattOC"), "");
            }));
    }

    test('the worked example at "1,75" V: the comma is the decimal point, the box keeps it', () =>
        withPage(async (page) => {
            await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1,75");
            assert.equal(await caption(page, "WattOC"), "96.4");
            assert.equal(await mainControl(page, "TextBoxVolt").inputValue(), "1,75");
        }));

    test("Enter in an input presses its page's HITUNG", () =>
        withPage(async (page) => {
            await pick(page, "ComboTipe", 0);
            await typeInto(page, "TextBoxFrek", "12a");
            await typeInto(page, "TextBoxVolt", "1.5");
            await mainControl(page, "TextBoxVolt").press("Enter");
            assert.equal((await acceptMessage(page)).title, "Frekuensi CPU Error");
        }));

    test('Heatsink Fan with no wattage yet: "CPU Wattage Error"', () =>
        withPage(async (page) => {
            await showPage(page, "Heatsink Fan");
            await typeInto(page, "CaseTemp", "30");
            await press(page, "Hitung2");
            assert.deepEqual(await acceptMessage(page), {
                title: "CPU Wattage Error",
                text: "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU",
            });
        }));

    test('Phase Cooling with no wattage yet: "Wattage CPU Error"', () =>
        withPage(async (page) => {
            await showPage(page, "Phase Cooling");
            await pick(page, "Refrigeran", 0);
            await pick(page, "KapDiameter", 0);
            await press(page, "Hitung3");
            assert.deepEqual(await acceptMessage(page), {
                title: "Wattage CPU Error",
                text: "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU",
            });
        }));
});

describe("controls", () => {
    test("the heatsink modes enable their own input only", () =>
        withPage(async (page) => {
            await showPage(page, "Heatsink Fan");
            const enabled = async () =>
                Object.fromEntries(
                    await Promise.all(
                        ["MerkHSF", "CWHSF", "DefTemp"].map(async (n) => [n, await mainControl(page, n).isEnabled()]),
                    ),
                );
            assert.deepEqual(await enabled(), { MerkHSF: true, CWHSF: false, DefTemp: false });
            await mainControl(page, "Cek2").check();
            assert.deepEqual(await enabled(), { MerkHSF: false, CWHSF: true, DefTemp: false });
            await mainControl(page, "Cek3").check();
            assert.deepEqual(await enabled(), { MerkHSF: false, CWHSF: false, DefTemp: true });
            assert.equal(await mainControl(page, "Hitung2").isEnabled(), false);
            await typeInto(page, "CaseTemp", "30");
            await typeInto(page, "DefTemp", "45");
            assert.equal(await mainControl(page, "Hitung2").isEnabled(), true);
            await mainControl(page, "Cek1").check();
            assert.deepEqual(await enabled(), { MerkHSF: true, CWHSF: false, DefTemp: false });
        }));

    test("the spin buttons stop at their limits; TE's lowest follows the refrigerant", () =>
        withPage(async (page) => {
            await showPage(page, "Phase Cooling");
            const spin = (name) => mainControl(page, name);
            const step = (name, part, times) =>
                spin(name)
                    .locator(`[data-part="${part}"]`)
                    .click({ clickCount: 1 })
                    .then(async () => {
                        for (let i = 1; i < times; i++) await spin(name).locator(`[data-part="${part}"]`).click();
                    });
            const value = async (name) => Number(await spin(name).getAttribute("aria-valuenow"));
            await step("SpinTK", "up", 13);
            assert.equal(await value("SpinTK"), 17);
            assert.equal(await mainControl(page, "TK").inputValue(), "65.6");
            assert.equal(await spin("SpinTK").getAttribute("aria-valuemax"), "17");
            await step("SpinTK", "down", 18);
            assert.equal(await value("SpinTK"), 0);
            assert.equal(await mainControl(page, "TK").inputValue(), "18.3");
            await step("SpinTK", "up", 6);
            assert.equal(await mainControl(page, "TK").inputValue(), "35.");

            await pick(page, "Refrigeran", 1);
            assert.equal(await spin("SpinTE").getAttribute("aria-valuemin"), "4");
            await step("SpinTE", "down", 4);
            assert.equal(await value("SpinTE"), 4);
            assert.equal(await mainControl(page, "TE").inputValue(), "-28.9");
            await pick(page, "Refrigeran", 2);
            assert.equal(await value("SpinTE"), 6);
            await step("SpinTE", "down", 8);
            assert.equal(await mainControl(page, "TE").inputValue(), "-42.8");
            // The arrows leave the focus on the picture, and the temperature boxes take no keys.
            assert.equal(await page.evaluate(() => document.activeElement?.dataset.control), "Picture1");
            await mainControl(page, "TE").click();
            await page.keyboard.type("9");
            assert.equal(await mainControl(page, "TE").inputValue(), "-42.8");
        }));

    test("the about box: one at most, OK hides it, its close box destroys it", () =>
        withPage(async (page) => {
            const boxes = page.locator('dialog[data-control="Form2"]');
            assert.equal(await boxes.count(), 0);
            await press(page, "Command1");
            await press(page, "Command1");
            assert.equal(await boxes.count(), 1);
            assert.equal(await boxes.evaluate((d) => d.open && !d.matches(":modal")), true);
            for (const name of ["Label1", "Label2", "Label7", "Label3", "Label8"])
                assert.equal(await boxes.locator(`[data-control="${name}"]`).count(), 1);
            assert.equal(await boxes.locator('[data-control="Label2"]').textContent(), "Versi 3.1");

            // The main window still works while the box is open.
            await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
            assert.equal(await caption(page, "WattOC"), "96.4");

            await boxes.locator('[data-control="Command1"]').click();
            assert.equal(await boxes.count(), 1);
            assert.equal(await boxes.evaluate((d) => d.open), false);
            await press(page, "Command1");
            assert.equal(await boxes.evaluate((d) => d.open), true);
            await boxes.locator('[data-part="close"]').click();
            assert.equal(await boxes.count(), 0);
            await press(page, "Command1");
            assert.equal(await boxes.count(), 1);
            assert.equal(await boxes.evaluate((d) => d.open), true);
        }));

    test("a reload starts afresh", () =>
        withPage(async (page) => {
            await overclock(page, "Athlon XP 2500+ (Barton)", "2300", "1.75");
            await showPage(page, "Phase Cooling");
            await press(page, "Command1");
            await page.reload();
            await ready(page);
            assert.equal(await page.getByRole("tab", { selected: true }).textContent(), "CPU");
            assert.equal(await mainControl(page, "ComboTipe").evaluate((s) => s.selectedIndex), -1);
            assert.equal(await mainControl(page, "ComboTipe").evaluate((s) => s.options.length), 72);
            for (const name of ["FrekDef", "WattOC"]) assert.equal(await caption(page, name), "");
            assert.equal(await mainControl(page, "TextBoxFrek").inputValue(), "");
            assert.equal(await mainControl(page, "Hitung").isEnabled(), false);
            assert.equal(await page.locator('dialog[data-control="Form2"]').count(), 0);
        }));

    test("Tab goes through each page in its reading order, then the footer: the options one stop, Prosesor lain after its row's text", () =>
        withPage(async (page) => {
            await mainControl(page, "AMD").focus();
            const seen = [];
            for (let i = 0; i < 6; i++) {
                seen.push(await page.evaluate(() => document.activeElement?.dataset.control));
                await page.keyboard.press("Tab");
            }
            assert.deepEqual(seen, ["AMD", "ComboTipe", "ProsesorLain", "TextBoxFrek", "TextBoxVolt", "Command1"]);
        }));
});

describe("keyboard", () => {
    test("Picture1 takes the focus from Tab; Up and Down step TE, Page Up and Page Down step TK, as the module does", () =>
        withPage(async (page) => {
            await showPage(page, "Phase Cooling");
            await mainControl(page, "KapDiameter").focus();
            await page.keyboard.press("Tab");
            assert.deepEqual(await focused(page), { control: "Picture1", window: "" });
            const value = async (name) => Number(await mainControl(page, name).getAttribute("aria-valuenow"));
            const steps = [
                ["ArrowUp", "SpinTE", 1],
                ["ArrowDown", "SpinTE", -1],
                ["ArrowDown", "SpinTE", -1],
                ["PageUp", "SpinTK", 1],
                ["PageDown", "SpinTK", -1],
                ["PageDown", "SpinTK", -1],
            ];
            for (const [key, spin, step] of steps) {
                const before = await value(spin);
                const text = await mainControl(page, spin.replace("Spin", "")).inputValue();
                await page.keyboard.press(key);
                assert.equal(await value(spin), before + step, key);
                assert.equal((await stateOf(page, spin)).value, before + step);
                assert.notEqual(await mainControl(page, spin.replace("Spin", "")).inputValue(), text);
            }
            assert.deepEqual(await focused(page), { control: "Picture1", window: "" });
        }));

    // Each window's button, the window, and its last stop of Tab.
    const windows = [
        ["Grafik", "GrafikWindow"],
        ["Bandingkan", "BandingkanWindow"],
        ["PilihPendingin", "PilihPendinginWindow"],
        ["ProsesorLain", "ProsesorLainWindow"],
        ["RefrigeranLain", "RefrigeranLainWindow", "Phase Cooling"],
    ];
    for (const [button, window, tab] of windows) {
        test(`${window}: the focus on its first control, Tab through it in its reading order and on out of it; Escape closes it, the focus back on ${button}`, () =>
            withPage(async (page) => {
                if (tab) await showPage(page, tab);
                await press(page, button);
                const dialog = page.locator(`dialog[data-control="${window}"]`);
                core.start();
                const { tabOrder, focus } = core.act(button, Action.click)[0].window;
                assert.deepEqual(await focused(page), { control: focus, window });
                // Tab passes over a disabled control.
                const enabled = [];
                for (const name of tabOrder)
                    if ((await stateOf(page, `${window}.${name}`)).enabled !== false) enabled.push(name);
                await dialog.locator(`[data-control="${enabled[0]}"]`).focus();
                const stops = [];
                for (let i = 0; i <= tabOrder.length; i++) {
                    const at = await focused(page);
                    if (at.window !== window) break;
                    stops.push(at.control);
                    await page.keyboard.press("Tab");
                }
                assert.notEqual((await focused(page)).window, window, "the last stop hands the focus on");
                assert.deepEqual(stops, enabled);
                await dialog.locator(`[data-control="${stops[0]}"]`).focus();
                await page.keyboard.press("Shift+Tab");
                assert.notEqual((await focused(page)).window, window, "so does the first, backwards");
                await dialog.locator(`[data-control="${stops.at(-1)}"]`).focus();
                await page.keyboard.press("Escape");
                assert.equal(await dialog.count(), 0);
                assert.deepEqual(await focused(page), { control: button, window: "" });
            }));
    }

    test("the about box keeps its two ways out: Escape does nothing there", () =>
        withPage(async (page) => {
            await press(page, "Command1");
            const box = page.locator('dialog[data-control="Form2"]');
            assert.deepEqual(await focused(page), { control: "Command1", window: "Form2" });
            await page.keyboard.press("Escape");
            assert.equal(await box.evaluate((d) => d.open), true);
            await page.keyboard.press("Enter");
            assert.equal(await box.evaluate((d) => d.open), false);
        }));
});
