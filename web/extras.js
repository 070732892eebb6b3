// The footer's buttons left of "?": "Grafik", "Bandingkan" and "Pilih pendingin" open a
// window of their own, "Salin ringkasan" copies the page in front as text. The build writes the
// buttons into the page (extraButtons); until one is first used the page only listens
// for it: the windows and the module's side of them are made at the first use.

import * as core from "./module.js";
import { ChartWindow } from "./chart-window.js";
import { CompareWindow } from "./compare-window.js";
import { CoolerDialog } from "./cooler.js";
import { copyText } from "./save.js";

// The buttons of tk_extras_look as the look's controls, for the build to write.
export function extraButtons(look) {
    return look.buttons.map((button) => ({ ...button, keyShortcuts: button.shortcut.replace(/^Ctrl\+/, "Control+") }));
}

// "Control+Shift+C" -> does the key event press it?
function pressedBy(event, shortcut) {
    const parts = shortcut.split("+");
    const key = parts.pop();
    return (
        event.ctrlKey === parts.includes("Control") &&
        event.shiftKey === parts.includes("Shift") &&
        event.altKey === parts.includes("Alt") &&
        !event.metaKey &&
        event.key.toLowerCase() === key.toLowerCase()
    );
}

export class FooterExtras {
    // `elements`: the page's elements by data-control; `messages`: its MessageBox;
    // `page`: the page, whose controls a pick of "Pilih pendingin" changes.
    constructor(elements, messages, page) {
        this.messages = messages;
        this.page = page;
        this.look = null;
        this.windows = new Map();
        const actions = {
            Grafik: (button) => this.openWindow("chart", button),
            Bandingkan: (button) => this.openWindow("compare", button),
            PilihPendingin: (button) => this.openWindow("cooler", button),
            SalinRingkasan: () => copyText(core.ask("tk_summary").text),
        };
        this.buttons = [];
        for (const [name, action] of Object.entries(actions)) {
            const button = elements.get(name);
            if (!button) continue;
            button.addEventListener("click", () => action(button));
            this.buttons.push({ button, action, shortcut: button.getAttribute("aria-keyshortcuts") ?? "" });
        }
        document.addEventListener("keydown", (event) => {
            if (event.defaultPrevented || event.repeat || this.messages.open) return;
            const hit = this.buttons.find(({ shortcut }) => shortcut && pressedBy(event, shortcut));
            if (!hit) return;
            event.preventDefault();
            hit.action(hit.button);
        });
    }

    openWindow(kind, opener) {
        if (this.messages.open) return;
        this.look ??= core.ask("tk_extras_look");
        let window = this.windows.get(kind);
        if (!window) {
            window =
                kind === "chart"
                    ? new ChartWindow(this.look, (message) => this.messages.show([message]))
                    : kind === "cooler"
                      ? new CoolerDialog(core.ask("tk_cooler_texts"), this.page)
                      : new CompareWindow(this.look);
            this.windows.set(kind, window);
        }
        window.show(opener);
    }

    // After an action: the open windows follow the window's new state.
    refresh() {
        for (const window of this.windows.values()) if (window.open) window.refresh();
    }
}
