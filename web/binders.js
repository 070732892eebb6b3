// One binder per kind of control. A binder shows its control's state on the control's
// element (show) and forwards what the user does to the control (act), never the
// events that its own updates cause.

import { Action } from "./module.js";
import { elementsOf, markup, spinLimitClasses } from "./render.js";
import { describe, setReachable, setShortForms } from "./fit.js";
import { releaseDrawing, showDrawing } from "./svg.js";

const DARK = "(prefers-color-scheme: dark)";
// Where a picture the core draws is drawn narrow (a phone held upright): in the window's
// own layout its text would be 8 px or less there.
export const NARROW_PICTURE = "(max-width: 599px)";

function setBackground(element, background) {
    if (background === undefined) return;
    element.classList.toggle("bg-buttonFace", background === "buttonFace");
    element.classList.toggle("bg-window", background !== "buttonFace");
}

function setEnabled(element, enabled) {
    if (enabled !== undefined && element.disabled === enabled) element.disabled = !enabled;
}

const binders = {
    option(element, control, act) {
        element.addEventListener("change", () => act(control.name, Action.click));
        return {
            show(state) {
                if (state.chosen !== undefined && element.checked !== state.chosen) element.checked = state.chosen;
            },
        };
    },

    image(element, control, act) {
        element.addEventListener("click", () => act(control.name, Action.click));
        return { show() {} };
    },

    // A list with a placeholder shows it as a first, hidden option while nothing is picked.
    list(element, control, act) {
        let placeholder = "";
        const offset = () => (placeholder ? 1 : 0);
        element.addEventListener("change", () => act(control.name, Action.pick, element.selectedIndex - offset()));
        return {
            show(state) {
                const items = state.items ?? [...element.options].slice(offset()).map((option) => option.text);
                if (state.items || (state.placeholder !== undefined && state.placeholder !== placeholder)) {
                    placeholder = state.placeholder ?? placeholder;
                    const options = element.options;
                    // The HTML shows a list with nothing picked by an empty first option (a
                    // static list cannot show none); a list with no placeholder has none, so
                    // that option goes and the items the HTML drew stay.
                    if (!placeholder && options[0]?.dataset.part === "placeholder" && !options[0].text)
                        options[0].remove();
                    const texts = placeholder ? [placeholder, ...items] : items;
                    const same =
                        options.length === texts.length &&
                        texts.every((t, i) => options[i].text === t) &&
                        (options[0]?.dataset.part === "placeholder") === (placeholder !== "");
                    if (!same) {
                        const made = items.map((text) => new Option(text));
                        if (placeholder) {
                            const first = Object.assign(new Option(placeholder), { disabled: true, hidden: true });
                            first.dataset.part = "placeholder";
                            made.unshift(first);
                        }
                        element.replaceChildren(...made);
                    }
                }
                if (state.selected !== undefined) {
                    const index =
                        state.selected < 0 && placeholder ? 0 : state.selected + (state.selected < 0 ? 0 : offset());
                    if (element.selectedIndex !== index) element.selectedIndex = index;
                }
                setEnabled(element, state.enabled);
                setBackground(element, state.background);
            },
        };
    },

    text(element, control, act) {
        if (control.editable === false) {
            // Only the program writes these boxes: a press does not put the caret in
            // them, the click goes to the control, which hands the focus on.
            element.addEventListener("mousedown", (event) => event.preventDefault());
        }
        element.addEventListener("click", () => act(control.name, Action.click));
        element.addEventListener("input", (event) => {
            if (!event.isComposing) act(control.name, Action.type, 0, element.value);
        });
        element.addEventListener("compositionend", () => act(control.name, Action.type, 0, element.value));
        return {
            show(state) {
                if (state.text !== undefined && element.value !== state.text) element.value = state.text;
                setEnabled(element, state.enabled);
                setBackground(element, state.background);
            },
        };
    },

    // A result is fitted to its place (fit.js) once all of an action's changes are shown.
    label(element, control, act, states, fitter) {
        const result = element.classList.contains("result");
        return {
            show(state) {
                if (state.description !== undefined) describe(element, state.description);
                if (state.short !== undefined) setShortForms(element, state.short ? state.short.split("\n") : []);
                if (state.caption === undefined || element.textContent === state.caption) return;
                element.textContent = state.caption;
                if (!result) return;
                setReachable(element);
                fitter.queue(element, control);
            },
            refit() {
                if (result) fitter.queue(element, control);
            },
        };
    },

    button(element, control, act) {
        element.addEventListener("click", () => act(control.name, Action.click));
        return { show: (state) => setEnabled(element, state.enabled) };
    },

    spin(element, control, act) {
        for (const [part, action] of [
            ["up", Action.spinUp],
            ["down", Action.spinDown],
        ]) {
            const arrow = element.querySelector(`[data-part="${part}"]`);
            // The arrows never keep the focus: the control hands it to the picture.
            arrow.addEventListener("mousedown", (event) => event.preventDefault());
            arrow.addEventListener("click", () => act(control.name, action));
        }
        return {
            show(state) {
                for (const [attribute, value] of [
                    ["aria-valuenow", state.value],
                    ["aria-valuemin", state.min],
                    ["aria-valuemax", state.max],
                    ["aria-valuetext", state.valueText],
                ]) {
                    if (value !== undefined && element.getAttribute(attribute) !== String(value))
                        element.setAttribute(attribute, String(value));
                }
                const limits = spinLimitClasses({
                    value: Number(element.getAttribute("aria-valuenow")),
                    min: Number(element.getAttribute("aria-valuemin")),
                    max: Number(element.getAttribute("aria-valuemax")),
                });
                element.classList.toggle("at-max", limits.includes("at-max"));
                element.classList.toggle("at-min", limits.includes("at-min"));
            },
        };
    },

    tabs(element, control, act) {
        const tabs = [...element.querySelectorAll('[role="tab"]')];
        tabs.forEach((tab, i) => tab.addEventListener("click", () => act(control.name, Action.showPage, i)));
        element.addEventListener("keydown", (event) => {
            const current = tabs.indexOf(document.activeElement);
            if (current < 0) return;
            const next = { ArrowLeft: current - 1, ArrowRight: current + 1, Home: 0, End: tabs.length - 1 }[event.key];
            if (next === undefined) return;
            event.preventDefault();
            const page = (next + tabs.length) % tabs.length;
            tabs[page].focus();
            act(control.name, Action.showPage, page);
        });
        return {
            show(state) {
                if (state.page === undefined) return;
                tabs.forEach((tab, i) => {
                    const selected = i === state.page;
                    if (tab.getAttribute("aria-selected") !== String(selected))
                        tab.setAttribute("aria-selected", String(selected));
                    if (tab.tabIndex !== (selected ? 0 : -1)) tab.tabIndex = selected ? 0 : -1;
                    const panel = document.getElementById(tab.getAttribute("aria-controls"));
                    if (panel && panel.hidden === selected) panel.hidden = !selected;
                });
            },
        };
    },

    pictureBox(element, control, act, states) {
        element.addEventListener("focusout", (event) => {
            if (element.contains(event.relatedTarget) && event.relatedTarget !== element) return;
            if (states.get(control.name)?.focus) act(control.name, Action.focusLost);
        });
        return {
            show(state) {
                if (state.focus && document.activeElement !== element) element.focus({ preventScroll: true });
            },
        };
    },

    // The core's SVG, shown as an image of it (svg.js), drawn in the
    // colours of the theme the page is shown in and in the layout that suits the screen:
    // the page asks the core for it again whenever the one drawn is not in those.
    picture(element, control, act) {
        const dark = matchMedia(DARK);
        const narrow = matchMedia(NARROW_PICTURE);
        // What the queries said at their last change: asking them in an action's task
        // would bring the page's style up to date there.
        const screen = { dark: dark.matches, narrow: narrow.matches };
        let shown = null;
        let image = null;
        let drawn = {};
        const pick = () => {
            if (!element.isConnected || drawn.layout === undefined) return;
            const layout = screen.narrow ? "narrow" : "wide";
            const theme = screen.dark ? "dark" : "light";
            if (drawn.layout !== layout) act(control.name, Action.layout, layout === "narrow" ? 1 : 0);
            else if (drawn.theme !== theme) act(control.name, Action.theme, theme === "dark" ? 1 : 0);
        };
        const changed = (event) => {
            screen[event.target === dark ? "dark" : "narrow"] = event.matches;
            pick();
        };
        dark.addEventListener("change", changed);
        narrow.addEventListener("change", changed);
        return {
            show(state) {
                drawn = { layout: state.layout ?? drawn.layout, theme: state.theme ?? drawn.theme };
                if (state.svg !== undefined && state.svg !== shown) {
                    shown = state.svg;
                    if (!shown) {
                        if (image) releaseDrawing(image);
                        element.replaceChildren();
                    } else {
                        // The image shown until the next one is decoded: no blank frame between.
                        image ??= Object.assign(new Image(), { alt: "", decoding: "async" });
                        showDrawing(image, shown);
                        if (!image.isConnected) element.replaceChildren(image);
                    }
                }
                // After the answer that brought this state is shown whole.
                queueMicrotask(pick);
            },
            // Its window closed: the screen's queries no longer hold it, nor its drawing the page.
            release() {
                if (image) releaseDrawing(image);
                dark.removeEventListener("change", changed);
                narrow.removeEventListener("change", changed);
            },
        };
    },

    table: bindTable,

    frame() {
        return { show() {} };
    },
};

