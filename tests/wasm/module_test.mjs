// Drives the web module torvik.wasm under node as the page does, through every export:
// start-up, the CPU page's worked example, a message box, the lifetime of each window
// opened from the main window and its controls, tables and pictures, what the module
// asks the page to copy and save, the dialog "Prosesor lain", texts that need escaping,
// and random sessions in which the changes reported after each action, applied to the
// start-up state, must give the full dump.
//
//   node tests/wasm/module_test.mjs build/wasm/src/web/torvik.wasm build/wasm/src/web/torvik-more.wasm

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import test from "node:test";

import { Action, Calculator, Request } from "../../web/module.js";

const [modulePath, morePath] = process.argv.slice(2);
if (!morePath) throw new Error("usage: node module_test.mjs path/to/torvik.wasm path/to/torvik-more.wasm");
const compiled = new WebAssembly.Module(readFileSync(modulePath));
const more = new WebAssembly.Module(readFileSync(morePath));

// A page's storage: the kept parts' text under its key (null for none), the texts kept
// aside by key; `full` refuses every write, as a browser whose storage is full.
class PageStorage {
    constructor(text = null) {
        this.text = text;
        this.aside = new Map();
        this.full = false;
    }
    read() {
        return this.text === null ? null : new TextEncoder().encode(this.text);
    }
    write(bytes) {
        if (this.full) return false;
        this.text = new TextDecoder().decode(bytes);
        return true;
    }
    keepAside(key) {
        if (this.full) return false;
        this.aside.set(key, this.text);
        this.text = null;
        return true;
    }
}

async function started() {
    const calculator = await Calculator.load(compiled, undefined, more);
    const answer = calculator.start();
    return { calculator, ...answer };
}

const byName = (entries) => new Map(entries.map((entry) => [entry.n, entry]));

// The fields of a STATE entry, by the kind of its control.
const kStateFields = {
    option: ["n", "chosen"],
    list: ["n", "items", "selected", "enabled", "background"],
    listWithPlaceholder: ["n", "items", "selected", "enabled", "background", "placeholder"],
    text: ["n", "text", "enabled", "background"],
    label: ["n", "caption", "short"],
    button: ["n", "enabled"],
    spin: ["n", "value", "min", "max", "valueText"],
    tabs: ["n", "page"],
    pictureBox: ["n", "focus"],
    picture: ["n", "svg", "theme", "layout"],
    table: ["n", "columns", "rows", "current", "selectsRows"],
};
// The windows opened from the main window, each with its button (the about box's is "?").
const kWindows = [
    ["Form2", "Command1"],
    ["GrafikWindow", "Grafik"],
    ["BandingkanWindow", "Bandingkan"],
    ["PilihPendinginWindow", "PilihPendingin"],
    ["ProsesorLainWindow", "ProsesorLain"],
    ["RefrigeranLainWindow", "RefrigeranLain"],
];
// The only WASI calls the module may import; none of them does anything the page needs.
const kWasiCalls = ["fd_close", "fd_seek", "fd_write", "proc_exit"];
// What the module asks of the page.
const kPageImports = ["show_message", "storage_read", "storage_write", "storage_keep_aside"];
// The exports, each driven by a test of this file.
const kExports = [
    "memory",
    "_initialize",
    "tk_alloc",
    "tk_free",
    "tk_start",
    "tk_act",
    "tk_open",
    "tk_dump",
    "tk_page_notices",
    "tk_protocol",
];

test("the module imports show_message, the storage, a few WASI calls and its second part, and exports the tk_ calls and what that part uses", async () => {
    for (const entry of WebAssembly.Module.imports(compiled)) {
        if (entry.module === "torvik") assert.ok(kPageImports.includes(entry.name), entry.name);
        else if (entry.module !== "p")
            assert.ok(entry.module === "wasi_snapshot_preview1" && kWasiCalls.includes(entry.name), entry.name);
    }
    const exported = WebAssembly.Module.exports(compiled).map((entry) => entry.name);
    assert.deepEqual(exported.filter((name) => !name.startsWith("%")).sort(), [...kExports].sort());
    // The second part takes everything from the first, and gives the page nothing of its own.
    for (const entry of WebAssembly.Module.imports(more)) {
        assert.equal(entry.module, "m");
        assert.ok(exported.includes(entry.name), entry.name);
    }
    assert.deepEqual(WebAssembly.Module.exports(more), []);
});

// The start-up module alone starts the window; a call that needs the second part fails
// loudly, told before it throws, and never runs a placeholder silently.
test("without its second part the module starts, and a call that needs that part is told and throws", async () => {
    let told = 0;
    const calculator = await Calculator.load(compiled, undefined, undefined, () => ++told);
    const { state } = calculator.start();
    assert.ok(state.length > 0);
    assert.deepEqual(calculator.open("https://torvik.example/"), calculator.open("https://torvik.example/"));
    assert.equal(told, 0);
    assert.throws(() => calculator.open("https://torvik.example/#v=1&mhz=2300"), /torvik-more\.wasm is not loaded/);
    assert.equal(told, 1);
    assert.equal(calculator.complete, false);
});

