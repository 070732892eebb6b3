// The kept list in the browser's storage, under one key that every tab of the site
// shares. The page hands the module the stored text as bytes and writes what it answers;
// the module decides what the text holds, what an unreadable one becomes and how a save
// meets another tab's (src/parts/parts_store.h). Another tab's change is heard through
// the storage event.

import * as core from "./module.js";

const KEY = "torvik-kalkulator.parts";

const StoreStep = Object.freeze({ list: 0, loadStored: 1, storedAside: 11, store: 12, stored: 13, notice: 14 });
const StoredNow = Object.freeze({ missing: 0, present: 1 });

const encoder = new TextEncoder();

// The text's UTF-8 bytes. A lone surrogate (which no UTF-8 holds) stays a byte sequence
// that the module refuses, as the desktop refuses such a file, instead of turning into U+FFFD.
function bytesOf(text) {
    if (text.isWellFormed()) return encoder.encode(text);
    const bytes = [];
    for (const char of text) {
        const point = char.codePointAt(0);
        if (point >= 0xd800 && point <= 0xdfff) bytes.push(0xe0 | (point >> 12), 0x80 | ((point >> 6) & 0x3f), 0x80 | (point & 0x3f));
        else bytes.push(...encoder.encode(char));
    }
    return Uint8Array.from(bytes);
}

// What is stored now. Storage that cannot be read at all counts as nothing stored:
// writing to it fails as well, and the module says so.
function storedNow() {
    let text = null;
    try {
        text = localStorage.getItem(KEY);
    } catch {
        text = null;
    }
    return text === null
        ? { now: StoredNow.missing, bytes: new Uint8Array(0), text }
        : { now: StoredNow.present, bytes: bytesOf(text), text };
}

export class PartsStore {
    // `heard(answer)` takes the module's answer after another tab changed the list.
    constructor(heard) {
        addEventListener("storage", (event) => {
            if (event.storageArea !== localStorage || (event.key !== KEY && event.key !== null)) return;
            const { now, bytes } = storedNow();
            heard(core.parts(StoreStep.notice, now, bytes));
        });
    }

    // The kept list as the page starts: the module's answer. An unreadable text is kept
    // under the module's dated key, and taken from its own key only once that copy exists.
    load() {
        const stored = storedNow();
        if (stored.now !== StoredNow.present) return core.parts(StoreStep.list);
        const answer = core.parts(StoreStep.loadStored, 0, stored.bytes, String(Date.now()));
        if (!answer.aside) return answer;
        let kept = false;
        try {
            localStorage.setItem(answer.aside, stored.text);
            kept = localStorage.getItem(answer.aside) === stored.text;
            if (kept) localStorage.removeItem(KEY);
        } catch {
            kept = false;
        }
        return core.parts(StoreStep.storedAside, kept ? 1 : 0);
    }

    // Stores the module's list, merged with what another tab stored since: the module's
    // answer after the write, with the lists as they now are.
    save() {
        const { now, bytes } = storedNow();
        const answer = core.parts(StoreStep.store, now, bytes);
        if (!answer.write) return answer;
        let written = false;
        try {
            localStorage.setItem(KEY, answer.json);
            written = true;
        } catch {
            written = false;
        }
        return core.parts(StoreStep.stored, written ? 1 : 0);
    }
}
