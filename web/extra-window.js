// The frame of the footer's two windows ("Grafik", "Bandingkan"): a non-modal dialog
// with a title bar and its close box, under the main window in the page's flow (beside
// it there is no room for a chart), closed by its close box, "Tutup" or Escape. Each
// window shows what the module answers in refresh(), when opened and after each action.

import { escapeText } from "./render.js";

export class ExtraWindow {
    // `name`: the dialog's data-control; `body`: its markup below the title bar.
    constructor(name, title, closeCaption, body) {
        const dialog = document.createElement("dialog");
        dialog.dataset.control = name;
        dialog.className = "extra";
        dialog.setAttribute("aria-labelledby", `${name}-title`);
        dialog.innerHTML =
            `<div class="titlebar"><span id="${name}-title">${escapeText(title)}</span>` +
            `<button type="button" class="close" data-part="close" aria-label="${escapeText(closeCaption)}"></button></div>` +
            `<div class="extra-body">${body}</div>`;
        dialog.querySelector('[data-part="close"]').addEventListener("click", () => this.close());
        dialog.addEventListener("keydown", (event) => {
            if (event.key !== "Escape") return;
            event.preventDefault();
            this.close();
        });
        document.body.append(dialog);
        dialog.querySelector('[data-part="tutup"]')?.addEventListener("click", () => this.close());
        this.dialog = dialog;
        this.opener = null;
    }

    get open() {
        return this.dialog.open;
    }

    part(name) {
        return this.dialog.querySelector(`[data-part="${name}"]`);
    }

    refresh() {}

    show(opener) {
        this.refresh();
        this.opener = opener;
        if (!this.dialog.open) this.dialog.show();
        this.dialog.scrollIntoView({ block: "nearest" });
    }

    close() {
        const hadFocus = this.dialog.contains(document.activeElement);
        this.dialog.close();
        if (hadFocus) this.opener?.focus({ preventScroll: true });
    }
}
