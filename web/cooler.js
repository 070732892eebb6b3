// "Pilih pendingin", the window of its footer button (Ctrl+P): the core's ranking of the
// coolers as a list box; a double click or Enter on a row puts the cooler on the Heatsink
// Fan page through the core, as a user's pick would, and leaves HITUNG to the user.

import * as core from "./module.js";
import { el } from "./electricity.js";
import { placeBeside } from "./dialogs.js";

const DEFAULT_LIMIT = "70";

export class CoolerDialog {
    // `texts`: tk_cooler_texts; `page`: the page (its window, and apply for a pick's changes).
    constructor(texts, page) {
        this.texts = texts;
        this.page = page;
        this.rows = [];
        this.active = -1;
        const dialog = el("dialog", { "data-control": texts.window, class: "cooler", "aria-labelledby": "pp-title" });
        const titlebar = el("div", { class: "titlebar" });
        titlebar.append(el("span", { id: "pp-title" }, texts.title));
        const close = el("button", { type: "button", class: "close", "data-part": "close", "aria-label": texts.close });
        titlebar.append(close);
        this.heading = el("p", { class: "heading", "data-part": "heading", role: "status" });
        this.limit = el("p", { class: "limit", "data-part": "limit" });
        this.header = el("div", { class: "cooler-row header", "aria-hidden": "true" });
        for (const column of texts.columns) this.header.append(el("span", {}, column));
        this.list = el("div", { role: "listbox", tabindex: "0", "data-part": "rows", "aria-label": texts.title });
        const hint = el("p", { class: "hint" }, texts.hint);
        const buttons = el("div", { class: "buttons" });
        const ok = el("button", { type: "button", "data-part": "ok" }, texts.close);
        buttons.append(ok);
        dialog.append(titlebar, this.heading, this.limit, this.list, hint, buttons);
        document.body.append(dialog);
        this.dialog = dialog;

        close.addEventListener("click", () => dialog.close());
        ok.addEventListener("click", () => dialog.close());
        this.list.addEventListener("click", (event) => this.select(this.rowOf(event)));
        this.list.addEventListener("dblclick", (event) => this.pick(this.rowOf(event)));
        this.list.addEventListener("keydown", (event) => this.key(event));
    }

    rowOf(event) {
        const option = event.target.closest('[role="option"]');
        return option ? Number(option.dataset.row) : -1;
    }

    get open() {
        return this.dialog.open;
    }

    show() {
        this.refresh(true);
        if (!this.dialog.open) {
            this.dialog.show();
            this.place();
        }
        this.list.focus();
    }

    // The chart dialog's limit when it is on the page, else the chart's own default.
    limitText() {
        return document.querySelector('input[data-control="BatasTemperatur"]')?.value ?? DEFAULT_LIMIT;
    }

    refresh(force = false) {
        if (!force && !this.dialog.open) return;
        const ranking = core.ask("tk_cooler_ranking", this.limitText());
        const missing = ranking.missing !== "";
        this.heading.textContent = missing ? ranking.missing : ranking.heading;
        this.limit.textContent = ranking.limit;
        this.limit.hidden = this.list.hidden = missing;
        this.rows = ranking.rows;
        // The column captions scroll with the rows, so that they stand over their columns.
        this.list.replaceChildren(
            this.header,
            ...ranking.rows.map((row, i) => {
                const option = el("div", {
                    role: "option",
                    id: `pp-row-${i}`,
                    "data-row": String(i),
                    class: `cooler-row${row.under ? " under" : ""}${row.refusal ? " refused" : ""}`,
                    "aria-selected": "false",
                });
                option.append(
                    el("span", { class: "name" }, row.under ? `${this.texts.mark} ${row.name}` : row.name),
                    el("span", { class: "cw" }, row.cw),
                    el("span", { class: "temperature" }, row.temperature || row.refusal),
                );
                if (row.refusal) option.title = row.refusal;
                return option;
            }),
        );
        this.select(Math.min(this.active, this.rows.length - 1), false);
    }

    select(index, scroll = true) {
        this.active = index;
        for (const option of this.list.querySelectorAll('[role="option"]')) {
            const selected = Number(option.dataset.row) === index;
            option.setAttribute("aria-selected", selected ? "true" : "false");
            if (selected && scroll) option.scrollIntoView({ block: "nearest" });
        }
        if (index >= 0) this.list.setAttribute("aria-activedescendant", `pp-row-${index}`);
        else this.list.removeAttribute("aria-activedescendant");
    }

    key(event) {
        const last = this.rows.length - 1;
        const moves = { ArrowDown: this.active + 1, ArrowUp: this.active - 1, Home: 0, End: last };
        if (event.key in moves) {
            event.preventDefault();
            this.select(Math.max(0, Math.min(last, moves[event.key])));
        } else if (event.key === "Enter" && this.active >= 0) {
            event.preventDefault();
            this.pick(this.active);
        }
    }

    pick(index) {
        if (index < 0 || index >= this.rows.length) return;
        this.select(index);
        const entries = core.ask("tk_cooler_pick", index);
        this.page.apply(entries);
        if (entries.length) this.page.extras.refresh();
        const compute = this.page.window.querySelector('[data-control="Hitung2"]');
        if (compute && !compute.disabled) compute.focus();
    }

    place() {
        placeBeside(this.dialog, this.page.window);
    }
}