// `fitter` (a ResultFitter) takes the results whose text changed.
export function bindControl(kind, element, control, act, states, fitter) {
    const binder = binders[kind];
    return binder ? binder(element, control, act, states, fitter) : { show() {} };
}

// A cut cell's tool tip holds its whole text, then its detail. It is measured as the
// pointer comes to the cell, so that showing the rows never waits for a layout.
function showWhole(cell) {
    const whole = cell.scrollWidth > cell.clientWidth ? cell.textContent : "";
    const title = [whole, cell.getAttribute("aria-description") ?? ""].filter(Boolean).join("\n");
    if (title) cell.title = title;
    else cell.removeAttribute("title");
}

// A table: its column captions, its rows of cells (a cell's detail is its tool tip and
// description, its mark how it is drawn), and one current cell, or row where the table
// picks rows. It is one stop of the Tab order: the arrow keys, Home and End move the
// current cell, Enter or a double click activates the row.
function bindTable(element, control, act) {
    sizeColumns(element, control.widths ?? []);
    const state = { columns: [], rows: [], current: [-1, -1], selectsRows: false };
    const table = {
        element,
        body: element.tBodies[0],
        state,
        cellId: (r, c) => `${element.parentElement.id}-${r}-${c}`,
    };
    listenToTable(table, control, act);
    return {
        show: (update) => showTable(table, element.tHead.rows[0], update),
    };
}