test("the page notices: texts for a page whose module cannot run, the same before and after start-up", async () => {
    const calculator = await Calculator.load(compiled, undefined, more);
    const before = calculator.pageNotices();
    assert.deepEqual(Object.keys(before).sort(), [
        "fromFile",
        "moduleFailed",
        "stillLoading",
        "unconfirmedSave",
        "update",
    ]);
    assert.deepEqual(Object.keys(before.update).sort(), ["button", "text"]);
    assert.deepEqual(Object.keys(before.unconfirmedSave).sort(), ["text", "title"]);
    const texts = [before.fromFile, before.moduleFailed, before.stillLoading, before.update.text, before.update.button];
    for (const text of [...texts, before.unconfirmedSave.title, before.unconfirmedSave.text])
        assert.ok(typeof text === "string" && text.length > 0);
    calculator.start();
    assert.deepEqual(calculator.pageNotices(), before);
});

test("start-up: the look of the window and every control in its start-up state", async () => {
    const { look, state } = await started();
    // The window's 4800 twips and the strip of the footer's buttons under it.
    assert.deepEqual(look.form1, { title: "Torvik Kalkulator", width: 7530, height: 5280 });
    assert.deepEqual(look.form2, { width: 2355, height: 3015 });
    assert.equal(look.twipsPerPixel, 15);
    assert.deepEqual(look.tabs, ["CPU", "Heatsink Fan", "Phase Cooling"]);
    assert.deepEqual(look.lines[0], { name: "Line1", x1: 2400, y1: 1560, x2: 2640, y2: 1560 });
    assert.equal(look.lines.length, 4);

    assert.deepEqual(look.keys.tabOrder[0], [
        "AMD",
        "Intel",
        "VIA",
        "ComboTipe",
        "ProsesorLain",
        "TextBoxFrek",
        "TextBoxVolt",
        "Hitung",
    ]);
    assert.deepEqual(look.keys.tabOrder[2], ["Refrigeran", "KapDiameter", "Picture1", "RefrigeranLain", "Hitung3"]);
    assert.equal(look.keys.enter.TextBoxFrek, "Hitung");
    assert.equal(look.keys.enter.CaseTemp, "Hitung2");
    assert.equal(look.keys.enter.Cek1, undefined, "Enter on an option button presses nothing");
    assert.equal(look.keys.enter.Picture1, "Hitung3", "Enter on the drawing presses HITUNG");
    assert.equal(look.keys.captionOf.ComboTipe, "Label4");
    assert.equal(look.keys.captionOf.AMD, "Image1");
    assert.ok(look.keys.results.includes("WattOC"));

    const controls = new Map(look.controls.map((control) => [control.name, control]));
    assert.deepEqual(controls.get("AMD"), {
        name: "AMD",
        kind: "option",
        parent: "Frame3",
        place: [480, 240, 255, 255],
        caption: "",
        font: "sans",
        align: "left",
        tint: "normal",
        picture: "",
    });
    assert.equal(controls.get("Pesan3").tint, "red");
    assert.equal(controls.get("Pesan3").font, "serifSmall");
    assert.equal(controls.get("WattOC").align, "right");
    assert.equal(controls.get("Image1").picture, "logo-amd.svg");
    assert.equal(controls.get("TE").editable, false);
    assert.equal(controls.get("TextBoxFrek").editable, true);
    assert.deepEqual([controls.get("Frame1").self, controls.get("Frame1").border], ["Frame1", true]);
    assert.deepEqual([controls.get("Frame3").self, controls.get("Frame3").border], ["Frame3", false]);
    assert.equal(controls.get("Picture1").kind, "pictureBox");
    // The lines of the increase over stock, and the footer's buttons, are the window's too.
    assert.deepEqual(
        [controls.get("SelisihWattage").parent, controls.get("SelisihTemperatur").parent],
        ["PageCpu", "PageHeatsink"],
    );
    assert.ok(look.keys.results.includes("SelisihWattage"));
    assert.deepEqual(look.keys.footer, ["Grafik", "Bandingkan", "PilihPendingin", "SalinRingkasan", "SalinTautan"]);
    for (const name of look.keys.footer) assert.equal(controls.get(name).parent, "Form1");
    const shortcuts = new Map(look.keys.shortcuts.map((button) => [button.name, button]));
    assert.deepEqual([...shortcuts.keys()], ["ProsesorLain", "RefrigeranLain", ...look.keys.footer]);
    for (const { shortcut, toolTip } of shortcuts.values()) assert.ok(toolTip.endsWith(`(${shortcut})`), toolTip);
    // Picture1's keys step the spins of TE and TK.
    assert.deepEqual(
        look.keys.picture.map((key) => [key.key, key.spin, key.up]),
        [
            ["ArrowUp", "SpinTE", true],
            ["ArrowDown", "SpinTE", false],
            ["PageUp", "SpinTK", true],
            ["PageDown", "SpinTK", false],
        ],
    );
    assert.ok(look.keys.names.Picture1 && look.keys.descriptions.Picture1);
    assert.equal(look.close, "Tutup");
    assert.equal(controls.get("Label18(5)").caption, " \u00BAC");
    // Containers come before the controls inside them.
    const seen = new Set(["Form1", "PageCpu", "PageHeatsink", "PagePhase"]);
    for (const control of look.controls) {
        assert.ok(seen.has(control.parent), `${control.name} comes before its container ${control.parent}`);
        if (control.self) seen.add(control.self);
    }

    const shown = byName(state);
    assert.deepEqual(shown.get("Form1"), { n: "Form1", front: 1 });
    for (const [window] of kWindows) assert.deepEqual(shown.get(window), { n: window, exists: false });
    assert.deepEqual(shown.get("SSTab2"), { n: "SSTab2", page: 0 });
    assert.deepEqual(shown.get("AMD"), { n: "AMD", chosen: true });
    assert.equal(shown.get("ComboTipe").items.length, 72);
    assert.equal(shown.get("ComboTipe").selected, -1);
    assert.deepEqual(shown.get("Hitung"), { n: "Hitung", enabled: false });
    assert.deepEqual(shown.get("Cek1"), { n: "Cek1", chosen: true });
    assert.ok(shown.get("MerkHSF").items.length > 0);
    assert.deepEqual(shown.get("CWHSF"), { n: "CWHSF", text: "", enabled: false, background: "buttonFace" });
    assert.deepEqual(shown.get("TE"), { n: "TE", text: "-23.3", enabled: true, background: "window" });
    assert.deepEqual(shown.get("TK"), { n: "TK", text: "35", enabled: true, background: "window" });
    assert.deepEqual(shown.get("SpinTE"), { n: "SpinTE", value: 6, min: 0, max: 17, valueText: "-23.3 °C" });
    assert.deepEqual(shown.get("Picture1"), { n: "Picture1", focus: false });
    assert.deepEqual(shown.get("WattOC"), { n: "WattOC", caption: "", short: "" });
    // Images and frames show no state.
    assert.equal(shown.has("Image1"), false);
    assert.equal(shown.has("Frame1"), false);
});

