// The dialog "Prosesor lain": a processor that is not in the catalogue, the kept
// processors and coolers, and their export and import. The module checks and decides
// every step; this keeps the fields and shows the lists it answers with. The list's
// storage is parts-store.js.

import * as core from "./module.js";
import { placeBeside } from "./dialogs.js";
import { PartsStore } from "./parts-store.js";
// The dialog's texts, as the module gives them (the desktop's own).
let TEXT = {};
const MAX_FILE_BYTES = 1 << 20; // the module refuses anything longer as too large

export const Step = Object.freeze({
    list: 0,
    keepProcessor: 2,
    keepCooler: 3,
    renameProcessor: 4,
    renameCooler: 5,
    removeProcessor: 6,
    removeCooler: 7,
    importList: 8,
    pickProcessor: 9,
    useCooler: 10,
});

function element(tag, properties = {}, children = []) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === "data") Object.assign(made.dataset, value);
        else if (name in made) made[name] = value;
        else made.setAttribute(name, value);
    }
    made.append(...children);
    return made;
}

function field(control, caption, unit) {
    const input = element("input", {
        type: "text",
        id: `p-${control}`,
        autocomplete: "off",
        spellcheck: false,
        data: { control },
    });
    const label = element("label", { htmlFor: input.id, textContent: caption });
    return {
        input,
        row: element("div", { className: "p-row" }, [
            label,
            input,
            element("span", { className: "p-unit", textContent: unit ?? "" }),
        ]),
    };
}

function button(control, caption) {
    return element("button", { type: "button", textContent: caption, data: { control } });
}

function savedList(control) {
    const select = element("select", { id: `p-${control}`, data: { control } });
    const label = element("label", { htmlFor: select.id, textContent: TEXT.saved });
    return {
        select,
        row: element("div", { className: "p-row" }, [label, select, element("span", { className: "p-unit" })]),
    };
}

export class OwnParts {
    // `page` applies state entries and shows messages; `mainWindow` is the window's element.
    constructor(page, mainWindow) {
        this.page = page;
        this.mainWindow = mainWindow;
        this.lists = { processors: [], coolers: [] };
        TEXT = core.parts(Step.list).texts;
        this.build();
        const button = mainWindow.querySelector('[data-control="ProsesorLain"]');
        button?.setAttribute("title", TEXT.toolTip);
        button?.setAttribute("aria-keyshortcuts", "Control+L");
        // Reached with Ctrl+L, as on the desktop: the pages' Tab order stays as it is.
        if (button) button.tabIndex = -1;
        button?.addEventListener("click", () => this.open());
        document.addEventListener("keydown", (event) => {
            if (event.ctrlKey && !event.altKey && !event.shiftKey && event.key.toLowerCase() === "l") {
                event.preventDefault();
                this.open();
            }
        });
        this.store = new PartsStore((answer) => this.show(answer));
        this.show(this.store.load());
    }

