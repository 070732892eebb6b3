// Random sessions in the browser: clicks, picks, typing (non-ASCII, emoji, 10,000-
// character pastes), spins, page changes and the about box, from fixed seeds. After
// every action each control's element must show exactly its control's state, with no
// console error and no uncaught exception.

import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { mismatches, openPage, servedSite } from "./support.mjs";

const SESSIONS = 20;
const ACTIONS = 200;

const shared = servedSite();

function random(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    return { next, below, one: (list) => list[below(list.length)] };
}

const TEXTS = [
    "", "0", "1", "30", "45", "0.25", "1.75", "2300", "5000", "-2000", "1e300", "1E-320", ".", "-", "1,5",
    " 12", "12a", "abc", "٣٤", "１２３", "ºC", "Überhitzung", "温度", "🔥", "1🔥2", "99999999999",
];

function someText(rng) {
    const kind = rng.below(10);
    if (kind === 0) return "9".repeat(10000);
    if (kind === 1) return Array.from({ length: 10000 }, () => rng.one(["1", "é", "🔥", ".", "x"])).join("");
    if (kind < 4) return rng.one(TEXTS) + rng.one(TEXTS);
    return rng.one(TEXTS);
}

// What a user can act on now: visible, enabled elements of the page in front and of the about box.
function targets(page) {
    return page.evaluate(() => {
        const visible = (e) => e.checkVisibility() && e.getClientRects().length > 0;
        const list = [];
        const add = (selector, kind) => {
            for (const e of document.querySelectorAll(selector)) {
                if (!visible(e) || e.disabled || e.readOnly) continue;
                const name = e.dataset.control ?? e.closest("[data-control]")?.dataset.control;
                const scope = e.closest('dialog[data-control="Form2"]') ? 'dialog[data-control="Form2"]' : "#w";
                list.push({ kind, name, scope, part: e.dataset.part ?? null, tab: e.getAttribute("role") === "tab" ? e.textContent : null });
            }
        };
        add('#w input[type="radio"]', "radio");
        add("#w .k-image", "image");
        add("#w select", "list");
        add('#w input[type="text"]', "text");
        add("#w input[readonly]", "readonly");
        add("#w button.k-button", "button");
        add("#w .k-spin button", "spin");
        add('#w [role="tab"]', "tab");
        add('dialog[data-control="Form2"][open] button', "about");
        return list;
    });
}

async function randomAction(page, rng) {
    const message = page.locator('dialog[data-role="message"][open]');
    if (await message.count()) {
        await message.locator('[data-part="ok"]').click();
        return "OK";
    }
    const target = rng.one(await targets(page));
    const base = `${target.scope} [data-control="${target.name}"]`;
    const element = page.locator(base).first();
    switch (target.kind) {
        case "radio":
        case "image":
        case "button":
            await element.click();
            return `click ${target.name}`;
        case "readonly":
            await page.locator(`${target.scope} [data-control="${target.name}"]`).click();
            await page.keyboard.type("5");
            return `click ${target.name} and type`;
        case "list": {
            const count = await element.evaluate((s) => s.options.length);
            if (count === 0) return `empty ${target.name}`;
            const index = rng.below(count);
            await element.selectOption({ index });
            return `pick ${target.name} ${index}`;
        }
        case "text": {
            const how = rng.below(4);
            const text = someText(rng);
            if (how === 0) {
                await element.fill(text);
                return `paste ${target.name} (${text.length} characters)`;
            }
            await element.click();
            if (how === 1) {
                await page.keyboard.press(rng.one(["Backspace", "Delete", "End", "Home", "Enter"]));
                return `key in ${target.name}`;
            }
            const short = [...text].slice(0, 6).join("");
            if (how === 2) await page.keyboard.insertText(short);
            else await page.keyboard.type(short);
            return `type ${JSON.stringify(short)} into ${target.name}`;
        }
        case "spin":
            await page.locator(`${base} [data-part="${target.part}"]`).click();
            return `spin ${target.name} ${target.part}`;
        case "tab":
            await page.getByRole("tab", { name: target.tab, exact: true }).click();
            return `page ${target.tab}`;
        case "about":
            await page.locator(`${target.scope} ${target.part ? `[data-part="${target.part}"]` : `[data-control="${target.name}"]`}`).click();
            return `about box ${target.part ?? target.name}`;
        default:
            throw new Error(`no action for ${target.kind}`);
    }
}

describe("random sessions", { concurrency: 4 }, () => {
    for (let session = 1; session <= SESSIONS; session++) {
        test(`session ${session}: ${ACTIONS} actions`, async () => {
            const rng = random(session * 7919);
            const viewport = session % 4 === 0 ? { width: 390, height: 844 } : { width: 1280, height: 800 };
            const { page, context, problems } = await openPage(shared.browser, shared.server.url, { viewport });
            const done = [];
            try {
                for (let i = 0; i < ACTIONS; i++) {
                    done.push(await randomAction(page, rng));
                    const wrong = await mismatches(page);
                    assert.deepEqual(
                        { wrong, problems },
                        { wrong: [], problems: [] },
                        `after ${done.length} actions, the last: ${done.slice(-5).join("; ")}`,
                    );
                }
            } finally {
                await context.close();
            }
        });
    }
});
