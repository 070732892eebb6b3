// The build's joining of the page's modules into one main.js (web/tools/bundle.js):
// what a joined file does must be what the modules did, and a form it does not know
// must stop the build. Runs under node only.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { bundle } from "../../web/tools/bundle.js";

const web = new URL("../../web/", import.meta.url);
const scratch = mkdtempSync(join(tmpdir(), "torvik-bundle-"));

async function run(files, entry) {
    const file = join(scratch, `bundle-${Math.random().toString(36).slice(2)}.mjs`);
    writeFileSync(file, bundle(files, entry));
    return import(file);
}

test("modules keep their own names, their order and what they export", async () => {
    globalThis.order = [];
    const joined = await run(
        {
            "main.js": [
                'import * as numbers from "./numbers.js";',
                'import { label as name, twice } from "./words.js";',
                "const secret = 'main';",
                "order.push('main');",
                "export const result = [numbers.secretOf(), name(), twice(2), numbers.SCALE, secret];",
            ].join("\n"),
            "numbers.js": [
                "const secret = 'numbers';",
                "order.push('numbers');",
                "export const SCALE = 3;",
                "export function secretOf() { return secret; }",
            ].join("\n"),
            "words.js": [
                'import { SCALE } from "./numbers.js";',
                "const secret = 'words';",
                "order.push('words');",
                "function label() { return secret; }",
                "export async function later() {}",
                "export function twice(x) { return 2 * x * SCALE; }",
                "export { label };",
            ].join("\n"),
        },
        "main.js",
    );
    assert.deepEqual(joined.result, ["numbers", "words", 12, 3, "main"]);
    assert.deepEqual(globalThis.order, ["numbers", "words", "main"]);
});

test("forms it does not join stop the build", () => {
    const cases = [
        ["a default export", "export default 1;"],
        ["an exported let (a live binding)", "export let count = 0;"],
        ["a re-export", 'export { x } from "./b.js";'],
        ["an import over lines", 'import {\n    x,\n} from "./b.js";'],
        ["an import from outside the page", 'import { x } from "https://example.org/x.js";'],
        ["the bundle's own names", "const __module_b_js = 1;"],
    ];
    const main = 'import { y } from "./b.js";';
    for (const [what, source] of cases) {
        const files = { "main.js": main, "b.js": `${source}\nexport const y = 1;` };
        assert.throws(() => bundle(files, "main.js"), Error, what);
    }
    assert.throws(() => bundle({ "main.js": main }, "main.js"), /not among the modules/);
    const cycle = {
        "main.js": 'import { a } from "./a.js";',
        "a.js": 'import { b } from "./b.js";\nexport const a = 1;',
        "b.js": 'import { a } from "./a.js";\nexport const b = 1;',
    };
    assert.throws(() => bundle(cycle, "main.js"), /cycle/);
});

test("the page's modules join into one module with no import left", () => {
    const files = Object.fromEntries(
        readdirSync(web)
            .filter((f) => f.endsWith(".js") && f !== "sw.js")
            .map((f) => [f, readFileSync(new URL(f, web), "utf8")]),
    );
    const joined = bundle(files, "main.js");
    assert.doesNotMatch(joined, /^\s*import\b/m);
    const file = join(scratch, "main.mjs");
    writeFileSync(file, joined);
    execFileSync(process.execPath, ["--check", file]);
});
