// The web module as the page loads it: a few lines of WASI shim, the show_message
// import, and the tk_ calls with their strings in and out of the module's memory.

import { readFileSync } from 'node:fs';

// The only WASI calls the module may import; none of them does anything the page needs.
export const kWasiCalls = ['fd_close', 'fd_seek', 'fd_write', 'proc_exit'];

const kBadFile = 8;  // WASI errno EBADF

export class CalculatorModule {
    static compile(path) {
        return new WebAssembly.Module(readFileSync(path));
    }

    constructor(module) {
        this.messages = [];  // every show_message, in order: {text, title}
        const wasi = {
            fd_close: () => kBadFile,
            fd_seek: () => kBadFile,
            fd_write: () => kBadFile,
            proc_exit: (code) => { throw new Error(`the module exited with ${code}`); },
        };
        const torvik = {
            show_message: (text, textLength, title, titleLength) => {
                this.messages.push({ text: this.#utf8(text, textLength), title: this.#utf8(title, titleLength) });
            },
        };
        this.instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi, torvik });
        this.exports = this.instance.exports;
        this.exports._initialize();
    }

    // The kept parts the page stored: none (null) or their text, read at the time `now` (ms since 1970).
    start(stored = null, now = 0) {
        const text = stored === null ? 0 : this.#copyIn(stored);
        try {
            return JSON.parse(this.#cString(this.exports.tk_start(text, now)));
        } finally {
            if (text) this.exports.tk_free(text);
        }
    }
    dump() { return JSON.parse(this.#cString(this.exports.tk_dump())); }

    // One user action; returns the parsed list of changed controls.
    act(control, action, index = 0, text = '') {
        const name = this.#copyIn(control);
        const typed = this.#copyIn(text);
        try {
            return JSON.parse(this.#cString(this.exports.tk_act(name, action, index, typed)));
        } finally {
            this.exports.tk_free(name);
            this.exports.tk_free(typed);
        }
    }

    #bytes() { return new Uint8Array(this.exports.memory.buffer); }

    #utf8(pointer, length) {
        return new TextDecoder().decode(this.#bytes().subarray(pointer, pointer + length));
    }

    #cString(pointer) {
        const bytes = this.#bytes();
        return this.#utf8(pointer, bytes.indexOf(0, pointer) - pointer);
    }

    #copyIn(text) {
        const encoded = new TextEncoder().encode(text);
        const pointer = this.exports.tk_alloc(encoded.length + 1);
        const bytes = this.#bytes();
        bytes.set(encoded, pointer);
        bytes[pointer + encoded.length] = 0;
        return pointer;
    }
}

export const Action = {
    click: 0, pick: 1, type: 2, up: 3, down: 4, show: 5, close: 6, focusLost: 7, activate: 8, setCurrent: 9, importFile: 10,
};
