// Drives the web module torvik.wasm under node as the page does: start-up, the CPU
// page's worked example, a message box, the about box's lifetime, texts that need
// escaping, and random sessions in which the changes reported after each action,
// applied to the start-up state, must give the full dump.
//
//   node tests/wasm/module_test.mjs build/wasm/src/web/torvik.wasm

import assert from 'node:assert/strict';
import test from 'node:test';

import { Action, CalculatorModule, kWasiCalls } from './calculator_module.mjs';

const modulePath = process.argv[2];
if (!modulePath) throw new Error('usage: node module_test.mjs path/to/torvik.wasm');
const compiled = CalculatorModule.compile(modulePath);

function started() {
    const calculator = new CalculatorModule(compiled);
    const answer = calculator.start();
    return { calculator, ...answer };
}

const byName = (entries) => new Map(entries.map((entry) => [entry.n, entry]));

// The fields of a STATE entry, by the kind of its control.
const kStateFields = {
    option: ['n', 'chosen'],
    list: ['n', 'items', 'selected', 'enabled', 'background'],
    text: ['n', 'text', 'enabled', 'background'],
    label: ['n', 'caption'],
    button: ['n', 'enabled'],
    spin: ['n', 'value', 'min', 'max'],
    tabs: ['n', 'page'],
    picture: ['n', 'focus'],
};

test('the module imports show_message and a few WASI calls, and exports the tk_ calls', () => {
    const imports = WebAssembly.Module.imports(compiled);
    for (const entry of imports) {
        if (entry.module === 'torvik') assert.equal(entry.name, 'show_message');
        else assert.ok(entry.module === 'wasi_snapshot_preview1' && kWasiCalls.includes(entry.name), entry.name);
    }
    const exports = WebAssembly.Module.exports(compiled).map((entry) => entry.name);
    for (const name of ['memory', '_initialize', 'tk_alloc', 'tk_free', 'tk_start', 'tk_act', 'tk_dump'])
        assert.ok(exports.includes(name), name);
});