test("a dump holds one entry per control of every window with exactly the fields of its kind", async () => {
    const { calculator, look } = await started();
    const kinds = new Map(look.controls.map((control) => [control.name, control.kind]));
    for (const [, button] of kWindows) {
        // Each window's controls, as its look lists them.
        const made = calculator.act(button, Action.click)[0];
        for (const control of made.look) kinds.set(`${made.n}.${control.name}`, control.kind);
    }
    const dump = calculator.dump();
    assert.equal(new Set(dump.map((entry) => entry.n)).size, dump.length);
    for (const entry of dump) {
        if (entry.n === "Form1") assert.deepEqual(Object.keys(entry), ["n", "front"]);
        else if (kWindows.some(([window]) => window === entry.n))
            assert.deepEqual(Object.keys(entry), ["n", "exists", "visible"]);
        else {
            const kind =
                kinds.get(entry.n) === "list" && "placeholder" in entry ? "listWithPlaceholder" : kinds.get(entry.n);
            assert.deepEqual(Object.keys(entry), kStateFields[kind], entry.n);
        }
    }
    const stateful = [...kinds.values()].filter((kind) => kind !== "image" && kind !== "frame");
    assert.equal(dump.length, stateful.length + 1 + kWindows.length);
});

test("the CPU worked example: Athlon XP 2500+ (Barton) at 2300 MHz and 1.75 V gives 96.4 W", async () => {
    const { calculator, state } = await started();
    const model = byName(state).get("ComboTipe").items.indexOf("Athlon XP 2500+ (Barton)");
    assert.ok(model >= 0);

    const picked = byName(calculator.act("ComboTipe", Action.pick, model));
    assert.equal(picked.get("ComboTipe").selected, model);
    assert.equal(picked.get("ComboTipe").items, undefined, "the items did not change");
    assert.equal(picked.get("FrekDef").caption, "1833");
    assert.equal(picked.get("VoltDef").caption, "1.65");
    assert.equal(picked.get("WattDef").caption, "68.3");

    calculator.act("TextBoxFrek", Action.type, 0, "2300");
    const typed = calculator.act("TextBoxVolt", Action.type, 0, "1.75");
    assert.deepEqual(typed, [
        { n: "TextBoxVolt", text: "1.75", enabled: true, background: "window" },
        { n: "Hitung", enabled: true },
    ]);
    // The result comes with how it came about.
    const explanation = "68.3 W \u00D7 (2300 MHz / 1833 MHz) \u00D7 (1.75 V / 1.65 V)^2 = 96.4 W";
    // It comes with the increase over stock under it.
    const computed = calculator.act("Hitung", Action.click);
    assert.deepEqual(
        computed.map((entry) => entry.n),
        ["WattOC", "SelisihWattage"],
    );
    // With its short forms, should the page have no room for it.
    assert.deepEqual(computed[0], {
        n: "WattOC",
        caption: "96.4",
        description: explanation,
        short: "9.6…E+01\n9…E+01\n…E+01",
    });
    assert.notEqual(computed[1].caption, "");
    assert.equal(byName(calculator.dump()).get("WattOC").description, explanation);
    assert.deepEqual(calculator.messages, []);

    // A vendor change refills the list: its items come along.
    const intel = byName(calculator.act("Intel", Action.click));
    assert.ok(intel.get("ComboTipe").items.length > 0);
    assert.deepEqual(intel.get("WattOC"), { n: "WattOC", caption: "", description: "", short: "" });
    assert.deepEqual(intel.get("SelisihWattage"), { n: "SelisihWattage", caption: "", short: "" });
    assert.equal(byName(calculator.dump()).get("WattOC").description, undefined, "an empty one is left out of a dump");
});

