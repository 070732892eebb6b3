// The calculator's core, compiled to WebAssembly: loads torvik.wasm, carries strings
// in and out of its memory, and collects the messages it shows. The page loads it from
// what failure.js compiled; under node (the build, the module's tests) the caller passes
// the file's bytes. Each caller gives the storage the kept parts live in.

/**
 * One control's shown state in an answer, by its name `n` (src/web/README.md, STATE);
 * only the fields of its kind are present.
 * @typedef {object} StateEntry
 * @property {string} n the control, "Window.Control" for a control of a window
 * @property {boolean} [chosen] an option button
 * @property {string[]} [items] a list's items, only when they changed
 * @property {number} [selected] a list's picked item, -1 for none
 * @property {string} [placeholder] what a list shows while nothing is picked
 * @property {boolean} [enabled]
 * @property {"window"|"buttonFace"} [background]
 * @property {string} [text] a text box
 * @property {string} [caption] a label
 * @property {string} [description] how a result came about, "" once emptied
 * @property {string} [short] a caption's shorter forms, one a line
 * @property {number} [value] a spin, with `min`, `max` and `valueText`
 * @property {number} [min]
 * @property {number} [max]
 * @property {string} [valueText]
 * @property {number} [page] the tab control's shown page
 * @property {boolean|string} [focus] the picture box's focus; a window's control to focus
 * @property {string} [svg] a drawn picture, with `theme` and `layout`
 * @property {"light"|"dark"} [theme]
 * @property {"wide"|"narrow"} [layout]
 * @property {string[]} [columns] a table, with `rows`, `current` and `selectsRows`
 * @property {{text: string, detail: string, mark: "plain"|"dim"|"marked"}[][]} [rows]
 * @property {[number, number]} [current]
 * @property {boolean} [selectsRows]
 * @property {boolean} [exists] a window beyond the main one: made or destroyed
 * @property {boolean} [visible]
 * @property {number} [front] the window is brought to the front
 * @property {object[]} [look] a window just made: its controls, as the start's look lists them
 * @property {WindowKeys} [window] a window just made: its keys
 */

/**
 * A window's keys, in the entry that makes it (lengths in twips).
 * @typedef {object} WindowKeys
 * @property {string} title "" for the about box
 * @property {number} width
 * @property {number} height
 * @property {string[]} tabOrder
 * @property {string} focus the control that has the focus as it opens
 * @property {string} enter the button Enter presses, "" for none
 * @property {Object<string, string>} enterIn a frame's own button for Enter
 * @property {boolean} escape whether Escape closes it
 * @property {string} opener the main window's control the focus goes back to
 * @property {Object<string, string>} captionOf an input's label
 * @property {string[]} results the labels a user selects and copies
 * @property {string} status its status line, "" for none
 * @property {string[]} nameInputs the text boxes that take a name
 */

/**
 * What the module asks of the page after an answer's state entries, one of `Request`.
 * @typedef {object} PageRequest
 * @property {string} do "copy", "save" or "import"
 * @property {string} [text] what to copy or save
 * @property {string} [name] a save's file name, with its media `type`
 * @property {string} [type]
 * @property {number} [pngScale] a PNG's scale over `width` and `height`
 * @property {number} [width]
 * @property {number} [height]
 * @property {{title: string, text: string}} [failed] the message for a save that fails
 */

/**
 * One user action as act() takes it: what was done (one of `Action`), to which control.
 * @typedef {object} UserAction
 * @property {string} control
 * @property {number} action
 * @property {number} index an item, row, page or 1/0 answer; 0 where none
 * @property {string|Uint8Array} text a box's whole new text, a cell's column, a file's bytes
 */

/**
 * The kept parts' storage that the module reads and writes while it runs (parts.js).
 * @typedef {object} PartsStorage
 * @property {() => Uint8Array|null} read the stored text's bytes, null for none
 * @property {(bytes: Uint8Array) => boolean} write
 * @property {(key: string) => boolean} keepAside moves the stored text to `key`
 */

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The action codes by name ({click: 0, ...}) and the requests' kinds by name ({copy:
// "copy", ...}), as the module defines them: filled by the first load, and the same
// objects from the start, for the modules that import them before.
export const Action = {};
export const Request = {};

