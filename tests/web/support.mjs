// What the browser tests share: Debian's Chromium from PATH, the built site served from
// TORVIK_WEB_DIR by a small static server of the tests' own (or a running server at
// TORVIK_WEB_URL), and a page that fails its test on any console error or uncaught
// exception.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../web/tools/serve.js";
import * as core from "../../web/module.js";

export function chromiumPath() {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

export async function site() {
    if (process.env.TORVIK_WEB_URL) return { url: process.env.TORVIK_WEB_URL, close() {} };
    const dir = process.env.TORVIK_WEB_DIR;
    if (!dir) throw new Error("set TORVIK_WEB_DIR to the built site (scripts/web --build-only DIR)");
    return serve(dir);
}

export function launch() {
    return chromium.launch({ executablePath: chromiumPath(), headless: true });
}

// A fresh context (a first visit) and its page, at the calculator's ready flag.
export async function openPage(
    browser,
    url,
    { viewport = { width: 1280, height: 800 }, colorScheme = "light", hasTouch = false, isMobile = false } = {},
) {
    const context = await browser.newContext({ viewport, colorScheme, hasTouch, isMobile, serviceWorkers: "block" });
    const page = await context.newPage();
    const problems = [];
    page.on("console", (message) => {
        if (message.type() === "error") problems.push(`console error: ${message.text()}`);
    });
    page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
    page.on("request", (request) => {
        // A blob: URL of the page's own (a picture it made, to save) is no other origin; a
        // link's fragment is no part of what the page loads.
        const site = url.split("#")[0];
        const own = [site, "data:", `blob:${site}`];
        if (!own.some((start) => request.url().startsWith(start)))
            problems.push(`request to another origin: ${request.url()}`);
    });
    await page.goto(url);
    await ready(page);
    return { context, page, problems };
}

// A fresh page at `url` whose files matching `held` are answered by `answer`; by default
// as they are, once release() is called (a slow link).
export async function heldBack(browser, url, held, answer) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    let release;
    const released = new Promise((resolve) => (release = resolve));
    await page.route(held, answer ?? (async (route) => (await released, route.continue())));
    await page.goto(url);
    return { context, page, problems, release };
}

export function ready(page) {
    return page.waitForFunction(() => document.documentElement.dataset.ready === "1");
}

// Once every action the page holds back (a save waiting for the kept list's lock) has gone.
export const settled = (page) => page.waitForFunction(() => !document.body.hasAttribute("aria-busy"));

export const control = (page, name) => page.locator(`[data-control="${name}"]`).first();
export const mainControl = (page, name) => page.locator(`#w [data-control="${name}"]`);
// A window opened from the main window ("GrafikWindow"), and a control in it.
export const windowOf = (page, window) => page.locator(`dialog[data-control="${window}"]`);
export const windowControl = (page, window, name) => windowOf(page, window).locator(`[data-control="${name}"]`);
// The module's entry of a control ("GrafikWindow.BatasTemperatur") as the page's module holds it now.
export async function stateOf(page, name) {
    return (await dump(page)).find((entry) => entry.n === name);
}
// The element that has the focus, by its data-control and its window's ("" for the main window).
export const focused = (page) =>
    page.evaluate(() => {
        const element = document.activeElement;
        return { control: element?.dataset.control, window: element?.closest("dialog")?.dataset.control ?? "" };
    });

export async function pick(page, name, item) {
    const select = mainControl(page, name);
    if (typeof item === "number") await select.selectOption({ index: item });
    else await select.selectOption({ label: item });
}

export const typeInto = (page, name, text) => mainControl(page, name).fill(text);
export const press = (page, name) => mainControl(page, name).click();
export const caption = (page, name) => mainControl(page, name).textContent();
export const showPage = (page, caption) => page.getByRole("tab", { name: caption, exact: true }).click();
// The SVG text a picture of the core shows (an <img> of it): "" for none.
export const drawnSvg = (picture) =>
    picture.evaluate(async (element) =>
        (await import(document.querySelector('script[type="module"]').src)).drawnSvg(element),
    );

// The CPU page: the vendor's option chosen (AMD's is already), `model` (its label or its
// row) picked, the overclock typed, HITUNG pressed.
export async function overclock(page, model, frequency, voltage, vendor = "AMD") {
    await mainControl(page, vendor).check();
    await pick(page, "ComboTipe", model);
    await typeInto(page, "TextBoxFrek", frequency);
    await typeInto(page, "TextBoxVolt", voltage);
    await press(page, "Hitung");
}

