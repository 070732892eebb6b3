// The two other windows: the modal message box, shown for each message the last
// action produced, one after another; and the about box, a non-modal dialog that
// exists from its first "?" until its close box.

import { Action } from "./module.js";
import { renderAboutBox, applyPlaces } from "./render.js";
import { bindControl } from "./binders.js";

export class MessageBox {
    constructor(dialog) {
        this.dialog = dialog;
        this.queue = [];
        this.title = dialog.querySelector('[data-part="title"]');
        this.text = dialog.querySelector('[data-part="text"]');
        dialog.querySelector('[data-part="ok"]').addEventListener("click", () => dialog.close());
        dialog.addEventListener("close", () => this.next());
    }

    get open() {
        return this.dialog.open || this.queue.length > 0;
    }

    show(messages) {
        this.queue.push(...messages);
        if (!this.dialog.open) this.next();
    }

    next() {
        const message = this.queue.shift();
        if (!message) return;
        this.title.textContent = message.title;
        this.text.textContent = message.text;
        this.dialog.showModal();
    }
}

export class AboutBox {
    constructor(look, act, mainWindow) {
        this.look = look;
        this.act = act;
        this.mainWindow = mainWindow;
        this.dialog = null;
        this.binders = new Map();
    }

    binderFor(name) {
        return this.binders.get(name.replace(/^Form2\./, ""));
    }

    show(state) {
        if (state.exists === false) {
            this.dialog?.remove();
            this.dialog = null;
            this.binders.clear();
            return;
        }
        if (state.look && !this.dialog) this.create(state.look);
        if (!this.dialog || state.visible === undefined) return;
        if (state.visible && !this.dialog.open) {
            this.dialog.show();
            this.place();
        } else if (!state.visible && this.dialog.open) {
            this.dialog.close();
        }
    }

    create(controls) {
        const dialog = document.createElement("dialog");
        dialog.dataset.control = "Form2";
        dialog.className = "about";
        dialog.innerHTML = renderAboutBox(this.look.form2, controls);
        const client = dialog.querySelector(".client");
        client.style.setProperty("--cw", this.look.form2.width);
        client.style.setProperty("--ch", this.look.form2.height);
        applyPlaces(dialog, "a", controls);
        const title = controls.find((c) => c.font === "sansTitle");
        if (title) dialog.setAttribute("aria-labelledby", `a-${title.name}`);
        dialog.querySelector('[data-part="close"]').addEventListener("click", () => this.act("Form2", Action.close));
        // Escape is no way out of a window that has only a close box and "OK".
        dialog.addEventListener("cancel", (event) => event.preventDefault());
        for (const control of controls) {
            const element = dialog.querySelector(`[data-control="${CSS.escape(control.name)}"]`);
            const act = (name, action, index, text) => this.act(`Form2.${name}`, action, index, text);
            if (element) this.binders.set(control.name, bindControl(control.kind, element, control, act, new Map()));
        }
        document.body.append(dialog);
        this.dialog = dialog;
    }

    place() {
        placeBeside(this.dialog, this.mainWindow);
    }
}

// A non-modal box beside the main window where there is room, else under it (in the
// page's flow), so that it never covers a control of the window.
export function placeBeside(dialog, mainWindow) {
    const main = mainWindow.getBoundingClientRect();
    const margin = 12;
    dialog.classList.remove("below");
    const width = dialog.getBoundingClientRect().width;
    if (main.right + margin + width <= document.documentElement.clientWidth) {
        dialog.style.left = `${main.right + margin + scrollX}px`;
        dialog.style.top = `${main.top + scrollY}px`;
    } else {
        dialog.classList.add("below");
        dialog.style.removeProperty("left");
        dialog.style.removeProperty("top");
        dialog.scrollIntoView({ block: "nearest" });
    }
}
