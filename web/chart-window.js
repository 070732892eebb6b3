// "Grafik": the chart as the core draws it (its SVG, shown as it is), the typed
// "Batas temperatur", the highest voltage and frequency under it, and the chart saved
// as a picture or its points as CSV, and what the overclock costs in electricity. Every
// text and the picture come from the module.

import * as core from "./module.js";
import { escapeText } from "./render.js";
import { ExtraWindow } from "./extra-window.js";
import { saveFile, svgToPng } from "./save.js";
import { electricitySection } from "./electricity.js";

const DARK = "(prefers-color-scheme: dark)";
// A saved PNG at twice the chart's size, sharp in a forum post.
const PNG_SCALE = 2;

export class ChartWindow extends ExtraWindow {
    // `look`: tk_extras_look; `showMessage` shows a message box ({title, text}).
    constructor(look, showMessage) {
        const chart = look.chart;
        const id = chart.name;
        const kinds = chart.imageKinds
            .map((kind) => `<option value="${escapeText(kind.ending)}">${escapeText(kind.caption)}</option>`)
            .join("");
        super(
            id,
            chart.title,
            look.close,
            `<div class="chart-limit"><label for="${id}-limit">${escapeText(chart.limitCaption)}</label>` +
                `<input type="text" id="${id}-limit" data-control="${escapeText(chart.limitName)}" ` +
                `autocomplete="off" spellcheck="false" inputmode="decimal" aria-describedby="${id}-why">` +
                `<span>${escapeText(chart.limitUnit)}</span>` +
                `<span class="why" id="${id}-why" data-part="limit-refusal" role="status"></span></div>` +
                `<div class="chart-maxima">` +
                [0, 1]
                    .map(
                        (i) =>
                            `<div><span data-part="caption-${i}"></span> <b data-part="maximum-${i}"></b></div>`,
                    )
                    .join("") +
                `</div><div class="chart-picture" data-part="picture"></div>` +
                `<div class="extra-buttons">` +
                `<button type="button" data-part="save-image">${escapeText(chart.saveImage)}</button>` +
                `<select data-part="image-kind" aria-label="${escapeText(chart.imageKindCaption)}">${kinds}</select>` +
                `<button type="button" data-part="save-data">${escapeText(chart.saveData)}</button>` +
                `<button type="button" class="last" data-part="tutup">${escapeText(look.close)}</button></div>`,
        );
        this.look = look;
        this.showMessage = showMessage;
        this.limit = this.dialog.querySelector(`[data-control="${CSS.escape(chart.limitName)}"]`);
        this.limit.value = chart.limit;
        this.limit.addEventListener("input", (event) => {
            if (!event.isComposing) this.refresh();
        });
        this.limit.addEventListener("compositionend", () => this.refresh());
        this.part("save-image").addEventListener("click", () => this.saveImage());
        this.part("save-data").addEventListener("click", () => this.saveData());
        matchMedia(DARK).addEventListener("change", () => {
            if (this.open) this.refresh();
        });
        this.svg = "";
        this.electricity = electricitySection(core.ask("tk_cooler_texts").electricity);
        this.part("picture").after(this.electricity.element);
    }

    // Shows the chart for the inputs on screen and the typed limit.
    refresh() {
        const answer = core.ask("tk_chart", this.limit.value, matchMedia(DARK).matches ? 1 : 0);
        if (this.limit.value !== answer.limit) this.limit.value = answer.limit;
        this.limit.toggleAttribute("aria-invalid", answer.limitRefusal !== "");
        const why = this.part("limit-refusal");
        if (why.textContent !== answer.limitRefusal) why.textContent = answer.limitRefusal;
        answer.curves.forEach((curve, i) => {
            for (const [part, text] of [
                [`caption-${i}`, curve.caption],
                [`maximum-${i}`, curve.maximum],
            ]) {
                const element = this.part(part);
                if (element.textContent !== text) element.textContent = text;
            }
        });
        if (answer.svg !== this.svg) this.showPicture(answer.svg);
        this.electricity?.refresh();
    }

    // The module's own SVG text, parsed as SVG (no script, no markup of the page).
    showPicture(svg) {
        const parsed = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
        if (parsed.namespaceURI !== "http://www.w3.org/2000/svg" || parsed.localName !== "svg") return;
        const picture = this.part("picture");
        picture.replaceChildren(document.importNode(parsed, true));
        this.svg = svg;
    }

    async saveImage() {
        const ending = this.part("image-kind").value;
        const name = `${this.look.chart.file}.${ending}`;
        if (ending !== "png") {
            saveFile(name, new Blob([this.svg], { type: "image/svg+xml" }));
            return;
        }
        try {
            saveFile(name, await svgToPng(this.svg, this.look.chart.width, this.look.chart.height, PNG_SCALE));
        } catch {
            this.showMessage(this.look.saveFailed);
        }
    }

    saveData() {
        const { csv } = core.ask("tk_chart_csv", this.limit.value);
        saveFile(`${this.look.chart.file}.csv`, new Blob([csv], { type: "text/csv" }));
    }
}
