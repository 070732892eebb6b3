// The page before its module runs: torvik.wasm is held back by a route, as on a slow
// phone. What it shows then is exactly the start-up state (no model picked), what the
// user picks and types then is there once the module runs and HITUNG computes with it,
// and the buttons that need a click of the user's own take none until then.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { dump, heldBack, mainControl, ready, servedSite } from "./support.mjs";

const shared = servedSite();
const WASM = /\/torvik(\.[0-9a-f]+)?\.wasm$/;

// A page whose torvik.wasm waits until release() is called.
async function heldModule() {
    const held = await heldBack(shared.browser, shared.server.url, WASM);
    await held.page.locator('#w [data-control="ComboTipe"]').waitFor();
    return held;
}

// What each control's element shows, by name: the state a user sees.
const shown = (page) =>
    page.evaluate(() =>
        Object.fromEntries(
            [...document.querySelectorAll("#w [data-control]")].map((e) => {
                const name = e.dataset.control;
                if (e.matches('input[type="radio"]')) return [name, e.checked];
                if (e.matches("select"))
                    return [
                        name,
                        e.selectedOptions[0]?.dataset.part === "placeholder" || e.selectedIndex < 0
                            ? -1
                            : e.selectedIndex,
                    ];
                if (e.matches("input")) return [name, e.value];
                if (e.matches("button")) return [name, e.disabled];
                return [name, e.textContent];
            }),
        ),
    );

describe("before the module runs", () => {
    test("the page shows the start-up state, and after the module nothing it shows has changed", async () => {
        const { context, page, problems, release } = await heldModule();
        try {
            const before = await shown(page);
            assert.equal(before.ComboTipe, -1, "no model picked");
            assert.equal(before.AMD, true);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.ready ?? null), null);
            release();
            await ready(page);
            assert.deepEqual(await shown(page), before);
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });

    test("a vendor, a model and the typed values are kept, in order, and HITUNG computes with them", async () => {
        const { context, page, problems, release } = await heldModule();
        try {
            await mainControl(page, "Intel").click();
            // The list still holds AMD's models: a pick of one is no pick of Intel's.
            await mainControl(page, "ComboTipe").selectOption({ index: 1 });
            await mainControl(page, "TextBoxFrek").fill("2300");
            await mainControl(page, "TextBoxVolt").pressSequentially("1.7");
            await mainControl(page, "TextBoxVolt").press("5");
            // Copying waits for the module: the button takes no click and says it is busy.
            const copy = mainControl(page, "SalinTautan");
            assert.equal(await copy.getAttribute("aria-disabled"), "true");
            await copy.click({ force: true });
            release();
            await ready(page);
            assert.equal(await mainControl(page, "Intel").isChecked(), true);
            assert.equal(await mainControl(page, "TextBoxFrek").inputValue(), "2300");
            assert.equal(await mainControl(page, "TextBoxVolt").inputValue(), "1.75");
            const state = new Map((await dump(page)).map((entry) => [entry.n, entry]));
            assert.equal(state.get("Intel").chosen, true);
            assert.equal(state.get("TextBoxFrek").text, "2300");
            assert.equal(state.get("ComboTipe").selected, -1);
            assert.equal(state.get("Status").caption, "", "the early click on Salin tautan did nothing");
            assert.equal(await copy.getAttribute("aria-disabled"), null);

            await mainControl(page, "ComboTipe").selectOption({ index: 3 });
            await mainControl(page, "Hitung").click();
            const computed = new Map((await dump(page)).map((entry) => [entry.n, entry]));
            assert.notEqual(computed.get("WattOC").caption, "");
            assert.equal(await mainControl(page, "WattOC").textContent(), computed.get("WattOC").caption);
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });

    test("Picture1's keys are kept too, in order, each stepping its spin once the module runs", async () => {
        const { context, page, problems, release } = await heldModule();
        try {
            const steps = () =>
                page.evaluate(() =>
                    ["SpinTE", "SpinTK"].map((n) =>
                        Number(document.querySelector(`#w [data-control="${n}"]`).getAttribute("aria-valuenow")),
                    ),
                );
            const [te, tk] = await steps();
            // As a page that shows the drawing before its module runs would take them: the
            // drawing's own keys are kept and do not scroll the page, any other key goes on.
            const taken = [];
            for (const key of ["ArrowUp", "ArrowUp", "PageDown", "x"])
                taken.push(
                    await mainControl(page, "Picture1").evaluate((e, key) => {
                        const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true });
                        e.dispatchEvent(event);
                        return event.defaultPrevented;
                    }, key),
                );
            assert.deepEqual(taken, [true, true, true, false]);
            release();
            await ready(page);
            assert.deepEqual(await steps(), [te + 2, tk - 1]);
            const state = new Map((await dump(page)).map((entry) => [entry.n, entry]));
            assert.deepEqual([state.get("SpinTE").value, state.get("SpinTK").value], [te + 2, tk - 1]);
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });
});
