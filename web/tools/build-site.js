// Assembles the static site: runs the module under node to get the window's look, its
// start-up state and the page's notices, writes them into index.html as markup and its
// places as style (inlined with style.css), joins the page's modules into main.js, and
// copies the page, the pictures and the module beside it, each named by its content
// (hashed-names.js), with the service worker's list of files and their digests. The
// page's scripts go out minified (terser, pinned in web/tools/package-lock.json: npm ci
// there first, as scripts/web does), and every text file and torvik.wasm also as .br and
// .gz beside it, for a host that sends a compressed copy it finds (docs/web-hosting.md).
// The module comes in two: the start-up's and torvik-more.wasm (src/web/CMakeLists.txt).
//
//   node web/tools/build-site.js --wasm torvik.wasm --more torvik-more.wasm --pictures src/qt/pictures --out DIR

import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { brotliCompressSync, constants as zlib, gzipSync } from "node:zlib";
import { minify } from "terser";
import { createHash } from "node:crypto";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as core from "../module.js";
import { NARROW_DRAWING, renderMainWindow, renderNotices } from "../render.js";
import { bundle } from "./bundle.js";
import { installIcons } from "./icons.js";
import { FIXED_NAMES, hashedName, plainName, sha256 } from "./hashed-names.js";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
const PAGE_MODULES = [
    "main.js",
    "module.js",
    "binders.js",
    "dialogs.js",
    "window-dialog.js",
    "render.js",
    "reflow.js",
    "fit.js",
    "keys.js",
    "updates.js",
    "save.js",
    "parts.js",
    "announce.js",
    "list-lock.js",
    "svg.js",
];
// A classic script, not a module: it runs where modules do not (a page opened from a file).
const FAILURE_SCRIPT = "failure.js";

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

