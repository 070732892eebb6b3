// Turns a window's look (places in twips, captions, fonts) and its state into page
// markup, the page's one way of making elements: the build writes the main window into
// index.html with it, and the page makes every other window with it when the window is
// made. No number is formatted here: every text comes from the module as it is.

import { pageRows, readingRows } from "./reflow.js";
import { NARROW } from "./fit.js";

const CONTAINER_KINDS = new Set(["frame", "pictureBox"]);

// The cooling circuit under Picture1; on a narrow screen the same drawing with labels
// large enough to read there (the build writes it, see narrowPicture). It is decoded off
// the page's way and fetched after the scripts: it is no part of the start-up.
export const NARROW_DRAWING = "cooling-circuit-narrow.svg";
const DRAWING =
    `<picture><source media="${NARROW}" srcset="${NARROW_DRAWING}">` +
    `<img class="drawing" src="cooling-circuit.svg" alt="" width="259" height="168" decoding="async" fetchpriority="low"></picture>`;

export function escapeText(text) {
    return String(text).replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

// The id that names a control's element within its window ("Label13(0)" -> "w-Label13-0").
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

const VOID_ELEMENTS = new Set(["input", "img", "br", "col"]);

// One element as markup: its attributes (true for a bare one, false or undefined for
// none) and its content, which is markup already (texts go through escapeText).
export function markup(tag, attributes = {}, content = "") {
    return VOID_ELEMENTS.has(tag) ? `<${tag}${attrs(attributes)}>` : `<${tag}${attrs(attributes)}>${content}</${tag}>`;
}

// Markup made into elements, for the page at run time: a window's look, whose texts
// are the program's own. Text from outside (a state's caption, items, rows, drawing)
// never goes through here: the binders set it as text nodes.
export function elementsOf(html) {
    const template = document.createElement("template");
    template.innerHTML = html;
    return template.content;
}

const row = (controls, renderControl) => markup("div", { class: "row" }, controls.map(renderControl).join(""));

// The markup of each kind of control, from its look, its state and what the window's
// rendering shares (`id` and `common` the control's own ids, `labelledBy` its caption's
// reference, `renderChildren` a container's contents, the options as given).
const renderers = {
    option(control, state, { id, common, idOf, labelledBy }) {
        // The options of one container are one group: one stop of Tab, the arrows choose.
        const input = markup("input", {
            type: "radio",
            ...common,
            id: `${id}-input`,
            name: idOf(control.parent),
            checked: state.chosen === true,
            ...labelledBy(control),
        });
        const caption = control.caption
            ? markup("span", { class: "caption", id: `${id}-caption` }, escapeText(control.caption))
            : "";
        return markup("label", { class: classes(control), id }, input + caption);
    },

    image(control, state, { common }) {
        return markup(
            "div",
            { ...common, class: classes(control) },
            markup("span", { class: "art", "data-picture": control.picture }),
        );
    },

    list(control, state, { common, labelledBy }) {
        // Nothing picked: a hidden first option shows it, as the list's binder does,
        // where a <select> without script would show its first item as picked.
        const none = state.selected === undefined || state.selected < 0;
        const blank =
            none && !state.placeholder && state.items?.length
                ? markup("option", { disabled: true, hidden: true, selected: true, "data-part": "placeholder" }, "")
                : "";
        const items = (state.items ?? []).map((item, i) =>
            markup("option", { selected: i === state.selected }, escapeText(item)),
        );
        return markup(
            "select",
            {
                ...common,
                class: classes(control, [backgroundClass(state)]),
                disabled: state.enabled === false,
                ...labelledBy(control),
            },
            blank + items.join(""),
        );
    },

    text(control, state, { common, labelledBy, options }) {
        return markup("input", {
            type: "text",
            ...common,
            class: classes(control, [backgroundClass(state)]),
            value: state.text ?? "",
            disabled: state.enabled === false,
            readonly: control.editable === false,
            tabindex: control.editable === false ? "-1" : undefined,
            autocomplete: "off",
            spellcheck: "false",
            inputmode: inputMode(control, options),
            ...labelledBy(control),
        });
    },

    label(control, state, { common, labelledBy, options, results }) {
        // A result takes the focus by a tap, and by Tab where it is one of the pages'
        // stops and holds a value, or is shortened (fit.js): whole, with how it came
        // about, while it has it.
        const result = results.has(control.name);
        const stops = options.resultStops?.has(control.name);
        const extra = result ? ["result", ...(stops ? ["tab-stop"] : [])] : [];
        const caption = state.caption ?? control.caption;
        const stop = caption && stops;
        return markup(
            "div",
            {
                ...common,
                class: classes(control, extra),
                tabindex: result ? (stop ? "0" : "-1") : undefined,
                ...labelledBy(control),
            },
            escapeText(caption),
        );
    },

    button(control, state, { common, options, buttons, untabbed, waiting }) {
        const button = buttons.get(control.name);
        return markup(
            "button",
            {
                type: "button",
                ...common,
                class: classes(control),
                disabled: state.enabled === false,
                tabindex: untabbed.has(control.name) ? "-1" : undefined,
                title: button?.webToolTip,
                accesskey: button?.accessKey,
                "aria-keyshortcuts": button && `Alt+${button.accessKey.toUpperCase()}`,
                "aria-label": options.names?.[control.name],
                // Inert until the module runs (main.js): its work needs a click of the user's own.
                "aria-disabled": waiting.has(control.name) ? "true" : undefined,
                "data-waiting": waiting.has(control.name) ? "" : undefined,
            },
            escapeText(control.caption),
        );
    },

    spin(control, state, { common, options }) {
        return markup(
            "div",
            {
                ...common,
                class: classes(control, spinLimitClasses(state)),
                role: "spinbutton",
                "aria-valuenow": state.value,
                "aria-valuemin": state.min,
                "aria-valuemax": state.max,
                "aria-valuetext": state.valueText,
                "aria-label": options.spinLabels?.[control.name],
            },
            markup("button", { type: "button", tabindex: "-1", "data-part": "up", "aria-label": control.upName }) +
                markup("button", {
                    type: "button",
                    tabindex: "-1",
                    "data-part": "down",
                    "aria-label": control.downName,
                }),
        );
    },

    frame(control, state, { common, renderChildren }) {
        return markup(
            "div",
            {
                ...common,
                class: classes(control, [control.border ? "bordered" : "borderless"]),
                role: control.border ? "group" : undefined,
                "aria-label": control.border && control.caption ? control.caption : undefined,
            },
            (control.border && control.caption
                ? markup("span", { class: "legend", "aria-hidden": "true" }, escapeText(control.caption))
                : "") + renderChildren(control.self),
        );
    },

    pictureBox(control, state, { common, options, renderChildren }) {
        // A stop of the Tab order, where the keys step TE and TK (keys.picture); the keys
        // named here too, for failure.js to keep those pressed before the module runs.
        return markup(
            "div",
            {
                ...common,
                class: classes(control),
                tabindex: "0",
                role: "group",
                "data-keys": options.pictureKeys?.map((k) => k.key).join(" ") || undefined,
                "aria-label": options.names?.[control.name],
                "aria-description": options.descriptions?.[control.name],
            },
            DRAWING + renderLines(control, options.lines ?? []) + renderChildren(control.self),
        );
    },

    picture(control, state, { common }) {
        return markup("div", { ...common, class: classes(control), role: "img", "aria-label": control.caption });
    },

    table(control, state, { id }) {
        // The wrapper scrolls; the table takes the focus and moves its current cell.
        return markup(
            "div",
            { id, class: classes(control) },
            markup(
                "table",
                {
                    "data-control": control.name,
                    tabindex: "0",
                    role: "grid",
                    "aria-label": control.caption,
                    "aria-readonly": "true",
                },
                "<thead><tr></tr></thead><tbody></tbody>",
            ),
        );
    },
};

const renderPlain = (control, state, { common }) => markup("div", { ...common, class: classes(control) });

// The markup of one window's controls. `controls` lists containers before the controls
// inside them. Options: `captionOf` names the caption of each input, `results` the
// labels a user selects, `lines` the leader lines of Picture1, `names` and
// `descriptions` what a screen reader says of a control, `shortcuts` the buttons with
// their shortcuts and tool tips, `untabbed` the buttons that are no stop of Tab,
// `waiting` the buttons inert until the page's module runs.
export function renderControls(windowName, controls, states, options = {}) {
    const byParent = new Map();
    for (const control of controls) {
        if (!byParent.has(control.parent)) byParent.set(control.parent, []);
        byParent.get(control.parent).push(control);
    }
    const captionFor = new Map(Object.entries(options.captionOf ?? {}));
    const idOf = (name) => elementId(windowName, name);

    const renderChildren = (parentName) =>
        readingRows(byParent.get(parentName) ?? [])
            .map((controlsOfRow) => row(controlsOfRow, renderControl))
            .join("");

    const labelledBy = (control) => {
        const caption = captionFor.get(control.name);
        if (!caption) return {};
        const captionControl = controls.find((c) => c.name === caption);
        if (captionControl?.kind === "image") return { "aria-label": captionControl.caption };
        if (captionControl?.kind === "option") return { "aria-labelledby": `${idOf(caption)}-caption` };
        return { "aria-labelledby": idOf(caption) };
    };

    const shared = {
        options,
        idOf,
        labelledBy,
        renderChildren,
        results: new Set(options.results ?? []),
        buttons: new Map((options.shortcuts ?? []).map((button) => [button.name, button])),
        untabbed: new Set(options.untabbed ?? []),
        waiting: new Set(options.waiting ?? []),
    };
    const renderControl = (control) => {
        const id = idOf(control.name);
        const render = Object.hasOwn(renderers, control.kind) ? renderers[control.kind] : renderPlain;
        return render(control, states.get(control.name) ?? {}, {
            ...shared,
            id,
            common: { id, "data-control": control.name },
        });
    };

    return { renderChildren, renderControl };
}

// A phone's keyboard for a number box: "decimal" (digits and the decimal point); a box
// whose value may be below zero (a temperature: CaseTemp, DefTemp) keeps the full
// keyboard, since the decimal pad of some phones has no minus. A box for a name keeps
// the full keyboard too.
function inputMode(control, options) {
    if (control.editable === false) return undefined;
    return [...(options.nameInputs ?? []), ...(options.signed ?? [])].includes(control.name) ? "text" : "decimal";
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
// on the window itself; the footer's stops last in the Tab order.
export function renderMainWindow(look, stateList) {
    const states = new Map(stateList.map((s) => [s.n, s]));
    const keys = look.keys ?? {};
    const tabsControl = look.controls.find((c) => c.kind === "tabs");
    const pageParents = ["PageCpu", "PageHeatsink", "PagePhase"];
    // A button on a page outside the page's Tab order is reached by its shortcut only.
    // The buttons with an access key stand in the Tab order too, where the screen shows them.
    const tabStops = new Set([...(keys.tabOrder ?? []).flat(), ...(keys.shortcuts ?? []).map((b) => b.name)]);
    const { renderControl } = renderControls("w", look.controls, states, {
        untabbed: look.controls
            .filter((c) => c.kind === "button" && pageParents.includes(c.parent) && !tabStops.has(c.name))
            .map((c) => c.name),
        captionOf: keys.captionOf,
        results: keys.results,
        resultStops: new Set((keys.resultStops ?? []).flat()),
        lines: look.lines,
        spinLabels: spinLabelsFrom(look),
        names: keys.names,
        descriptions: keys.descriptions,
        shortcuts: keys.shortcuts,
        signed: keys.signed,
        waiting: keys.activation,
        pictureKeys: keys.picture,
    });
    const tabState = states.get(tabsControl.name) ?? { page: 0 };
    const byParent = (parent) => look.controls.filter((c) => c.parent === parent);
    const tabs = look.tabs
        .map((caption, i) =>
            markup(
                "button",
                {
                    type: "button",
                    role: "tab",
                    id: `w-tab-${i}`,
                    "aria-controls": `w-page-${i}`,
                    "aria-selected": i === tabState.page ? "true" : "false",
                    tabindex: i === tabState.page ? "0" : "-1",
                },
                escapeText(caption),
            ),
        )
        .join("");
    const inputKinds = new Set(["option", "list", "text", "button", "spin", "pictureBox"]);
    const holdsInput = (container) =>
        byParent(container.self).some((c) => inputKinds.has(c.kind) || (c.self && holdsInput(c)));
    const pages = pageParents
        .map((parent, i) => {
            const compute = look.controls.find((c) => c.name === keys.compute?.[i]);
            const rows = pageRows(readingRows(byParent(parent)), compute, holdsInput);
            return markup(
                "section",
                {
                    class: "page",
                    role: "tabpanel",
                    id: `w-page-${i}`,
                    "aria-labelledby": `w-tab-${i}`,
                    hidden: i !== tabState.page,
                },
                rows.map((controls) => row(controls, renderControl)).join(""),
            );
        })
        .join("");
    // The footer's stops of Tab, as it reads: "?", then the buttons of the strip under it.
    const footerNames = new Set(keys.footerOrder ?? []);
    const footerStops = (keys.footerOrder ?? []).map((name) => look.controls.find((c) => c.name === name));
    const windowLevel = byParent("Form1").filter((c) => c !== tabsControl && !footerNames.has(c.name));
    const footer = [...readingRows(windowLevel), footerStops]
        .filter((controls) => controls.length > 0)
        .map((controls) => row(controls, renderControl))
        .join("");
    const tabControl = markup(
        "div",
        { class: `c k-tabcontrol f-${tabsControl.font}`, id: "w-tabcontrol" },
        markup(
            "div",
            {
                role: "tablist",
                class: "tabstrip",
                "data-control": tabsControl.name,
                id: elementId("w", tabsControl.name),
                "aria-label": look.form1.title,
            },
            tabs,
        ) +
            markup("div", { class: "pane" }) +
            pages,
    );
    const html = markup(
        "main",
        { class: "window", id: "w", "data-control": "Form1", tabindex: "-1", "aria-labelledby": "w-title" },
        markup("h1", { class: "titlebar", id: "w-title" }, escapeText(look.form1.title)) +
            markup("div", { class: "client" }, markup("div", { class: "row" }, tabControl) + footer),
    );
    const [tl, tt, tw, th] = tabsControl.place;
    const css =
        `#w{--cw:${look.form1.width};--ch:${look.form1.height}}\n` +
        `#w #w-tabcontrol{--l:${tl};--t:${tt};--w:${tw};--h:${th}}\n` +
        placeRules(
            "#w",
            "w",
            look.controls.filter((c) => c !== tabsControl),
        ) +
        "\n" +
        pictureRules(look.controls);
    return { html, css };
}

// The page's notices about itself (the module's tk_page_notices), hidden until shown: that
// the page is still loading or failed (shown by style.css after a while, unless its loader
// hid it), the offer of a newer version, and what stands in the window's place when the
// page cannot start, one text for each reason (failure.js).
export function renderNotices(notices, title) {
    const loading = `<p class="loading" data-role="loading" role="status">${escapeText(notices.stillLoading)}</p>`;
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
    return loading + update + failure;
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

// A window opened from the main window: a title bar with its title and close box, and
// its controls from their places. `windowName` is its data-control and the prefix of
// its ids; `keys` its "window" member (none for the about box, which has no title);
// `closeCaption` names the close box.
export function renderWindow(windowName, controls, keys = {}, closeCaption = "") {
    const { renderChildren } = renderControls(windowName, controls, new Map(), {
        captionOf: keys.captionOf,
        results: keys.results,
        nameInputs: keys.nameInputs,
        signed: keys.signed,
    });
    const title = keys.title
        ? markup("span", { class: "title", id: `${windowName}-title` }, escapeText(keys.title))
        : "";
    return (
        markup(
            "div",
            { class: "titlebar" },
            title +
                markup("button", { type: "button", class: "close", "data-part": "close", "aria-label": closeCaption }),
        ) + markup("div", { class: "client" }, renderChildren(windowName))
    );
}

export { CONTAINER_KINDS };
