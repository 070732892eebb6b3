// Starts the page's module once the window in the HTML is painted, and tells the user
// when the page cannot start. A classic script, deferred: it must also speak where no
// module runs (a page opened from a file on disk), and nothing of it may hold back the
// first paint. The module (data-module) and torvik.wasm (data-wasm) are asked for only
// once that paint is out, so that on a slow link they never compete with what it needs;
// both are then fetched at once, and torvik.wasm is compiled here, off the main thread,
// while main.js is read and run (main.js takes the compiled module, see
// compiledModule). Until the page is ready, a failed load of its script or any error it
// does not catch (the module not fetched, not compiled, not started) means it cannot
// start: the window and its controls go, and the build's text for the reason shows
// instead. The ready flag then never comes, since the script that sets it stopped. As it
// runs, it hides the page's notice for a loader that never ran (style.css shows it late).

(() => {
    // The loader runs: the notice that it may not have is not needed.
    document.querySelector('[data-role="loading"]')?.setAttribute("hidden", "");
    let failed = false;
    const ready = () => document.documentElement.dataset.ready === "1";
    const files = document.currentScript.dataset;

    // `late`: told after the ready flag too (the second module failed, or a call reached
    // a function of it before it was in).
    function cannotStart(reason, late = false) {
        if (failed || (ready() && !late)) return;
        failed = true;
        const show = () => {
            const notice = document.querySelector('[data-role="failure"]');
            document.getElementById("w")?.remove();
            notice.querySelector(`[data-reason="${reason}"]`).hidden = false;
            notice.hidden = false;
        };
        if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show, { once: true });
        else show();
    }

    if (location.protocol === "file:") {
        cannotStart("file");
        return;
    }
    // What the user does before the module runs is kept, in order, and main.js replays it
    // through the same actions once the module has started (window.earlyInput): typed
    // texts, picks (by the item's text: the list may be another vendor's by then), chosen
    // options, pictures, pages, spin arrows, buttons, Enter in a box and Picture1's keys. The buttons whose
    // work needs a click of the user's own (data-waiting) take none until then.
    const early = (window.earlyInput = []);
    const named = (target) => target.closest?.("#w [data-control]");
    const keep = (entry) => ready() || early.push(entry);
    addEventListener(
        "input",
        (event) => {
            const element = named(event.target);
            if (element?.matches('input[type="text"]'))
                keep({ kind: "type", name: element.dataset.control, text: element.value });
        },
        true,
    );
    addEventListener(
        "change",
        (event) => {
            const element = named(event.target);
            if (element?.matches("select"))
                keep({ kind: "pick", name: element.dataset.control, text: element.selectedOptions[0]?.text ?? "" });
        },
        true,
    );
    addEventListener(
        "click",
        (event) => {
            if (ready()) return;
            const tab = event.target.closest?.('#w [role="tab"]');
            if (tab) return keep({ kind: "page", index: [...tab.parentElement.children].indexOf(tab) });
            const part = event.target.closest?.('#w [data-part="up"], #w [data-part="down"]');
            const element = named(event.target);
            if (!element) return;
            if (element.hasAttribute("data-waiting")) return event.preventDefault();
            if (part) return keep({ kind: part.dataset.part, name: element.dataset.control });
            if (element.matches('input[type="radio"], .k-image, button'))
                keep({ kind: "click", name: element.dataset.control });
        },
        true,
    );
    addEventListener(
        "keydown",
        (event) => {
            if (ready()) return;
            const element = named(event.target);
            if (event.key === "Enter" && element?.matches('input[type="text"], select'))
                keep({ kind: "enter", name: element.dataset.control });
            // The keys of a drawing that steps its spins (Picture1's arrows and Page keys).
            const modified = event.altKey || event.ctrlKey || event.metaKey || event.shiftKey;
            if (element === event.target && !modified && element.dataset.keys?.split(" ").includes(event.key)) {
                event.preventDefault();
                keep({ kind: "key", name: element.dataset.control, key: event.key });
            }
        },
        true,
    );
    // A script that did not load reports on its element; errors report on the window.
    addEventListener(
        "error",
        (event) => {
            if (event instanceof ErrorEvent || event.target instanceof HTMLScriptElement) cannotStart("module");
        },
        true,
    );
    addEventListener("unhandledrejection", () => cannotStart("module"));

    // The module is compiled from its bytes once they are all in: that compile runs off the
    // main thread, where a streamed one decodes each piece of the response on it, between
    // the page's own tasks (and a server need not call it application/wasm). While it
    // runs, the kept parts' storage, whose first use opens it, is opened.
    const compile = async (response) => {
        if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
        const compiled = WebAssembly.compile(await response.arrayBuffer());
        try {
            localStorage.length;
        } catch {
            // No storage: the module says so when it needs it.
        }
        return compiled;
    };
    let started = false;
    const start = () => {
        if (started) return;
        started = true;
        window.compiledModule = fetch(files.wasm).then(compile);
        // The windows off the start-up path (data-more), which main.js asks for once the
        // page is ready, or before it starts where the start needs them; a failure is told.
        window.moreModule = {
            fetch: () => fetch(files.more).then(compile),
            failed: () => cannotStart("module", true),
        };
        document.head.append(Object.assign(document.createElement("script"), { type: "module", src: files.module }));
    };
    // Once the first contentful paint is out: at once when it is already, else as soon as
    // the browser reports it. A browser that reports no paints gets there by a frame: a
    // frame's callbacks run just before it is painted, a task they leave after. A hidden
    // tab paints nothing and runs no frames, so there the timer starts it.
    if (performance.getEntriesByName("first-contentful-paint").length) start();
    else if (globalThis.PerformanceObserver?.supportedEntryTypes?.includes("paint"))
        new PerformanceObserver((paints) => {
            if (paints.getEntriesByName("first-contentful-paint").length) start();
        }).observe({ type: "paint" });
    else requestAnimationFrame(() => setTimeout(start));
    setTimeout(start, document.visibilityState === "hidden" ? 0 : 500);
})();