test("a rejected input: the message goes to show_message and nothing shown changes", async () => {
    const { calculator, state } = await started();
    calculator.act("ComboTipe", Action.pick, 0);
    calculator.act("TextBoxFrek", Action.type, 0, "23OO");
    calculator.act("TextBoxVolt", Action.type, 0, "1.75");
    const before = calculator.dump();
    assert.deepEqual(calculator.act("Hitung", Action.click), []);
    assert.deepEqual(calculator.messages, [
        { text: "Masukkan hanya nilai angka pada frekuensi overclock CPU", title: "Frekuensi CPU Error" },
    ]);
    assert.deepEqual(calculator.dump(), before);
    assert.notDeepEqual(before, state);
});

test("Grafik's picture in the layout the page picks: narrow draws it again, one panel a row", async () => {
    const { calculator } = await started();
    const picture = byName(calculator.act("Grafik", Action.click)).get("GrafikWindow.GrafikGambar");
    assert.equal(picture.layout, "wide");
    assert.match(picture.svg, /^<svg [^>]*width="760" height="520"/);
    const narrow = calculator.act("GrafikWindow.GrafikGambar", Action.layout, 1);
    assert.deepEqual(
        narrow.map((entry) => [entry.n, entry.layout]),
        [["GrafikWindow.GrafikGambar", "narrow"]],
    );
    assert.match(narrow[0].svg, /^<svg [^>]*width="320" height="1040"/);
    const dark = calculator.act("GrafikWindow.GrafikGambar", Action.theme, 1);
    assert.deepEqual(
        dark.map((entry) => [entry.n, entry.theme]),
        [["GrafikWindow.GrafikGambar", "dark"]],
    );
    assert.match(dark[0].svg, /^<svg [^>]*width="320"/);
    assert.notEqual(dark[0].svg, narrow[0].svg);
    assert.deepEqual(calculator.act("GrafikWindow.GrafikGambar", Action.layout, 1), []);
    assert.equal(
        byName(calculator.act("GrafikWindow.GrafikGambar", Action.layout, 0)).get("GrafikWindow.GrafikGambar").layout,
        "wide",
    );
});

test("the about box: at most one, OK hides it, its close box destroys it", async () => {
    const { calculator } = await started();
    const aboutLabels = ["Label1", "Label2", "Label7", "Label3", "Label8", "Command1"];

    const opened = calculator.act("Command1", Action.click);
    assert.deepEqual(
        opened.map((entry) => entry.n),
        ["Form2", ...aboutLabels.map((name) => `Form2.${name}`)],
    );
    assert.deepEqual(
        { ...opened[0], look: undefined, window: undefined },
        { n: "Form2", exists: true, visible: true, look: undefined, window: undefined },
    );
    // Its keys: OK is its only stop and what Enter presses; Escape does nothing there.
    assert.deepEqual(opened[0].window, {
        title: "",
        width: 2355,
        height: 3015,
        tabOrder: ["Command1"],
        focus: "Command1",
        enter: "Command1",
        enterIn: {},
        escape: false,
        opener: "Command1",
        captionOf: {},
        results: [],
        status: "",
        nameInputs: [],
        signed: [],
    });
    assert.deepEqual(
        opened[0].look.map((control) => [control.name, control.parent]),
        aboutLabels.map((name) => [name, "Form2"]),
    );
    assert.equal(opened[0].look[0].caption, "Torvik Kalkulator");
    assert.equal(opened[0].look[0].font, "sansTitle");
    assert.deepEqual(opened[6], { n: "Form2.Command1", enabled: true });

    // "?" again: the same box, nothing new.
    assert.deepEqual(calculator.act("Command1", Action.click), [{ n: "Form2", exists: true, visible: true }]);
    // The main window keeps working while the box is open.
    assert.equal(byName(calculator.act("ComboTipe", Action.pick, 3)).has("FrekDef"), true);
    // "OK": the main window comes to the front, the box hides.
    assert.deepEqual(calculator.act("Form2.Command1", Action.click), [
        { n: "Form1", front: 2 },
        { n: "Form2", exists: true, visible: false },
    ]);
    // "?" shows the same box again, without a new look.
    assert.deepEqual(calculator.act("Command1", Action.click), [{ n: "Form2", exists: true, visible: true }]);
    // The close box destroys it; its controls are gone.
    assert.deepEqual(calculator.act("Form2", Action.close), [{ n: "Form2", exists: false }]);
    assert.deepEqual(calculator.act("Form2.Command1", Action.click), []);
    assert.deepEqual(calculator.act("Form2", Action.close), []);
    assert.equal(
        calculator.dump().some((entry) => entry.n.startsWith("Form2.")),
        false,
    );
    // The next "?" creates it anew.
    const again = calculator.act("Command1", Action.click);
    assert.equal(again[0].look.length, 6);
});

