// Random sessions in the browser: clicks, picks, typing (non-ASCII, emoji, 10,000-
// character pastes), spins, Picture1's keys, page changes, and every window opened from
// the main window with its own controls (tables clicked, double-clicked and moved
// through by key, Escape), from fixed seeds. After every action each control's element
// in every window must show exactly its control's state, with no console error and no
// uncaught exception, and the focus must be on a visible, enabled control of the window
// on top (the open message box, else the window the control is in, uncovered there).
// One long session holds memory to its bound: after thousands of actions the page keeps
// about what it kept after a few hundred.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { closeEverything, random, randomAction } from "./random-actions.mjs";
import { mismatches, openPage, servedSite } from "./support.mjs";

const SESSIONS = 20;
const ACTIONS = 200;
const LONG_ACTIONS = 2500;
const SETTLED_ACTIONS = 200;

const shared = servedSite();

// What is wrong with where the focus is after an action; "" when nothing is.
function focusProblem(page) {
    return page.evaluate(() => {
        const e = document.activeElement;
        if (!e || e === document.body || e === document.documentElement) return "the focus is on the page's body";
        const name = e.dataset.control ?? e.dataset.part ?? e.id ?? e.localName;
        const message = document.querySelector('dialog[data-role="message"][open]');
        if (message) return message.contains(e) ? "" : `a message box is open and the focus is on ${name}`;
        if (!e.checkVisibility()) return `the focus is on the hidden ${name}`;
        if (e.disabled) return `the focus is on the disabled ${name}`;
        const window = e.closest("dialog, #w");
        const r = e.getBoundingClientRect();
        const at = document.elementFromPoint(r.left + Math.min(r.width / 2, 4), r.top + Math.min(r.height / 2, 4));
        if (at && window && !window.contains(at)) return `${name} has the focus under another window`;
        return "";
    });
}

describe("random sessions", { concurrency: 4 }, () => {
    for (let session = 1; session <= SESSIONS; session++) {
        test(`session ${session}: ${ACTIONS} actions`, async () => {
            const rng = random(session * 7919);
            const viewport = session % 4 === 0 ? { width: 390, height: 844 } : { width: 1280, height: 800 };
            const { page, context, problems } = await openPage(shared.browser, shared.server.url, { viewport });
            const done = [];
            const windows = new Set(); // the windows the focus was in after an action
            try {
                for (let i = 0; i < ACTIONS; i++) {
                    done.push(await randomAction(page, rng));
                    windows.add(
                        await page.evaluate(
                            () => document.activeElement?.closest("dialog.window-dialog")?.dataset.control,
                        ),
                    );
                    const wrong = await mismatches(page);
                    const focus = await focusProblem(page);
                    assert.deepEqual(
                        { wrong, problems, focus },
                        { wrong: [], problems: [], focus: "" },
                        `after ${done.length} actions, the last: ${done.slice(-5).join("; ")}`,
                    );
                }
                windows.delete(undefined);
                assert.ok(windows.size > 0, "the session used a window opened from the main window");
            } finally {
                await context.close();
            }
        });
    }
});

// The live DOM nodes and listeners once every window opened from the main window is
// closed and the garbage collected.
async function counters(page, cdp) {
    await closeEverything(page);
    await cdp.send("HeapProfiler.collectGarbage");
    const { nodes, jsEventListeners } = await cdp.send("Memory.getDOMCounters");
    return { nodes, listeners: jsEventListeners };
}

test(`a session of ${LONG_ACTIONS} actions keeps the memory it kept after ${SETTLED_ACTIONS}`, async () => {
    const rng = random(4241);
    const { page, context, problems } = await openPage(shared.browser, shared.server.url);
    const cdp = await context.newCDPSession(page);
    const done = [];
    try {
        let early;
        for (let i = 1; i <= LONG_ACTIONS; i++) {
            done.push(await randomAction(page, rng));
            if (i === SETTLED_ACTIONS) early = await counters(page, cdp);
        }
        const last = await counters(page, cdp);
        assert.ok(
            last.nodes <= 1.2 * early.nodes && last.listeners <= 1.2 * early.listeners,
            `after ${SETTLED_ACTIONS} actions ${JSON.stringify(early)}, after ${LONG_ACTIONS} ${JSON.stringify(last)}`,
        );
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
    }
});