test('start-up: the look of the window and every control in its start-up state', () => {
    const { look, state } = started();
    assert.deepEqual(look.form1, { title: 'Torvik Kalkulator', width: 7530, height: 4800 });
    assert.deepEqual(look.form2, { width: 2355, height: 3015 });
    assert.equal(look.twipsPerPixel, 15);
    assert.deepEqual(look.tabs, ['CPU', 'Heatsink Fan', 'Phase Cooling']);
    assert.deepEqual(look.lines[0], { name: 'Line1', x1: 2400, y1: 1560, x2: 2640, y2: 1560 });
    assert.equal(look.lines.length, 4);

    assert.deepEqual(look.keys.tabOrder[0], ['AMD', 'Intel', 'VIA', 'ComboTipe', 'TextBoxFrek', 'TextBoxVolt', 'Hitung']);
    assert.deepEqual(look.keys.tabOrder[2], ['Refrigeran', 'KapDiameter', 'Picture1', 'Hitung3']);
    assert.equal(look.keys.enter.TextBoxFrek, 'Hitung');
    assert.equal(look.keys.enter.CaseTemp, 'Hitung2');
    assert.equal(look.keys.enter.Cek1, undefined, 'Enter on an option button presses nothing');
    assert.equal(look.keys.captionOf.ComboTipe, 'Label4');
    assert.equal(look.keys.captionOf.AMD, 'Image1');
    assert.ok(look.keys.results.includes('WattOC'));

    const controls = new Map(look.controls.map((control) => [control.name, control]));
    assert.deepEqual(controls.get('AMD'), {
        name: 'AMD', kind: 'option', parent: 'Frame3', place: [480, 240, 255, 255], caption: '', font: 'sans',
        align: 'left', tint: 'normal', picture: '',
    });
    assert.equal(controls.get('Pesan3').tint, 'red');
    assert.equal(controls.get('Pesan3').font, 'serifSmall');
    assert.equal(controls.get('WattOC').align, 'right');
    assert.equal(controls.get('Image1').picture, 'logo-amd.svg');
    assert.equal(controls.get('TE').editable, false);
    assert.equal(controls.get('TextBoxFrek').editable, true);
    assert.deepEqual([controls.get('Frame1').self, controls.get('Frame1').border], ['Frame1', true]);
    assert.deepEqual([controls.get('Frame3').self, controls.get('Frame3').border], ['Frame3', false]);
    assert.equal(controls.get('Picture1').kind, 'picture');
    assert.equal(controls.get('Label18(5)').caption, ' \u00BAC');
    // Containers come before the controls inside them.
    const seen = new Set(['Form1', 'PageCpu', 'PageHeatsink', 'PagePhase']);
    for (const control of look.controls) {
        assert.ok(seen.has(control.parent), `${control.name} comes before its container ${control.parent}`);
        if (control.self) seen.add(control.self);
    }

    const shown = byName(state);
    assert.deepEqual(shown.get('Form1'), { n: 'Form1', front: 1 });
    assert.deepEqual(shown.get('Form2'), { n: 'Form2', exists: false });
    assert.deepEqual(shown.get('SSTab2'), { n: 'SSTab2', page: 0 });
    assert.deepEqual(shown.get('AMD'), { n: 'AMD', chosen: true });
    assert.equal(shown.get('ComboTipe').items.length, 72);
    assert.equal(shown.get('ComboTipe').selected, -1);
    assert.deepEqual(shown.get('Hitung'), { n: 'Hitung', enabled: false });
    assert.deepEqual(shown.get('Cek1'), { n: 'Cek1', chosen: true });
    assert.ok(shown.get('MerkHSF').items.length > 0);
    assert.deepEqual(shown.get('CWHSF'), { n: 'CWHSF', text: '', enabled: false, background: 'buttonFace' });
    assert.deepEqual(shown.get('TE'), { n: 'TE', text: '-23.3', enabled: true, background: 'window' });
    assert.deepEqual(shown.get('TK'), { n: 'TK', text: '35', enabled: true, background: 'window' });
    assert.deepEqual(shown.get('SpinTE'), { n: 'SpinTE', value: 6, min: 0, max: 17 });
    assert.deepEqual(shown.get('Picture1'), { n: 'Picture1', focus: false });
    assert.deepEqual(shown.get('WattOC'), { n: 'WattOC', caption: '' });
    // Images and frames show no state.
    assert.equal(shown.has('Image1'), false);
    assert.equal(shown.has('Frame1'), false);
});

test('a dump holds one entry per control with exactly the fields of its kind', () => {
    const { calculator, look } = started();
    const kinds = new Map(look.controls.map((control) => [control.name, control.kind]));
    calculator.act('Command1', Action.click);  // the about box's controls too
    const dump = calculator.dump();
    assert.equal(new Set(dump.map((entry) => entry.n)).size, dump.length);
    for (const entry of dump) {
        if (entry.n === 'Form1') assert.deepEqual(Object.keys(entry), ['n', 'front']);
        else if (entry.n === 'Form2') assert.deepEqual(Object.keys(entry), ['n', 'exists', 'visible']);
        else {
            const kind = kinds.get(entry.n) ?? (entry.n === 'Form2.Command1' ? 'button' : 'label');
            assert.deepEqual(Object.keys(entry), kStateFields[kind], entry.n);
        }
    }
    const stateful = look.controls.filter((control) => control.kind !== 'image' && control.kind !== 'frame');
    assert.equal(dump.length, stateful.length + 2 + 6);
});