test("unknown controls and actions that a control does not have change nothing", async () => {
    const { calculator, state } = await started();
    const pastTheLast = Math.max(...Object.values(Action)) + 1;
    // Each action with the value it is sent with, and the names it changes nothing for.
    for (const [action, index, controls] of [
        [
            Action.click,
            0,
            ["NoSuchControl", "", "amd", "WattOC", "Frame1", "Hitung", "AMD", "Form2.Command1", "Grafik.", ".Grafik"],
        ],
        [Action.click, 1, ["SSTab2"]],
        [Action.close, 0, ["Form1", "Form2", "GrafikWindow"]],
        [Action.pick, 72, ["ComboTipe"]],
        [Action.pick, -1, ["ComboTipe"]],
        [Action.type, 0, ["ComboTipe", "TE", "GrafikWindow.BatasTemperatur"]],
        [Action.showPage, 3, ["SSTab2"]],
        [Action.focusLost, 0, ["Picture1"]],
        [pastTheLast, 0, ["SpinTE"]],
        [-1, 0, ["SpinTE"]],
        [Action.activate, 0, ["PilihPendinginWindow.PilihPendinginTabel", "Hitung"]],
        [Action.setCurrent, 0, ["ComboTipe"]],
    ]) {
        for (const control of controls)
            assert.deepEqual(calculator.act(control, action, index, "x"), [], `${control} ${action} ${index}`);
    }
    // A name the module does not define is refused here, not sent as a click.
    assert.throws(() => calculator.act("Hitung", Action.noSuchAction), TypeError);
    assert.deepEqual(calculator.dump(), state);
    assert.deepEqual(calculator.messages, []);
});

test("texts cross the module unchanged: quotes, backslashes, control characters, emoji, long pastes", async () => {
    const { calculator } = await started();
    for (const text of [
        '"1.5"',
        "a\\b",
        "tab\there\nnew line\u0001\u001f\u007f",
        "é ñ Ω 😀 \u2028",
        "9".repeat(10000),
    ]) {
        const changes = byName(calculator.act("TextBoxFrek", Action.type, 0, text));
        assert.equal(changes.get("TextBoxFrek").text, text);
    }
});

// A small seeded generator, so that a failing session can be run again.
function random(seed) {
    let state = seed >>> 0;
    return (limit) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return state % limit;
    };
}

test("random sessions: the changes after each action, applied to what the page had, give the dump", async () => {
    const texts = [
        "",
        "2300",
        "1.75",
        "-5",
        "0",
        "1",
        "2",
        "1e308",
        "1e-320",
        ".",
        "42.",
        " 7 ",
        "abc",
        "12,5",
        "😀",
        "x".repeat(300),
    ];
    const windowNames = new Map(); // each window's controls, from its look
    const { calculator: probe } = await started();
    for (const [window, button] of kWindows)
        windowNames.set(
            window,
            probe.act(button, Action.click)[0].look.map((control) => `${window}.${control.name}`),
        );
    for (let seed = 1; seed <= 12; ++seed) {
        const { calculator, look, state } = await started();
        const next = random(seed);
        const names = [
            ...look.controls.map((control) => control.name),
            "Form1",
            ...kWindows.map(([window]) => window),
            ...[...windowNames.values()].flat(),
            "Nothing",
        ];
        const page = byName(state);
        for (let step = 0; step < 400; ++step) {
            const control = names[next(names.length)];
            const action = next(11) - (next(20) === 0 ? 1 : 0);
            const index = next(80) - 2;
            const changes = calculator.act(control, action, index, texts[next(texts.length)]);
            const where = `seed ${seed} step ${step}: ${control} ${action} ${index}`;
            const shownChanges = changes.filter((entry) => !entry.do);
            assert.equal(new Set(shownChanges.map((entry) => entry.n)).size, shownChanges.length, where);
            assert.ok(
                changes.slice(shownChanges.length).every((entry) => entry.do),
                `${where}: requests come last`,
            );
            for (const entry of shownChanges) {
                const { look: _, window: __, ...shown } = entry;
                if ("exists" in shown && !shown.exists) {
                    for (const name of page.keys()) if (name.startsWith(`${shown.n}.`)) page.delete(name);
                    page.set(shown.n, shown);
                    continue;
                }
                page.set(shown.n, { ...page.get(shown.n), ...shown });
            }
            assert.deepEqual(new Map(calculator.dump().map((entry) => [entry.n, entry])), page, where);
        }
    }
});

// The CPU page's and the Heatsink Fan page's worked example, as a user fills them in.
function heatsinkExample(calculator, state) {
    const item = (name, text) => byName(state).get(name).items.indexOf(text);
    calculator.act("ComboTipe", Action.pick, item("ComboTipe", "Athlon XP 2500+ (Barton)"));
    calculator.act("TextBoxFrek", Action.type, 0, "2300");
    calculator.act("TextBoxVolt", Action.type, 0, "1.75");
    calculator.act("Hitung", Action.click);
    calculator.act("SSTab2", Action.showPage, 1);
    calculator.act("CaseTemp", Action.type, 0, "30");
}