    build() {
        const processorSaved = savedList("CustomSaved");
        const name = field("CustomName", TEXT.name);
        const mhz = field("CustomMHz", TEXT.mhz, TEXT.mhzUnit);
        const volt = field("CustomVolt", TEXT.volt, TEXT.voltUnit);
        const watt = field("CustomWatt", TEXT.watt, TEXT.wattUnit);
        const coolerSaved = savedList("CoolerSaved");
        const coolerName = field("CoolerName", TEXT.name);
        const cw = field("CoolerCW", TEXT.cw, TEXT.cwUnit);
        this.fields = {
            processorSaved: processorSaved.select,
            name: name.input,
            mhz: mhz.input,
            volt: volt.input,
            watt: watt.input,
            coolerSaved: coolerSaved.select,
            coolerName: coolerName.input,
            cw: cw.input,
        };

        const buttons = {
            CustomSave: () =>
                this.step(Step.keepProcessor, 0, ...this.processorTexts()) &&
                this.selectSaved("processors", this.fields.name.value),
            CustomRename: () =>
                this.step(Step.renameProcessor, this.savedIndex(this.fields.processorSaved), this.fields.name.value),
            CustomDelete: () =>
                this.step(Step.removeProcessor, this.savedIndex(this.fields.processorSaved)) && this.clear("processor"),
            CoolerSave: () =>
                this.step(Step.keepCooler, 0, this.fields.coolerName.value, this.fields.cw.value) &&
                this.selectSaved("coolers", this.fields.coolerName.value),
            CoolerRename: () =>
                this.step(Step.renameCooler, this.savedIndex(this.fields.coolerSaved), this.fields.coolerName.value),
            CoolerDelete: () =>
                this.step(Step.removeCooler, this.savedIndex(this.fields.coolerSaved)) && this.clear("cooler"),
            CoolerUse: () => this.step(Step.useCooler, this.savedIndex(this.fields.coolerSaved)) && this.close(),
            PartsExport: () => this.exportList(),
            PartsImport: () => this.importInput.click(),
            CustomOK: () => this.step(Step.pickProcessor, 0, ...this.processorTexts()) && this.close(),
            CustomCancel: () => this.close(),
        };
        const made = {};
        const captions = {
            CustomSave: TEXT.save,
            CustomRename: TEXT.rename,
            CustomDelete: TEXT.remove,
            CoolerSave: TEXT.save,
            CoolerRename: TEXT.rename,
            CoolerDelete: TEXT.remove,
            CoolerUse: TEXT.use,
            PartsExport: TEXT.export,
            PartsImport: TEXT.import,
            CustomOK: TEXT.ok,
            CustomCancel: TEXT.cancel,
        };
        for (const [control, press] of Object.entries(buttons)) {
            made[control] = button(control, captions[control]);
            made[control].addEventListener("click", press);
        }
        this.importInput = element("input", {
            type: "file",
            accept: ".json,application/json",
            hidden: true,
            data: { part: "import-file" },
        });
        this.importInput.addEventListener("change", () => this.importFile());

        const group = (caption, rows, buttonRow) =>
            element("fieldset", { className: "p-group" }, [
                element("legend", { textContent: caption }),
                ...rows,
                element("div", { className: "p-buttons" }, buttonRow),
            ]);
        const title = element("div", { className: "titlebar", id: "p-title" }, [
            element("span", { textContent: TEXT.title }),
            element("button", { type: "button", className: "close", ariaLabel: TEXT.close, data: { part: "close" } }),
        ]);
        this.dialog = element("dialog", { className: "parts", data: { role: "parts" } }, [
            title,
            element("div", { className: "p-client" }, [
                group(
                    TEXT.processor,
                    [processorSaved.row, name.row, mhz.row, volt.row, watt.row],
                    [made.CustomSave, made.CustomRename, made.CustomDelete],
                ),
                group(
                    TEXT.cooler,
                    [coolerSaved.row, coolerName.row, cw.row],
                    [made.CoolerSave, made.CoolerRename, made.CoolerDelete, made.CoolerUse],
                ),
                element("div", { className: "p-buttons p-bottom" }, [
                    made.PartsExport,
                    made.PartsImport,
                    element("span", { className: "p-gap" }),
                    made.CustomOK,
                    made.CustomCancel,
                ]),
                this.importInput,
            ]),
        ]);
        this.dialog.setAttribute("aria-labelledby", "p-title");
        title.querySelector('[data-part="close"]').addEventListener("click", () => this.close());
        this.dialog.addEventListener("cancel", (event) => {
            event.preventDefault();
            this.close();
        });
        // Enter in a processor field is the dialog's "OK", as on the desktop.
        for (const input of [name.input, mhz.input, volt.input, watt.input])
            input.addEventListener("keydown", (event) => {
                if (event.key !== "Enter" || event.isComposing) return;
                event.preventDefault();
                made.CustomOK.click();
            });
        this.fields.processorSaved.addEventListener("change", () => this.fillFromSaved("processors"));
        this.fields.coolerSaved.addEventListener("change", () => this.fillFromSaved("coolers"));
        document.body.append(this.dialog);
    }

