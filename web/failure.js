// Starts the page's module once the window in the HTML is painted, and tells the user
// when the page cannot start. A classic script, deferred: it must also speak where no
// module runs (a page opened from a file on disk), and nothing of it may hold back the
// first paint. The module (data-module) and torvik.wasm (data-wasm) are asked for only
// after that paint, so that on a slow link they never compete with what it needs; both
// are then fetched at once, and the module's compile starts as its bytes arrive. Until
// the page is ready, a failed load of its script or any error it does not catch (the
// module not fetched, not compiled, not started) means it cannot start: the window and
// its controls go, and the build's text for the reason shows instead. The ready flag
// then never comes, since the script that sets it stopped.

(() => {
    let failed = false;
    const ready = () => document.documentElement.dataset.ready === "1";
    const files = document.currentScript.dataset;

    function cannotStart(reason) {
        if (failed || ready()) return;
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
    // A script that did not load reports on its element; errors report on the window.
    addEventListener(
        "error",
        (event) => {
            if (event instanceof ErrorEvent || event.target instanceof HTMLScriptElement) cannotStart("module");
        },
        true,
    );
    addEventListener("unhandledrejection", () => cannotStart("module"));

    let started = false;
    const start = () => {
        if (started) return;
        started = true;
        const script = Object.assign(document.createElement("script"), { type: "module", src: files.module });
        const wasm = Object.assign(document.createElement("link"), { rel: "preload", as: "fetch", href: files.wasm });
        wasm.type = "application/wasm";
        wasm.crossOrigin = "anonymous";
        document.head.append(script, wasm);
    };
    // A frame's callbacks run just before it is painted, a task they leave after: the
    // module is asked for once the first frame is out. A hidden tab paints nothing and
    // runs no frames, so there the timer starts it.
    requestAnimationFrame(() => setTimeout(start));
    setTimeout(start, document.visibilityState === "hidden" ? 0 : 500);
})();
