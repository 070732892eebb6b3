// The page: starts the module failure.js compiled, binds every
// control's element (already in the document, in its start-up state) to its control,
// and from then on forwards each user action and shows what it changed. What it leaves
// uncaught before the ready flag means the page cannot start: failure.js tells the user.

import * as core from "./module.js";
import { bindControl } from "./binders.js";
import { MessageBox } from "./dialogs.js";
import { NARROW, ResultFitter } from "./fit.js";
import { bindKeys, pressPictureKey } from "./keys.js";
import { browserStorage, listenToOtherTabs, PartsImport } from "./parts.js";
import { carryOut } from "./save.js";
import { WindowDialog } from "./window-dialog.js";
import { offerUpdates } from "./updates.js";
import { Announcer } from "./announce.js";
import { ListLock, maySave } from "./list-lock.js";
import { drawingText } from "./svg.js";

// failure.js fetched and compiled torvik.wasm while this script arrived. It holds what a
// start runs; the rest, torvik-more.wasm, comes right after the ready flag, or before the
// start where the start needs more: a link to open, or kept parts to read and merge.
// A call that reaches a function of it before it is in is told as a failure.
const more = window.moreModule;
const startNeedsMore = location.href.includes("#") || browserStorage.read() !== null;
let attaching = null;
const attachMore = () => (attaching ??= core.attach(more.fetch()));
const loaded = core
    .load(window.compiledModule, browserStorage, undefined, more.failed)
    .then(() => startNeedsMore && attachMore());
const documentReady =
    document.readyState === "loading"
        ? new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve, { once: true }))
        : Promise.resolve();

// The module's own record of every control, for the tests: import("./main.js").
export const dump = () => core.dump();
// Once the whole module is in and what waited for it has run, for the tests: a promise.
export const whole = () => attaching ?? Promise.resolve();
// The SVG text a picture of the core shows, for the tests ("" for none): a promise.
export const drawnSvg = (picture) => drawingText(picture.querySelector("img"));

class Page {
    // What needs no module is made while the module compiles: the page's window, its
    // message box, live region and the kept list's lock.
    constructor() {
        this.partsImport = new PartsImport();
        this.states = new Map();
        this.binders = new Map();
        // The windows opened from the main window, by name, while they exist.
        this.windows = new Map();
        this.window = document.getElementById("w");
        this.messages = new MessageBox(document.querySelector('dialog[data-role="message"]'));
        this.fitter = new ResultFitter();
        this.announcer = new Announcer();
        this.listLock = new ListLock(() => this.messages.show([core.pageNotices().unconfirmedSave]));
        this.elements = new Map();
        // What reaches the module while its second part is not in, in order (complete()).
        this.held = [];
        for (const element of this.window.querySelectorAll("[data-control]")) {
            if (!this.elements.has(element.dataset.control)) this.elements.set(element.dataset.control, element);
        }
    }

    // Binds every control of the main window to the started module and shows its state.
    start({ look, state }) {
        this.look = look;
        const act = (...args) => this.act(...args);
        // The status lines of the windows ("Status", "ProsesorLainWindow.StatusDaftar"): what they say is heard.
        this.statusLines = new Set([look.keys?.status].filter(Boolean));
        for (const control of look.controls) {
            const element = this.elements.get(control.name);
            if (!element) continue;
            this.binders.set(control.name, bindControl(control.kind, element, control, act, this.states, this.fitter));
        }
        this.binders.set("Form1", { show: (entry) => this.bringToFront(entry) });
        bindKeys(this, look.keys ?? {});
        this.apply(state);
        this.showMessages();
    }

    mainControl(name) {
        return name ? this.elements.get(name) : undefined;
    }

    // The binder of a control of any window: "AMD", "Form2.Command1", "GrafikWindow.BatasTemperatur".
    binderFor(name) {
        const dot = name.indexOf(".");
        return dot < 0 ? this.binders.get(name) : this.windows.get(name.slice(0, dot))?.binderFor(name);
    }