// The CPU page's worked example (Athlon XP 2500+ at 2300 MHz and 1.75 V) as a user
// fills it in, then a 30 °C case on the Heatsink Fan page: what the windows need.
export const WORKED_EXAMPLE = { model: "Athlon XP 2500+ (Barton)", frequency: "2300", voltage: "1.75", caseTemp: "30" };
export async function wattageAndCase(page) {
    await overclock(page, WORKED_EXAMPLE.model, WORKED_EXAMPLE.frequency, WORKED_EXAMPLE.voltage);
    await showPage(page, "Heatsink Fan");
    await typeInto(page, "CaseTemp", WORKED_EXAMPLE.caseTemp);
}

// The Heatsink Fan page with a C/W of its own: `cw` in a case at `caseTemp`, HITUNG pressed.
export async function customCooler(page, cw, caseTemp) {
    await showPage(page, "Heatsink Fan");
    await mainControl(page, "Cek2").check();
    await typeInto(page, "CWHSF", cw);
    await typeInto(page, "CaseTemp", caseTemp);
    await press(page, "Hitung2");
}

// Every page computed: the worked example under MerkHSF's row `cooler`, then Phase
// Cooling with the rows `refrigerant` and `diameter` of its lists.
export async function computeEveryPage(page, cooler, refrigerant, diameter) {
    await wattageAndCase(page);
    await pick(page, "MerkHSF", cooler);
    await press(page, "Hitung2");
    await showPage(page, "Phase Cooling");
    await pick(page, "Refrigeran", refrigerant);
    await pick(page, "KapDiameter", diameter);
    await press(page, "Hitung3");
}

// Every page with its worked example computed, Refrigeran lain computed, and every window
// open (from the CPU page), a current cell in each table, one that is "di luar jangkauan"
// in Bandingkan.
const EVERY_WINDOW = ["ProsesorLain", "Grafik", "Bandingkan", "PilihPendingin", "Command1"];
export async function openEverything(page) {
    await computeEveryPage(page, 7, 1, 1);
    // Refrigeran lain computed for R-600a: every result, the vacuum note among them.
    await press(page, "RefrigeranLain");
    await windowControl(page, "RefrigeranLainWindow", "LainJenis").selectOption({ index: 1 });
    await windowControl(page, "RefrigeranLainWindow", "LainHitung").click();
    await showPage(page, "CPU");
    for (const button of EVERY_WINDOW) await mainControl(page, button).click();
    await windowOf(page, "BandingkanWindow").locator("tbody tr").first().locator("td").nth(1).click();
    await windowOf(page, "PilihPendinginWindow").locator("tbody tr").nth(2).locator("td").first().click();
}

// The open message box's title and text; presses its OK.
export async function acceptMessage(page) {
    const dialog = page.locator('dialog[data-role="message"][open]');
    await dialog.waitFor();
    const title = await dialog.locator('[data-part="title"]').textContent();
    const text = await dialog.locator('[data-part="text"]').textContent();
    await dialog.locator('[data-part="ok"]').click();
    return { title, text };
}

// The site's torvik.wasm (or, `part` "more", torvik-more.wasm), under the name the build
// gave it (the page's starting script names it).
export async function wasmUrl(siteUrl, part = "wasm") {
    const index = await (await fetch(siteUrl)).text();
    return new URL(new RegExp(` data-${part}="([^"]+)"`).exec(index)[1], siteUrl);
}

// The module's own record of every control, through the page's script, once what the
// page held for its second module has run.
export function dump(page) {
    return page.evaluate(async () => {
        const main = await import(document.querySelector('script[type="module"]').src);
        await main.whole();
        return main.dump();
    });
}

