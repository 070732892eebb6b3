// Where the kept processors and coolers of "Prosesor lain" live on the page: their text
// in localStorage under one key, read as the page starts and written after every change
// the module makes; and the file a user imports, read for the module. The dialog itself
// is the module's window, bound like every other (window-dialog.js).

import { Action } from "./module.js";
import { elementsOf, markup } from "./render.js";

const KEY = "torvik-kalkulator.parts";
const MAX_FILE_BYTES = 1 << 20; // the module refuses anything longer as too large
const IMPORT_TYPES = ".json,application/json";

export class PartsStorage {
    // `showMessage` shows a message box ({title, text}).
    constructor(showMessage) {
        this.showMessage = showMessage;
        this.text = null;
        this.keepAway = false;
    }

    // The stored text as the page starts, or null for none.
    loadStored() {
        try {
            this.text = localStorage.getItem(KEY);
        } catch {
            this.text = null;
        }
        return this.text;
    }

    // The module found the stored list unreadable: it is kept aside under the module's
    // dated key before the message says so.
    setAside(key) {
        try {
            localStorage.setItem(key, this.text);
            localStorage.removeItem(KEY);
        } catch {
            this.keepAway = true;
        }
    }

    store(text, failed) {
        try {
            // An unreadable list that could not be kept aside is never written over.
            if (this.keepAway) throw new Error("the stored list is kept where it is");
            localStorage.setItem(KEY, text);
        } catch {
            this.showMessage(failed);
        }
    }

    // The import's file input in the dialog `dialog`; a chosen file goes to the module's
    // window `window` through `act`.
    attachImport(dialog, window, act) {
        const input = elementsOf(markup("input", { type: "file", accept: IMPORT_TYPES, hidden: true, "data-part": "import-file" })).firstElementChild;
        input.addEventListener("change", () => this.importFile(input, window, act));
        dialog.querySelector(".client").append(input);
        this.importInput = input;
    }

    chooseImportFile() {
        this.importInput?.click();
    }

    async importFile(input, window, act) {
        const file = input.files?.[0];
        input.value = "";
        if (!file) return;
        try {
            const text = await file.slice(0, MAX_FILE_BYTES + 1).text();
            act(window, Action.importFile, 1, text);
        } catch {
            act(window, Action.importFile, 0);
        }
    }
}