test('the page\'s address: "Salin tautan" links to it, its fragment opens as a link, a broken one says why and changes nothing', async () => {
    const { calculator, state } = await started();
    heatsinkExample(calculator, state);
    calculator.act("MerkHSF", Action.pick, byName(state).get("MerkHSF").items.indexOf("Zalman CNPS9500(Tembaga)"));
    calculator.act("Hitung2", Action.click);
    assert.deepEqual(calculator.open("https://example.org/torvik/"), []);
    const [copy] = calculator.act("SalinTautan", Action.click);
    assert.equal(copy.do, Request.copy);
    assert.ok(copy.text.startsWith("https://example.org/torvik/#v=1&tipe=Athlon_XP_2500+_(Barton)&"), copy.text);
    // The page tells how the copy went: a word on the status line, or a message box.
    assert.deepEqual(byName(calculator.act("Form1", Action.copied, 1)).get("Status"), {
        n: "Status",
        caption: "Tautan disalin",
        description: "Tautan ke masukan ketiga tab disalin ke papan klip",
        short: "",
    });
    calculator.act("SalinTautan", Action.click);
    assert.deepEqual(calculator.act("Form1", Action.copied, 0), [
        { n: "Status", caption: "", description: "", short: "" },
    ]);
    assert.deepEqual(calculator.messages.splice(0), [
        { title: "Salin Error", text: "Tautan tidak dapat disalin ke papan klip" },
    ]);

    const opened = await started();
    const changed = byName(opened.calculator.open(copy.text));
    assert.equal(changed.get("OCTemp").caption, byName(calculator.dump()).get("OCTemp").caption);
    assert.equal(changed.get("SSTab2").page, 1);
    assert.deepEqual(opened.calculator.messages, []);
    const [again] = opened.calculator.act("SalinTautan", Action.click);
    assert.equal(again.text, copy.text);

    const broken = await started();
    assert.deepEqual(broken.calculator.open("https://example.org/torvik/#v=1&tipe=Athlon_XP_9999+"), []);
    assert.equal(broken.calculator.messages.length, 1);
    assert.equal(broken.calculator.messages[0].title, "Tautan Error");
    assert.deepEqual(broken.calculator.dump(), broken.state);
});

test("each window opened by its button in the main window: made with its look, keys and controls, named under it, gone when closed", async () => {
    for (const [window, button] of kWindows.slice(1)) {
        const { calculator } = await started();
        const opened = calculator.act(button, Action.click);
        const [made, ...controls] = opened;
        assert.deepEqual(
            { n: made.n, exists: made.exists, visible: made.visible },
            { n: window, exists: true, visible: true },
        );
        assert.deepEqual(
            controls.map((entry) => entry.n),
            made.look.filter((c) => c.kind !== "frame" && c.kind !== "image").map((c) => `${window}.${c.name}`),
        );
        // In the window itself or in a frame of it, each frame before its controls.
        const containers = new Set([window]);
        for (const control of made.look) {
            assert.ok(containers.has(control.parent), `${window}: ${control.name}`);
            if (control.self) containers.add(control.self);
        }
        const keys = made.window;
        assert.notEqual(keys.title, "");
        assert.equal(keys.opener, button);
        assert.equal(keys.escape, true);
        const names = new Set(made.look.map((control) => control.name));
        for (const name of [...keys.tabOrder, keys.focus, ...Object.keys(keys.captionOf), ...keys.results])
            assert.ok(names.has(name), `${window}: ${name}`);
        // Its button again only brings it to the front.
        assert.deepEqual(calculator.act(button, Action.click), [{ n: window, exists: true, visible: true }]);
        // The close box (as Escape and its "Tutup"): destroyed, its controls unknown from then on.
        assert.deepEqual(calculator.act(window, Action.close), [{ n: window, exists: false }]);
        assert.deepEqual(calculator.act(controls[0].n, Action.click), []);
        assert.equal(
            calculator.dump().some((entry) => entry.n.startsWith(`${window}.`)),
            false,
        );
        // Its last stop of Tab, "Tutup" ("Batal"), closes it the same way.
        assert.deepEqual(calculator.act(`${window}.${keys.tabOrder.at(-1)}`, Action.click), []);
        calculator.act(button, Action.click);
        assert.deepEqual(calculator.act(`${window}.${keys.tabOrder.at(-1)}`, Action.click), [
            { n: window, exists: false },
        ]);
    }
});

test("a limit typed in Grafik changes an open Pilih pendingin in the same answer", async () => {
    const { calculator, state } = await started();
    heatsinkExample(calculator, state);
    calculator.act("PilihPendingin", Action.click);
    calculator.act("Grafik", Action.click);
    const before = byName(calculator.dump()).get("PilihPendinginWindow.PilihPendinginBatas").caption;
    const typed = byName(calculator.act("GrafikWindow.BatasTemperatur", Action.type, 0, "45"));
    assert.ok(typed.has("GrafikWindow.BatasTemperatur"));
    assert.notEqual(typed.get("PilihPendinginWindow.PilihPendinginBatas").caption, before);
    assert.ok(typed.get("PilihPendinginWindow.PilihPendinginTabel").rows, "the rows under the limit are marked anew");
    // Closed and opened again, Grafik starts from the limit last typed.
    calculator.act("GrafikWindow", Action.close);
    assert.equal(byName(calculator.act("Grafik", Action.click)).get("GrafikWindow.BatasTemperatur").text, "45");
});

