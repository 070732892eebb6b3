// Random actions of a user on the page, from a seeded generator: clicks, picks, typing
// (non-ASCII, emoji, 10,000-character pastes), spins, Picture1's keys, page changes, and
// every window opened from the main window with its own controls (tables clicked,
// double-clicked and moved through by key, Escape). The random browser sessions and the
// memory benchmark (bench/web/memory.mjs) both take their actions from here.

import { settled } from "./support.mjs";

export function random(seed) {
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
    "",
    "0",
    "1",
    "30",
    "45",
    "0.25",
    "1.75",
    "2300",
    "5000",
    "-2000",
    "1e300",
    "1E-320",
    ".",
    "-",
    "1,5",
    " 12",
    "12a",
    "abc",
    "٣٤",
    "１２３",
    "ºC",
    "Überhitzung",
    "温度",
    "🔥",
    "1🔥2",
    "99999999999",
];

function someText(rng) {
    const kind = rng.below(10);
    if (kind === 0) return "9".repeat(10000);
    if (kind === 1) return Array.from({ length: 10000 }, () => rng.one(["1", "é", "🔥", ".", "x"])).join("");
    if (kind < 4) return rng.one(TEXTS) + rng.one(TEXTS);
    return rng.one(TEXTS);
}

// What a user can act on now: visible, enabled elements of the page in front and of
// each open window.
function targets(page) {
    return page.evaluate(() => {
        const visible = (e) => e.checkVisibility() && e.getClientRects().length > 0;
        const list = [];
        const add = (selector, kind) => {
            for (const e of document.querySelectorAll(selector)) {
                if (!visible(e) || e.disabled || e.readOnly) continue;
                const name = e.dataset.control ?? e.closest("[data-control]")?.dataset.control;
                const window = e.closest("dialog[data-control]")?.dataset.control;
                const scope = window ? `dialog[data-control="${window}"]` : "#w";
                const cell = e.matches("td") ? [e.parentElement.sectionRowIndex, e.cellIndex] : null;
                list.push({
                    kind,
                    name,
                    scope,
                    part: e.dataset.part ?? null,
                    tab: e.getAttribute("role") === "tab" ? e.textContent : null,
                    cell,
                });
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
        add("#w .k-pictureBox", "keys");
        const open = "dialog.window-dialog[open]";
        add(`${open} select`, "list");
        add(`${open} input[type="text"]`, "text");
        add(`${open} button.k-button`, "button");
        add(`${open} [data-part="close"]`, "close");
        add(`${open} table tbody td`, "cell");
        add(`${open} table`, "keys");
        add(open, "escape");
        return list;
    });
}

export async function randomAction(page, rng) {
    // A step that waits for the kept list's lock ends a moment later, maybe with a message.
    await settled(page);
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
            // A list's placeholder is no option to pick.
            const indices = await element.evaluate((s) => [...s.options].flatMap((o, i) => (o.disabled ? [] : [i])));
            if (indices.length === 0) return `empty ${target.name}`;
            const index = rng.one(indices);
            await element.focus(); // as a user's pick does; selectOption alone leaves the focus where it was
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
        case "close":
            await page.locator(`${target.scope} [data-part="close"]`).click();
            return `close box of ${target.name}`;
        case "cell": {
            const [row, column] = target.cell;
            const cell = page.locator(`${base} tbody tr:nth-child(${row + 1}) td:nth-child(${column + 1})`);
            if (rng.below(2)) await cell.dblclick();
            else await cell.click();
            return `cell ${row},${column} of ${target.name}`;
        }
        case "keys": {
            const key = rng.one([
                "ArrowUp",
                "ArrowDown",
                "ArrowLeft",
                "ArrowRight",
                "PageUp",
                "PageDown",
                "Home",
                "End",
                "Enter",
                "Tab",
            ]);
            await element.focus();
            await page.keyboard.press(key);
            return `${key} on ${target.name}`;
        }
        case "escape":
            await page.locator(target.scope).press("Escape");
            return `Escape in ${target.name}`;
        default:
            throw new Error(`no action for ${target.kind}`);
    }
}

// Closes every open message box and window opened from the main window, as a user would.
export async function closeEverything(page) {
    for (;;) {
        const ok = page.locator('dialog[data-role="message"][open] [data-part="ok"]');
        const close = page.locator('dialog.window-dialog[open] [data-part="close"]');
        if (await ok.count()) await ok.first().click();
        else if (await close.count()) await close.first().click();
        else break;
    }
}