    // Shows the entries of one action (a control's entry carries only what it has) and
    // then carries out what the module asks of the page. The results are fitted at the
    // next frame (fit.js), so that nothing here waits for a layout.
    apply(entries) {
        const requests = [];
        for (const entry of entries) {
            if (entry.do) {
                requests.push(entry);
                continue;
            }
            const merged = { ...this.states.get(entry.n), ...entry };
            delete merged.items;
            delete merged.rows;
            delete merged.look;
            delete merged.window;
            this.states.set(entry.n, merged);
            const binder = "exists" in entry ? null : this.binderFor(entry.n);
            if ("exists" in entry) this.showWindow(entry);
            else binder?.show(entry);
        }
        this.fitter.flush();
        for (const request of requests) this.carryOut(request);
    }

    // What the module asks of the page: the clipboard and files (save.js), a file to import.
    carryOut(request) {
        if (request.do === core.Request.import) this.partsImport.chooseImportFile();
        else
            carryOut(
                request,
                (message) => this.messages.show([message]),
                (ok) => this.act("Form1", core.Action.copied, ok ? 1 : 0),
            );
    }

    showWindow(entry) {
        let window = this.windows.get(entry.n);
        if (entry.look && !window) {
            window = new WindowDialog(this, entry);
            this.windows.set(entry.n, window);
            if (entry.window?.status) this.statusLines.add(`${entry.n}.${entry.window.status}`);
            if (entry.n === "ProsesorLainWindow")
                this.partsImport.attach(window.dialog, entry.n, (...args) => this.act(...args));
        }
        window?.show(entry);
        if (entry.exists === false) this.windows.delete(entry.n);
    }

    // An action that may store the kept list waits for the list's lock (list-lock.js).
    act(control, action, index = 0, text = "") {
        this.whenComplete(() =>
            this.listLock.deliver(maySave(control, action), () => this.deliver(control, action, index, text)),
        );
    }

    // Runs `call`, which reaches the module, now if the whole module is in, else once it is.
    whenComplete(call) {
        if (core.complete()) call();
        else this.held.push(call);
    }

    // The second module is in: what waited for it runs, in order.
    complete() {
        for (const call of this.held.splice(0)) call();
    }

    deliver(control, action, index, text) {
        if (this.messages.open) return;
        const before = document.activeElement;
        const entries = core.act(control, action, index, text);
        const changed = this.fitter.changed;
        this.apply(entries);
        const words = entries
            .filter((entry) => this.statusLines.has(entry.n) && entry.caption)
            .map((entry) => entry.caption);
        this.announcer.say(changed(), words);
        // What the user changed on the element and the control did not take goes back.
        const own = this.states.get(control);
        if (own) this.binderFor(control)?.show(own);
        this.showMessages(this.windowOf(control));
        // Only a page of tabs or a window shown or hidden changes what is visible: asking
        // after any other action would lay out the whole page inside the key's task.
        const hid = entries.some((entry) => "page" in entry || "exists" in entry || "visible" in entry);
        if (!this.messages.open) this.passFocusOn(before, hid);
    }

    // A control that an action disabled or hid while it had the focus gives it to the next
    // stop of its window's Tab order, as the desktop does: never to the page's body.
    // `hid`: whether the action may have hidden it.
    passFocusOn(before, hid = true) {
        const active = document.activeElement;
        if (!before?.isConnected || (active !== document.body && active !== before)) return;
        if (!before.disabled && (!hid || before.checkVisibility())) return;
        const dialog = before.closest("dialog.window-dialog");
        const window = dialog ? this.windows.get(dialog.dataset.control) : null;
        const keys = this.look.keys ?? {};
        const order = window
            ? (window.keys.tabOrder ?? [])
            : [...(keys.tabOrder?.[this.states.get("SSTab2")?.page ?? 0] ?? []), ...(keys.footerOrder ?? [])];
        const start = order.indexOf(before.dataset.control);
        for (let step = 1; step <= order.length; ++step) {
            const name = order[(start + step) % order.length];
            const next = window ? window.control(name) : this.mainControl(name);
            if (next && !next.disabled && next.checkVisibility()) {
                next.focus();
                return;
            }
        }
    }

    openAddress(href) {
        this.apply(core.open(href));
        this.showMessages();
    }