test("tables: the current cell moves as the user moves it; an activated row of Pilih pendingin is picked", async () => {
    const { calculator, state } = await started();
    heatsinkExample(calculator, state);
    const opened = byName(calculator.act("PilihPendingin", Action.click)).get(
        "PilihPendinginWindow.PilihPendinginTabel",
    );
    assert.equal(opened.selectsRows, true);
    assert.deepEqual(opened.current, [-1, -1]);
    assert.equal(opened.columns.length, 3);
    assert.ok(opened.rows.length > 3 && opened.rows.every((row) => row.length === 3));
    assert.ok(opened.rows.flat().every((cell) => ["plain", "dim", "marked"].includes(cell.mark)));
    const table = "PilihPendinginWindow.PilihPendinginTabel";
    // The rows did not change: only the current cell comes.
    assert.deepEqual(calculator.act(table, Action.setCurrent, 3, "0"), [
        { n: table, columns: opened.columns, current: [3, 0], selectsRows: true },
    ]);
    // A column that is no column of the table is no current cell.
    for (const column of ["", "x", "1.5", "99", "-1", "-", "+1", " 1", "4294967296", "99999999999999999999"]) {
        calculator.act(table, Action.setCurrent, 3, "0");
        assert.deepEqual(
            byName(calculator.act(table, Action.setCurrent, 3, column)).get(table).current,
            [-1, -1],
            column,
        );
    }
    // Activating row 3 puts that cooler on the Heatsink Fan page; Pilih pendingin stays in
    // front with the focus (no front request of the main window).
    const picked = byName(calculator.act(table, Action.activate, 3));
    assert.equal(picked.get("MerkHSF").selected >= 0, true);
    assert.equal(
        byName(calculator.dump()).get("MerkHSF").items[picked.get("MerkHSF").selected],
        opened.rows[3][0].text.replace(/^\u2713 /, ""),
    );
    assert.equal(picked.has("Form1"), false);
    // Rows outside the table activate nothing.
    assert.deepEqual(calculator.act(table, Action.activate, opened.rows.length), []);

    // Bandingkan picks cells; its current cell follows the page's picks.
    const compare = byName(calculator.act("Bandingkan", Action.click)).get("BandingkanWindow.BandingkanTabel");
    assert.equal(compare.selectsRows, false);
    assert.deepEqual(
        byName(calculator.act("BandingkanWindow.BandingkanTabel", Action.setCurrent, 1, "5")).get(
            "BandingkanWindow.BandingkanTabel",
        ).current,
        [1, 5],
    );
});

test("the views ask the page to copy and to save: each request after the changes", async () => {
    const { calculator, state } = await started();
    heatsinkExample(calculator, state);
    const [copy] = calculator.act("SalinRingkasan", Action.click);
    assert.equal(copy.do, Request.copy);
    assert.ok(copy.text.includes("96.4"), copy.text);
    assert.equal(byName(calculator.act("Form1", Action.copied, 1)).get("Status").caption, "Ringkasan disalin");
    calculator.act("Grafik", Action.click);
    const picture = byName(calculator.dump()).get("GrafikWindow.GrafikGambar");
    assert.ok(picture.svg.startsWith("<svg") && picture.theme === "light");
    // A download has no place to choose: its failure says to try again.
    const failed = { title: "Simpan Error", text: "Berkas tidak dapat dibuat, coba simpan lagi" };
    assert.deepEqual(calculator.act("GrafikWindow.SimpanGambar", Action.click), [
        {
            do: Request.save,
            name: "grafik.svg",
            type: "image/svg+xml",
            text: picture.svg,
            pngScale: 1,
            width: 760,
            height: 520,
            failed,
        },
    ]);
    calculator.act("GrafikWindow.JenisGambar", Action.pick, 1);
    const [png] = calculator.act("GrafikWindow.SimpanGambar", Action.click);
    assert.deepEqual(
        { ...png, text: undefined },
        {
            do: Request.save,
            name: "grafik.png",
            type: "image/png",
            text: undefined,
            pngScale: 2,
            width: 760,
            height: 520,
            failed,
        },
    );
    const [csv] = calculator.act("GrafikWindow.SimpanData", Action.click);
    assert.deepEqual([csv.name, csv.type], ["grafik.csv", "text/csv"]);
    assert.ok(csv.text.split("\n").length > 10);
    assert.deepEqual(calculator.messages, []);
});

