// Text from outside stays text on the page: names and values that read as markup
// (an image of /dev/zero, a heading, an entity, a script, an event handler) come in
// through every way the page takes text (a link, the kept list, an import, typing)
// and every element that shows them shows the characters themselves. Nothing they
// name is made, fetched or run. The chart's drawing is rebuilt from the drawing kinds
// alone, whatever its text holds.

import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { describe, test } from "node:test";
import {
    acceptMessage,
    caption,
    openPage,
    press,
    servedSite,
    settled,
    wattageAndCase,
    windowControl,
} from "./support.mjs";

const KEY = "torvik-kalkulator.parts";
const PLANTS = [
    "<img src=/dev/zero>WWW",
    "<h1>x</h1>",
    "&amp;",
    "<script>window.planted=1</script>",
    '<img src=x onerror="window.planted=1">',
];
const coolerName = (plant) => `HSF ${plant}`;

const shared = servedSite();

// A page that records every request for what a plant names.
async function plantedPage(url = shared.server.url) {
    const opened = await openPage(shared.browser, url);
    opened.fetched = [];
    opened.page.on("request", (request) => {
        const path = new URL(request.url()).pathname;
        if (path === "/dev/zero" || path === "/x") opened.fetched.push(path);
    });
    return opened;
}

// What a plant made of the page: an element it names, a handler, a script that ran.
function madeByPlants(page) {
    return page.evaluate(() => {
        const found = [];
        for (const element of document.querySelectorAll("body *")) {
            if (element.matches("img:not(.drawing, [data-control], .k-picture > img), h1:not(.titlebar), script"))
                found.push(element.outerHTML.slice(0, 80));
            for (const attribute of element.attributes)
                if (/^on/i.test(attribute.name)) found.push(`${element.localName} ${attribute.name}`);
        }
        if (window.planted) found.push("a planted script ran");
        return found;
    });
}

async function checkNothingMade(opened) {
    assert.deepEqual(await madeByPlants(opened.page), []);
    assert.deepEqual(opened.fetched, []);
    assert.deepEqual(opened.problems, []);
}

// Runs body(opened) on a planted page, then checks that no plant made anything of it.
async function withPlantedPage(body, url) {
    const opened = await plantedPage(url);
    try {
        await body(opened);
        await checkNothingMade(opened);
    } finally {
        await opened.context.close();
    }
}

const dialog = (page) => page.locator('dialog[data-control="ProsesorLainWindow"]');
const part = (page, name) => dialog(page).locator(`[data-control="${name}"]`);
// A press that changes the kept list, once the page has carried it out.
async function store(page, name) {
    await part(page, name).click();
    await settled(page);
}
const optionTexts = (select) => select.evaluate((s) => [...s.options].map((o) => o.text));
const keptList = () =>
    JSON.stringify({
        version: 1,
        processors: PLANTS.map((name, i) => ({ name, mhz: 3000 + i, volt: 1.2, watt: 100 })),
        coolers: PLANTS.map((plant, i) => ({ name: coolerName(plant), cw: 0.1 + i / 100 })),
    });

// Every list, label and table that shows the kept names shows them as they are.
async function checkKeptNamesShown(page) {
    await press(page, "ProsesorLain");
    assert.deepEqual((await optionTexts(part(page, "CustomSaved"))).slice(1), PLANTS);
    assert.deepEqual((await optionTexts(part(page, "CoolerSaved"))).slice(1), PLANTS.map(coolerName));
    await part(page, "CustomSaved").selectOption({ index: 1 });
    assert.equal(await part(page, "CustomName").inputValue(), PLANTS[0]);
    await part(page, "CustomOK").click();
    assert.equal(await caption(page, "NamaProsesor"), PLANTS[0]);

    await wattageAndCase(page);
    await press(page, "PilihPendingin");
    const cells = await windowControl(page, "PilihPendinginWindow", "PilihPendinginTabel")
        .locator("tbody tr td:first-child")
        .allTextContents();
    for (const plant of PLANTS)
        assert.ok(
            cells.some((cell) => cell.endsWith(coolerName(plant))),
            `${plant} in ${JSON.stringify(cells)}`,
        );
}

