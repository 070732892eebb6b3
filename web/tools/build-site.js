// Assembles the static site: runs the module under node to get the window's look and
// its start-up state, writes them into index.html as markup and into layout.css as
// places, joins the page's modules into main.js, and copies the page, the pictures
// and the module beside it, with the service worker's list of files.
//
//   node web/tools/build-site.js --wasm torvik.wasm --pictures src/qt/pictures --out DIR

import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as core from "../module.js";
import { NARROW_DRAWING, renderMainWindow } from "../render.js";
import { bundle } from "./bundle.js";
import { extraButtons } from "../extras.js";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
const PAGE_MODULES = ["main.js", "module.js", "binders.js", "dialogs.js", "render.js", "reflow.js", "fit.js", "parts.js", "parts-store.js"];
const EXTRA_MODULES = [
    "extras.js",
    "chart-window.js",
    "compare-window.js",
    "extra-window.js",
    "save.js",
    "cooler.js",
    "electricity.js",
];
const PAGE_FILES = ["style.css", "cooler.css", "manifest.webmanifest"];

// On a narrow screen the cooling circuit is drawn at 1.2 CSS px per unit (style.css): its
// labels get the size that makes them 12 px there, no smaller.
const NARROW_SCALE = 1.2;
const SMALLEST_TEXT_PX = 12;

function narrowPicture(svg) {
    const smallest = SMALLEST_TEXT_PX / NARROW_SCALE;
    return svg.replace(/font-size="([\d.]+)"/g, (attribute, size) =>
        Number(size) >= smallest ? attribute : `font-size="${smallest}"`,
    );
}

function options(argv) {
    const result = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith("--") || argv[i + 1] === undefined) throw new Error(`unexpected argument ${argv[i]}`);
        result[argv[i].slice(2)] = argv[i + 1];
    }
    for (const name of ["wasm", "pictures", "out"]) if (!result[name]) throw new Error(`--${name} is missing`);
    return result;
}

const { wasm, pictures, out } = options(process.argv.slice(2));
mkdirSync(out, { recursive: true });

await core.load(readFileSync(wasm));
const { look, state } = core.start();
const { html, css } = renderMainWindow(look, state, extraButtons(core.ask("tk_extras_look")));

const index = readFileSync(join(web, "index.html"), "utf8")
    .replace("<!--window-->", html)
    .replace(/<title>[^<]*<\/title>/, `<title>${look.form1.title}</title>`);
writeFileSync(join(out, "index.html"), index);
writeFileSync(join(out, "layout.css"), `${css}\n`);

const sources = Object.fromEntries([...PAGE_MODULES, ...EXTRA_MODULES].map((m) => [m, readFileSync(join(web, m), "utf8")]));
writeFileSync(join(out, "main.js"), bundle(sources, "main.js"));
for (const file of PAGE_FILES) copyFileSync(join(web, file), join(out, file));
const svgs = readdirSync(pictures).filter((f) => f.endsWith(".svg"));
for (const file of svgs) copyFileSync(join(pictures, file), join(out, file));
writeFileSync(join(out, NARROW_DRAWING), narrowPicture(readFileSync(join(pictures, "cooling-circuit.svg"), "utf8")));
copyFileSync(wasm, join(out, "torvik.wasm"));

const files = ["index.html", "layout.css", "main.js", ...PAGE_FILES, ...svgs, NARROW_DRAWING, "torvik.wasm"];
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(readFileSync(join(out, file)));
const worker = readFileSync(join(web, "sw.js"), "utf8")
    .replace("__VERSION__", hash.digest("hex").slice(0, 16))
    .replace("__FILES__", JSON.stringify(["./", ...files]));
writeFileSync(join(out, "sw.js"), worker);
console.log(`site written to ${out} (${files.length + 1} files, from ${basename(wasm)})`);
