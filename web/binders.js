// One binder per kind of control. A binder shows its control's state on the control's
// element (show) and forwards what the user does to the control (act), never the
// events that its own updates cause.

import { Action } from "./module.js";
import { spinLimitClasses } from "./render.js";
import { describe } from "./fit.js";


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

    list(element, control, act) {
        element.addEventListener("change", () => act(control.name, Action.pick, element.selectedIndex));
        return {
            show(state) {
                if (state.items) {
                    const options = element.options;
                    const same =
                        options.length === state.items.length && state.items.every((t, i) => options[i].text === t);
                    if (!same) element.replaceChildren(...state.items.map((t) => new Option(t)));
                }
                if (state.selected !== undefined && element.selectedIndex !== state.selected)
                    element.selectedIndex = state.selected;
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
                if (state.caption === undefined || element.textContent === state.caption) return;
                element.textContent = state.caption;
                if (result) fitter.queue(element, control);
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

    picture(element, control, act, states) {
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

    frame() {
        return { show() {} };
    },
};

// `fitter` (a ResultFitter) takes the results whose text changed.
export function bindControl(kind, element, control, act, states, fitter) {
    const binder = binders[kind];
    return binder ? binder(element, control, act, states, fitter) : { show() {} };
}