describe("text from outside is shown as text", () => {
    test("names of the kept list", () =>
        withPlantedPage(async ({ page }) => {
            await page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, keptList()]);
            await page.reload();
            await page.waitForFunction(() => document.documentElement.dataset.ready === "1");
            await checkKeptNamesShown(page);
        }));

    test("names of an imported file", () =>
        withPlantedPage(async ({ page }) => {
            await press(page, "ProsesorLain");
            const chooser = page.waitForEvent("filechooser");
            await part(page, "PartsImport").click();
            await (
                await chooser
            ).setFiles({ name: "komponen.json", mimeType: "application/json", buffer: Buffer.from(keptList()) });
            await part(page, "CustomSaved").locator("option").nth(PLANTS.length).waitFor({ state: "attached" });
            await dialog(page).locator('[data-part="close"]').click();
            await checkKeptNamesShown(page);
        }));

    test("a name typed and saved", () =>
        withPlantedPage(async ({ page }) => {
            await press(page, "ProsesorLain");
            for (const plant of PLANTS) {
                await part(page, "CustomName").fill(plant);
                await part(page, "CustomMHz").fill("4000");
                await part(page, "CustomVolt").fill("1.2");
                await part(page, "CustomWatt").fill("105");
                await store(page, "CustomSave");
            }
            assert.deepEqual((await optionTexts(part(page, "CustomSaved"))).slice(1), PLANTS);
        }));

    // A link's value shows in the processor's name, or quoted in the refusal's message.
    for (const plant of PLANTS) {
        test(`a link carrying ${plant}`, async () => {
            const value = encodeURIComponent(plant);
            for (const [link, check] of [
                [
                    `lain=${value},4500,1.2,105`,
                    async (page) => assert.equal(await caption(page, "NamaProsesor"), plant),
                ],
                [`ref=${value}`, async (page) => assert.ok((await acceptMessage(page)).text.includes(`"${plant}"`))],
            ]) {
                await withPlantedPage(({ page }) => check(page), `${shared.server.url}#v=1&${link}`);
            }
        });
    }

    test("a drawing is shown whole as an image: its scripts, handlers and links do nothing, its texts stay text", () =>
        withPlantedPage(async (opened) => {
            const { page } = opened;
            // The page's drawing module, served from the site's origin as its own scripts are.
            const source = await readFile(new URL("../../web/svg.js", import.meta.url), "utf8");
            await page.route("**/svg-under-test.js", (route) =>
                route.fulfill({ contentType: "text/javascript", body: source }),
            );
            const hostile =
                '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="10" height="10" onload="window.planted=1">' +
                "<script>window.planted=1</script>" +
                '<text x="1" y="2" onclick="window.planted=1">&lt;h1&gt;x&lt;/h1&gt; &amp;amp;</text>' +
                '<image href="/dev/zero" xlink:href="/x" onerror="window.planted=1"/>' +
                '<a href="javascript:window.planted=1"><circle cx="1" cy="1" r="1" style="fill:url(/x)"/></a>' +
                '<foreignObject><img xmlns="http://www.w3.org/1999/xhtml" src="/x" onerror="window.planted=1"/></foreignObject>' +
                '<set attributeName="onmouseover" to="window.planted=1"/>' +
                "</svg>";
            const shown = await page.evaluate(async (text) => {
                const { drawingText, releaseDrawing, showDrawing } = await import("/svg-under-test.js");
                // As the picture's binder shows it, in a picture of the page's own.
                const picture = document.createElement("div");
                picture.className = "k-picture";
                const image = Object.assign(new Image(), { alt: "", decoding: "async" });
                picture.append(image);
                document.querySelector("#w").append(picture);
                const loaded = new Promise((settled) => image.addEventListener("load", settled, { once: true }));
                showDrawing(image, text);
                await loaded;
                image.dispatchEvent(new MouseEvent("click", { bubbles: true }));
                image.dispatchEvent(new MouseEvent("mouseover", { bubbles: true }));
                await new Promise((settled) => setTimeout(settled, 100));
                const seen = {
                    drawn: image.naturalWidth,
                    text: await drawingText(image),
                    nodes: image.childNodes.length,
                    planted: window.planted ?? null,
                };
                releaseDrawing(image);
                return { ...seen, released: await drawingText(image) };
            }, hostile);
            assert.deepEqual(shown, { drawn: 10, text: hostile, nodes: 0, planted: null, released: "" });
        }));
});
