// The main window's keyboard tables (LOOK's keys) applied to the page: Enter in an
// input presses its page's compute button and Picture1's keys step TE and TK. The
// buttons with shortcuts are pressed by their access keys (Alt+letter, render.js):
// Ctrl and its letters stay the browser's.

import { Action } from "./module.js";

// `page`: act, its main controls by name, and whether a message box is open.
export function bindKeys(page, keys) {
    for (const [input, button] of Object.entries(keys.enter ?? {})) {
        page.mainControl(input)?.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || event.isComposing) return;
            event.preventDefault();
            page.act(button, Action.click);
        });
    }

    const picture = page.mainControl("Picture1");
    picture?.addEventListener("keydown", (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
        const key = (keys.picture ?? []).find((k) => k.key === event.key);
        if (!key) return;
        event.preventDefault();
        page.act(key.spin, key.up ? Action.spinUp : Action.spinDown);
    });
}
