// The electricity part of "Grafik": hours a day and the price of a kWh, typed here and
// checked by the core, and what the overclock adds to the bill; a bad input's reason
// stands where the figures would. A section of the chart's window, refreshed with it.

import * as core from "./module.js";

// An element with its attributes and text.
export const el = (tag, attributes = {}, text = "") => {
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    if (text) element.textContent = text;
    return element;
};

// texts: the "electricity" record of tk_cooler_texts. Returns { element, refresh }.
export function electricitySection(texts) {
    const section = el("section", { class: "electricity", "data-part": "electricity" });
    const inputs = el("div", { class: "inputs" });
    const box = (name, value, caption, unit, unitFirst) => {
        const id = `listrik-${name}`;
        const input = el("input", { type: "text", id, "data-control": name, autocomplete: "off", spellcheck: "false" });
        input.value = value;
        const label = el("label", { for: id }, caption);
        const unitText = el("span", { class: "unit" }, unit);
        inputs.append(label, ...(unitFirst ? [unitText, input] : [input, unitText]));
        input.addEventListener("input", () => refresh());
        return input;
    };
    const hours = box("JamPerHari", texts.hours, texts.hoursCaption, texts.hoursUnit, false);
    const price = box("HargaListrik", texts.price, texts.priceCaption, texts.priceUnit, true);
    const figures = el("dl", { class: "figures" });
    const figure = (name, caption) => {
        const value = el("dd", { "data-part": name });
        figures.append(el("dt", {}, caption), value);
        return value;
    };
    const power = figure("TambahanDaya", texts.powerCaption);
    const energy = figure("TambahanEnergi", texts.energyCaption);
    const cost = figure("TambahanBiaya", texts.costCaption);
    const reason = el("p", { class: "reason", "data-part": "ListrikAlasan", role: "status" });
    section.append(inputs, figures, reason);

    function refresh() {
        const answer = core.ask("tk_electricity", hours.value, price.value);
        power.textContent = answer.extraPower;
        energy.textContent = answer.extraEnergy;
        cost.textContent = answer.extraCost;
        energy.title = cost.title = answer.explanation;
        for (const [input, why] of [[hours, answer.hoursRefusal], [price, answer.priceRefusal]]) {
            input.title = why;
            if (why) input.setAttribute("aria-invalid", "true");
            else input.removeAttribute("aria-invalid");
        }
        reason.textContent = answer.refusal;
        reason.hidden = !answer.refusal;
    }
    refresh();
    return { element: section, refresh };
}
