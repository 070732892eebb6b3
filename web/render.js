// Turns the window's look (places in twips, captions, fonts) and its state into page
// markup: the build writes the main window into index.html with it, and the page
// makes the about box with it when the box is first opened. No number is formatted
// here: every text comes from the module as it is.

import { readingRows } from "./reflow.js";
import { NARROW } from "./fit.js";

const CONTAINER_KINDS = new Set(["frame", "picture"]);

// The cooling circuit under Picture1; on a narrow screen the same drawing with labels
// large enough to read there (the build writes it, see narrowPicture).
export const NARROW_DRAWING = "cooling-circuit-narrow.svg";
const DRAWING =
    `<picture><source media="${NARROW}" srcset="${NARROW_DRAWING}">` +
    `<img class="drawing" src="cooling-circuit.svg" alt="" width="259" height="168"></picture>`;

export function escapeText(text) {
    return String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

// The id that names a control's element within its window ("Label13(0)" -> "c-Label13-0").
export function elementId(windowName, name) {
    return `${windowName}-${name.replace(/[^A-Za-z0-9_-]/g, "-").replace(/-+$/, "")}`;
}

function classes(control, extra = []) {
    const list = ["c", `k-${control.kind}`, `f-${control.font}`, `a-${control.align}`, ...extra];
    if (control.tint !== "normal") list.push(`t-${control.tint}`);
    const [, , width, height] = control.place;
    if (width === 0 && height === 0) list.push("c-empty");
    return list.join(" ");
}

function attrs(pairs) {
    return Object.entries(pairs)
        .filter(([, v]) => v !== undefined && v !== false && v !== null)
        .map(([k, v]) => (v === true ? ` ${k}` : ` ${k}="${escapeText(v)}"`))
        .join("");
}

// The markup of one window's controls. `look.controls` lists containers before the
// controls inside them; `keys.captionOf` names the caption of each input.
export function renderControls(windowName, controls, states, options = {}) {
    const byParent = new Map();
    for (const control of controls) {
        if (!byParent.has(control.parent)) byParent.set(control.parent, []);
        byParent.get(control.parent).push(control);
    }
    const captionOf = options.captionOf ?? {};
    const captionFor = new Map(Object.entries(captionOf));
    const results = new Set(options.results ?? []);
    const idOf = (name) => elementId(windowName, name);

    const renderChildren = (parentName) => {
        const children = byParent.get(parentName) ?? [];
        return readingRows(children)
            .map((row) => `<div class="row">${row.map(renderControl).join("")}</div>`)
            .join("");
    };

    const labelledBy = (control) => {
        const caption = captionFor.get(control.name);
        if (!caption) return {};
        const captionControl = controls.find((c) => c.name === caption);
        if (captionControl?.kind === "image") return { "aria-label": captionControl.caption };
        if (captionControl?.kind === "option") return { "aria-labelledby": `${idOf(caption)}-caption` };
        return { "aria-labelledby": idOf(caption) };
    };

    const renderControl = (control) => {
        const state = states.get(control.name) ?? {};
        const id = idOf(control.name);
        const common = { id, "data-control": control.name };
        switch (control.kind) {
            case "option": {
                const input = `<input type="radio"${attrs({
                    ...common,
                    id: `${id}-input`,
                    checked: state.chosen === true,
                    ...labelledBy(control),
                })}>`;
                const caption = control.caption
                    ? `<span class="caption" id="${id}-caption">${escapeText(control.caption)}</span>`
                    : "";
                return `<label class="${classes(control)}" id="${id}">${input}${caption}</label>`;
            }
            case "image":
                return `<div${attrs({ ...common, class: classes(control) })}><span class="art" data-picture="${escapeText(
                    control.picture,
                )}"></span></div>`;
            case "list": {
                const items = (state.items ?? [])
                    .map((item, i) => `<option${attrs({ selected: i === state.selected })}>${escapeText(item)}</option>`)
                    .join("");
                return `<select${attrs({
                    ...common,
                    class: classes(control, [backgroundClass(state)]),
                    disabled: state.enabled === false,
                    ...labelledBy(control),
                })}>${items}</select>`;
            }
            case "text":
                return `<input type="text"${attrs({
                    ...common,
                    class: classes(control, [backgroundClass(state)]),
                    value: state.text ?? "",
                    disabled: state.enabled === false,
                    readonly: control.editable === false,
                    tabindex: control.editable === false ? "-1" : undefined,
                    autocomplete: "off",
                    spellcheck: "false",
                    ...labelledBy(control),
                })}>`;
            case "label": {
                const extra = results.has(control.name) ? ["result"] : [];
                return `<div${attrs({ ...common, class: classes(control, extra) })}>${escapeText(
                    state.caption ?? control.caption,
                )}</div>`;
            }
            case "button":
                return `<button type="button"${attrs({
                    ...common,
                    class: classes(control),
                    disabled: state.enabled === false,
                    title: control.toolTip,
                    "aria-keyshortcuts": control.keyShortcuts,
                })}>${escapeText(control.caption)}</button>`;
            case "spin":
                return `<div${attrs({
                    ...common,
                    class: classes(control, spinLimitClasses(state)),
                    role: "spinbutton",
                    "aria-valuenow": state.value,
                    "aria-valuemin": state.min,
                    "aria-valuemax": state.max,
                    "aria-label": options.spinLabels?.[control.name],
                })}><button type="button" tabindex="-1" data-part="up" aria-label="Naik"></button><button type="button" tabindex="-1" data-part="down" aria-label="Turun"></button></div>`;
            case "frame":
                return `<div${attrs({
                    ...common,
                    class: classes(control, [control.border ? "bordered" : "borderless"]),
                    role: control.border ? "group" : undefined,
                })}>${renderChildren(control.self)}</div>`;
            case "picture":
                return `<div${attrs({ ...common, class: classes(control), tabindex: "-1" })}>${DRAWING}${renderLines(
                    control,
                    options.lines ?? [],
                )}${renderChildren(control.self)}</div>`;
            default:
                return `<div${attrs({ ...common, class: classes(control) })}></div>`;
        }
    };

    return { renderChildren, renderControl };
}

function backgroundClass(state) {
    return state.background === "buttonFace" ? "bg-buttonFace" : "bg-window";
}

export function spinLimitClasses(state) {
    const list = [];
    if (state.value >= state.max) list.push("at-max");
    if (state.value <= state.min) list.push("at-min");
    return list;
}

// The leader lines drawn over the picture, in the picture's own twips.
function renderLines(picture, lines) {
    const [, , width, height] = picture.place;
    const drawn = lines
        .map((l) => `<line data-line="${escapeText(l.name)}" x1="${l.x1}" y1="${l.y1}" x2="${l.x2}" y2="${l.y2}"/>`)
        .join("");
    return `<svg class="leaders" viewBox="0 0 ${width} ${height}" aria-hidden="true">${drawn}</svg>`;
}

// The stylesheet rules that put each control at its place, as custom properties in
// twips that the page's stylesheet turns into pixels.
export function placeRules(scope, windowName, controls) {
    return controls
        .map((c) => {
            const [l, t, w, h] = c.place;
            return `${scope} #${elementId(windowName, c.name)}{--l:${l};--t:${t};--w:${w};--h:${h}}`;
        })
        .join("\n");
}

// The artwork an image shows, drawn in the text colour through its shape.
function pictureRules(controls) {
    const pictures = new Set(controls.filter((c) => c.kind === "image" && c.picture).map((c) => c.picture));
    return [...pictures].map((p) => `[data-picture="${p}"]{mask-image:url("${p}")}`).join("\n");
}

// The same places set on elements directly (for a window made at run time).
export function applyPlaces(root, windowName, controls) {
    for (const c of controls) {
        const element = root.querySelector(`#${elementId(windowName, c.name)}`);
        if (!element) continue;
        const [l, t, w, h] = c.place;
        element.style.setProperty("--l", l);
        element.style.setProperty("--t", t);
        element.style.setProperty("--w", w);
        element.style.setProperty("--h", h);
    }
}

// The main window: a title bar, the tab control with its three pages, and the controls
// on the window itself; `extras` are buttons the page adds to the footer, after the
// window's own in the Tab order.
export function renderMainWindow(look, stateList, extras = []) {
    const states = new Map(stateList.map((s) => [s.n, s]));
    const tabsControl = look.controls.find((c) => c.kind === "tabs");
    const spinLabels = spinLabelsFrom(look);
    const { renderControl } = renderControls("w", [...look.controls, ...extras], states, {
        captionOf: look.keys?.captionOf,
        results: look.keys?.results,
        lines: look.lines,
        spinLabels,
    });
    const tabState = states.get(tabsControl.name) ?? { page: 0 };
    const byParent = (parent) => look.controls.filter((c) => c.parent === parent);
    const pageParents = ["PageCpu", "PageHeatsink", "PagePhase"];
    const tabs = look.tabs
        .map(
            (caption, i) =>
                `<button type="button" role="tab" id="w-tab-${i}" aria-controls="w-page-${i}"${attrs({
                    "aria-selected": i === tabState.page ? "true" : "false",
                    tabindex: i === tabState.page ? "0" : "-1",
                })}>${escapeText(caption)}</button>`,
        )
        .join("");
    const pages = pageParents
        .map((parent, i) => {
            const rows = readingRows(byParent(parent))
                .map((row) => `<div class="row">${row.map(renderControl).join("")}</div>`)
                .join("");
            return `<section class="page" role="tabpanel" id="w-page-${i}" aria-labelledby="w-tab-${i}"${
                i === tabState.page ? "" : " hidden"
            }>${rows}</section>`;
        })
        .join("");
    const windowLevel = byParent("Form1").filter((c) => c !== tabsControl);
    const footer = [...readingRows(windowLevel), extras]
        .filter((row) => row.length > 0)
        .map((row) => `<div class="row">${row.map(renderControl).join("")}</div>`)
        .join("");
    const tabControl =
        `<div class="c k-tabcontrol f-${tabsControl.font}" id="w-tabcontrol">` +
        `<div role="tablist" class="tabstrip" data-control="${escapeText(tabsControl.name)}" id="${elementId(
            "w",
            tabsControl.name,
        )}" aria-label="${escapeText(look.form1.title)}">${tabs}</div><div class="pane"></div>${pages}</div>`;
    const html =
        `<main class="window" id="w" data-control="${escapeText("Form1")}" tabindex="-1" aria-labelledby="w-title">` +
        `<h1 class="titlebar" id="w-title">${escapeText(look.form1.title)}</h1>` +
        `<div class="client"><div class="row">${tabControl}</div>${footer}</div></main>`;
    const [tl, tt, tw, th] = tabsControl.place;
    const css =
        `#w{--cw:${look.form1.width};--ch:${look.form1.height}}\n` +
        `#w #w-tabcontrol{--l:${tl};--t:${tt};--w:${tw};--h:${th}}\n` +
        placeRules("#w", "w", [...look.controls, ...extras].filter((c) => c !== tabsControl)) +
        "\n" +
        pictureRules(look.controls);
    return { html, css };
}

// The page's notices about itself (the module's tk_page_notices), hidden until shown: the
// offer of a newer version, and what stands in the window's place when the page cannot
// start, one text for each reason (failure.js).
export function renderNotices(notices, title) {
    const update =
        `<div class="update" data-role="update" role="status" hidden><span>${escapeText(notices.update.text)}</span>` +
        `<button type="button" data-part="reload">${escapeText(notices.update.button)}</button></div>`;
    const reasons = [
        ["module", notices.moduleFailed],
        ["file", notices.fromFile],
    ]
        .map(([reason, text]) => `<p data-reason="${reason}" hidden>${escapeText(text)}</p>`)
        .join("");
    const failure =
        `<section class="window failure" data-role="failure" role="alert" aria-labelledby="failure-title" hidden>` +
        `<h1 class="titlebar" id="failure-title">${escapeText(title)}</h1>${reasons}</section>`;
    return update + failure;
}

// A spin button is named after the temperature box it steps (the box's own caption).
function spinLabelsFrom(look) {
    const labels = {};
    const captionOf = look.keys?.captionOf ?? {};
    for (const spin of look.controls.filter((c) => c.kind === "spin")) {
        const box = spin.name.replace(/^Spin/, "");
        const caption = look.controls.find((c) => c.name === captionOf[box]);
        labels[spin.name] = caption?.caption ?? box;
    }
    return labels;
}

// The about box: a title bar with only the close box, and its controls.
export function renderAboutBox(form2, controls) {
    const states = new Map();
    const { renderControl } = renderControls("a", controls, states, {});
    const rows = readingRows(controls)
        .map((row) => `<div class="row">${row.map(renderControl).join("")}</div>`)
        .join("");
    return (
        `<div class="titlebar"><button type="button" class="close" data-part="close" aria-label="Tutup"></button></div>` +
        `<div class="client">${rows}</div>`
    );
}

export { CONTAINER_KINDS };