test('the CPU worked example: Athlon XP 2500+ (Barton) at 2300 MHz and 1.75 V gives 96.4 W', () => {
    const { calculator, state } = started();
    const model = byName(state).get('ComboTipe').items.indexOf('Athlon XP 2500+ (Barton)');
    assert.ok(model >= 0);

    const picked = byName(calculator.act('ComboTipe', Action.pick, model));
    assert.equal(picked.get('ComboTipe').selected, model);
    assert.equal(picked.get('ComboTipe').items, undefined, 'the items did not change');
    assert.equal(picked.get('FrekDef').caption, '1833');
    assert.equal(picked.get('VoltDef').caption, '1.65');
    assert.equal(picked.get('WattDef').caption, '68.3');

    calculator.act('TextBoxFrek', Action.type, 0, '2300');
    const typed = calculator.act('TextBoxVolt', Action.type, 0, '1.75');
    assert.deepEqual(typed, [{ n: 'TextBoxVolt', text: '1.75', enabled: true, background: 'window' },
                             { n: 'Hitung', enabled: true }]);
    // The result comes with how it came about.
    const explanation = '68.3 W \u00D7 (2300 MHz / 1833 MHz) \u00D7 (1.75 V / 1.65 V)\u00B2 = 96.4 W';
    assert.deepEqual(calculator.act('Hitung', Action.click), [{ n: 'WattOC', caption: '96.4', description: explanation }]);
    assert.equal(byName(calculator.dump()).get('WattOC').description, explanation);
    assert.deepEqual(calculator.messages, []);

    // A vendor change refills the list: its items come along.
    const intel = byName(calculator.act('Intel', Action.click));
    assert.ok(intel.get('ComboTipe').items.length > 0);
    assert.deepEqual(intel.get('WattOC'), { n: 'WattOC', caption: '', description: '' });
    assert.equal(byName(calculator.dump()).get('WattOC').description, undefined, 'an empty one is left out of a dump');
});

test('a rejected input: the message goes to show_message and nothing shown changes', () => {
    const { calculator, state } = started();
    calculator.act('ComboTipe', Action.pick, 0);
    calculator.act('TextBoxFrek', Action.type, 0, '23OO');
    calculator.act('TextBoxVolt', Action.type, 0, '1.75');
    const before = calculator.dump();
    assert.deepEqual(calculator.act('Hitung', Action.click), []);
    assert.deepEqual(calculator.messages, [
        { text: 'Masukkan hanya nilai angka pada frekuensi overclock CPU', title: 'Frekuensi CPU Error' },
    ]);
    assert.deepEqual(calculator.dump(), before);
    assert.notDeepEqual(before, state);
});

test('the about box: at most one, OK hides it, its close box destroys it', () => {
    const { calculator } = started();
    const aboutLabels = ['Label1', 'Label2', 'Label7', 'Label3', 'Label8', 'Command1'];

    const opened = calculator.act('Command1', Action.click);
    assert.deepEqual(opened.map((entry) => entry.n), ['Form2', ...aboutLabels.map((name) => `Form2.${name}`)]);
    assert.deepEqual({ ...opened[0], look: undefined }, { n: 'Form2', exists: true, visible: true, look: undefined });
    assert.deepEqual(opened[0].look.map((control) => [control.name, control.parent]),
                     aboutLabels.map((name) => [name, 'Form2']));
    assert.equal(opened[0].look[0].caption, 'Torvik Kalkulator');
    assert.equal(opened[0].look[0].font, 'sansTitle');
    assert.deepEqual(opened[6], { n: 'Form2.Command1', enabled: true });

    // "?" again: the same box, nothing new.
    assert.deepEqual(calculator.act('Command1', Action.click), [{ n: 'Form2', exists: true, visible: true }]);
    // The main window keeps working while the box is open.
    assert.equal(byName(calculator.act('ComboTipe', Action.pick, 3)).has('FrekDef'), true);
    // "OK": the main window comes to the front, the box hides.
    assert.deepEqual(calculator.act('Form2.Command1', Action.click),
                     [{ n: 'Form1', front: 2 }, { n: 'Form2', exists: true, visible: false }]);
    // "?" shows the same box again, without a new look.
    assert.deepEqual(calculator.act('Command1', Action.click), [{ n: 'Form2', exists: true, visible: true }]);
    // The close box destroys it; its controls are gone.
    assert.deepEqual(calculator.act('Form2', Action.close), [{ n: 'Form2', exists: false }]);
    assert.deepEqual(calculator.act('Form2.Command1', Action.click), []);
    assert.deepEqual(calculator.act('Form2', Action.close), []);
    assert.equal(calculator.dump().some((entry) => entry.n.startsWith('Form2.')), false);
    // The next "?" creates it anew.
    const again = calculator.act('Command1', Action.click);
    assert.equal(again[0].look.length, 6);
});