// Where the kept parts are stored when the caller gives no storage (the build): nowhere.
const NO_STORAGE = Object.freeze({ read: () => null, write: () => false, keepAside: () => false });

// One running module and its own memory, storage and messages.
export class Calculator {
    /**
     * Starts the module from its compiled form (the page: failure.js compiles it as it
     * arrives) or from its bytes (node). The start-up module holds what a start runs; the
     * rest comes as a second module (`more`), now (node) or later through attach() (the
     * page). Until it is in, a call into it reaches a placeholder that fails loudly:
     * `missing` is told, then it throws.
     * @param {WebAssembly.Module|BufferSource|Promise<WebAssembly.Module|BufferSource>} source
     * @param {PartsStorage} [storage]
     * @param {WebAssembly.Module|BufferSource|Promise<WebAssembly.Module|BufferSource>} [more]
     * @param {() => void} [missing]
     */
    static async load(source, storage = NO_STORAGE, more = undefined, missing = () => {}) {
        const calculator = new Calculator(storage);
        calculator.#missing = missing;
        calculator.#instance = await instantiate(await source, calculator.#imports());
        calculator.#core = calculator.#instance.exports;
        if (more) await calculator.attach(more);
        calculator.#core._initialize?.();
        const protocol = JSON.parse(calculator.#readCString(calculator.#core.tk_protocol()));
        if (!Object.isFrozen(Action)) Object.freeze(Object.assign(Action, protocol.actions));
        if (!Object.isFrozen(Request))
            Object.freeze(Object.assign(Request, Object.fromEntries(protocol.requests.map((name) => [name, name]))));
        return calculator;
    }

    /**
     * Brings in the second module: its functions take the placeholders' places in the
     * start-up module's table. A module built whole has none to bring.
     * @param {WebAssembly.Module|BufferSource|Promise<WebAssembly.Module|BufferSource>} more
     */
    async attach(more) {
        await instantiate(await more, { m: this.#instance.exports });
        this.complete = true;
    }

    /** Whether the whole module is in: every call may run. */
    complete = false;
    #instance = null;
    #missing;

    /** @type {{text: string, title: string}[]} every message shown and not yet taken, in order */
    messages = [];
    #core = null;
    #bytes = null;
    #storage;

    constructor(storage) {
        this.#storage = storage;
    }

    /**
     * Makes the window and runs its load handler, the kept parts read from the storage;
     * `now` names a broken list's aside key.
     * @returns {{look: object, state: StateEntry[]}}
     */
    start(now = Date.now()) {
        return JSON.parse(this.#readCString(this.#core.tk_start(now)));
    }

    /**
     * One user action; `text` a string or bytes (a file as it is). The entries of the
     * controls whose shown state changed, then the module's requests.
     * @param {UserAction["control"]} control
     * @param {UserAction["action"]} action
     * @param {UserAction["index"]} [index]
     * @param {UserAction["text"]} [text]
     * @returns {(StateEntry|PageRequest)[]}
     */
    act(control, action, index = 0, text = "") {
        // A name Action does not hold would reach the module as 0, a click.
        if (!Number.isInteger(action)) throw new TypeError(`no such action: ${action}`);
        const name = this.#writeCString(control);
        const data = typeof text === "string" ? encoder.encode(text) : text;
        const input = this.#core.tk_alloc(data.length + 1);
        this.#memory().set(data, input);
        const json = this.#readCString(this.#core.tk_act(name, action, index, input, data.length));
        this.#core.tk_free(name);
        this.#core.tk_free(input);
        return JSON.parse(json);
    }

    /**
     * The page's address as it was opened: "Salin tautan" links to it, and its fragment,
     * if any, is opened as a link.
     * @returns {StateEntry[]}
     */
    open(href) {
        const pointer = this.#writeCString(href);
        const json = this.#readCString(this.#core.tk_open(pointer));
        this.#core.tk_free(pointer);
        return JSON.parse(json);
    }

    /** What the page says about itself when its module cannot run (the build writes it in). */
    pageNotices() {
        return JSON.parse(this.#readCString(this.#core.tk_page_notices()));
    }

    /** @returns {StateEntry[]} every control's state, for the tests */
    dump() {
        return JSON.parse(this.#readCString(this.#core.tk_dump()));
    }

    /**
     * What a copy that wasm-split instrumented ran so far, for the build's split.
     * @returns {Uint8Array}
     */
    startProfile() {
        const capacity = 1 << 16;
        const pointer = this.#core.tk_alloc(capacity);
        const length = this.#core.__write_profile(pointer, capacity);
        return this.#memory().slice(pointer, pointer + length);
    }

    /** The messages shown since last taken, oldest first; the list is emptied. */
    takeMessages() {
        return this.messages.splice(0, this.messages.length);
    }

    #memory() {
        if (!this.#bytes || this.#bytes.buffer !== this.#core.memory.buffer)
            this.#bytes = new Uint8Array(this.#core.memory.buffer);
        return this.#bytes;
    }

    #readString(pointer, length) {
        return decoder.decode(this.#memory().subarray(pointer, pointer + length));
    }

    #readCString(pointer) {
        const memory = this.#memory();
        const end = memory.indexOf(0, pointer);
        return decoder.decode(memory.subarray(pointer, end < 0 ? memory.length : end));
    }

    // Copies a NUL-terminated UTF-8 string into scratch memory; the caller frees it.
    #writeCString(text) {
        const encoded = encoder.encode(text);
        const pointer = this.#core.tk_alloc(encoded.length + 1);
        const memory = this.#memory();
        memory.set(encoded, pointer);
        memory[pointer + encoded.length] = 0;
        return pointer;
    }

    #imports() {
        const storage = this.#storage;
        return {
            torvik: {
                show_message: (text, textLength, title, titleLength) => {
                    const message = {
                        text: this.#readString(text, textLength),
                        title: this.#readString(title, titleLength),
                    };
                    this.messages.push(message);
                },
                // The kept parts' stored text, its bytes into the module's buffer.
                storage_read: (out, capacity) => {
                    const stored = storage.read();
                    if (stored === null) return -1;
                    this.#memory().set(stored.subarray(0, capacity), out);
                    return stored.length;
                },
                storage_write: (text, length) => (storage.write(this.#memory().slice(text, text + length)) ? 1 : 0),
                storage_keep_aside: (key, length) => (storage.keepAside(this.#readString(key, length)) ? 1 : 0),
            },
            wasi_snapshot_preview1: this.#wasiImports(),
            // Where the second module's functions stand until it is in (src/web/CMakeLists.txt).
            p: new Proxy(
                {},
                {
                    get: (target, index) => () => {
                        this.#missing();
                        throw new Error(`torvik-more.wasm is not loaded: function ${String(index)} was called`);
                    },
                },
            ),
        };
    }

    // The WASI calls the C library makes: output goes to the console, and any other
    // call is not supported.
    #wasiImports() {
        const ENOSYS = 52;
        const known = {
            fd_write: (fd, iovs, iovsLength, writtenPointer) => {
                const dv = new DataView(this.#core.memory.buffer);
                let written = 0;
                let text = "";
                for (let i = 0; i < iovsLength; i++) {
                    const pointer = dv.getUint32(iovs + i * 8, true);
                    const length = dv.getUint32(iovs + i * 8 + 4, true);
                    text += this.#readString(pointer, length);
                    written += length;
                }
                if (text.trim()) (fd === 2 ? console.warn : console.log)(text.trimEnd());
                dv.setUint32(writtenPointer, written, true);
                return 0;
            },
            proc_exit(code) {
                throw new Error(`torvik.wasm exited with ${code}`);
            },
        };
        return new Proxy(known, { get: (target, name) => target[name] ?? (() => ENOSYS) });
    }
}

// A compiled module or its bytes, instantiated.
async function instantiate(compiled, imports) {
    return compiled instanceof WebAssembly.Module
        ? WebAssembly.instantiate(compiled, imports)
        : (await WebAssembly.instantiate(compiled, imports)).instance;
}

// The page's one module: load() it, then the calls below are its.
let page = null;

export async function load(source, storage, more, missing) {
    page = await Calculator.load(source, storage, more, missing);
}
export const attach = (more) => page.attach(more);
export const complete = () => page.complete;
export const start = (now) => page.start(now);
export const act = (...args) => page.act(...args);
export const open = (href) => page.open(href);
export const pageNotices = () => page.pageNotices();
export const dump = () => page.dump();
export const takeMessages = () => page.takeMessages();