// Each control's element against its state in the module, in every window; the
// differences found.
export function mismatches(page) {
    return page.evaluate(async () => {
        const core = await import(document.querySelector('script[type="module"]').src);
        await core.whole();
        const found = [];
        const check = (name, what, shown, expected) => {
            if (shown !== expected)
                found.push(`${name}.${what}: shows ${JSON.stringify(shown)}, holds ${JSON.stringify(expected)}`);
        };
        const dark = matchMedia("(prefers-color-scheme: dark)").matches;
        for (const state of core.dump()) {
            const name = state.n;
            if (name === "Form1") continue;
            if ("exists" in state) {
                const dialogs = document.querySelectorAll(`dialog[data-control="${CSS.escape(name)}"]`);
                check(name, "exists", dialogs.length === 1, state.exists);
                if (state.exists) check(name, "open", dialogs[0]?.open, state.visible);
                continue;
            }
            const dot = name.indexOf(".");
            const scope = dot < 0 ? "#w" : `dialog[data-control="${CSS.escape(name.slice(0, dot))}"]`;
            const element = document.querySelector(`${scope} [data-control="${CSS.escape(name.slice(dot + 1))}"]`);
            if (!element) {
                found.push(`${name}: no element`);
                continue;
            }
            if ("chosen" in state) check(name, "checked", element.checked, state.chosen);
            if ("items" in state) {
                const placeholder = element.options[0]?.dataset.part === "placeholder" ? element.options[0] : null;
                const items = [...element.options].filter((o) => o !== placeholder).map((o) => o.text);
                check(name, "items", JSON.stringify(items), JSON.stringify(state.items));
                check(name, "placeholder", placeholder?.text ?? "", state.placeholder ?? "");
                const selected = placeholder ? element.selectedIndex - 1 : element.selectedIndex;
                check(name, "selected", selected, state.selected);
            }
            if ("text" in state) check(name, "value", element.value, state.text);
            if ("enabled" in state) check(name, "disabled", element.disabled, !state.enabled);
            if ("background" in state)
                check(
                    name,
                    "background",
                    element.classList.contains("bg-buttonFace"),
                    state.background === "buttonFace",
                );
            if ("caption" in state) check(name, "textContent", element.textContent, state.caption);
            if ("description" in state)
                check(name, "aria-description", element.getAttribute("aria-description") ?? "", state.description);
            if ("value" in state) {
                check(name, "aria-valuenow", element.getAttribute("aria-valuenow"), String(state.value));
                check(name, "aria-valuemin", element.getAttribute("aria-valuemin"), String(state.min));
                check(name, "aria-valuemax", element.getAttribute("aria-valuemax"), String(state.max));
            }
            if ("page" in state) {
                const tabs = [...element.querySelectorAll('[role="tab"]')];
                check(
                    name,
                    "selected tab",
                    tabs.findIndex((t) => t.getAttribute("aria-selected") === "true"),
                    state.page,
                );
                tabs.forEach((tab, i) => {
                    const panel = document.getElementById(tab.getAttribute("aria-controls"));
                    check(name, `page ${i} shown`, !panel.hidden, i === state.page);
                });
            }
            // An open message box holds the focus, and gives it back as it closes.
            const messageOpen = document.querySelector('dialog[data-role="message"][open]') !== null;
            if ("focus" in state && state.focus && !messageOpen)
                check(name, "focused", document.activeElement === element, true);
            if ("svg" in state) {
                // An image of the SVG text, whole.
                check(name, "picture", await core.drawnSvg(element), state.svg);
                check(name, "picture's theme", state.theme, dark ? "dark" : "light");
            }
            if ("columns" in state) {
                check(
                    name,
                    "columns",
                    JSON.stringify([...element.tHead.rows[0].cells].map((c) => c.textContent)),
                    JSON.stringify(state.columns),
                );
                const rows = [...element.tBodies[0].rows].map((row) =>
                    [...row.cells].map((c) => ({
                        text: c.textContent,
                        detail: c.getAttribute("aria-description") ?? "",
                        mark: c.classList.contains("m-dim")
                            ? "dim"
                            : c.classList.contains("m-marked")
                              ? "marked"
                              : "plain",
                    })),
                );
                check(name, "rows", JSON.stringify(rows), JSON.stringify(state.rows));
                const [r, c] = state.current;
                const selected = [...element.querySelectorAll('tbody [aria-selected="true"]')];
                const expected =
                    r < 0
                        ? []
                        : [state.selectsRows ? element.tBodies[0].rows[r] : element.tBodies[0].rows[r]?.cells[c]];
                check(
                    name,
                    "current",
                    selected.length === expected.length && selected.every((e, i) => e === expected[i]),
                    true,
                );
            }
        }
        return found;
    });
}

// The site and one browser for every test of a file: started before the first (then
// whenStarted(shared) runs), closed after the last. The fields are set once tests run.
export function servedSite(whenStarted) {
    const shared = { server: null, browser: null };
    before(async () => {
        shared.server = await site();
        shared.browser = await launch();
        await whenStarted?.(shared);
    });
    after(async () => {
        await shared.browser?.close();
        shared.server?.close();
    });
    return shared;
}

// For servedSite: the site's own module, loaded here under node too, so that a test
// compares the page with the module's answers to the same actions (web/module.js).
export async function loadModule({ server }) {
    const bytes = async (part) => new Uint8Array(await (await fetch(await wasmUrl(server.url, part))).arrayBuffer());
    await core.load(await bytes("wasm"), undefined, await bytes("more"));
}

// Runs body(page, context) on a fresh page of the shared site, then checks that every
// element still shows its control's state and that the page reported no problem.
export async function withCheckedPage(shared, body, options) {
    const { page, context, problems } = await openPage(shared.browser, shared.server.url, options);
    try {
        await body(page, context);
        assert.deepEqual(await mismatches(page), []);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
}