test("Prosesor lain: the stored list read at start, each change stored, the export and the import through the page", async () => {
    const storage = new PageStorage(
        '{"version":1,"processors":[{"name":"Kept","mhz":3000,"volt":1.2,"watt":65}],"coolers":[]}',
    );
    const calculator = await Calculator.load(compiled, storage, more);
    const { state } = calculator.start(Date.UTC(2026, 0, 2));
    assert.deepEqual(calculator.messages, [], "a readable list says nothing");
    assert.equal(
        state.some((entry) => entry.do),
        false,
    );
    const opened = byName(calculator.act("ProsesorLain", Action.click));
    assert.deepEqual(opened.get("ProsesorLainWindow.CustomSaved").items, ["Kept"]);
    assert.notEqual(opened.get("ProsesorLainWindow.CustomSaved").placeholder, "");
    // Enter in the processor's frame presses OK.
    assert.deepEqual(opened.get("ProsesorLainWindow").window.enterIn, { FrameProsesor: "CustomOK" });

    for (const [name, text] of [
        ["CustomName", "Ryzen 7 7700X"],
        ["CustomMHz", "4500"],
        ["CustomVolt", "1.2"],
        ["CustomWatt", "105"],
    ])
        calculator.act(`ProsesorLainWindow.${name}`, Action.type, 0, text);
    const kept = calculator.act("ProsesorLainWindow.CustomSave", Action.click);
    assert.deepEqual(
        JSON.parse(storage.text).processors.map((p) => p.name),
        ["Kept", "Ryzen 7 7700X"],
    );
    assert.deepEqual(byName(kept).get("ProsesorLainWindow.CustomSaved").items, ["Kept", "Ryzen 7 7700X"]);

    const [said, exported] = calculator.act("ProsesorLainWindow.PartsExport", Action.click);
    assert.deepEqual([said.n, said.caption], ["ProsesorLainWindow.StatusDaftar", "Daftar tersimpan diekspor"]);
    assert.deepEqual([exported.do, exported.type, exported.text], [Request.save, "application/json", storage.text]);
    assert.ok(exported.name.endsWith(".json"));
    assert.equal(exported.failed.title, "Ekspor Error");
    assert.deepEqual(calculator.act("ProsesorLainWindow.PartsImport", Action.click), [{ do: Request.import }]);
    // The chosen file's bytes go to the window; a file that could not be read is told.
    const other = '{"version":1,"processors":[],"coolers":[{"name":"Noctua NH-D15","cw":0.12}]}';
    const imported = calculator.act("ProsesorLainWindow", Action.importFile, 1, other);
    assert.deepEqual(byName(imported).get("ProsesorLainWindow.CoolerSaved").items, ["Noctua NH-D15"]);
    assert.equal(byName(imported).get("ProsesorLainWindow.StatusDaftar").caption, "1 Heatsink Fan diimpor");
    assert.deepEqual(
        JSON.parse(storage.text).coolers.map((c) => c.name),
        ["Noctua NH-D15"],
    );
    // Bytes cross as they are: a NUL in a file is the file's, and the module refuses it.
    const before = storage.text;
    calculator.act("ProsesorLainWindow", Action.importFile, 1, other.replace("Noctua", "Noc\u0000tua"));
    assert.equal(calculator.messages.at(-1).title, "Impor Error");
    assert.equal(storage.text, before);
    assert.deepEqual(calculator.act("ProsesorLainWindow", Action.importFile, 0), []);
    assert.equal(calculator.messages.at(-1).title, "Impor Error");

    // A full storage: the change stays in use, and the message says it was not stored.
    storage.full = true;
    calculator.act("ProsesorLainWindow.CustomName", Action.type, 0, "Lain");
    calculator.act("ProsesorLainWindow.CustomSave", Action.click);
    assert.equal(calculator.messages.at(-1).title, "Simpan Error");
    assert.equal(storage.text, before);
    assert.deepEqual(
        calculator
            .act("ProsesorLainWindow.CustomOK", Action.click)
            .map((entry) => entry.n)
            .slice(-1),
        ["ProsesorLainWindow"],
    );
});

test("a save of another tab is merged in when the page hears of it", async () => {
    const storage = new PageStorage();
    const calculator = await Calculator.load(compiled, storage, more);
    calculator.start(0);
    storage.text = '{"version":1,"processors":[{"name":"Dari tab lain","mhz":3000,"volt":1.2,"watt":65}],"coolers":[]}';
    calculator.act("Form1", Action.storedChanged);
    const opened = byName(calculator.act("ProsesorLain", Action.click));
    assert.deepEqual(opened.get("ProsesorLainWindow.CustomSaved").items, ["Dari tab lain"]);
    assert.deepEqual(calculator.messages, []);
});

test("a stored list that cannot be read is kept aside under a dated key, told once, and the page starts", async () => {
    const broken = '{"version":1,"processors":[{"name":"x","mhz":1e999}]}';
    const storage = new PageStorage(broken);
    const calculator = await Calculator.load(compiled, storage, more);
    const { state } = calculator.start(Date.UTC(2026, 0, 2, 3, 4, 5));
    assert.equal(storage.aside.size, 1);
    const [[key, text]] = storage.aside;
    assert.ok(key.startsWith("torvik-kalkulator.parts.rusak-"), key);
    assert.equal(text, broken);
    assert.equal(storage.text, null);
    assert.equal(calculator.messages.length, 1);
    assert.ok(calculator.messages[0].text.includes(key));
    assert.equal(byName(state).get("ComboTipe").items.length, 72);
    // Without a time that is one, the key is still a key.
    for (const now of [NaN, Infinity, -1e300]) {
        const again = new PageStorage("not json");
        (await Calculator.load(compiled, again, more)).start(now);
        assert.ok([...again.aside.keys()][0].startsWith("torvik-kalkulator.parts.rusak-"));
    }
    // Where no copy can be made, it stays where it is and is never written over.
    const full = new PageStorage(broken);
    full.full = true;
    const left = await Calculator.load(compiled, full, more);
    left.start(0);
    assert.equal(full.text, broken);
    assert.match(left.messages[0].text, /dibiarkan di tempatnya/);
});
