// "Refrigeran lain" on the page: opened from the Phase Cooling page, typed and computed
// through its own controls, it shows what the module answers to the same actions, each
// result with its explanation; the worked case's pressures are about 1.68 and 13.7 bar.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import * as core from "../../web/module.js";
import { Action } from "../../web/module.js";
import {
    WORKED_EXAMPLE,
    acceptMessage,
    focused,
    loadModule,
    mismatches,
    openPage,
    press,
    servedSite,
    showPage,
    stateOf,
    typeInto,
    pick,
    windowControl,
    windowOf,
    withCheckedPage,
} from "./support.mjs";

const shared = servedSite(loadModule);
const WINDOW = "RefrigeranLainWindow";
const RESULTS = [
    "LainTekananEvaporator",
    "LainTekananKondensor",
    "LainRasioTekanan",
    "LainAliranMassa",
    "LainDisplacement",
    "LainCOP",
    "LainPK",
    "LainPanjangKapiler",
    "LainKeamanan",
    "LainGWP",
];

async function wattage(page) {
    await pick(page, "ComboTipe", WORKED_EXAMPLE.model);
    await typeInto(page, "TextBoxFrek", WORKED_EXAMPLE.frequency);
    await typeInto(page, "TextBoxVolt", WORKED_EXAMPLE.voltage);
    await press(page, "Hitung");
}

// The module run here through the same actions: the worked example's wattage, the window opened.
function coreWindow() {
    core.start();
    const model = core
        .dump()
        .find((c) => c.n === "ComboTipe")
        .items.indexOf(WORKED_EXAMPLE.model);
    core.act("ComboTipe", Action.pick, model);
    core.act("TextBoxFrek", Action.type, 0, WORKED_EXAMPLE.frequency);
    core.act("TextBoxVolt", Action.type, 0, WORKED_EXAMPLE.voltage);
    core.act("Hitung", Action.click);
    core.act("RefrigeranLain", Action.click);
}
const coreState = (name) => core.dump().find((c) => c.n === `${WINDOW}.${name}`);

describe("Refrigeran lain", () => {
    test("the worked case and R-600a through its controls show the module's answers, explained", () =>
        withCheckedPage(shared, async (page) => {
            await wattage(page);
            await showPage(page, "Phase Cooling");
            await press(page, "RefrigeranLain");
            assert.equal(await windowOf(page, WINDOW).getAttribute("open"), "");
            assert.deepEqual(await focused(page), { control: "LainJenis", window: WINDOW });
            const items = await windowControl(page, WINDOW, "LainJenis").locator("option").allTextContents();
            assert.deepEqual(
                items.map((item) => item.split(" ")[0]),
                ["R-290", "R-600a", "R-1270", "R-22", "R-12", "R-404a", "R-134a"],
            );
            coreWindow();
            for (const [fluid, bore] of [
                [0, "0.6"],
                [1, "0,7"],
            ]) {
                await windowControl(page, WINDOW, "LainJenis").selectOption({ index: fluid });
                await windowControl(page, WINDOW, "LainTE").fill("-30");
                await windowControl(page, WINDOW, "LainTK").fill("40");
                await windowControl(page, WINDOW, "LainDiameter").fill(bore);
                await windowControl(page, WINDOW, "LainDiameter").press("Enter"); // presses Hitung
                core.act(`${WINDOW}.LainJenis`, Action.pick, fluid);
                core.act(`${WINDOW}.LainDiameter`, Action.type, 0, bore);
                core.act(`${WINDOW}.LainHitung`, Action.click);
                for (const name of RESULTS) {
                    const shown = windowControl(page, WINDOW, name);
                    const answer = coreState(name);
                    assert.notEqual(answer.caption, "", name);
                    assert.equal(await shown.textContent(), answer.caption, name);
                    assert.equal(await shown.getAttribute("aria-description"), answer.description, name);
                }
                if (fluid === 0) {
                    const bar = async (name) => parseFloat(await windowControl(page, WINDOW, name).textContent());
                    assert.ok(Math.abs((await bar("LainTekananEvaporator")) - 1.68) < 0.01);
                    assert.ok(Math.abs((await bar("LainTekananKondensor")) - 13.7) < 0.05);
                } else {
                    // R-600a at -30 °C: under the atmosphere, said in red.
                    assert.match(await windowControl(page, WINDOW, "LainTekananEvaporator").textContent(), /vakum/);
                    assert.equal(
                        await windowControl(page, WINDOW, "LainCatatan").textContent(),
                        coreState("LainCatatan").caption,
                    );
                }
            }
            // A change of an input clears every result, as on the desktop.
            await windowControl(page, WINDOW, "LainTK").fill("45");
            assert.equal(await windowControl(page, WINDOW, "LainCOP").textContent(), "");
            // A refusal is the page's message box.
            await windowControl(page, WINDOW, "LainTK").fill("-45");
            await windowControl(page, WINDOW, "LainHitung").click();
            const message = await acceptMessage(page);
            assert.equal(message.title, "Temperatur Kondensasi Error");
            assert.equal(await windowControl(page, WINDOW, "LainTK").inputValue(), "-45");
            assert.equal((await stateOf(page, `${WINDOW}.LainCOP`)).caption, "");
        }));

    test("a link with its inputs reopens it and computes it afresh", async () => {
        const fragment =
            "#v=1&tipe=Athlon_XP_2500+_(Barton)&frek=2300&volt=1.75&tab=phase&rl=R-1270&rlte=-25&rltk=45&hitung=1,4";
        const { page, context, problems } = await openPage(shared.browser, shared.server.url + fragment);
        assert.equal(await windowOf(page, WINDOW).getAttribute("open"), "");
        assert.match(await windowControl(page, WINDOW, "LainJenis").inputValue(), /^R-1270 /);
        assert.equal(await windowControl(page, WINDOW, "LainTE").inputValue(), "-25");
        const shown = await windowControl(page, WINDOW, "LainPanjangKapiler").textContent();
        assert.match(shown, /^\d+ cm$/);
        assert.equal(shown, (await stateOf(page, `${WINDOW}.LainPanjangKapiler`)).caption);
        assert.deepEqual(await mismatches(page), []);
        assert.deepEqual(problems, []);
        await context.close();
    });
});