// The style sheets the page links, in their order, become one <style> where the first
// link stood, allowed by the content security policy by its digest: the first paint
// waits for no request of its own, and there is no cascade of files to fetch.
const STYLESHEET = /<link rel="stylesheet" href="([^"]+)">\n?/g;
// A sheet's comments are for whoever reads its source, not for the phone that downloads
// the page (no text in the sheets holds "/*").
function withoutComments(css) {
    return css.replace(/\/\*[\s\S]*?\*\//g, "").replace(/\n\s*\n+/g, "\n");
}

function inlineStyles(html, sheets) {
    const linked = [...html.matchAll(STYLESHEET)].map((match) => match[1]);
    for (const name of linked)
        if (!(name in sheets)) throw new Error(`index.html links ${name}, which the build does not make`);
    const text = `\n${linked.map((name) => withoutComments(named(sheets[name]))).join("\n")}`;
    if (/<\/style/i.test(text)) throw new Error("a style sheet holds </style");
    const digest = createHash("sha256").update(text).digest("base64");
    let first = true;
    return html
        .replace(STYLESHEET, () => (first ? ((first = false), `<style>${text}</style>\n`) : ""))
        .replace("style-src 'self'", `style-src 'self' 'sha256-${digest}'`);
}

function options(argv) {
    const result = {};
    for (let i = 0; i < argv.length; i += 2) {
        if (!argv[i].startsWith("--") || argv[i + 1] === undefined) throw new Error(`unexpected argument ${argv[i]}`);
        result[argv[i].slice(2)] = argv[i + 1];
    }
    for (const name of ["wasm", "more", "pictures", "out"]) if (!result[name]) throw new Error(`--${name} is missing`);
    return result;
}

// A script as small as it can go: what it exports keeps its name (the tests import
// main.js), and it stays within the syntax of the browsers the page supports.
async function minified(code, module) {
    const result = await minify(code, {
        module,
        ecma: 2020,
        compress: { passes: 2 },
        mangle: true,
        format: { comments: false },
    });
    return result.code;
}

// What a host sends compressed, and the build writes compressed beside it.
const COMPRESSED = /\.(html|js|css|svg|wasm|webmanifest)$/;
function writeCompressed(file) {
    const bytes = readFileSync(join(out, file));
    writeFileSync(join(out, `${file}.gz`), gzipSync(bytes, { level: 9 }));
    writeFileSync(
        join(out, `${file}.br`),
        brotliCompressSync(bytes, {
            params: { [zlib.BROTLI_PARAM_QUALITY]: 11, [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length },
        }),
    );
}

const { wasm, more, pictures, out } = options(process.argv.slice(2));
mkdirSync(out, { recursive: true });

await core.load(readFileSync(wasm), undefined, readFileSync(more));
const { look, state } = core.start();
const { html, css } = renderMainWindow(look, state);
const notices = renderNotices(core.pageNotices(), look.form1.title);

// Each file goes out under its content's name, after the files it names: a quoted name
// of a file already written ("torvik.wasm", url("logo-amd.svg")) becomes its new name.
const written = new Map();
function named(text) {
    for (const [plain, target] of written) text = text.replaceAll(`"${plain}"`, `"${target}"`);
    return text;
}
function write(name, content) {
    const bytes = typeof content === "string" ? Buffer.from(named(content)) : content;
    const target = hashedName(name, bytes);
    writeFileSync(join(out, target), bytes);
    written.set(name, target);
}
const source = (file) => readFileSync(join(web, file), "utf8");

const svgs = readdirSync(pictures).filter((f) => f.endsWith(".svg"));
for (const file of svgs) write(file, readFileSync(join(pictures, file)));
write(NARROW_DRAWING, narrowPicture(readFileSync(join(pictures, "cooling-circuit.svg"), "utf8")));
for (const [file, png] of installIcons(readFileSync(join(pictures, "torvik-kalkulator.svg"), "utf8"))) write(file, png);
write("torvik.wasm", readFileSync(wasm));
write("torvik-more.wasm", readFileSync(more));
write(FAILURE_SCRIPT, await minified(source(FAILURE_SCRIPT), false));
write("manifest.webmanifest", source("manifest.webmanifest"));
const sheets = { "style.css": source("style.css"), "layout.css": `${css}\n` };
const modules = Object.fromEntries(PAGE_MODULES.map((m) => [m, source(m)]));
write("main.js", await minified(bundle(modules, "main.js"), true));
write(
    "index.html",
    inlineStyles(source("index.html"), sheets)
        .replace("<!--notices-->", notices)
        .replace("<!--window-->", html)
        .replace(/<title>[^<]*<\/title>/, `<title>${look.form1.title}</title>`),
);

// What a build before this one left in DIR goes, its compressed copies too.
const current = new Set(written.values()).add("sw.js");
for (const file of readdirSync(out)) {
    const base = file.replace(/\.(br|gz)$/, "");
    const plain = plainName(base) ?? base;
    if ((written.has(plain) && written.get(plain) !== base) || (base !== file && !current.has(base)))
        rmSync(join(out, file));
}

// The worker keeps exactly these files, each checked against its digest, so that what
// it keeps is this build whole. A file whose name does not change is fetched past the
// browser's HTTP cache, but for the page, which the visit that installs the worker has
// just loaded: it is asked again only whether it changed (a 304 sends no body again).
const cacheMode = (name) => (name === "index.html" ? "no-cache" : FIXED_NAMES.includes(name) ? "reload" : "default");
const files = [...written.values()].map((name) => ({
    url: name === "index.html" ? "./" : name,
    sha256: sha256(readFileSync(join(out, name))),
    cache: cacheMode(name),
}));
const version = sha256(files.map((f) => `${f.url} ${f.sha256}`).join("\n")).slice(0, 16);
const worker = source("sw.js").replace("__VERSION__", version).replace("__FILES__", JSON.stringify(files));
writeFileSync(join(out, "sw.js"), worker);
for (const file of current) if (COMPRESSED.test(file)) writeCompressed(file);
console.log(`site written to ${out} (${files.length + 1} files, from ${basename(wasm)})`);