    // Another tab changed the kept parts: heard even while a message box is open. Before
    // the module has started there is nothing to merge: it reads the parts as it starts.
    otherTabChanged() {
        if (!this.look) return;
        this.whenComplete(() => {
            this.apply(core.act("Form1", core.Action.storedChanged));
            this.showMessages();
        });
    }

    // `owner`: the element of the window the messages belong to (by default, the one with the focus).
    showMessages(owner) {
        const messages = core.takeMessages();
        if (messages.length) this.messages.show(messages, owner);
    }

    // The element of the window a control belongs to ("ProsesorLainWindow.CoolerSave"), while
    // it is open; else the main window's.
    windowOf(control) {
        const window = this.windows.get(control.split(".")[0]);
        return window?.dialog.open ? window.dialog : this.window;
    }

    // A front request brings the main window back, the focus on the control it names.
    bringToFront(entry) {
        const previous = this.front;
        this.front = entry.front;
        if (previous === undefined || entry.front === previous) return;
        const focus = this.mainControl(entry.focus);
        if (focus) focus.focus({ preventScroll: false });
        else if (!this.window.contains(document.activeElement)) this.window.focus({ preventScroll: true });
    }

    // What the user did before the module ran (failure.js), done again in order through the
    // same actions; the buttons that waited for it take clicks from now on.
    replayEarlyInput(early) {
        const keys = this.look.keys ?? {};
        for (const entry of early.splice(0)) {
            const state = this.states.get(entry.name);
            if (entry.kind === "type") this.act(entry.name, core.Action.type, 0, entry.text);
            else if (entry.kind === "pick") {
                // By its text: an item of the list as the module has it now, or nothing.
                const items = [...(this.mainControl(entry.name)?.options ?? [])].filter(
                    (o) => o.dataset.part !== "placeholder",
                );
                const index = items.findIndex((option) => option.text === entry.text);
                if (index >= 0 && index !== state.selected) this.act(entry.name, core.Action.pick, index);
            } else if (entry.kind === "click") this.act(entry.name, core.Action.click);
            else if (entry.kind === "page") this.act("SSTab2", core.Action.showPage, entry.index);
            else if (entry.kind === "up") this.act(entry.name, core.Action.spinUp);
            else if (entry.kind === "down") this.act(entry.name, core.Action.spinDown);
            else if (entry.kind === "enter" && keys.enter?.[entry.name])
                this.act(keys.enter[entry.name], core.Action.click);
            else if (entry.kind === "key") pressPictureKey(this, keys, entry.key);
        }
        for (const button of this.window.querySelectorAll("[data-waiting]")) {
            button.removeAttribute("data-waiting");
            button.removeAttribute("aria-disabled");
        }
    }

    // The link "Salin tautan" would copy now, without copying it: the inputs as they are.
    // Before the whole module is in, no link: the address stays as it is.
    currentLink() {
        if (!core.complete()) return undefined;
        const copy = core.act("SalinTautan", core.Action.click).find((entry) => entry.do === core.Request.copy);
        return copy?.text;
    }

    refitResults() {
        for (const name of this.look.keys?.results ?? []) this.binders.get(name)?.refit?.();
        this.fitter.flush();
    }
}

await documentReady;
const page = new Page();
listenToOtherTabs(() => page.otherTabChanged());
await loaded;
page.start(core.start(Date.now()));
// A link of "Salin tautan" opens as the page starts: the page is ready once it has.
page.openAddress(location.href);
// What the user did before is shown at the ready flag: its replay waits for the rest.
if (window.earlyInput?.length) await attachMore();
page.replayEarlyInput(window.earlyInput ?? []);
// A link pasted over this page's address changes only its fragment: it opens afresh.
addEventListener("hashchange", () => location.reload());
for (const query of [
    NARROW,
    "(min-width: 760px) and (min-height: 560px)",
    "(min-width: 1000px) and (min-height: 700px)",
])
    matchMedia(query).addEventListener("change", () => page.refitResults());
document.documentElement.dataset.ready = "1";
attaching = attachMore().then(
    () => page.complete(),
    () => more.failed(),
);

// The service worker is not needed to start: it registers a task later.
setTimeout(() => offerUpdates(document.querySelector('[data-role="update"]'), () => page.currentLink()));
