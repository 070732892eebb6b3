// "Bandingkan": every refrigerant and capillary bore side by side, as the module sizes
// them for the wattage and the TE and TK on screen; a cell's explanation or whole
// reason is its tool tip, and the cell of the page's own picks is marked.

import * as core from "./module.js";
import { escapeText } from "./render.js";
import { ExtraWindow } from "./extra-window.js";

export class CompareWindow extends ExtraWindow {
    constructor(look) {
        const compare = look.compare;
        const head = compare.columns.map((column) => `<th scope="col">${escapeText(column)}</th>`).join("");
        super(
            compare.name,
            compare.title,
            look.close,
            `<p class="compare-heading" data-part="heading" id="${compare.name}-heading"></p>` +
                `<div class="compare-scroll"><table aria-labelledby="${compare.name}-heading">` +
                `<thead><tr>${head}</tr></thead><tbody data-part="rows"></tbody></table></div>` +
                `<div class="extra-buttons"><button type="button" class="last" data-part="tutup">${escapeText(
                    look.close,
                )}</button></div>`,
        );
        this.columns = compare.columns.length;
    }

    refresh() {
        const table = core.ask("tk_compare");
        const heading = this.part("heading");
        const text = table.refusal || table.heading;
        if (heading.textContent !== text) heading.textContent = text;
        const body = this.part("rows");
        if (body.rows.length !== table.rows.length) {
            body.replaceChildren(
                ...table.rows.map(() => {
                    const row = document.createElement("tr");
                    row.append(document.createElement("th"));
                    row.firstChild.scope = "row";
                    for (let i = 1; i < this.columns; i++) row.append(document.createElement("td"));
                    return row;
                }),
            );
        }
        table.rows.forEach((row, r) => {
            const cells = body.rows[r].cells;
            if (cells[0].textContent !== row.refrigerant) cells[0].textContent = row.refrigerant;
            row.cells.forEach((cell, c) => {
                const element = cells[c + 1];
                if (element.textContent !== cell.text) element.textContent = cell.text;
                if (cell.detail) element.title = cell.detail;
                else element.removeAttribute("title");
                element.classList.toggle("refused", cell.refused);
                element.classList.toggle("recommended", cell.recommended);
                const picked = r === table.pickedRefrigerant && c - 3 === table.pickedDiameter;
                element.classList.toggle("picked", picked);
                if (picked) element.setAttribute("aria-current", "true");
                else element.removeAttribute("aria-current");
            });
        });
    }
}