    processorTexts() {
        return [this.fields.name.value, this.fields.mhz.value, this.fields.volt.value, this.fields.watt.value];
    }

    // One step through the module: shows the lists, its messages and the controls it
    // changed, stores the list after a change. True when the step went through.
    step(kind, index = 0, a = "", b = "", c = "", d = "") {
        if (this.page.messages.open) return false;
        const answer = core.parts(kind, index, a, b, c, d);
        this.show(answer);
        return answer.done;
    }

    show(answer) {
        // A change is stored at once; the store's answer holds the lists as merged with another tab's.
        this.lists = (answer.changed ? this.store.save() : answer).parts;
        this.fillList(this.fields.processorSaved, this.lists.processors);
        this.fillList(this.fields.coolerSaved, this.lists.coolers);
        this.page.apply(answer.state);
        const messages = core.takeMessages();
        if (messages.length) this.page.messages.show(messages);
    }

    fillList(select, parts) {
        const previous = select.selectedIndex;
        select.replaceChildren(
            element("option", {
                textContent: parts.length ? TEXT.pickSaved : TEXT.nothingSaved,
                disabled: true,
                hidden: parts.length > 0,
            }),
            ...parts.map((part) => element("option", { textContent: part.name })),
        );
        select.selectedIndex = 0;
        if (previous > 0 && previous <= parts.length) select.selectedIndex = previous;
    }

    // The list's own index of the picked part: the first option stands for none.
    savedIndex(select) {
        return select.selectedIndex - 1;
    }

    fillFromSaved(kind) {
        const processors = kind === "processors";
        const select = processors ? this.fields.processorSaved : this.fields.coolerSaved;
        const part = this.lists[kind][this.savedIndex(select)];
        if (!part) return;
        if (processors) {
            this.fields.name.value = part.name;
            this.fields.mhz.value = part.mhz;
            this.fields.volt.value = part.volt;
            this.fields.watt.value = part.watt;
        } else {
            this.fields.coolerName.value = part.name;
            this.fields.cw.value = part.cw;
        }
    }

    selectSaved(kind, typedName) {
        const select = kind === "processors" ? this.fields.processorSaved : this.fields.coolerSaved;
        const wanted = typedName.trim();
        const index = this.lists[kind].findIndex((part) => part.name === wanted);
        if (index >= 0) select.selectedIndex = index + 1;
        return true;
    }

    clear(kind) {
        const names = kind === "processor" ? ["name", "mhz", "volt", "watt"] : ["coolerName", "cw"];
        for (const name of names) this.fields[name].value = "";
        (kind === "processor" ? this.fields.processorSaved : this.fields.coolerSaved).selectedIndex = 0;
        return true;
    }

    exportList() {
        const url = URL.createObjectURL(new Blob([core.parts(Step.list).json], { type: "application/json" }));
        const link = element("a", { href: url, download: TEXT.exportName });
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 0);
    }

    async importFile() {
        const file = this.importInput.files?.[0];
        this.importInput.value = "";
        if (!file) return;
        // The file's bytes as they are: the module decides, as the desktop's does.
        const bytes = new Uint8Array(await file.slice(0, MAX_FILE_BYTES + 1).arrayBuffer());
        this.step(Step.importList, 0, bytes);
    }

    open() {
        if (this.page.messages.open || this.dialog.open) return;
        this.dialog.show();
        placeBeside(this.dialog, this.mainWindow);
        this.fields.name.focus();
    }

    close() {
        this.dialog.close();
        this.mainWindow.querySelector('[data-control="ProsesorLain"]')?.focus({ preventScroll: true });
        return true;
    }


}
