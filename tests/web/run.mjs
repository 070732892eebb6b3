// Runs the browser tests with node's runner and its TAP report, test by test, then closes with one
// line that says what ran: "Browser tests: 46 passed, 0 failed (behaviour, layout, ...)".
// Exits non-zero when any test failed or a file could not run.
//
//   node tests/web/run.mjs tests/web/*.test.mjs

import { basename } from "node:path";
import { run } from "node:test";
import { tap } from "node:test/reporters";

const files = process.argv.slice(2);
if (files.length === 0) {
    console.error("usage: node tests/web/run.mjs FILE.test.mjs...");
    process.exit(2);
}

const counts = { passed: 0, failed: 0, skipped: 0 };
const stream = run({ files, concurrency: true });
// Suites report too; only tests count, as in the runner's own summary.
const isTest = (data) => data.details?.type !== "suite";
stream.on("test:pass", (data) => {
    if (!isTest(data)) return;
    if (data.skip || data.todo) counts.skipped++;
    else counts.passed++;
});
stream.on("test:fail", (data) => {
    if (isTest(data)) counts.failed++;
});

const output = stream.compose(tap);
output.pipe(process.stdout);
await new Promise((done) => output.on("end", done));

const names = files.map((file) => basename(file).replace(/\.test\.mjs$/, "")).join(", ");
const skipped = counts.skipped ? `, ${counts.skipped} skipped` : "";
console.log(`Browser tests: ${counts.passed} passed, ${counts.failed} failed${skipped} (${names})`);
process.exitCode = counts.failed > 0 || counts.passed === 0 ? 1 : 0;
