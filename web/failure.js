// What stands in the window's place when the page cannot start. A classic script, run
// before the page's module, because it must also speak where no module runs: a page
// opened from a file on disk. Until the page is ready, a failed load of its script or
// any error it does not catch (the module not fetched, not compiled, not started) means
// it cannot start: the window and its controls go, and the build's text for the reason
// shows instead. The ready flag then never comes, since the script that sets it stopped.

(() => {
    let failed = false;
    const ready = () => document.documentElement.dataset.ready === "1";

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
})();
