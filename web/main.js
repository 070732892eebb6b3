// The page: starts the module while the document is still arriving, binds every
// control's element (already in the document, in its start-up state) to its control,
// and from then on forwards each user action and shows what it changed. What it leaves
// uncaught before the ready flag means the page cannot start: failure.js tells the user.

import * as core from "./module.js";
import { Action } from "./module.js";
import { bindControl } from "./binders.js";
import { MessageBox, AboutBox } from "./dialogs.js";
import { NARROW, ResultFitter } from "./fit.js";
import { FooterExtras } from "./extras.js";
import { OwnParts } from "./parts.js";
import { offerUpdates } from "./updates.js";

const loaded = core.load(fetch(new URL("torvik.wasm", import.meta.url)));
const documentReady =
    document.readyState === "loading"
        ? new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve, { once: true }))
        : Promise.resolve();

// The module's own record of every control, for the tests: import("./main.js").
export const dump = () => core.dump();

class Page {
    constructor({ look, state }) {
        this.look = look;
        this.states = new Map();
        this.binders = new Map();
        this.window = document.getElementById("w");
        this.messages = new MessageBox(document.querySelector('dialog[data-role="message"]'));
        this.about = new AboutBox(look, (...args) => this.act(...args), this.window);
        const act = (...args) => this.act(...args);
        this.fitter = new ResultFitter();
        this.elements = new Map();
        for (const element of this.window.querySelectorAll("[data-control]")) {
            if (!this.elements.has(element.dataset.control)) this.elements.set(element.dataset.control, element);
        }
        for (const control of look.controls) {
            const element = this.elements.get(control.name);
            if (!element) continue;
            this.binders.set(control.name, bindControl(control.kind, element, control, act, this.states, this.fitter));
        }
        this.binders.set("Form1", { show: (entry) => this.bringToFront(entry) });
        this.bindEnter();
        this.extras = new FooterExtras(this.elements, this.messages, this);
        this.apply(state);
    }

    // Shows the entries of one action; a control's entry carries only what it has.
    apply(entries) {
        for (const entry of entries) {
            const merged = { ...this.states.get(entry.n), ...entry };
            delete merged.items;
            delete merged.look;
            this.states.set(entry.n, merged);
            if (entry.n === "Form2") this.about.show(entry);
            else if (entry.n.startsWith("Form2.")) this.about.binderFor(entry.n)?.show(entry);
            else this.binders.get(entry.n)?.show(entry);
        }
        this.fitter.flush();
    }

    act(control, action, index = 0, text = "") {
        if (this.messages.open) return;
        const entries = core.act(control, action, index, text);
        this.apply(entries);
        if (entries.length) this.extras.refresh();
        // What the user changed on the element and the control did not take goes back.
        const own = this.states.get(control);
        if (own) (control.startsWith("Form2.") ? this.about.binderFor(control) : this.binders.get(control))?.show(own);
        const messages = core.takeMessages();
        if (messages.length) this.messages.show(messages);
    }

    bringToFront(entry) {
        const previous = this.front;
        this.front = entry.front;
        if (previous !== undefined && entry.front !== previous) this.window.focus({ preventScroll: true });
    }

    // Enter in an input presses its page's compute button.
    bindEnter() {
        for (const [input, button] of Object.entries(this.look.keys?.enter ?? {})) {
            this.elements.get(input)?.addEventListener("keydown", (event) => {
                if (event.key !== "Enter" || event.isComposing) return;
                event.preventDefault();
                this.act(button, Action.click);
            });
        }
    }

    refitResults() {
        for (const name of this.look.keys?.results ?? []) this.binders.get(name)?.refit?.();
        this.fitter.flush();
    }
}

await loaded;
await documentReady;
const page = new Page(core.start());
new OwnParts(page, page.window);
for (const query of [NARROW, "(min-width: 760px) and (min-height: 560px)", "(min-width: 1000px) and (min-height: 700px)"])
    matchMedia(query).addEventListener("change", () => page.refitResults());
document.documentElement.dataset.ready = "1";

offerUpdates(document.querySelector('[data-role="update"]'));
