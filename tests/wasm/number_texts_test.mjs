// The number texts of the wasm build are those of the native build: both sample programs
// must write the same lines.
//
//   node number_texts_test.mjs path/to/native/number_text_samples path/to/number_text_samples.wasm

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, openSync, closeSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { WASI } from 'node:wasi';

const [nativeProgram, wasmProgram] = process.argv.slice(2);
if (!wasmProgram) throw new Error('usage: node number_texts_test.mjs NATIVE_PROGRAM WASM_PROGRAM');

function runWasm(path) {
    const folder = mkdtempSync(join(tmpdir(), 'torvik-'));
    const outFile = join(folder, 'out');
    const out = openSync(outFile, 'w');
    try {
        const wasi = new WASI({ version: 'preview1', args: ['number_text_samples'], env: {}, stdout: out, returnOnExit: true });
        const module = new WebAssembly.Module(readFileSync(path));
        const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi.wasiImport });
        assert.equal(wasi.start(instance), 0);
    } finally {
        closeSync(out);
    }
    const text = readFileSync(outFile, 'utf8');
    rmSync(folder, { recursive: true });
    return text;
}

test('the wasm build writes and reads every sample number text as the native build does', () => {
    const native = execFileSync(nativeProgram, { encoding: 'utf8', maxBuffer: 1 << 28 }).split('\n');
    const wasm = runWasm(wasmProgram).split('\n');
    assert.ok(native.length > 200000, `${native.length} lines`);
    assert.equal(wasm.length, native.length);
    for (let i = 0; i < native.length; ++i) assert.equal(wasm[i], native[i], `line ${i + 1}`);
});