// Each column at its width in twips; a text wider than its column is cut, whole in its tool tip.
function sizeColumns(element, widths) {
    element.prepend(elementsOf(markup("colgroup", {}, widths.map(() => markup("col")).join(""))));
    widths.forEach((twips, i) =>
        element.querySelectorAll("col")[i].style.setProperty("width", `calc(${twips} * var(--tw))`),
    );
    element.style.width = `calc(${widths.reduce((sum, twips) => sum + twips, 0)} * var(--tw))`;
}

// The pointer and the keys: each asks the module to move the current cell or to
// activate a row.
function listenToTable({ element, body, state }, control, act) {
    const setCurrent = (r, c) => act(control.name, Action.setCurrent, r, String(c));
    const cellAt = (event) => {
        const cell = event.target.closest("td");
        return cell && body.contains(cell) ? [cell.parentElement.sectionRowIndex, cell.cellIndex] : null;
    };
    element.addEventListener("click", (event) => {
        const at = cellAt(event);
        if (at) setCurrent(...at);
    });
    element.addEventListener("pointerover", (event) => {
        const cell = event.target.closest("td");
        if (cell && body.contains(cell)) showWhole(cell);
    });
    element.addEventListener("dblclick", (event) => {
        const at = cellAt(event);
        if (at) act(control.name, Action.activate, at[0]);
    });
    element.addEventListener("keydown", (event) => {
        const [r, c] = state.current;
        const lastRow = state.rows.length - 1;
        const lastColumn = state.columns.length - 1;
        if (event.key === "Enter") {
            if (r < 0) return;
            event.preventDefault();
            event.stopPropagation();
            act(control.name, Action.activate, r);
            return;
        }
        const column = Math.max(c, 0);
        const moves = {
            ArrowDown: [r + 1, column],
            ArrowUp: [r - 1, column],
            Home: [0, column],
            End: [lastRow, column],
            ...(state.selectsRows ? {} : { ArrowRight: [Math.max(r, 0), c + 1], ArrowLeft: [Math.max(r, 0), c - 1] }),
        };
        if (!(event.key in moves) || lastRow < 0 || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        const [row, col] = moves[event.key];
        setCurrent(Math.min(Math.max(row, 0), lastRow), Math.min(Math.max(col, 0), lastColumn));
    });
}

// A cell made as nodes: its text and detail are whatever the rows hold.
function cellOf({ state, cellId }, cell, r, c) {
    const td = document.createElement("td");
    td.id = cellId(r, c);
    if (!state.selectsRows) td.setAttribute("aria-selected", "false");
    writeCell(td, cell);
    return td;
}

function writeCell(td, cell) {
    if (cell.mark !== "plain") td.className = `m-${cell.mark}`;
    else td.removeAttribute("class");
    if (cell.detail) {
        td.setAttribute("aria-description", cell.detail);
        td.title = cell.detail;
    } else {
        td.removeAttribute("aria-description");
        td.removeAttribute("title");
    }
    td.textContent = cell.text;
}

const sameCell = (a, b) => a.text === b.text && a.detail === b.detail && a.mark === b.mark;

// Rows of the same shape as those shown are written into their cells, only where a
// cell changed: a keystroke that changes a few numbers makes no nodes.
function rewriteRows({ body }, before, rows) {
    const same = rows.length === before.length && rows.every((cells, r) => cells.length === before[r].length);
    if (!same) return false;
    rows.forEach((cells, r) =>
        cells.forEach((cell, c) => {
            if (!sameCell(cell, before[r][c])) writeCell(body.rows[r].cells[c], cell);
        }),
    );
    return true;
}

function showTable(table, head, update) {
    const { state, body } = table;
    const selectsRows = state.selectsRows;
    if (update.selectsRows !== undefined) state.selectsRows = update.selectsRows;
    if (update.columns && update.columns.join("\n") !== state.columns.join("\n")) {
        state.columns = update.columns;
        head.replaceChildren(
            ...update.columns.map((column) =>
                Object.assign(document.createElement("th"), { scope: "col", textContent: column }),
            ),
        );
    }
    if (update.rows) {
        const before = state.rows;
        state.rows = update.rows;
        const inPlace = state.selectsRows === selectsRows && rewriteRows(table, before, update.rows);
        if (!inPlace)
            body.replaceChildren(
                ...update.rows.map((cells, r) => {
                    const tr = document.createElement("tr");
                    if (state.selectsRows) tr.setAttribute("aria-selected", "false");
                    tr.append(...cells.map((cell, c) => cellOf(table, cell, r, c)));
                    return tr;
                }),
            );
    }
    if (update.current) state.current = update.current;
    if (update.current || update.rows) showCurrent(table);
}

// The current cell (or its row) marked selected, named as the table's active one and,
// while the table has the focus, scrolled into view.
function showCurrent({ element, body, state, cellId }) {
    const [r, c] = state.current;
    for (const marked of body.querySelectorAll('[aria-selected="true"]')) marked.setAttribute("aria-selected", "false");
    const cell = body.rows[r]?.cells[c];
    const current = state.selectsRows ? cell?.parentElement : cell;
    current?.setAttribute("aria-selected", "true");
    if (cell) element.setAttribute("aria-activedescendant", cellId(r, c));
    else element.removeAttribute("aria-activedescendant");
    if (cell && document.activeElement === element) cell.scrollIntoView({ block: "nearest", inline: "nearest" });
}