test('unknown controls and actions that a control does not have change nothing', () => {
    const { calculator, state } = started();
    for (const [control, action, index] of [
        ['NoSuchControl', Action.click, 0], ['', Action.click, 0], ['amd', Action.click, 0],
        ['WattOC', Action.click, 0], ['Frame1', Action.click, 0], ['Form1', Action.close, 0],
        ['ComboTipe', Action.pick, 72], ['ComboTipe', Action.pick, -1], ['ComboTipe', Action.type, 0],
        ['TE', Action.type, 0], ['SSTab2', Action.show, 3], ['SSTab2', Action.click, 1],
        ['Hitung', Action.click, 0], ['AMD', Action.click, 0], ['Picture1', Action.focusLost, 0],
        ['SpinTE', 99, 0], ['SpinTE', -1, 0], ['Form2', Action.close, 0], ['Form2.Command1', Action.click, 0],
    ]) {
        assert.deepEqual(calculator.act(control, action, index, 'x'), [], `${control} ${action} ${index}`);
    }
    assert.deepEqual(calculator.dump(), state);
    assert.deepEqual(calculator.messages, []);
});

test('texts cross the module unchanged: quotes, backslashes, control characters, emoji, long pastes', () => {
    const { calculator } = started();
    for (const text of ['"1.5"', 'a\\b', 'tab\there\nnew line\u0001\u001f\u007f', 'é ñ Ω 😀 \u2028', '9'.repeat(10000)]) {
        const changes = byName(calculator.act('TextBoxFrek', Action.type, 0, text));
        assert.equal(changes.get('TextBoxFrek').text, text);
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

test('random sessions: the changes after each action, applied to what the page had, give the dump', () => {
    const texts = ['', '2300', '1.75', '-5', '0', '1e308', '1e-320', '.', '42.', ' 7 ', 'abc', '12,5', '😀', 'x'.repeat(300)];
    for (let seed = 1; seed <= 12; ++seed) {
        const { calculator, look, state } = started();
        const next = random(seed);
        const names = [...look.controls.map((control) => control.name), 'Form1', 'Form2',
                       ...['Label1', 'Command1'].map((name) => `Form2.${name}`), 'Nothing'];
        const page = byName(state);
        for (let step = 0; step < 400; ++step) {
            const control = names[next(names.length)];
            const action = next(9) - (next(20) === 0 ? 1 : 0);
            const index = next(80) - 2;
            const changes = calculator.act(control, action, index, texts[next(texts.length)]);
            const where = `seed ${seed} step ${step}: ${control} ${action} ${index}`;
            assert.equal(new Set(changes.map((entry) => entry.n)).size, changes.length, where);
            for (const entry of changes) {
                const { look: _, ...shown } = entry;
                if (shown.n === 'Form2' && !shown.exists) {
                    for (const name of page.keys()) if (name.startsWith('Form2.')) page.delete(name);
                }
                page.set(shown.n, { ...page.get(shown.n), ...shown });
                if (shown.n === 'Form2' && !shown.exists) page.set('Form2', shown);
            }
            assert.deepEqual(new Map(calculator.dump().map((entry) => [entry.n, entry])), page, where);
        }
    }
});
