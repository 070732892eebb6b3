// The first paint: the window in the HTML is painted from the HTML alone, its style
// inlined under the page's policy, the module asked for only once it is out, and the
// module, once it runs, leaves what the HTML drew as it is (a text written again would
// be painted again, and a phone's largest paint would wait for the module).

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { describe, test } from "node:test";
import { openPage, servedSite } from "./support.mjs";

const shared = servedSite();

describe("the first paint", () => {
    test("needs nothing but the HTML: one inline style allowed by its digest, every script deferred", async () => {
        const { page, context, problems } = await openPage(shared.browser, shared.server.url);
        const head = await page.evaluate(() => ({
            styles: [...document.querySelectorAll("style")].map((style) => style.textContent),
            links: [...document.querySelectorAll('link[rel~="stylesheet"], link[rel~="modulepreload"]')].length,
            blocking: [...document.querySelectorAll("head > script")].filter(
                (s) => !s.defer && !s.async && s.type !== "module",
            ).length,
            policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
            styled: getComputedStyle(document.documentElement).getPropertyValue("--face").trim(),
        }));
        assert.equal(head.styles.length, 1);
        assert.equal(head.links, 0);
        assert.equal(head.blocking, 0);
        const digest = createHash("sha256").update(head.styles[0]).digest("base64");
        assert.match(head.policy, new RegExp(`style-src 'self' 'sha256-${digest.replace(/[+/]/g, "\\$&")}'(;|$)`));
        assert.notEqual(head.styled, "", "the inline style applies");
        assert.deepEqual(problems, []);
        await context.close();
    });

    // Asked for sooner, they would share a phone's slow link with what the paint needs.
    test("the page's script and torvik.wasm are asked for only once the first contentful paint is out", async () => {
        const { page, context, problems } = await openPage(shared.browser, shared.server.url);
        const { paint, asked } = await page.evaluate(() => ({
            paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
            asked: performance
                .getEntriesByType("resource")
                .filter((entry) => /\/(main|torvik)\.[0-9a-f]+\.(js|wasm)$/.test(new URL(entry.name).pathname))
                .map((entry) => [new URL(entry.name).pathname.split(".").pop(), entry.startTime]),
        }));
        assert.deepEqual(asked.map(([type]) => type).sort(), ["js", "wasm"]);
        for (const [type, at] of asked)
            assert.ok(at >= paint, `${type} asked for at ${at} ms, the first contentful paint at ${paint} ms`);
        assert.deepEqual(problems, []);
        await context.close();
    });

    for (const viewport of [
        { width: 1280, height: 800 },
        { width: 390, height: 800 },
    ]) {
        test(`at ${viewport.width} pixels wide the module changes nothing the HTML drew`, async () => {
            const context = await shared.browser.newContext({ viewport, serviceWorkers: "block" });
            const page = await context.newPage();
            await page.addInitScript(() => {
                window.__changes = [];
                const where = (node) => {
                    const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
                    const named = element?.closest("[data-control], [id]");
                    return named?.dataset.control ?? named?.id ?? element?.localName;
                };
                document.addEventListener("DOMContentLoaded", () => {
                    new MutationObserver((records) => {
                        for (const r of records) {
                            // An attribute set to the value it had is no change.
                            if (r.type === "attributes" && r.oldValue === r.target.getAttribute(r.attributeName))
                                continue;
                            // Nodes as added and removed: a list made anew is no blank option gone.
                            const nodes =
                                r.type === "childList" ? `+${r.addedNodes.length} -${r.removedNodes.length}` : "";
                            window.__changes.push(`${r.type} ${r.attributeName ?? nodes} in ${where(r.target)}`.trim());
                        }
                    }).observe(document.getElementById("w"), {
                        subtree: true,
                        childList: true,
                        characterData: true,
                        attributes: true,
                        attributeOldValue: true,
                    });
                });
            });
            await page.goto(shared.server.url);
            await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
            // What the module is meant to change: the hidden blank option that shows a list
            // with no pick before any script runs goes, alone (the list's selectedIndex is -1
            // then), and the buttons that waited for the module lose their marks.
            const meant = new Set([
                ...["ComboTipe", "MerkHSF", "Refrigeran", "KapDiameter"].map((name) => `childList +0 -1 in ${name}`),
                ...["SalinRingkasan", "SalinTautan"].flatMap((name) => [
                    `attributes data-waiting in ${name}`,
                    `attributes aria-disabled in ${name}`,
                ]),
            ]);
            assert.deepEqual(
                (await page.evaluate(() => window.__changes)).filter((change) => !meant.has(change)),
                [],
            );
            await context.close();
        });
    }
});
